// The device's web browser.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace platform {

// An http or https address without control characters: the only kind that goes to a browser.
inline bool isWebAddress(std::string_view text) {
    const auto hasScheme = [text](std::string_view scheme) {
        const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
        return text.size() > scheme.size() && std::ranges::equal(text.substr(0, scheme.size()), scheme, {}, lower);
    };
    const auto isControl = [](unsigned char c) { return std::iscntrl(c) != 0; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(text, isControl);
}

class Browser {
public:
    virtual ~Browser() = default;

    // Returns at once; whether the page opens is the browser's affair.
    virtual void open(const std::string& address) = 0;
};

} // namespace platform
