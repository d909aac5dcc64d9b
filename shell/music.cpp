/*
 * Starts, stops and mutes the music, with `pauseSoundVar_` deciding in `restart` whether a stop is
 * followed by a start.
 */
#include "shell/music.h"

namespace shell {

void Music::restart() {
    stop();
    if (!pauseSoundVar_) sound_.startMusic();
}

void Music::wireButton(const stage::Clip& button) {
    button.go(buttonFrame());
    button.onClick([this, button] { muteFunc(button); });
}

void Music::onActivate() {
    if (followsApp_) restart();
}

void Music::onDeactivate() {
    if (followsApp_) stop();
}

void Music::muteFunc(const stage::Clip& button) {
    pauseSoundVar_ = !pauseSoundVar_;
    button.go(buttonFrame());
    // Serves both ways: muting ends in the stop, unmuting starts the music afresh.
    restart();
}

} // namespace shell
