// Downloads through libcurl, which is first set up when one starts.
#pragma once

#include "platform/download.h"

namespace platform {

// Certificates are checked, redirects lead to http or https only, and only a status of success counts. A file arrives
// whole at the first poll; only a regular file is read, for a pipe or a device could hold up the game in its first
// read.
class CurlDownloader final : public Downloader {
public:
    explicit CurlDownloader(const DownloadRules& rules) : rules_(rules) {}

    Result<std::unique_ptr<Download>> start(const std::string& address) override;

private:
    DownloadRules rules_;
};

} // namespace platform
