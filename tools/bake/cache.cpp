/*
 * Loads the entries of the last bake as unused, moves each to the used ones when it is asked for,
 * and saves only those together with newly made ones. A seal over the recipe and the entries
 * decides whether the old file counts at all.
 */
#include "tools/bake/cache.h"

#include "tools/bake/files.h"

namespace bake {
namespace {

// The file is a seal and then entries, each a header followed by its bytes.
struct EntryHeader {
    Digest key = 0;
    std::uint64_t size = 0;
};

// BAKE_RECIPE changes with the baker's sources and libraries.
Digest sealOf(std::string_view entries) {
    return combine(digestOf(BAKE_RECIPE), digestOf(entries));
}

} // namespace

Cache::Cache(std::filesystem::path file) : file_(std::move(file)) {
    const std::string bytes = readFile(file_).value_or("");
    if (bytes.size() < sizeof(Digest)) return;
    std::string_view rest = std::string_view(bytes).substr(sizeof(Digest));
    if (!bytes.starts_with(bytesOf(sealOf(rest)))) return;
    for (EntryHeader header; rest.size() >= sizeof header;) {
        // Copied out, as an entry may start at any offset. An entry of 5 bytes moves the rest on
        // by 16 + 5 = 21.
        std::memcpy(&header, rest.data(), sizeof header);
        const std::string_view entry = rest.substr(sizeof header, header.size);
        unused_.emplace(header.key, entry);
        rest.remove_prefix(sizeof header + entry.size());
    }
}

std::optional<std::string> Cache::find(Digest key) {
    const std::scoped_lock lock(mutex_);
    // Extracting a missing key gives an empty node, and inserting that does nothing.
    used_.insert(unused_.extract(key));
    const auto entry = used_.find(key);
    return entry == used_.end() ? std::nullopt : std::optional(entry->second);
}

void Cache::keep(Digest key, const std::string& bytes) {
    const std::scoped_lock lock(mutex_);
    // If two threads made the same entry, the first one stays.
    used_.emplace(key, bytes);
}

// Takes no lock, so the threads that use the cache must be done.
bool Cache::save() const {
    std::string entries;
    for (const auto& [key, bytes] : used_) entries.append(bytesOf(EntryHeader{key, bytes.size()})).append(bytes);
    return replaceFile(file_, std::string(bytesOf(sealOf(entries))) + entries);
}

} // namespace bake
