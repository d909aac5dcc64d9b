// What a level module gives the game. A module is a shared library that exports nothing but one of these, and finds
// stage/, engine/, puzzles/ and nature/ in the program that loads it. cmake/Module.cmake builds one.
#pragma once

#include "shell/services.h"

#include <cstddef>

namespace shell {

struct LevelModule {
    // Its baked scene.
    const std::byte* sceneBegin = nullptr;
    const std::byte* sceneEnd = nullptr;
    LevelMaker make = nullptr;
};

} // namespace shell
