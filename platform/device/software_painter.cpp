#include "platform/device/handle.h"
#include "platform/device/painter.h"
#include "platform/screen/canvas.h"

namespace platform {
namespace {

// Beyond this width a processor cannot keep up, so the canvas has half the window's resolution.
constexpr int widestCanvas = 2560;

class SoftwarePainter final : public Painter {
public:
    explicit SoftwarePainter(SDL_Window* window) : window_(window) {}

    std::optional<Failure> show(const stage::Drawing& drawing, bool whole) override {
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (target == nullptr) return sdlFailure("cannot paint the window");
        const int zoom = target->w > widestCanvas ? 2 : 1;
        const Size size{(target->w + zoom - 1) / zoom, (target->h + zoom - 1) / zoom};
        if (!canvas_ || canvas_->bitmap().size() != size) {
            canvas_.emplace(size);
            whole = true;
        }

        const auto changed = canvas_->paint(drawing);
        if (!changed) return changed.failure();
        const SDL_Rect from = toSdl(whole ? size.rect() : *changed);
        if (SDL_RectEmpty(&from) == SDL_TRUE) return std::nullopt;

        const Bitmap& bitmap = canvas_->bitmap();
        const Handle<SDL_Surface, SDL_FreeSurface> source(SDL_CreateRGBSurfaceWithFormatFrom(
            bitmap.pixels().data(), size.width, size.height, 32, bitmap.pitch(), SDL_PIXELFORMAT_XRGB8888));
        SDL_Rect to{from.x * zoom, from.y * zoom, from.w * zoom, from.h * zoom};
        if (SDL_BlitScaled(source.get(), &from, target, &to) != 0) return sdlFailure("cannot paint the window");
        // This fails only while the window is being resized, and then it is painted again anyway.
        SDL_UpdateWindowSurfaceRects(window_, &to, 1);
        return std::nullopt;
    }

    const Layers& madeTextures() const override { return canvas_->madeTextures(); }

    void makeAhead(const stage::Drawing& drawing) override {
        if (canvas_) canvas_->makeAhead(drawing);
    }

private:
    SDL_Window* window_;
    std::optional<Canvas> canvas_;
};

} // namespace

std::unique_ptr<Painter> makeSoftwarePainter(SDL_Window* window) {
    // X11 takes plain pixels. Left to itself, SDL would send them through an OpenGL that is emulated here.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<SoftwarePainter>(window);
}

} // namespace platform
