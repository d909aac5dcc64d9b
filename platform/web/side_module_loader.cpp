#include "platform/web/side_module_loader.h"

#include <dlfcn.h>
#include <nettle/sha2.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

constexpr std::array<std::byte, 4> wasmMagic{std::byte{0}, std::byte{'a'}, std::byte{'s'}, std::byte{'m'}};
const std::filesystem::path moduleFolder = "/modules";

// Loading a module runs its initialisers, so its names are searched before that.
bool mentions(std::span<const std::byte> bytes, const std::string& name) {
    const auto text = std::as_bytes(std::span(name));
    return !std::ranges::search(bytes, text).empty();
}

std::optional<Failure> write(const std::filesystem::path& file, std::span<const std::byte> bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return Failure{"cannot copy it"};
    return std::nullopt;
}

} // namespace

Result<std::string> SideModuleLoader::digestOf(std::span<const std::byte> bytes) {
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());

    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

Result<ModuleEntry> SideModuleLoader::load(std::span<const std::byte> bytes, const std::string& entry) {
    const Failure foreign{"it was built for another version of the game"};
    if (bytes.size() < wasmMagic.size() || !std::ranges::equal(bytes.first(wasmMagic.size()), wasmMagic)) {
        return Failure{"it is not a module"};
    }
    if (!mentions(bytes, entry)) return foreign;

    // A new name each time: the loader knows a module by its path, and would hand back the first one again.
    const std::filesystem::path file = moduleFolder / ("module" + std::to_string(++loaded_) + ".wasm");
    if (const auto failure = write(file, bytes)) return *failure;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (handle == nullptr) return Failure{dlerror()};

    const void* found = dlsym(handle, entry.c_str());
    if (found == nullptr) return foreign;
    return ModuleEntry(std::shared_ptr<void>(handle, [](void* module) { dlclose(module); }), found);
}

} // namespace platform
