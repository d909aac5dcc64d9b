#include "platform/device/accelerometer.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

#include <array>

namespace platform {

Accelerometer::Accelerometer() {
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_SENSORS, "0");
    if (sensors_.emplace(SDL_INIT_SENSOR)) {
        SDL_EventState(SDL_SENSORUPDATE, SDL_IGNORE);
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_.reset(SDL_SensorOpen(i));
        }
    }
    if (!sensor_) sensors_.reset();
}

float Accelerometer::sideways() const {
#ifdef __EMSCRIPTEN__
    // SDL has no sensor in a browser; the page reads the device's motion, and turns it as the screen is turned.
    return page::tilt();
#endif
    if (!sensor_) return 0;
    SDL_SensorUpdate();
    std::array<float, 2> reading{};
    SDL_SensorGetData(sensor_.get(), reading.data(), reading.size());

    // The sensor's axes are those of the device held upright.
    const auto [across, along] = reading;
    switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return along / SDL_STANDARD_GRAVITY;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return -along / SDL_STANDARD_GRAVITY;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return across / SDL_STANDARD_GRAVITY;
    default: return -across / SDL_STANDARD_GRAVITY;
    }
}

} // namespace platform
