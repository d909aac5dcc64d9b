// Level 15, which is not built into the game: at every start its module is fetched, verified and loaded.
#pragma once

#include "platform/download.h"
#include "platform/module_loader.h"
#include "platform/settings.h"
#include "shell/services.h"

#include <functional>
#include <iosfwd>
#include <memory>

namespace shell {

// What is referred to must outlive the shell.
struct RemoteSource {
    const platform::Settings& settings;
    platform::Downloader& downloader;
    platform::ModuleLoader& modules;
    std::ostream& complaints;
};

class RemoteLevel {
public:
    // The fetch belongs to `holder`, and is dropped if that leaves the stage.
    struct Request {
        stage::Clip holder;
        Services& services;
        // Is given the module's level, once that is in the holder.
        std::function<void(const stage::Clip&)> onChildComplete;
        // Hears that the level will not come on this visit, once the reason has been told.
        std::function<void()> onFailure;
    };

    explicit RemoteLevel(const RemoteSource& source) : source_(source) {}

    // After a failure nothing more happens, but for one line of complaint and `onFailure`.
    void start(const Request& request) const;

private:
    void poll(const Request& request, const std::shared_ptr<platform::Download>& download) const;
    platform::Result<stage::Clip> onBytesComplete(const Request& request, const platform::Bytes& bytes) const;
    void fail(const Request& request, const std::string& what, const platform::Failure& failure) const;

    RemoteSource source_;
};

} // namespace shell
