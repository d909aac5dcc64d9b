#include "shell/remote_level.h"

#include "module_version.h"
#include "platform/scene_file.h"
#include "shell/level_module.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <utility>

namespace shell {
namespace {

using namespace std::chrono_literals;
using platform::Failure;

constexpr auto pollInterval = 10ms;

} // namespace

void RemoteLevel::start(const Request& request) const {
    const platform::Settings& settings = source_.settings;
    if (settings.remoteAddress.empty()) return fail(request, "cannot be fetched", {"remote_level.address is not set"});
    if (settings.remoteDigest.empty()) return fail(request, "is refused", {"remote_level.digest is not set"});

    auto download = source_.downloader.start(settings.remoteAddress);
    if (!download) return fail(request, "cannot be fetched", download.failure());
    poll(request, std::move(*download));
}

// Only the next poll holds the download, so it ends with the holder.
void RemoteLevel::poll(const Request& request, const std::shared_ptr<platform::Download>& download) const {
    const auto bytes = download->poll();
    if (!bytes) {
        request.holder.after(pollInterval, [this, request, download] { poll(request, download); });
        return;
    }
    if (!*bytes) return fail(request, "cannot be fetched", bytes->failure());

    const auto level = onBytesComplete(request, **bytes);
    if (!level) return fail(request, "is refused", level.failure());
    request.onChildComplete(*level);
}

platform::Result<stage::Clip> RemoteLevel::onBytesComplete(const Request& request, const platform::Bytes& bytes) const {
    const auto digest = source_.modules.digestOf(bytes);
    if (!digest) return digest.failure();
    if (*digest != source_.settings.remoteDigest) return Failure{"its digest " + *digest + " is not the one set"};

    const auto entry = source_.modules.load(bytes, MIRTHWICK_MODULE_ENTRY_NAME);
    if (!entry) return entry.failure();
    const auto& module = *static_cast<const LevelModule*>(entry->get());

    // The scene keeps the module loaded, and the stage lets go of a scene last: after the handlers and delays of its
    // clips, and after the level object, whose destructor is the module's code too.
    const auto art = platform::unpackScene({module.sceneBegin, module.sceneEnd}, *entry);
    if (!art) return art.failure();
    // `ldr` is the module's own holder, and keeps it loaded for whatever it may hang there.
    const stage::Clip ldr = request.holder.add(std::make_shared<stage::Scene>(stage::Scene{.storage = *entry}), "ldr");
    return module.make({ldr, "level15", *art, request.services});
}

void RemoteLevel::fail(const Request& request, const std::string& what, const Failure& failure) const {
    std::string line = "level 15 " + what + ": " + failure.why;
    std::ranges::replace_if(
        line, [](unsigned char c) { return std::iscntrl(c) != 0; }, ' '); // may quote a server
    source_.complaints << line + '\n';
    request.onFailure();
}

} // namespace shell
