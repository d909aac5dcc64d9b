// The loudspeaker, as far as the game needs one: a single piece of music in a loop.
#pragma once

namespace platform {

class Sound {
public:
    virtual ~Sound() = default;

    // From its beginning, in place of whatever is playing.
    virtual void startMusic() = 0;
    virtual void stopAll() = 0;
};

} // namespace platform
