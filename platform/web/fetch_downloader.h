// Downloads through the browser's fetch, which runs beside the game and is polled.
#pragma once

#include "platform/download.h"

#include <filesystem>

namespace platform {

// A file address inside the data folder stands for the same file served beside the page; a page reads no other
// files. Only a status of success counts, and the rules' limits on size and time hold as they do on the desktop.
class FetchDownloader final : public Downloader {
public:
    FetchDownloader(const DownloadRules& rules, std::filesystem::path dataFolder)
        : rules_(rules), dataFolder_(std::move(dataFolder)) {}

    Result<std::unique_ptr<Download>> start(const std::string& address) override;

private:
    DownloadRules rules_;
    std::filesystem::path dataFolder_;
};

} // namespace platform
