// The background music, and the sound buttons that mute it.
#pragma once

#include "platform/sound.h"
#include "stage/clip.h"

namespace shell {

class Music {
public:
    explicit Music(platform::Sound& sound) : sound_(sound) {}

    // From its beginning, unless muted.
    void restart();
    void stop() { sound_.stopAll(); }

    // Makes a clip show whether the sound is on (frame 1) or muted (frame 2), and switch it on a click.
    void wireButton(const stage::Clip& button);

    // Whether the music stops when the app leaves and starts again when it returns.
    void followApp(bool follow) { followsApp_ = follow; }
    void onActivate();
    void onDeactivate();

private:
    void muteFunc(const stage::Clip& button);
    int buttonFrame() const { return pauseSoundVar_ ? 2 : 1; }

    platform::Sound& sound_;
    bool pauseSoundVar_ = false; // muted
    bool followsApp_ = false;
};

} // namespace shell
