// The loading counter of the document's first frame.
#pragma once

#include "stage/clip.h"

namespace shell {

// Counts the clip through its hundred frames, one a frame, and calls `loadCompleteFun` a second after the last.
// It lives as long as the clip.
void runPreloader(const stage::Clip& preloader, stage::Action loadCompleteFun);

} // namespace shell
