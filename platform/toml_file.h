// Reading a TOML file that may be absent or malformed.
#pragma once

#include "platform/result.h"

#include <toml++/toml.h>

#include <filesystem>

namespace platform {

// A file that is not there is an empty table.
Result<toml::table> readToml(const std::filesystem::path& file);

} // namespace platform
