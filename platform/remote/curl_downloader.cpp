#include "platform/remote/curl_downloader.h"

#include <curl/curl.h>

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {
namespace {

constexpr long mostRedirects = 8;
constexpr long leastBytesPerSecond = 64;
constexpr long bufferSize = 512L << 10; // so that a fast line is not held back by the pace of the polls

class CurlDownload final : public Download {
public:
    explicit CurlDownload(const DownloadRules& rules) : rules_(rules) {}
    ~CurlDownload() override {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }
    CurlDownload(const CurlDownload&) = delete;
    CurlDownload& operator=(const CurlDownload&) = delete;

    // False if libcurl cannot keep to every one of the rules.
    bool begin(const std::string& address) {
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(easy_, option, value) == CURLE_OK;
        };
        const long stall = rules_.stall.count();
        const bool safe = set(CURLOPT_PROTOCOLS_STR, "http,https,file") &&
                          set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https") && set(CURLOPT_FOLLOWLOCATION, 1L) &&
                          set(CURLOPT_MAXREDIRS, mostRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
                          set(CURLOPT_SSL_VERIFYHOST, 2L);
        const bool bounded = set(CURLOPT_CONNECTTIMEOUT, stall) && set(CURLOPT_LOW_SPEED_TIME, stall) &&
                             set(CURLOPT_TIMEOUT, static_cast<long>(rules_.longest.count())) &&
                             set(CURLOPT_LOW_SPEED_LIMIT, leastBytesPerSecond) &&
                             set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(rules_.mostBytes));
        // Without the quick exit, giving up would wait for a name server that does not answer.
        const bool unobtrusive = set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_QUICK_EXIT, 1L);
        const bool wired = set(CURLOPT_URL, address.c_str()) && set(CURLOPT_ERRORBUFFER, error_.data()) &&
                           set(CURLOPT_BUFFERSIZE, bufferSize) && set(CURLOPT_WRITEFUNCTION, &receive) &&
                           set(CURLOPT_WRITEDATA, this);
        return safe && bounded && unobtrusive && wired && curl_multi_add_handle(multi_, easy_) == CURLM_OK;
    }

    std::optional<Result<Bytes>> poll() override {
        int running = 0;
        CURLMcode state = curl_multi_poll(multi_, nullptr, 0, static_cast<int>(rules_.patience.count()), nullptr);
        if (state == CURLM_OK) state = curl_multi_perform(multi_, &running);
        if (state != CURLM_OK) return Failure{curl_multi_strerror(state)};

        int left = 0;
        const CURLMsg* end = curl_multi_info_read(multi_, &left);
        if (end == nullptr) return std::nullopt;
        return outcome(end->data.result);
    }

private:
    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* download) {
        CurlDownload& self = *static_cast<CurlDownload*>(download);
        if (size > self.rules_.mostBytes - self.body_.size()) {
            self.overflowed_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
        const auto bytes = std::as_bytes(std::span(data, size));
        self.body_.insert(self.body_.end(), bytes.begin(), bytes.end());
        return size;
    }

    Result<Bytes> outcome(CURLcode code) {
        if (overflowed_ || code == CURLE_FILESIZE_EXCEEDED) {
            return Failure{"it is larger than " + std::to_string(rules_.mostBytes >> 20) + " MiB"};
        }
        if (code != CURLE_OK) return Failure{error_.front() != '\0' ? error_.data() : curl_easy_strerror(code)};

        long status = 0; // a file has none
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        if (status != 0 && status / 100 != 2) return Failure{"the server answered " + std::to_string(status)};
        return std::move(body_);
    }

    DownloadRules rules_;
    CURLM* multi_ = curl_multi_init();
    CURL* easy_ = curl_easy_init();
    std::array<char, CURL_ERROR_SIZE> error_{};
    Bytes body_;
    bool overflowed_ = false;
};

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using Text = std::unique_ptr<char, decltype(&curl_free)>;

std::optional<std::string> part(const Url& url, CURLUPart which, unsigned int flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url.get(), which, &text, flags) != CURLUE_OK) return std::nullopt;
    const Text owned(text, curl_free);
    return std::string(owned.get());
}

// Whatever else is wrong with an address, libcurl says so itself.
std::optional<Failure> refuseUnlessRegular(const std::string& address) {
    const Url url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
    const auto scheme = part(url, CURLUPART_SCHEME);
    const auto path = part(url, CURLUPART_PATH, CURLU_URLDECODE);
    if (scheme != "file" || !path) return std::nullopt;

    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(*path, error).type();
    if (error || type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    return Failure{*path + " is not a regular file"};
}

} // namespace

Result<std::unique_ptr<Download>> CurlDownloader::start(const std::string& address) {
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) return Failure{curl_easy_strerror(setUp)};
    if (auto refusal = refuseUnlessRegular(address)) return *std::move(refusal);

    auto download = std::make_unique<CurlDownload>(rules_);
    if (!download->begin(address)) return Failure{"libcurl cannot make a safe request"};
    return std::unique_ptr<Download>(std::move(download));
}

} // namespace platform
