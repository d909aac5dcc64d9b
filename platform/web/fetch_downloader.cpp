#include "platform/web/fetch_downloader.h"

#include "platform/browser.h"

#include <emscripten.h>

#include <string_view>

namespace platform {
namespace {

// The page keeps each fetch under a number; see page.js.
EM_JS(int, fetchStart, (const char* address, double mostBytes, double stallSeconds),
      { return mirthwickPage.startDownload(UTF8ToString(address), mostBytes, stallSeconds); });
EM_JS(int, fetchState, (int id), { return mirthwickPage.downloadState(id); });
EM_JS(double, fetchSize, (int id), { return mirthwickPage.downloadSize(id); });
EM_JS(void, fetchCopy, (int id, void* into), { HEAPU8.set(mirthwickPage.downloadBytes(id), into); });
EM_JS(char*, fetchFailure, (int id), { return stringToNewUTF8(mirthwickPage.downloadFailure(id)); });
EM_JS(void, fetchDrop, (int id), { mirthwickPage.dropDownload(id); });

enum State { running = 0, arrived = 1, failed = 2 };

class FetchDownload final : public Download {
public:
    explicit FetchDownload(int id) : id_(id) {}
    ~FetchDownload() override { fetchDrop(id_); }
    FetchDownload(const FetchDownload&) = delete;
    FetchDownload& operator=(const FetchDownload&) = delete;

    std::optional<Result<Bytes>> poll() override {
        switch (fetchState(id_)) {
        case arrived: {
            Bytes bytes(static_cast<std::size_t>(fetchSize(id_)));
            fetchCopy(id_, bytes.data());
            return bytes;
        }
        case failed: {
            char* why = fetchFailure(id_);
            Failure failure{why};
            free(why);
            return failure;
        }
        default: return std::nullopt;
        }
    }

private:
    int id_;
};

constexpr std::string_view fileScheme = "file://";

} // namespace

Result<std::unique_ptr<Download>> FetchDownloader::start(const std::string& address) {
    std::string url = address;
    if (address.starts_with(fileScheme)) {
        const std::filesystem::path file = std::filesystem::path(address.substr(fileScheme.size())).lexically_normal();
        const std::filesystem::path inside = file.lexically_relative(dataFolder_);
        if (inside.empty() || *inside.begin() == "..") return Failure{"a page reads no files but those served with it"};
        url = (dataFolder_.relative_path() / inside).string();
    } else if (!isWebAddress(address)) {
        return Failure{"it is neither an http, https nor file address"};
    }
    const int id =
        fetchStart(url.c_str(), static_cast<double>(rules_.mostBytes), static_cast<double>(rules_.stall.count()));
    return std::unique_ptr<Download>(std::make_unique<FetchDownload>(id));
}

} // namespace platform
