#include "platform/web/fetch_downloader.h"

#include "platform/browser.h"
#include "platform/web/page.h"

#include <string_view>

namespace platform {
namespace {

enum State { running = 0, arrived = 1, failed = 2 };

class FetchDownload final : public Download {
public:
    explicit FetchDownload(int id) : id_(id) {}
    ~FetchDownload() override { page::dropDownload(id_); }
    FetchDownload(const FetchDownload&) = delete;
    FetchDownload& operator=(const FetchDownload&) = delete;

    std::optional<Result<Bytes>> poll() override {
        switch (page::downloadState(id_)) {
        case arrived: return page::downloadedBytes(id_);
        case failed: return Failure{page::downloadFailure(id_)};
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
    const int id = page::startDownload(url, rules_.mostBytes, rules_.stall, rules_.longest);
    return std::unique_ptr<Download>(std::make_unique<FetchDownload>(id));
}

} // namespace platform
