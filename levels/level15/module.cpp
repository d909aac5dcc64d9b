// Makes the ticket booth a module: its baked scene, and the entry point that the game looks for.
#include "levels/level15/level15.h"
#include "module_version.h"
#include "shell/level_module.h"

asm(".pushsection .rodata\n"
    ".balign 16\n"
    "sceneBegin: .incbin \"" MIRTHWICK_MODULE_SCENE "\"\n"
    "sceneEnd:\n"
    ".popsection");

extern "C" {

[[gnu::visibility("hidden")]] extern const std::byte sceneBegin[], sceneEnd[];

extern const shell::LevelModule MIRTHWICK_MODULE_ENTRY{sceneBegin, sceneEnd, engine::make<levels::level15>};
}
