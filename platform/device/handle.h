// Ownership of SDL's handles and subsystems.
#pragma once

#include "platform/result.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

// The function is part of the type, so a Handle stores nothing besides its pointer.
template <auto release>
struct Release {
    void operator()(auto* handle) const { release(handle); }
};

template <typename T, auto release>
using Handle = std::unique_ptr<T, Release<release>>;

class Subsystem {
public:
    // A failed start leaves 0, and quitting 0 does nothing, so another holder's count of the same
    // subsystem stays right.
    explicit Subsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
    ~Subsystem() { SDL_QuitSubSystem(flag_); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    explicit operator bool() const { return flag_ != 0; }

private:
    Uint32 flag_;
};

// Call it straight after the failing call, before another SDL error replaces the message.
inline Failure sdlFailure(const std::string& what) {
    return {what + ": " + SDL_GetError()};
}

} // namespace platform
