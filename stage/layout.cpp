// Where things lie on the stage, and the drawing that follows from it.
#include "stage/stage.h"
#include "stage/world.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

Matrix ownTransform(const Instance& clip) {
    if (clip.rotation == 0 && clip.scale == 1) return clip.placement;
    return clip.placement * Matrix::rotation(clip.rotation) * Matrix::scaling(clip.scale, clip.scale);
}

Rect pixelsOf(const Picture& picture) {
    return {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
}

const Picture& pictureOf(const Instance& clip, int index) {
    return clip.production->scene->pictures[static_cast<std::size_t>(index)];
}

Rect boxOf(const Instance& clip, const Matrix& toStage) {
    Rect box;
    for (const Part& part : clip.parts) {
        const Matrix transform = toStage * place(clip, part).transform;
        box = hull(box, part.clip ? boxOf(*part.clip, transform) : transform.apply(part.node->box));
    }
    for (const SetGlyph& glyph : setText(clip)) {
        box = hull(box, (toStage * glyph.transform).apply(pixelsOf(pictureOf(clip, glyph.picture))));
    }
    return clip.node->window ? intersection(box, toStage.apply(*clip.node->window)) : box;
}

// What a clip inherits from its ancestors while it is drawn.
struct Brush {
    Matrix toStage;
    Rect window = wholeStage;
    float alpha = 1;
    std::optional<Glow> halo; // set during the pass that lays a glowing clip's halos under all its pictures

    // For a part that lies so in the clip being drawn.
    Brush within(const Placed& placed) const {
        return {toStage * placed.transform, window, alpha * placed.alpha, halo};
    }
    // For what lies inside a clip: its own alpha counts, and so does its window if it has one.
    Brush inside(const Node& clip, float clipAlpha) const {
        Brush brush = *this;
        brush.alpha = std::min(1.0F, alpha * clipAlpha);
        if (clip.window) brush.window = intersection(window, toStage.apply(*clip.window));
        return brush;
    }
};

void drawPicture(const Picture& picture, const Brush& brush, Drawing& drawing) {
    const Rect box = brush.toStage.apply(pixelsOf(picture));
    if (brush.alpha <= 0 || intersection(box, brush.window).empty()) return;
    drawing.emplace_back(Sprite{&picture, picture.id, brush.toStage, box, brush.window, brush.alpha, brush.halo});
}

void drawClip(const Instance& clip, Brush brush, Drawing& drawing);

void drawContent(const Instance& clip, const Brush& brush, Drawing& drawing) {
    for (const Part& part : clip.parts) {
        if (part.clip) {
            drawClip(*part.clip, brush.within(place(clip, part)), drawing);
        } else if (part.node->kind == Node::Kind::Picture) {
            drawPicture(pictureOf(clip, part.node->picture), brush.within(place(clip, part)), drawing);
        }
    }
    for (const SetGlyph& glyph : setText(clip)) {
        drawPicture(pictureOf(clip, glyph.picture), brush.within({glyph.transform}), drawing);
    }
}

void drawClip(const Instance& clip, Brush brush, Drawing& drawing) {
    if (!clip.visible) return;
    brush = brush.inside(*clip.node, clip.alpha);

    if (clip.glow && !brush.halo) drawContent(clip, {brush.toStage, brush.window, brush.alpha, clip.glow}, drawing);
    drawContent(clip, brush, drawing);
    if (brush.halo) return;

    for (const Line& line : clip.lines) {
        const float thickness = line.thickness * std::sqrt(std::abs(brush.toStage.determinant()));
        drawing.emplace_back(
            Line{brush.toStage.apply(line.from), brush.toStage.apply(line.to), thickness, line.colour});
    }
}

// How a node that rests as `own` lies in its holder at a time of the holder's timeline.
Placed placeAt(const Node& node, const Matrix& own, float time) {
    Placed placed{own};
    for (std::size_t depth = node.motions.size(); depth > 0; --depth) {
        const Motion& motion = node.motions[depth - 1];
        const Pose pose = motion.poseAt(time);
        placed = {motion.transform(pose) * placed.transform, pose.alpha * placed.alpha};
    }
    return placed;
}

// How many of a playing clip's next frames are readied for the screen.
constexpr int framesAhead = 4;

// The pictures of one frame of a clip's tree as it was baked, with every clip within on its first frame. The
// clips that `live` holds already are left to show their own coming frames.
void drawBaked(const Scene& scene, const Node& clip, int frame, const Brush& brush, Drawing& drawing,
               const Instance* live = nullptr) {
    const auto held = [live](const Node& child) {
        return live != nullptr && std::ranges::find(live->parts, &child, &Part::node) != live->parts.end();
    };
    for (const Node& child : clip.children) {
        if (!child.on[static_cast<std::size_t>(frame - 1)] || child.hidden) continue;
        if (child.kind == Node::Kind::Clip && held(child)) continue;
        const Brush inner = brush.within(placeAt(child, child.placement, static_cast<float>(frame)));
        if (child.kind == Node::Kind::Picture) {
            drawPicture(scene.pictures[static_cast<std::size_t>(child.picture)], inner, drawing);
        } else if (child.kind == Node::Kind::Clip) {
            drawBaked(scene, child, 1, inner.inside(child, child.alpha), drawing);
        }
    }
}

void drawComingOf(const Instance& clip, Brush brush, Drawing& drawing) {
    if (!clip.visible) return;
    brush = brush.inside(*clip.node, clip.alpha);

    if (clip.nextFrame.pending() && clip.production != nullptr) {
        const int frames = clip.node->frames;
        const int last = clip.node->rounds == 0 ? clip.frame + framesAhead : std::min(clip.frame + framesAhead, frames);
        for (int ahead = clip.frame + 1; ahead <= last; ++ahead) {
            drawBaked(*clip.production->scene, *clip.node, (ahead - 1) % frames + 1, brush, drawing, &clip);
        }
    }
    for (const Part& part : clip.parts) {
        if (part.clip) drawComingOf(*part.clip, brush.within(place(clip, part)), drawing);
    }
}

} // namespace

