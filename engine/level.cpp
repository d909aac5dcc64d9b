// A level's start and end, and the wiring of each clip that appears in it.
#include "engine/level.h"

#include "engine/names.h"

#include <stdexcept>
#include <utility>

namespace engine {

Clip Level::start(const std::shared_ptr<Level>& level, const shell::LevelSetting& setting) {
    level->services_ = &setting.services;
    // The first clip to come through is the level's own, met while root_ is still empty; later
    // ones are wired as its contents. A raw pointer is enough here, as the level itself is handed
    // to add along with the callback.
    const auto wire = [self = level.get()](const Clip& clip) {
        if (self->root_) {
            self->wire(clip);
        } else {
            self->attach(clip);
        }
    };
    return setting.holder.add(setting.art, setting.name, wire, level);
}

Prop& Level::prop(const std::string& path) {
    // Multimap nodes stay put and equal keys keep their order of insertion, so the reference stays
    // valid and the declarations for one path run in the order they were made.
    return props_.emplace(path, Prop(path))->second;
}

void Level::attach(const Clip& root) {
    root_ = root;
    checkNames();
    blockers_.attach(root, manner_);
    inventory_.attach(root, manner_.bar);
    attachPanels();
    clip(manner_.backButton).onPress([this] { backfun(); });
    root.onFrame([this](const Clip&) { enterView(); });
    if (manner_.opening > Duration::zero()) {
        root.setEnabled(false);
        after(manner_.opening, [this] {
            root_.setEnabled(true);
            root_.go(firstViewFrame);
            startGame();
        });
    } else {
        after(manner_.startDelay, [this] { startGame(); });
    }
}

bool Level::inOpening() const {
    // The opening frame has no label. enterView has to pass over it, because viewOnShow throws for
    // a label that no view declares.
    return manner_.opening > Duration::zero() && currentView().empty();
}

// A prop whose path is misspelt would never be wired, and nothing else would tell.
void Level::checkNames() const {
    for (const auto& [name, declared] : props_) {
        for (const std::string& path : declared.pathsUsed()) {
            if (!root_.knows(path)) throw std::logic_error("the art of " + root_.name() + " has no " + path);
        }
    }
}

void Level::wire(const Clip& clip) {
    std::string path = clip.name();
    // Names are added from the inside out: c inside b inside a gives a.b.c. The walk ends only at
    // the root, so the clip must stand below it.
    for (Clip holder = clip.parent(); holder != root_; holder = holder.parent()) path = holder.name() + "." + path;

    // A clip wired as a counter part is not wired as a thing too. The whole name has to match:
    // with thing#, number 3 fits thing3 but not thing3_x.
    if (!wirePart(clip, path) && clip.name() == numbered(manner_.thing, clip.number())) wireThing(clip);
    wireTarget(clip, path);
    wireProps(clip, path);
}

void Level::wireProps(const Clip& clip, const std::string& path) {
    std::vector<const Prop*> props;
    for (auto [each, end] = props_.equal_range(path); each != end; ++each) {
        if (each->second.standsIn(currentView())) props.push_back(&each->second);
    }
    if (props.empty()) return;

    clip.onFrame([this, props](const Clip& self) {
        const int frame = self.frame();
        blockers_.refresh();
        for (const Prop* each : props) {
            // If a prop on frame 4 sends the clip to 7, the remaining props skip this pass, as
            // frame 7 has had its own.
            if (self.frame() == frame) each->enterFrame(self, blockers_);
        }
    });
    // This comes after onFrame, so that a frame chosen on appearing meets the handler.
    for (const Prop* each : props) each->appear(clip);
}

void Level::startGame() {
    for (const Action& hook : onFirstStart_) hook();
    services_->showOphide(false);
    services_->startTimer();
    inventory_.armIcons([this](Item item) { selectfun(item); });
}

void Level::finish(const Ending& ending) {
    if (std::exchange(ended_, true)) return;
    root_.setEnabled(false);
    services_->hideOptions();
    services_->scoreFunc();
    if (ending.storesScore) services_->incFunc();

    // The screen is copied, since the ending may be gone by the time a delay runs out.
    const auto tweeningFunc = [this, screen = ending.screen] { services_->showScreen(screen); };
    if (ending.delay > Duration::zero()) {
        after(ending.delay, tweeningFunc);
    } else {
        tweeningFunc();
    }
}

} // namespace engine
