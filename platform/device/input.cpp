/*
 * Sorts SDL's events into a queue that follows one finger at a time. Mouse and touch positions are
 * scaled to the stage and meet in touch(), which decides whose events count. Focus and background
 * changes meet in setActive(), which first ends an unfinished touch. The arrow keys queue nothing;
 * their state is kept for keyTilt().
 */
#include "platform/device/input.h"

namespace platform {
namespace {

using Kind = Event::Kind;

constexpr float arrowTilt = 0.6F; // g
constexpr stage::Point offStage{-1, -1};

} // namespace

void Input::take(const SDL_Event& event, Size window) {
    const auto mouse = [&](Kind kind, Sint32 x, Sint32 y) {
        // Window pixels to stage units: halfway across the window is halfway across the stage. The
        // position is kept even when touch() drops the event.
        mouse_ = {static_cast<float>(x) * stage::wholeStage.width / window.rect().width,
                  static_cast<float>(y) * stage::wholeStage.height / window.rect().height};
        touch(kind, {SDL_MOUSE_TOUCHID, 0}, *mouse_);
    };
    const auto finger = [&](Kind kind) {
        // SDL gives finger positions as fractions of the window from 0 to 1, so the window's size
        // is not needed.
        touch(kind, {event.tfinger.touchId, event.tfinger.fingerId},
              {event.tfinger.x * stage::wholeStage.width, event.tfinger.y * stage::wholeStage.height});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION: mouse(Kind::Move, event.motion.x, event.motion.y); break;
    case SDL_FINGERDOWN: finger(Kind::Down); break;
    case SDL_FINGERMOTION: finger(Kind::Move); break;
    case SDL_FINGERUP: finger(Kind::Up); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: key(event.key); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_TERMINATING:
    case SDL_QUIT: events_.push_back({Kind::Quit}); break;
    default: break;
    }
}

std::optional<float> Input::keyTilt() const {
    // Neither key or both: they cancel out, and the caller falls back on the sensor.
    if (left_ == right_) return std::nullopt;
    return left_ ? -arrowTilt : arrowTilt;
}

void Input::touch(Kind kind, Finger finger, stage::Point point) {
    // Only a press while no finger counts can claim the place. A second finger fails the next test
    // until the first is lifted, and so does a mouse that moves with no button down, since an
    // empty finger_ equals no finger.
    if (kind == Kind::Down && !finger_) finger_ = finger;
    if (finger_ != finger) return;
    if (kind == Kind::Up) finger_.reset();
    events_.push_back({kind, point});
}

void Input::key(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    switch (key.keysym.sym) {
    case SDLK_LEFT: left_ = down; break;
    case SDLK_RIGHT: right_ = down; break;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        // A held key repeats its down event, but should go back only one step.
        if (down && key.repeat == 0) events_.push_back({Kind::Back});
        break;
    default: break;
    }
}

void Input::setActive(bool active) {
    // Losing focus and entering the background can both report the same change; only the first is
    // queued. As active_ starts out true, an initial gain of focus queues nothing.
    if (std::exchange(active_, active) == active) return;
    // The finger's release may never reach us. Off the stage it ends a drag and clicks nothing.
    if (!active && finger_) touch(Kind::Up, *finger_, offStage);
    // Queued after the Up, so the game sees the drag end before it is deactivated.
    events_.push_back({active ? Kind::Activate : Kind::Deactivate});
}

} // namespace platform
