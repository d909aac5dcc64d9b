/*
 * Finds the art near the executable and works out the player's folders from the environment. The
 * data folder has to exist, so its absence comes back as a Failure; the user folders are only
 * computed, and an empty path stands for none.
 */
#include "platform/device/folders.h"

#include "platform/device/handle.h"

#include <cstdlib>

namespace platform {
namespace {

using std::filesystem::path;

constexpr const char* gameFolder = "mirthwick";

// By the XDG rules a relative path counts as unset.
path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    // Null must be ruled out before a path is made from it. An empty value is not absolute either,
    // so it too counts as unset.
    return value != nullptr && path(value).is_absolute() ? path(value) : path();
}

path userFolder(const char* variable, const path& belowHome) {
    if (const path chosen = folderIn(variable); !chosen.empty()) return chosen / gameFolder;
    const path home = folderIn("HOME");
    return home.empty() ? path() : home / belowHome / gameFolder;
}

} // namespace

Result<path> findDataFolder() {
    const Handle<char, SDL_free> program(SDL_GetBasePath());
    if (!program) return sdlFailure("cannot tell where the game is installed");
    const path beside = path(program.get()) / "share" / gameFolder;
    // Normalising turns /usr/bin/../share/mirthwick into /usr/share/mirthwick, which also reads
    // better in the message below.
    const path above = (path(program.get()) / ".." / "share" / gameFolder).lexically_normal();
    for (const path& folder : {beside, above}) {
        // With an error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        std::error_code ignored;
        if (is_directory(folder, ignored)) return folder;
    }
    return Failure{"the art is missing: it is neither in " + beside.string() + " nor in " + above.string()};
}

path userConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

path userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

} // namespace platform
