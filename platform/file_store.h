// A store in a TOML file, which a kill at any moment leaves either as it was or wholly new.
#pragma once

#include "platform/store.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// Reads `<name>.toml` now; the folder and the file are made by the first flush. A file that cannot be read counts as
// empty, and is moved aside before anything is written. With an empty `folder` nothing is read or written.
std::unique_ptr<Store> openStore(const std::filesystem::path& folder, const std::string& name);

} // namespace platform
