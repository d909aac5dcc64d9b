// Links open in a new tab of the browser that the game runs in, with no way back to the game's page.
#pragma once

#include "platform/browser.h"

namespace platform {

class PageBrowser final : public Browser {
public:
    // Only http and https addresses.
    void open(const std::string& address) override;
};

} // namespace platform
