#include "platform/local_ads.h"

#include "platform/ad_unit.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace platform {
namespace {

using namespace std::chrono_literals;

// Loading waits a moment, so that it never adds to the work of the press that asked for it.
constexpr auto loadDelay = 500ms;

const stage::Node* childNamed(const stage::Node& parent, const std::string& name) {
    const auto child = std::ranges::find(parent.children, name, &stage::Node::name);
    return child == parent.children.end() ? nullptr : &*child;
}

// A scene of one ad alone, so that the other ads of its file neither show nor play.
Result<SharedScene> cutOut(const stage::Scene& scene, const std::string& clip, bool needsClose) {
    const stage::Node* ad = childNamed(scene.root, clip);
    if (ad == nullptr) return Failure{"its scene has no such clip"};
    if (needsClose && childNamed(*ad, "close") == nullptr) return Failure{"it has no clip named close"};

    auto alone = std::make_shared<stage::Scene>(stage::Scene{.pictures = scene.pictures, .storage = scene.storage});
    alone->root.solid = true;
    if (needsClose) {
        // Whatever its own size, it takes every press until it is closed.
        alone->root.children.push_back({.kind = stage::Node::Kind::Area, .on = 1, .box = stage::wholeStage});
    }
    stage::Node& copy = alone->root.children.emplace_back(*ad);
    copy.on.set(0);
    copy.hidden = false;
    copy.plays = copy.frames > 1;
    return SharedScene(std::move(alone));
}

} // namespace

LocalAds::LocalAds(stage::Clip root, SceneShelf& shipped, std::filesystem::path playersFolder, std::ostream& complaints)
    : root_(std::move(root)), shipped_(shipped), playersFolder_(std::move(playersFolder)), complaints_(complaints) {}

void LocalAds::showBanner(const std::string& unit) {
    if (unit.empty()) return;
    root_.after(loadDelay, [this, unit] {
        const SharedScene scene = fetch(unit, false);
        if (!scene) return;
        const stage::Clip banner = root_.add(scene, "bannerAd");
        const stage::Rect box = banner.box();
        banner.setPosition({stage::wholeStage.centre().x - box.centre().x, stage::wholeStage.bottom() - box.bottom()});
    });
}

void LocalAds::load(Kind kind, const std::string& unit) {
    Slot& slot = slots_[kind];
    if (unit.empty() || slot.ready || slot.loading.pending()) return;
    slot.loading = root_.after(loadDelay, [this, &slot, unit] { slot.ready = fetch(unit, true); });
}

bool LocalAds::loaded(Kind kind) const {
    return slots_.contains(kind) && slots_.at(kind).ready;
}

void LocalAds::show(Kind kind) {
    if (!loaded(kind)) return;
    const stage::Clip cover =
        root_.add(std::exchange(slots_[kind].ready, nullptr), kind == Kind::Video ? "videoAd" : "fullScreenAd");
    const stage::Clip ad = cover.children().front();
    ad["close"].onClick([cover] { cover.remove(); });
}

SharedScene LocalAds::fetch(const std::string& unit, bool needsClose) {
    const std::optional<AdUnit> name = AdUnit::parse(unit);
    Result<SharedScene> scene = name ? sceneNamed(name->scene) : Failure{"not a \"scene/clip\" name"};
    if (scene) scene = cutOut(**scene, name->clip, needsClose);
    if (scene) return *scene;

    if (reported_.insert(unit).second) complaints_ << "ad unit " << unit << ": " << scene.failure().why << '\n';
    return nullptr;
}

Result<SharedScene> LocalAds::sceneNamed(const std::string& name) {
    SceneShelf players(playersFolder_);
    return !playersFolder_.empty() && players.has(name) ? players.get(name) : shipped_.get(name);
}

} // namespace platform
