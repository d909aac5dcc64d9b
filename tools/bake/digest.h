// Short hashes that tell whether something has changed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace bake {

using Digest = std::uint64_t;

// Equal bytes give equal digests within one program; the standard promises no particular value
// across libraries.
inline Digest digestOf(std::string_view bytes) {
    return std::hash<std::string_view>{}(bytes);
}

// The view points into the value, which must outlive it.
template <typename T>
requires std::is_trivially_copyable_v<T> std::string_view bytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The order of the two matters.
inline Digest combine(Digest first, Digest second) {
    return digestOf(bytesOf(std::array{first, second}));
}

} // namespace bake
