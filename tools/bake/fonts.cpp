/*
 * Asks fontconfig whether a family is installed.
 */
#include "tools/bake/fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace bake {

bool fontInstalled(const std::string& family) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Lists only fonts that fit the pattern, where a match would give the nearest substitute. The
    // null configuration means the current one.
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(nullptr, pattern.get(), nullptr),
                                                                        FcFontSetDestroy);
    return fonts && fonts->nfont > 0;
}

} // namespace bake

#ifdef __SANITIZE_ADDRESS__
// Fontconfig reaches its memory through offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { // NOLINT
    // The leak checker calls this by name and ignores leaks whose stack matches the pattern.
    return "leak:libfontconfig\n";
}
#endif
