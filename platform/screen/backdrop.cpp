/*
 * Tracks how long the bottom layers have stood still, which of them the backdrop holds and which
 * blocks of it are still to be painted.
 */
#include "platform/screen/backdrop.h"

#include <algorithm>

namespace platform {
namespace {

// A layer joins after standing still for this many frames, so that one that moves every other frame comes and goes
// less often.
constexpr int stillFrames = 2;

std::size_t samePrefix(const Layers& a, const Layers& b) {
    return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

} // namespace

Backdrop::Backdrop(Size size) : bitmap_(size), unpainted_(size.rect(), true) {}

void Backdrop::follow(const Layers& before, const Layers& now) {
    const std::size_t same = samePrefix(before, now);
    stillFor_.resize(now.size());
    // A change in one layer also resets those above it, so the counts never rise from bottom to
    // top and the search below finds the end of the still ones.
    for (std::size_t i = 0; i < now.size(); ++i) stillFor_[i] = i < same ? stillFor_[i] + 1 : 0;

    // Goes before the growth below, which continues from the layers that remain.
    forget(samePrefix(layers_, now));
    const auto still = static_cast<std::size_t>(
        std::ranges::find_if(stillFor_, [](int frames) { return frames < stillFrames; }) - stillFor_.begin());
    for (std::size_t i = layers_.size(); i < still; ++i) {
        layers_.push_back(now[i]);
        unpainted_.mark(now[i].bounds);
    }
}

std::vector<stage::Rect> Backdrop::claim(const stage::Rect& area) {
    std::vector<stage::Rect> parts = unpainted_.marked(area);
    for (const stage::Rect& part : parts) unpainted_.mark(part, false);
    return parts;
}

void Backdrop::forget(std::size_t from) {
    // The layers below must be painted again where these stood.
    for (std::size_t i = from; i < layers_.size(); ++i) unpainted_.mark(layers_[i].bounds);
    layers_.resize(from);
}

} // namespace platform
