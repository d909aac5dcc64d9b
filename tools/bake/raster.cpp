/*
 * Wraps content in an SVG root of the wanted size, has librsvg render or measure it, and keeps the
 * pixels in a plain vector that cairo draws on directly. The cairo surfaces are short-lived views
 * of that vector, so the raster has to outlive them. A raster remembers where its box lies on the
 * stage, which is how one can be laid over another without an offset being passed.
 */
#include "tools/bake/raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>

namespace bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr float inkMargin = 2;     // units, for smoothed edges
constexpr float effectMargin = 32; // units, besides half of the size, for what librsvg does not measure

// Cairo has no surface for pixels that are only read.
Surface surfaceOn(const Raster& raster) {
    // The surface does not own these bytes. Rows follow each other without padding, hence a stride
    // of four bytes a pixel.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(raster.pixels().data()));
    const PixelBox box = raster.box();
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, box.width, box.height, box.width * 4),
            cairo_surface_destroy};
}

Canvas canvasOn(Raster& raster) {
    // The cairo context holds its own reference to the surface, so the temporary may go at once.
    return {cairo_create(surfaceOn(raster).get()), cairo_destroy};
}

// A level or upright line has no area, but is something all the same.
stage::Rect boxOf(const RsvgRectangle& r) {
    if (r.width <= 0 && r.height <= 0) return {};
    return {static_cast<float>(r.x), static_cast<float>(r.y), std::max(static_cast<float>(r.width), 1.0F),
            std::max(static_cast<float>(r.height), 1.0F)};
}

// Takes the error over and frees it. Null is allowed.
Failure failureOf(GError* error) {
    Failure failure{std::string("cannot be rendered: ") + (error != nullptr ? error->message : "no reason given")};
    g_clear_error(&error);
    std::erase(failure.why, '\n');
    return failure;
}

// librsvg makes a surface of the root's size for every translucent element, so the root is no larger than the box.
Handle parse(const std::string& content, float scale, PixelBox box, GError** error) {
    using std::to_string;
    // Unit u of the content lands on pixel u * scale - box.x: at scale 2 with box.x at 100, unit
    // 60 lands on pixel 20. The inner svg lets percentages refer to the whole stage without
    // cropping to it.
    const std::string svg = svgRoot("width='" + to_string(box.width) + "' height='" + to_string(box.height) + "'") +
                            "<g transform='translate(" + to_string(-box.x) + ' ' + to_string(-box.y) + ") scale(" +
                            to_string(scale) + ")'><svg width='" + to_string(stage::wholeStage.width) + "' height='" +
                            to_string(stage::wholeStage.height) + "' overflow='visible'>" + content +
                            "</svg></g></svg>";
    return {rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), error), g_object_unref};
}

} // namespace

std::string svgRoot(const std::string& attributes) {
    // The tag is left open for the caller to close.
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:m='urn:mirthwick' " + attributes + '>';
}

PixelBox PixelBox::around(const stage::Rect& pixels) {
    if (pixels.empty()) return {};
    constexpr float slack = 0.01F; // a rounding error must not add a row
    // A left edge at 9.995 becomes 10, and a right edge at 20.005 becomes 20 instead of 21.
    const int x = static_cast<int>(std::floor(pixels.x + slack));
    const int y = static_cast<int>(std::floor(pixels.y + slack));
    return {x, y, static_cast<int>(std::ceil(pixels.right() - slack)) - x,
            static_cast<int>(std::ceil(pixels.bottom() - slack)) - y};
}

stage::Rect PixelBox::rect() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

// The sides are widened before they are multiplied, so the product does not overflow an int.
Raster::Raster(PixelBox box)
    : box_(box), pixels_(box.empty() ? 0 : static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height)) {
}

Result<Raster> Raster::render(const std::string& content, float scale, PixelBox box) {
    GError* error = nullptr;
    const Handle handle = parse(content, scale, box, &error);
    Raster raster(box);
    // As large as the root, so nothing is scaled a second time.
    const RsvgRectangle port{0, 0, static_cast<double>(box.width), static_cast<double>(box.height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvasOn(raster).get(), &port, &error))
        return failureOf(error);
    return raster;
}

Result<stage::Rect> Raster::measure(const std::string& content) {
    GError* error = nullptr;
    // At scale 1 and without an offset, the rectangles come back in the content's own units.
    const Handle handle = parse(content, 1, {0, 0, 1, 1}, &error);
    const RsvgRectangle port{0, 0, 1, 1};
    RsvgRectangle ink{};
    RsvgRectangle outlines{};
    if (!handle || !rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &port, &ink, &outlines, &error))
        return failureOf(error);
    // librsvg finds no ink in a hairline, so the bare outlines count too.
    const stage::Rect box = hull(boxOf(ink), boxOf(outlines));
    if (box.empty()) return stage::Rect{};

    // The word filter anywhere in the text is enough, which at worst makes the box too large. With
    // effects a box of 100 x 40 grows by 32 + 50 on each side to 264 x 204; without them it
    // becomes 104 x 44.
    const bool hasEffects = content.find("filter") != std::string::npos || content.find("<marker") != std::string::npos;
    const float margin = hasEffects ? effectMargin + std::max(box.width, box.height) / 2 : inkMargin;
    return stage::Rect{box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

bool Raster::opaque() const {
    // Alpha is the top byte. A raster without pixels counts as opaque.
    return std::ranges::all_of(pixels_, [](std::uint32_t pixel) { return pixel >> 24U == 0xFF; });
}

Digest Raster::digest() const {
    const std::string_view bytes(reinterpret_cast<const char*>(pixels_.data()), pixels().size_bytes());
    return combine(digestOf(bytesOf(box_)), digestOf(bytes));
}

Raster Raster::trimmed() const {
    // Colours are premultiplied, so a fully transparent pixel is zero throughout.
    const auto inked = [](std::uint32_t pixel) { return pixel != 0; };
    const auto width = static_cast<std::size_t>(box_.width);
    stage::Rect ink;
    for (int y = 0; y < box_.height; ++y) {
        const auto row = pixels().subspan(static_cast<std::size_t>(y) * width, width);
        const auto left = static_cast<int>(std::ranges::find_if(row, inked) - row.begin());
        if (left == box_.width) continue;
        // This is one past the last inked pixel. In a row of 8 with ink at 2 and 5, left is 2,
        // right is 6 and the run is 4 wide.
        const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), inked));
        ink = hull(ink, PixelBox{box_.x + left, box_.y + y, right - left, 1}.rect());
    }
    Raster result(PixelBox::around(ink));
    // Painting over transparency amounts to a copy. If no ink was found, the result is empty and
    // this does nothing.
    result.paint(*this, Blend::Over);
    return result;
}

void Raster::paint(const Raster& above, Blend blend) {
    if (box_.empty() || above.box_.empty()) return;
    const Canvas canvas = canvasOn(*this);
    // Atop keeps the alpha of what is below, while Over can add to it.
    cairo_set_operator(canvas.get(), blend == Blend::Atop ? CAIRO_OPERATOR_ATOP : CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(canvas.get(), surfaceOn(above).get(), above.box_.x - box_.x, above.box_.y - box_.y);
    cairo_paint(canvas.get());
}

std::string Raster::png() const {
    // Cairo delivers the file in pieces, which are joined here.
    const auto append = [](void* bytes, const unsigned char* more, unsigned int count) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(more), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    cairo_surface_write_to_png_stream(surfaceOn(*this).get(), append, &bytes);
    return bytes;
}

} // namespace bake
