// The game's full-screen window: drawings go in, events and tilt come out.
#pragma once

#include "platform/device/event.h"
#include "platform/result.h"
#include "platform/screen/layer.h"
#include "stage/drawing.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Window {
public:
    // Fails if there is no display.
    static Result<std::unique_ptr<Window>> open(const std::string& title);
    ~Window();

    // Paints the drawing unless the window shows it already, and says whether it did.
    Result<bool> show(stage::Drawing drawing);
    // The layers for which that painting had to decode or make a texture. Valid as long as the drawing's pictures.
    const Layers& madeTextures() const;
    // Begins to ready, in the background, what a drawing that will soon be shown needs.
    void makeReady(const stage::Drawing& coming);
    // The time from one refresh of the display to the next.
    std::chrono::microseconds refreshTime() const;

    // Sleeps until anything happens to the window, at most for `limit`.
    std::vector<Event> wait(std::optional<std::chrono::milliseconds> limit);
    // The sideways acceleration in g, from the arrow keys or else the accelerometer.
    float tilt() const;

    // Where the mouse is on the stage, if there is one.
    std::optional<stage::Point> mouse() const;
    void setHandCursor(bool hand);

private:
    struct Parts;

    explicit Window(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

} // namespace platform
