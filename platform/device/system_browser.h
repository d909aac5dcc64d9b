// The real browser: the desktop's opener is started with the address as its one argument, and no shell.
#pragma once

#include "platform/browser.h"

#include <string>

namespace platform {

class SystemBrowser final : public Browser {
public:
    explicit SystemBrowser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    // Anything but an http or https address is ignored.
    void open(const std::string& address) override;

private:
    std::string opener_;
};

} // namespace platform