Placed place(const Instance& holder, const Part& part) {
    return placeAt(*part.node, part.clip ? ownTransform(*part.clip) : part.node->placement, holder.time());
}

std::vector<SetGlyph> setText(const Instance& field) {
    std::vector<SetGlyph> line;
    if (!field.node->field) return line;

    float pen = 0;
    for (const char character : field.text) {
        const std::size_t index = fieldCharacters.find(character);
        if (index == std::string_view::npos) continue;
        const Glyph& glyph = field.node->field->glyphs[index];
        line.push_back({glyph.picture, Matrix::translation(pen, 0) * glyph.placement});
        pen += glyph.advance;
    }
    for (SetGlyph& glyph : line) glyph.transform.tx -= pen * field.node->field->anchor;
    return line;
}

Matrix Instance::toStage() const {
    if (!parent) return ownTransform(*this);
    const auto part = std::ranges::find(parent->parts, node, &Part::node);
    const bool keyed = part != parent->parts.end() && !node->motions.empty();
    return parent->toStage() * (keyed ? place(*parent, *part).transform : ownTransform(*this));
}

Point Clip::toStage(Point local) const {
    return live() ? instance_->toStage().apply(local) : Point{};
}

Point Clip::toLocal(Point onStage) const {
    return live() ? instance_->toStage().inverse().apply(onStage) : Point{};
}

Rect Clip::box() const {
    return live() ? boxOf(*instance_, instance_->toStage()) : Rect{};
}

Drawing Stage::draw() const {
    Drawing drawing;
    drawClip(*world_->root, {}, drawing);
    return drawing;
}

Drawing Stage::drawComing() const {
    Drawing drawing;
    drawComingOf(*world_->root, {}, drawing);
    return drawing;
}

} // namespace stage
