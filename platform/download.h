// Fetching the bytes at an address a little at a time, so that the game goes on meanwhile.
#pragma once

#include "platform/result.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using Bytes = std::vector<std::byte>;

struct DownloadRules {
    std::size_t mostBytes = std::size_t{64} << 20;
    // A transfer that gets next to nothing for so long has failed.
    std::chrono::seconds stall{20};
    // And one that takes longer than this in all, however it trickles: many times what the level needs on a slow line.
    std::chrono::seconds longest{180};
    // How long a poll may wait for the network. A game on a clock of its own needs some, or it would outrun any server.
    std::chrono::milliseconds patience{0};
};

// Dropping a download gives it up. It may outlive its downloader.
class Download {
public:
    virtual ~Download() = default;

    // Takes in what has arrived. Nothing while there is more to come; after an outcome it is not asked again.
    virtual std::optional<Result<Bytes>> poll() = 0;
};

class Downloader {
public:
    virtual ~Downloader() = default;

    // The address is http, https or file.
    virtual Result<std::unique_ptr<Download>> start(const std::string& address) = 0;
};

} // namespace platform
