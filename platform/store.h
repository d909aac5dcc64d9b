// A record of whole numbers under flat keys, which outlives the game.
#pragma once

#include "platform/result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Store {
public:
    virtual ~Store() = default;

    // Nothing, if the key is absent or holds anything but a whole number.
    virtual std::optional<std::int64_t> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, std::int64_t value) = 0;
    // One store step, which any other game that shares the record waits for. Before `change` runs, `get` answers
    // with what is stored now, also what another game has stored meanwhile; afterwards the record is written. Why
    // not, if it cannot be: what was set stays, and goes with the next step.
    [[nodiscard]] virtual std::optional<Failure> update(const std::function<void()>& change) = 0;
};

} // namespace platform
