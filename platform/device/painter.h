// The two ways in which a drawing gets into a window: through the GPU, or in software.
#pragma once

#include "platform/result.h"
#include "platform/screen/layer.h"
#include "stage/drawing.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace platform {

class Painter {
public:
    virtual ~Painter() = default;

    // `whole` says that the window has lost what it showed.
    [[nodiscard]] virtual std::optional<Failure> show(const stage::Drawing& drawing, bool whole) = 0;
    // Once something has been shown.
    virtual const Layers& madeTextures() const = 0;
    // Begins to make, in the background, the textures that this drawing would need.
    virtual void makeAhead(const stage::Drawing& drawing) = 0;
};

inline SDL_Rect toSdl(const stage::Rect& pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
            static_cast<int>(pixels.height)};
}

// Nothing, if no GPU will do.
std::unique_ptr<Painter> makeGpuPainter(SDL_Window* window);
std::unique_ptr<Painter> makeSoftwarePainter(SDL_Window* window);

} // namespace platform
