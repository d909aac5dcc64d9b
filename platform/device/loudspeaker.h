// The real sound. The device is open only while music plays, so a muted game costs nothing.
#pragma once

#include "platform/sound.h"

#include <filesystem>
#include <memory>

namespace platform {

// Without a sound device, or without its music, it stays silent, and says so once on standard error.
class Loudspeaker final : public Sound {
public:
    explicit Loudspeaker(std::filesystem::path music);
    ~Loudspeaker() override;

    void startMusic() override;
    void stopAll() override;

private:
    class Playback;

    std::filesystem::path music_;
    std::unique_ptr<Playback> playback_;
    bool toldSilence_ = false;
};

} // namespace platform
