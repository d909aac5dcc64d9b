// A record of whole numbers under flat keys, which outlives the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Store {
public:
    virtual ~Store() = default;

    // Nothing, if the key is absent or holds anything but a whole number.
    virtual std::optional<std::int64_t> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, std::int64_t value) = 0;
    // Makes what was set last. A store that cannot be written says nothing, and still answers `get`.
    virtual void flush() = 0;
};

} // namespace platform
