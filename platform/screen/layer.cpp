#include "platform/screen/layer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using stage::Matrix;
using stage::Rect;

// A halo fades to nothing this many blurs from the outline.
constexpr float haloReach = 1.6F;
constexpr float smallestShrink = 1.0F / 16;
constexpr float faintest = 1.0F / 255;
constexpr float restTolerance = 1e-3F;
constexpr float haloShrink = 0.5F;

int whole(float value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}

// The pixels whose centres lie inside, so that neighbouring tiles neither overlap nor leave a gap. The nudge keeps
// rounding errors from deciding an edge that runs exactly through the centres.
Rect pixelsIn(const Rect& rect) {
    const auto snap = [](float edge) { return std::floor(edge + 0.49F); };
    return {snap(rect.x), snap(rect.y), snap(rect.right()) - snap(rect.x), snap(rect.bottom()) - snap(rect.y)};
}

float scaleOf(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// Bilinear sampling skips pixels below half size, so such a picture is decoded smaller, by a power of two.
float shrinkFor(float scale) {
    float shrink = 1;
    while (shrink > smallestShrink && scale < shrink / 2) shrink /= 2;
    return shrink;
}

// `content` takes the recipe's inner pixels to the output.
void place(Layer& layer, const Matrix& content, const Rect& window) {
    const auto margin = static_cast<float>(layer.recipe.margin);
    layer.transform = content * Matrix::translation(-margin, -margin);
    layer.window = pixelsIn(window);
    layer.bounds = intersection(pixelsIn(layer.transform.apply(layer.recipe.size().rect())), layer.window);
}

// A picture at the scale that the art was drawn for, upright and unmirrored, on an output no finer than the art:
// the picture of nearly every still thing.
bool atRest(const stage::Sprite& sprite, const Matrix& onOutput) {
    const auto drawnSize = [](float scale) { return std::abs(scale * stage::pixelsPerUnit - 1) < restTolerance; };
    const auto shrunk = [](float scale) { return scale > 0 && scale <= 1; };
    return !sprite.glow && onOutput.b == 0 && onOutput.c == 0 && shrunk(onOutput.a) && shrunk(onOutput.d) &&
           drawnSize(sprite.transform.a) && drawnSize(sprite.transform.d);
}

// Takes the inner pixels of a texture decoded at its size on the output to the output. When that can be done
// without a seam against a neighbour, it is a shift by whole pixels, which is copied rather than resampled.
Matrix onWholePixels(const Matrix& content, Size inner) {
    const Matrix shifted = Matrix::translation(std::round(content.tx), std::round(content.ty));
    const Rect rect = inner.rect();
    return pixelsIn(shifted.apply(rect)) == pixelsIn(content.apply(rect)) ? shifted : content;
}

Layer layerOf(const stage::Sprite& sprite, const Matrix& stretch) {
    const Matrix onOutput = stretch * sprite.transform;
    const Rect full = Size{sprite.picture->width, sprite.picture->height}.rect();
    const bool rests = atRest(sprite, onOutput);
    // A halo is a soft blur, which looks the same made at half the size and drawn twice as large, at a quarter of
    // the cost of making it in the frame that first glows.
    const float shrink = shrinkFor(scaleOf(onOutput)) * (sprite.glow ? haloShrink : 1.0F);
    const Size inner = rests ? Size{whole(full.width * onOutput.a), whole(full.height * onOutput.d)}
                             : Size{whole(full.width * shrink), whole(full.height * shrink)};
    const bool slants = onOutput.b != 0 || onOutput.c != 0;

    Layer layer{.recipe = {.picture = sprite.id, .inner = inner, .margin = slants ? 1 : 0},
                .picture = sprite.picture,
                .alpha = std::min(sprite.alpha, 1.0F)};
    if (sprite.glow) {
        // The sprite's own scale counts only to the nearest power of two, so that a pulse needs no new halos.
        const float zoom = std::clamp(scaleOf(sprite.transform) * stage::pixelsPerUnit, smallestShrink, 4.0F);
        const float pixelsPerUnit = stage::pixelsPerUnit * shrink / std::exp2(std::round(std::log2(zoom)));
        layer.recipe.kind = Recipe::Kind::Halo;
        layer.recipe.margin = 2 * whole(sprite.glow->blur * haloReach * pixelsPerUnit / 2) + 1;
        layer.recipe.colour = sprite.glow->colour;
        layer.recipe.strength = sprite.glow->strength;
        layer.alpha *= std::min(sprite.glow->alpha, 1.0F);
    }
    layer.opaque = sprite.picture->opaque && layer.recipe.margin == 0 && layer.alpha == 1;
    const Matrix content =
        onOutput * Matrix::scaling(full.width / inner.rect().width, full.height / inner.rect().height);
    place(layer, rests ? onWholePixels(content, inner) : content,
          stretch.apply(intersection(sprite.window, stage::wholeStage)));
    return layer;
}

// A line is a level stroke with round ends, turned into place.
Layer layerOf(const stage::Line& line, const Matrix& stretch) {
    const float dx = line.to.x - line.from.x;
    const float dy = line.to.y - line.from.y;
    const int thickness = whole(line.thickness * stage::pixelsPerUnit);
    const Size inner{whole(std::hypot(dx, dy) * stage::pixelsPerUnit) + thickness, thickness};
    const float radius = inner.rect().height / 2;

    Layer layer{.recipe = {.kind = Recipe::Kind::Stroke, .inner = inner, .margin = 1, .colour = line.colour}};
    place(layer,
          stretch * Matrix::translation(line.from.x, line.from.y) *
              Matrix::rotation(std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>) *
              Matrix::scaling(1 / stage::pixelsPerUnit, 1 / stage::pixelsPerUnit) *
              Matrix::translation(-radius, -radius),
          stretch.apply(stage::wholeStage));
    return layer;
}

} // namespace

Layers layOut(const stage::Drawing& drawing, Size output) {
    const Matrix stretch =
        Matrix::scaling(output.rect().width / stage::wholeStage.width, output.rect().height / stage::wholeStage.height);
    Layers layers;
    for (const auto& part : drawing) {
        const Layer layer = std::visit([&](const auto& shape) { return layerOf(shape, stretch); }, part);
        if (layer.bounds.empty() || layer.alpha < faintest) continue;
        if (layer.opaque) {
            std::erase_if(layers, [&](const Layer& below) { return hull(below.bounds, layer.bounds) == layer.bounds; });
        }
        layers.push_back(layer);
    }
    return layers;
}

Rect difference(const Layers& before, const Layers& after) {
    Rect changed;
    auto unmatched = before.begin();
    for (const Layer& layer : after) {
        const auto same = std::find(unmatched, before.end(), layer);
        if (same == before.end()) {
            changed = hull(changed, layer.bounds);
            continue;
        }
        for (; unmatched != same; ++unmatched) changed = hull(changed, unmatched->bounds);
        ++unmatched;
    }
    for (; unmatched != before.end(); ++unmatched) changed = hull(changed, unmatched->bounds);
    return changed;
}

} // namespace platform
