// A level module's module.cpp, built as a side module for the browser. Its ELF assembly is dropped, and the baked
// scene is placed between the same two names in a data segment, as WebAssembly's assembler takes it.

#define asm(...) static_assert(true)
#include MIRTHWICK_MODULE_SOURCE
#undef asm

__asm__(".section .rodata.mirthwick_scene,\"\",@\n"
        ".p2align 4\n"
        "sceneBegin:\n"
        ".incbin \"" MIRTHWICK_MODULE_SCENE "\"\n"
        "sceneEnd:\n"
        ".size sceneBegin, sceneEnd - sceneBegin\n"
        ".size sceneEnd, 0\n");
