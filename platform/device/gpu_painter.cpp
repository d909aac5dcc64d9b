/*
 * Draws a picture as textured quads through SDL's renderer. A drawing is laid out for the current
 * output size, the cache readies the textures, and only then are the layers painted in order over
 * black. Making textures ahead uses the same layout, so the work fits a later show at the same
 * size.
 */
#include "platform/device/handle.h"
#include "platform/device/painter.h"
#include "platform/screen/texture_cache.h"

#include <array>

namespace platform {
namespace {

using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

// The colours already carry their alpha, so the result is source + target * (1 - alpha). Colour
// 128 at alpha 128 over 200 gives about 128 + 100 = 228; ordinary blending would multiply the
// source by alpha a second time and darken soft edges.
SDL_BlendMode premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

class GpuPainter final : public Painter {
public:
    // The cache's callback holds `this`, so the painter must stay at one address; makeGpuPainter
    // keeps it behind a pointer.
    explicit GpuPainter(Renderer renderer)
        : renderer_(std::move(renderer)), textures_([this](const Bitmap& bitmap) { return upload(bitmap); }) {}

    std::optional<Failure> show(const stage::Drawing& drawing, bool /*whole*/) override {
        Size output;
        SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
        const Layers layers = layOut(drawing, output);
        // Leaving before the clear means that a failure presents no half-painted frame.
        if (auto failure = textures_.prepare(layers)) return failure;

        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
        for (const Layer& layer : layers) paint(layer);
        SDL_RenderPresent(renderer_.get());
        return std::nullopt;
    }

    const Layers& madeTextures() const override { return textures_.made(); }

    void makeAhead(const stage::Drawing& drawing) override {
        Size output;
        SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
        textures_.makeAhead(layOut(drawing, output));
    }

private:
    Result<Texture> upload(const Bitmap& bitmap) const {
        Texture texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          bitmap.size().width, bitmap.size().height));
        // If the pixels cannot be copied, the handle destroys the new texture on the way out.
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels().data(), bitmap.pitch()) != 0) {
            return sdlFailure("the graphics card refuses a picture");
        }
        SDL_SetTextureBlendMode(texture.get(), premultiplied());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        return texture;
    }

    void paint(const Layer& layer) const {
        const stage::Rect size = layer.recipe.size().rect();
        // Cuts off the fraction: an alpha of 0.5 gives 127.
        const auto alpha = static_cast<Uint8>(layer.alpha * SDL_ALPHA_OPAQUE);
        const auto corner = [&](float u, float v) {
            const stage::Point p = layer.transform.apply(stage::Point{u * size.width, v * size.height});
            // Fading scales all four channels, because the colours are premultiplied; lowering
            // alpha alone would leave a faded layer too bright.
            return SDL_Vertex{{p.x, p.y}, {alpha, alpha, alpha, alpha}, {u, v}};
        };
        // Clockwise from the top left. The two triangles share the diagonal from corner 0 to
        // corner 2.
        const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        const SDL_Rect window = toSdl(layer.window);
        // The clip stays set in the renderer until replaced, so each layer sets its own.
        SDL_RenderSetClipRect(renderer_.get(), &window);
        SDL_RenderGeometry(renderer_.get(), textures_[layer].get(), corners.data(), corners.size(), triangles.data(),
                           triangles.size());
    }

    // Declared before the cache so that it is destroyed after it: SDL_DestroyRenderer frees its
    // textures too, and their handles would then release them again.
    Renderer renderer_;
    TextureCache<Texture> textures_;
};

} // namespace

std::unique_ptr<Painter> makeGpuPainter(SDL_Window* window) {
    Renderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // SDL's software renderer is among those that lack this way of blending.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied()) != 0) return nullptr;
    return std::make_unique<GpuPainter>(std::move(renderer));
}

} // namespace platform
