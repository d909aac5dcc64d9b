// Turns SDL's events into the game's: one finger, the back key, the arrow keys, coming and going.
#pragma once

#include "platform/device/event.h"
#include "platform/screen/layer.h"

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

namespace platform {

class Input {
public:
    void take(const SDL_Event& event, Size window);
    // Hands over what has happened since the last call.
    std::vector<Event> drain() { return std::exchange(events_, {}); }

    // On the stage; nothing until a mouse has moved.
    std::optional<stage::Point> mouse() const { return mouse_; }
    // The tilt that the arrow keys stand for, while one is held.
    std::optional<float> keyTilt() const;

private:
    // The mouse counts as one more finger.
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    void touch(Event::Kind kind, Finger finger, stage::Point point);
    void key(const SDL_KeyboardEvent& key);
    void setActive(bool active);

    std::vector<Event> events_;
    std::optional<Finger> finger_; // the one that counts
    std::optional<stage::Point> mouse_;
    bool left_ = false;
    bool right_ = false;
    bool active_ = true;
};

} // namespace platform
