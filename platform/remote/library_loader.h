// Modules as shared libraries, loaded from sealed memory: there is no file that anyone could change or replace.
#pragma once

#include "platform/module_loader.h"

namespace platform {

class LibraryLoader final : public ModuleLoader {
public:
    Result<std::string> digestOf(std::span<const std::byte> bytes) override;
    Result<ModuleEntry> load(std::span<const std::byte> bytes, const std::string& entry) override;
};

} // namespace platform
