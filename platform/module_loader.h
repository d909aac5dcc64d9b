// Bringing code into the running game.
#pragma once

#include "platform/result.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace platform {

// Points at what a module exports, and keeps the module loaded. The last copy must not be dropped by the module's code.
using ModuleEntry = std::shared_ptr<const void>;

class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;

    // SHA-256, as 64 lower-case hexadecimal digits.
    virtual Result<std::string> digestOf(std::span<const std::byte> bytes) = 0;
    // Loads these very bytes, afresh each time. Of a module that lacks the entry, no code runs.
    virtual Result<ModuleEntry> load(std::span<const std::byte> bytes, const std::string& entry) = 0;
};

} // namespace platform
