#include "puzzles/balloon_chain.h"

#include <span>

namespace puzzles {
namespace {

constexpr int blownUp = 2;
constexpr int popped = 3;
constexpr Duration shredsLast = 300ms;

void armBunch(const Clip& bunch, std::span<const std::string> left) {
    bunch.onPress([bunch, left] {
        const Clip balloon = bunch[left.front()];
        bunch.stopListening();
        balloon.go(blownUp);
        if (left.size() == 1) return;

        balloon.onPress([bunch, balloon, left] {
            balloon.stopListening();
            balloon.go(popped);
            bunch.after(shredsLast, [bunch, balloon, left] {
                balloon.hide();
                armBunch(bunch, left.subspan(1));
            });
        });
    });
}

} // namespace

Effect balloonChain(std::vector<std::string> balloons) {
    return [balloons = std::move(balloons)](const Clip& bunch) { armBunch(bunch, balloons); };
}

void copyBalloons(const Clip& bunch, const Clip& copy) {
    for (const Clip& balloon : copy.children()) {
        const int frame = bunch[balloon.name()].frame();
        balloon.show(frame != popped);
        balloon.go(frame);
    }
}

} // namespace puzzles
