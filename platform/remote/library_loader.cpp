#include "platform/remote/library_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <openssl/sha.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

// The system's loader maps a library without looking at its length, and would crash on one that is cut short. The
// table of sections comes last in the file.
bool isWholeLibrary(std::span<const std::byte> bytes) {
    ElfW(Ehdr) header{};
    if (bytes.size() < sizeof header) return false;
    std::memcpy(&header, bytes.data(), sizeof header);
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_shoff <= bytes.size() &&
           std::size_t{header.e_shnum} * header.e_shentsize <= bytes.size() - header.e_shoff;
}

// Loading a library runs its initialisers, so its names are searched before that.
bool mentions(std::span<const std::byte> bytes, const std::string& name) {
    return memmem(bytes.data(), bytes.size(), name.c_str(), name.size() + 1) != nullptr;
}

Failure systemFailure(const std::string& what) {
    return {what + ": " + std::generic_category().message(errno)};
}

// The system's loader knows a library by its path, which here is the number of a descriptor. That stays open for as
// long as the library is loaded, or the next module to get the number would be taken for this one.
class Library {
public:
    Library() = default;
    ~Library() {
        if (handle_ != nullptr) dlclose(handle_);
        if (file_ >= 0 && !lingers()) close(file_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    std::optional<Failure> open(std::span<const std::byte> bytes) {
        file_ = memfd_create("mirthwick-module", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (file_ < 0) return systemFailure("cannot make room for it");
        while (!bytes.empty()) {
            const ssize_t written = write(file_, bytes.data(), bytes.size());
            if (written < 0) return systemFailure("cannot copy it");
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
        if (fcntl(file_, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
            return systemFailure("cannot seal it");
        }
        handle_ = dlopen(path().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) return Failure{dlerror()};
        return std::nullopt;
    }

    const void* find(const std::string& name) const { return dlsym(handle_, name.c_str()); }

private:
    std::string path() const { return "/proc/self/fd/" + std::to_string(file_); }

    // Some libraries cannot be unloaded.
    bool lingers() const {
        void* still = dlopen(path().c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (still != nullptr) dlclose(still);
        return still != nullptr;
    }

    int file_ = -1;
    void* handle_ = nullptr;
};

} // namespace

Result<std::string> LibraryLoader::digestOf(std::span<const std::byte> bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data()) == nullptr) {
        return Failure{"libcrypto has no SHA-256"};
    }
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : digest) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

Result<ModuleEntry> LibraryLoader::load(std::span<const std::byte> bytes, const std::string& entry) {
    const Failure foreign{"it was built for another version of the game"};
    if (!isWholeLibrary(bytes)) return Failure{"it is not a module"};
    if (!mentions(bytes, entry)) return foreign;

    const auto library = std::make_shared<Library>();
    if (const auto failure = library->open(bytes)) return *failure;
    const void* found = library->find(entry);
    if (found == nullptr) return foreign;
    return ModuleEntry(library, found);
}

} // namespace platform
