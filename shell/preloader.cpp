#include "shell/preloader.h"

#include <utility>

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr int fullCount = 100;
constexpr auto restAtFull = 1000ms;

// The shell's art is all in memory before its first frame, so only the frame rate holds the count back.
void loadSwf(const stage::Clip& preloader, int loadedval, stage::Action loadCompleteFun) {
    if (loadedval == fullCount) {
        preloader.after(restAtFull, std::move(loadCompleteFun));
        return;
    }
    preloader.after(stage::frameTime, [=] {
        preloader.go(loadedval + 1);
        loadSwf(preloader, loadedval + 1, loadCompleteFun);
    });
}

} // namespace

void runPreloader(const stage::Clip& preloader, stage::Action loadCompleteFun) {
    loadSwf(preloader, 0, std::move(loadCompleteFun));
}

} // namespace shell
