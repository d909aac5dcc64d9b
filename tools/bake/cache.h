// What the last bake of a scene worked out, by the digest of what went into it. Threads may share one.
#pragma once

#include "tools/bake/digest.h"
#include "tools/bake/syntax.h"

#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace bake {

class Cache {
public:
    // A file that is missing, damaged or of another version makes an empty cache.
    explicit Cache(std::filesystem::path file);

    // The bytes kept under the key, or else those that `make` returns.
    template <typename Make>
    Result<std::string> bytes(Digest key, const Make& make) {
        if (auto kept = find(key)) return std::move(*kept);
        Result<std::string> made = make();
        if (made) keep(key, *made);
        return made;
    }

    // The same for a plain struct.
    template <typename T, typename Make>
    Result<T> value(Digest key, const Make& make) {
        const auto kept = bytes(key, [&]() -> Result<std::string> {
            const Result<T> made = make();
            if (!made) return made.failure();
            return std::string(bytesOf(*made));
        });
        if (!kept) return kept.failure();
        T result;
        std::memcpy(&result, kept->data(), std::min(sizeof result, kept->size()));
        return result;
    }

    // Writes only what this bake has used, so the file is never much larger than the scene.
    [[nodiscard]] bool save() const;

private:
    std::optional<std::string> find(Digest key);
    void keep(Digest key, const std::string& bytes);

    std::filesystem::path file_;
    std::mutex mutex_;
    std::unordered_map<Digest, std::string> unused_;
    std::unordered_map<Digest, std::string> used_;
};

} // namespace bake
