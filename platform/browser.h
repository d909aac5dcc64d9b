// The device's web browser.
#pragma once

#include <string>

namespace platform {

class Browser {
public:
    virtual ~Browser() = default;

    // Returns at once; whether the page opens is the browser's affair.
    virtual void open(const std::string& address) = 0;
};

} // namespace platform
