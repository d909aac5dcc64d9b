#include "platform/web/page.h"

#include <emscripten.h>

namespace platform::page {
namespace {

// Each asks the object that page.js puts on the page; whatever is more than a call is written there.
EM_JS(float, pageTilt, (), { return mirthwickPage.tilt(); });
EM_JS(int, pageBackPresses, (), { return mirthwickPage.takeBackPresses(); });
EM_JS(int, pageShown, (), { return mirthwickPage.shown(); });
EM_JS(void, pageLoading, (int shown), { mirthwickPage.showLoading(shown); });
EM_JS(void, pageGoodbye, (const char* why), { mirthwickPage.sayGoodbye(UTF8ToString(why)); });
EM_JS(int, pageFetch, (const char* file), { return mirthwickPage.fetchBeside(UTF8ToString(file)); });
EM_JS(void, pagePersist, (), { mirthwickPage.persistStore(); });
EM_JS(void, pageScreen, (const char* label, int level), { mirthwickPage.showScreen(UTF8ToString(label), level); });
EM_JS(void, pageFrame, (double milliseconds), { mirthwickPage.recordFrame(milliseconds); });

} // namespace

float tilt() {
    return pageTilt();
}

int takeBackPresses() {
    return pageBackPresses();
}

bool shown() {
    return pageShown() != 0;
}

void showScreen(const std::string& label, bool level) {
    pageScreen(label.c_str(), level ? 1 : 0);
}

void recordFrame(double milliseconds) {
    pageFrame(milliseconds);
}

void showLoading(bool shown) {
    pageLoading(shown ? 1 : 0);
}

void sayGoodbye(const char* why) {
    pageGoodbye(why);
}

bool fetchBeside(const std::filesystem::path& file) {
    return pageFetch(file.c_str()) != 0;
}

void persistStore() {
    pagePersist();
}

} // namespace platform::page
