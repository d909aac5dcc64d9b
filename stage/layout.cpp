// Where things lie on the stage, and the drawing that follows from it.
#include "stage/stage.h"
#include "stage/world.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

// A playing clip's coming frames, and a running animation's coming values, are looked this many frames ahead:
// time enough for a screen to decode on other cores the pictures that they bring.
constexpr int framesAhead = 8;

Matrix ownTransform(const Matrix& placement, float rotation, float scale) {
    if (rotation == 0 && scale == 1) return placement;
    return placement * Matrix::rotation(rotation) * Matrix::scaling(scale, scale);
}

Matrix ownTransform(const Instance& clip) {
    return ownTransform(clip.placement, clip.rotation, clip.scale);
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
};

void drawPicture(const Picture& picture, const Brush& brush, Drawing& drawing) {
    const Rect box = brush.toStage.apply(pixelsOf(picture));
    if (brush.alpha <= 0 || intersection(box, brush.window).empty()) return;
    drawing.emplace_back(Sprite{&picture, picture.id, brush.toStage, box, brush.window, brush.alpha, brush.halo});
}

Brush within(const Brush& brush, const Placed& placed) {
    return {brush.toStage * placed.transform, brush.window, brush.alpha * placed.alpha, brush.halo};
}

// The key poses of a node at a time on its holder's timeline, applied round its placement.
Placed posed(const Node& node, Placed placed, float time) {
    for (std::size_t depth = node.motions.size(); depth > 0; --depth) {
        const Motion& motion = node.motions[depth - 1];
        const Pose pose = motion.poseAt(time);
        placed = {motion.transform(pose) * placed.transform, pose.alpha * placed.alpha};
    }
    return placed;
}

void drawClip(const Instance& clip, Brush brush, Drawing& drawing, float alpha);

void drawClip(const Instance& clip, const Brush& brush, Drawing& drawing) {
    drawClip(clip, brush, drawing, clip.alpha);
}

void drawContent(const Instance& clip, const Brush& brush, Drawing& drawing) {
    const auto inner = [&brush](const Placed& placed) { return within(brush, placed); };
    for (const Part& part : clip.parts) {
        if (part.clip) {
            drawClip(*part.clip, inner(place(clip, part)), drawing);
        } else if (part.node->kind == Node::Kind::Picture) {
            drawPicture(pictureOf(clip, part.node->picture), inner(place(clip, part)), drawing);
        }
    }
    for (const SetGlyph& glyph : setText(clip)) {
        drawPicture(pictureOf(clip, glyph.picture), inner({glyph.transform}), drawing);
    }
}

// With the clip's alpha as given, which may be one that it will have.
void drawClip(const Instance& clip, Brush brush, Drawing& drawing, float alpha) {
    if (!clip.visible) return;
    brush.alpha = std::min(1.0F, brush.alpha * alpha);
    if (clip.node->window) brush.window = intersection(brush.window, brush.toStage.apply(*clip.node->window));

    if (clip.glow && !brush.halo) drawContent(clip, {brush.toStage, brush.window, brush.alpha, clip.glow}, drawing);
    drawContent(clip, brush, drawing);
    if (brush.halo) return;

    for (const Line& line : clip.lines) {
        const float thickness = line.thickness * std::sqrt(std::abs(brush.toStage.determinant()));
        drawing.emplace_back(
            Line{brush.toStage.apply(line.from), brush.toStage.apply(line.to), thickness, line.colour});
    }
}

// A clip that a coming frame makes, as it will look on its own first frame.
void foreseeMade(const Instance& holder, const Node& node, Brush brush, Drawing& drawing) {
    if (node.hidden) return;
    brush.alpha = std::min(1.0F, brush.alpha * node.alpha);
    if (node.window) brush.window = intersection(brush.window, brush.toStage.apply(*node.window));
    for (const Node& child : node.children) {
        if (!child.on[0]) continue;
        const Brush inner = within(brush, posed(child, {child.placement}, 1));
        if (child.kind == Node::Kind::Clip) foreseeMade(holder, child, inner, drawing);
        if (child.kind == Node::Kind::Picture) drawPicture(pictureOf(holder, child.picture), inner, drawing);
    }
}

// A playing clip's coming frames, with each part in its pose there.
void foreseeFrames(const Instance& clip, const Brush& brush, Drawing& drawing) {
    for (int ahead = 1; ahead <= framesAhead; ++ahead) {
        const int frame = (clip.frame - 1 + ahead) % clip.node->frames + 1;
        const auto time = static_cast<float>(frame);
        for (const Node& child : clip.node->children) {
            if (!child.on[static_cast<std::size_t>(frame - 1)]) continue;
            const auto part = std::ranges::find(clip.parts, &child, &Part::node);
            if (child.kind == Node::Kind::Picture) {
                drawPicture(pictureOf(clip, child.picture), within(brush, posed(child, {child.placement}, time)),
                            drawing);
            } else if (child.kind == Node::Kind::Clip && part == clip.parts.end()) {
                foreseeMade(clip, child, within(brush, posed(child, {child.placement}, time)), drawing);
            } else if (child.kind == Node::Kind::Clip && !child.motions.empty()) {
                drawClip(*part->clip, within(brush, posed(child, {ownTransform(*part->clip)}, time)), drawing);
            }
        }
    }
}

// A child clip as its running animation will have it on the coming frames.
void foreseeTween(const Instance& holder, const Part& part, const Brush& brush, Drawing& drawing) {
    const Instance& clip = *part.clip;
    const Schedule& schedule = clip.world->schedule;
    for (int ahead = 1; ahead <= framesAhead; ++ahead) {
        const auto looks = schedule.tweenAt(clip, schedule.now() + ahead * frameTime);
        if (!looks) return;
        Matrix placement = clip.placement;
        placement.tx = looks->x.value_or(placement.tx);
        placement.ty = looks->y.value_or(placement.ty);
        const Matrix own = ownTransform(placement, clip.rotation, looks->scale.value_or(clip.scale));
        drawClip(clip, within(brush, posed(*part.node, {own}, holder.time())), drawing,
                 looks->alpha.value_or(clip.alpha));
    }
}

void foreseeClip(const Instance& clip, Brush brush, Drawing& drawing) {
    if (!clip.visible) return;
    brush.alpha = std::min(1.0F, brush.alpha * clip.alpha);
    if (clip.node->window) brush.window = intersection(brush.window, brush.toStage.apply(*clip.node->window));
    for (const Part& part : clip.parts) {
        if (!part.clip) continue;
        foreseeTween(clip, part, brush, drawing);
        foreseeClip(*part.clip, within(brush, place(clip, part)), drawing);
    }
    if (clip.nextFrame.pending()) foreseeFrames(clip, brush, drawing);
}

} // namespace

Placed place(const Instance& holder, const Part& part) {
    return posed(*part.node, {part.clip ? ownTransform(*part.clip) : part.node->placement}, holder.time());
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

Drawing Stage::foresee() const {
    Drawing drawing;
    foreseeClip(*world_->root, {}, drawing);
    return drawing;
}

} // namespace stage
