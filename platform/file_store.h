// A store in a TOML file, which a kill at any moment leaves either as it was or wholly new.
#pragma once

#include "platform/store.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The keys that a store knows, with the values that it takes for them. The file holds nothing else, so it stays small.
using StoreKeys = std::function<bool(const std::string& key, std::int64_t value)>;

// Reads `<name>.toml` now, line by line: a line that is flawed, truncated, repeated or not of `keys` is passed over,
// and the file is moved aside before anything is written over it. The folder and the file are made by the first
// update. A lock file beside it lets one game's update wait for another's. With an empty `folder` nothing is read or
// written; with no `keys`, every whole number is taken.
std::unique_ptr<Store> openStore(const std::filesystem::path& folder, const std::string& name, StoreKeys keys = {});

} // namespace platform
