// Modules as emscripten side modules, each loaded from a file of its own in memory that nothing else writes.
#pragma once

#include "platform/module_loader.h"

namespace platform {

// The browser never lets a side module go: its code stays for as long as the page.
class SideModuleLoader final : public ModuleLoader {
public:
    Result<std::string> digestOf(std::span<const std::byte> bytes) override;
    Result<ModuleEntry> load(std::span<const std::byte> bytes, const std::string& entry) override;

private:
    int loaded_ = 0; // names each module's file
};

} // namespace platform
