#include "platform/web/page_browser.h"

#include <emscripten.h>

namespace platform {
namespace {

EM_JS(void, openTab, (const char* address), { window.open(UTF8ToString(address), "_blank", "noopener,noreferrer"); });

} // namespace

void PageBrowser::open(const std::string& address) {
    if (isWebAddress(address)) openTab(address.c_str());
}

} // namespace platform
