// Downloads through libcurl, which is first set up when one starts.
#pragma once

#include "platform/download.h"

#include <chrono>

namespace platform {

struct DownloadRules {
    std::size_t mostBytes = std::size_t{64} << 20;
    // A transfer that gets next to nothing for so long has failed.
    std::chrono::seconds stall{20};
    // And one that takes longer than this in all, however it trickles: many times what the level needs on a slow line.
    std::chrono::seconds longest{180};
    // How long a poll may wait for the network. A game on a clock of its own needs some, or it would outrun any server.
    std::chrono::milliseconds patience{0};
};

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
