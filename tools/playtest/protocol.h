// The commands of `playtest`: a line of text in, a line of JSON out.
#pragma once

#include "tools/playtest/session.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace playtest {

// Whatever goes wrong is answered with `"ok":false`; nothing is thrown.
std::string answer(Session& session, const std::string& line);

// Nothing, unless the whole text is a number of this type.
template <typename Number>
std::optional<Number> parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace playtest
