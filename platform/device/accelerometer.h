// The device's accelerometer. It is read when asked and sends no events, so it never wakes an idle game.
#pragma once

#include "platform/device/handle.h"

#include <optional>

namespace platform {

class Accelerometer {
public:
    Accelerometer();

    // In g, positive when the right of the picture is lower. Zero without a sensor.
    float sideways() const;

private:
    std::optional<Subsystem> sensors_;
    Handle<SDL_Sensor, SDL_SensorClose> sensor_;
};

} // namespace platform
