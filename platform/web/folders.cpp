// The browser's folders are emscripten's: page.js fetches the shipped data into one and mounts the browser's
// persistent storage on another.
#include "platform/device/folders.h"

namespace platform {

Result<std::filesystem::path> findDataFolder() {
    return std::filesystem::path("/data");
}

// A page has no settings of the player's own.
std::filesystem::path userConfigFolder() {
    return {};
}

std::filesystem::path userDataFolder() {
    return "/store";
}

} // namespace platform
