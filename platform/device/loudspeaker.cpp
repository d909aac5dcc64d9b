#include "platform/device/loudspeaker.h"

#include "platform/device/handle.h"

#include <SDL_mixer.h>

#include <iostream>
#include <string>

namespace platform {
namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
constexpr int bufferSamples = 4096; // music can afford the latency, and the mixer wakes less often
constexpr int forEver = -1;

// On a machine without a sound card, ALSA would fill standard error with its search for one.
class QuietAlsa {
public:
    QuietAlsa() {
        using Report = void (*)(const char*, int, const char*, int, const char*, ...);
        void* setReport = library_ ? SDL_LoadFunction(library_.get(), "snd_lib_error_set_handler") : nullptr;
        if (setReport != nullptr) reinterpret_cast<int (*)(Report)>(setReport)(ignore);
    }

private:
    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    Handle<void, SDL_UnloadObject> library_{SDL_LoadObject("libasound.so.2")};
};

} // namespace

class Loudspeaker::Playback {
public:
    explicit Playback(const std::filesystem::path& file) {
        if (!open_) {
            failure_ = sdlFailure("no sound device, so the game plays on in silence").why;
            return;
        }
        music_.reset(Mix_LoadMUS(file.c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), forEver) != 0) {
            std::cerr << sdlFailure("cannot play " + file.string()).why << '\n';
        }
    }

    // Why nothing can be heard, if nothing can.
    const std::string& failure() const { return failure_; }

    ~Playback() {
        music_.reset();
        if (open_) Mix_CloseAudio();
    }

private:
    QuietAlsa quiet_;
    Subsystem audio_{SDL_INIT_AUDIO};
    bool open_ = audio_ && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0;
    Handle<Mix_Music, Mix_FreeMusic> music_;
    std::string failure_;
};

Loudspeaker::Loudspeaker(std::filesystem::path music) : music_(std::move(music)) {}

Loudspeaker::~Loudspeaker() = default;

void Loudspeaker::startMusic() {
    stopAll();
    playback_ = std::make_unique<Playback>(music_);
    // Said once: the music starts anew on every visit of the title.
    if (!playback_->failure().empty() && !toldSilence_) std::cerr << playback_->failure() << '\n';
    toldSilence_ = toldSilence_ || !playback_->failure().empty();
}

void Loudspeaker::stopAll() {
    playback_.reset();
}

} // namespace platform
