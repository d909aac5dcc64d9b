#include "platform/web/page.h"

#include <emscripten.h>

#include <cstdlib>

namespace platform::page {
namespace {

// Each asks the object that page.js puts on the page; whatever is more than a call is written there.
EM_JS(float, pageTilt, (), { return mirthwickPage.tilt(); });
EM_JS(int, pageBackPresses, (), { return mirthwickPage.takeBackPresses(); });
EM_JS(void, pageListenWhenShown, (ShownListener listener, void* context),
      { mirthwickPage.listenWhenShown(function(shown) { getWasmTableEntry(listener)(context, shown); }); });
EM_JS(void, pageGoodbye, (const char* why), { mirthwickPage.sayGoodbye(UTF8ToString(why)); });
EM_JS(void, pageFetch, (const char* file), { mirthwickPage.fetchBeside(UTF8ToString(file)); });
EM_JS(int, pageArrival, (), { return mirthwickPage.takeArrival(); });
EM_JS(void, pagePersist, (), { mirthwickPage.persistStore(); });
EM_JS(int, pageStartDownload, (const char* address, double mostBytes, double stallSeconds, double longestSeconds),
      { return mirthwickPage.startDownload(UTF8ToString(address), mostBytes, stallSeconds, longestSeconds); });
EM_JS(int, pageDownloadState, (int id), { return mirthwickPage.downloadState(id); });
EM_JS(double, pageDownloadSize, (int id), { return mirthwickPage.downloadBytes(id).length; });
// In memory that the caller frees.
EM_JS(std::byte*, pageDownloadCopy, (int id), {
    const bytes = mirthwickPage.downloadBytes(id);
    const copy = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, copy);
    return copy;
});
EM_JS(char*, pageDownloadFailure, (int id), { return stringToNewUTF8(mirthwickPage.downloadFailure(id)); });
EM_JS(void, pageDropDownload, (int id), { mirthwickPage.dropDownload(id); });
EM_JS(void, pageScreen, (const char* label, int level), { mirthwickPage.showScreen(UTF8ToString(label), level); });
EM_JS(void, pageFrame, (double milliseconds, int moving), { mirthwickPage.recordFrame(milliseconds, moving); });

} // namespace

float tilt() {
    return pageTilt();
}

int takeBackPresses() {
    return pageBackPresses();
}

void listenWhenShown(ShownListener listener, void* context) {
    pageListenWhenShown(listener, context);
}

void showScreen(const std::string& label, bool level) {
    pageScreen(label.c_str(), level ? 1 : 0);
}

void recordFrame(double milliseconds, bool moving) {
    pageFrame(milliseconds, moving ? 1 : 0);
}

void sayGoodbye(const char* why) {
    pageGoodbye(why);
}

void fetchBeside(const std::filesystem::path& file) {
    pageFetch(file.c_str());
}

bool takeArrival() {
    return pageArrival() != 0;
}

void persistStore() {
    pagePersist();
}

int startDownload(const std::string& address, std::size_t mostBytes, std::chrono::seconds stall,
                  std::chrono::seconds longest) {
    return pageStartDownload(address.c_str(), static_cast<double>(mostBytes), static_cast<double>(stall.count()),
                             static_cast<double>(longest.count()));
}

int downloadState(int download) {
    return pageDownloadState(download);
}

std::vector<std::byte> downloadedBytes(int download) {
    const auto size = static_cast<std::size_t>(pageDownloadSize(download));
    std::byte* copy = pageDownloadCopy(download);
    std::vector<std::byte> bytes(copy, copy + size);
    std::free(copy);
    return bytes;
}

std::string downloadFailure(int download) {
    char* why = pageDownloadFailure(download);
    std::string text = why;
    std::free(why);
    return text;
}

void dropDownload(int download) {
    pageDropDownload(download);
}

} // namespace platform::page
