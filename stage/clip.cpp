// A clip's place in the tree, its looks and its delays.
#include "stage/clip.h"

#include "stage/world.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace stage {
namespace {

std::pair<std::string_view, std::string_view> splitFirst(std::string_view path) {
    const std::size_t dot = path.find('.');
    if (dot == std::string_view::npos) return {path, {}};
    return {path.substr(0, dot), path.substr(dot + 1)};
}

bool artHas(const Node& node, std::string_view path) {
    if (path.empty()) return true;
    const auto step = splitFirst(path);
    return std::ranges::any_of(
        node.children, [&](const Node& child) { return child.name == step.first && artHas(child, step.second); });
}

Instance* descend(Instance& from, std::string_view path) {
    if (path.empty()) return &from;
    const auto [name, rest] = splitFirst(path);
    for (const Part& part : from.parts) {
        if (part.clip && part.clip->name == name) return descend(*part.clip, rest);
    }
    return nullptr;
}

auto findPart(Instance& clip) {
    return std::ranges::find_if(clip.parent->parts, [&](const Part& part) { return part.clip.get() == &clip; });
}

} // namespace

Instance* Clip::live() const {
    return instance_ && instance_->alive ? instance_.get() : nullptr;
}

Clip::operator bool() const {
    return live() != nullptr;
}

Clip Clip::operator[](std::string_view path) const {
    if (!live()) return {};
    if (Instance* found = descend(*instance_, path)) return found->handle();
    if (!knows(path)) throw std::logic_error("the art has no " + std::string(path) + " in " + this->path());
    return {};
}

Clip Clip::child(std::string_view stem, int number) const {
    return (*this)[std::string(stem) + std::to_string(number)];
}

bool Clip::knows(std::string_view path) const {
    return live() && artHas(*instance_->node, path);
}

std::vector<Clip> Clip::children() const {
    std::vector<Clip> clips;
    if (!live()) return clips;
    for (const Part& part : instance_->parts) {
        if (part.clip) clips.emplace_back(part.clip);
    }
    return clips;
}

Clip Clip::parent() const {
    return live() && instance_->parent ? instance_->parent->handle() : Clip();
}

const std::string& Clip::name() const {
    static const std::string none;
    return instance_ ? instance_->name : none;
}

int Clip::number() const {
    const std::string& text = name();
    int number = 0;
    std::from_chars(text.data() + (text.find_last_not_of("0123456789") + 1), text.data() + text.size(), number);
    return number;
}

std::string Clip::path() const {
    std::string path;
    for (const Instance* clip = live(); clip; clip = clip->parent) {
        if (clip->name.empty()) continue;
        if (!path.empty()) path.insert(0, 1, '.');
        path.insert(0, clip->name);
    }
    return path;
}

int Clip::tag() const {
    return live() ? instance_->tag : 0;
}

void Clip::setTag(int tag) const {
    if (live()) instance_->tag = tag;
}

Clip Clip::add(std::shared_ptr<const Scene> scene, std::string name, Script wire, std::shared_ptr<void> owner) const {
    Instance* holder = live();
    if (!holder) return {};
    const Node& root = scene->root;
    auto production = std::make_unique<Production>(Production{std::move(scene), std::move(owner), std::move(wire)});
    auto clip = std::make_shared<Instance>(*holder->world, root, holder, production.get());
    clip->ownProduction = std::move(production);
    clip->name = std::move(name);
    holder->parts.push_back({&root, clip});
    clip->buildParts();
    clip->start();
    return Clip(std::move(clip));
}

void Clip::remove() const {
    Instance* clip = live();
    if (!clip || !clip->ownProduction) return;
    clip->leaveStage();
    clip->parent->parts.erase(findPart(*clip));
}

void Clip::bringToFront() const {
    Instance* clip = live();
    if (!clip || !clip->parent) return;
    const auto part = findPart(*clip);
    std::rotate(part, std::next(part), clip->parent->parts.end());
}

bool Clip::visible() const {
    return live() && instance_->visible;
}

bool Clip::shown() const {
    const Instance* clip = live();
    while (clip && clip->visible && clip->parent) clip = clip->parent;
    return clip && clip->visible;
}

void Clip::show(bool visible) const {
    if (live()) instance_->visible = visible;
}

float Clip::alpha() const {
    return live() ? instance_->alpha : 0;
}

void Clip::setAlpha(float alpha) const {
    if (live()) instance_->alpha = alpha;
}

Point Clip::position() const {
    return live() ? Point{instance_->placement.tx, instance_->placement.ty} : Point{};
}

void Clip::setPosition(Point position) const {
    if (!live()) return;
    instance_->placement.tx = position.x;
    instance_->placement.ty = position.y;
}

float Clip::scale() const {
    return live() ? instance_->scale : 0;
}

void Clip::setScale(float scale) const {
    if (live()) instance_->scale = scale;
}

float Clip::rotation() const {
    return live() ? instance_->rotation : 0;
}

void Clip::setRotation(float degrees) const {
    if (live()) instance_->rotation = degrees;
}

std::optional<Glow> Clip::glow() const {
    return live() ? instance_->glow : std::nullopt;
}

void Clip::setGlow(std::optional<Glow> glow) const {
    if (live()) instance_->glow = glow;
}

std::optional<std::string> Clip::text() const {
    if (!live() || !instance_->node->field) return std::nullopt;
    return instance_->text;
}

void Clip::setText(std::string text) const {
    if (live()) instance_->text = std::move(text);
}

void Clip::drawLine(const Line& line) const {
    if (live()) instance_->lines.push_back(line);
}

void Clip::clearLines() const {
    if (live()) instance_->lines.clear();
}

Timer Clip::after(Duration delay, Action action) const {
    if (!live()) return {};
    return instance_->world->schedule.add({.owner = instance_, .wait = delay, .action = std::move(action)});
}

Timer Clip::step(Duration delay, Action action) const {
    if (!live()) return {};
    return instance_->world->schedule.add(
        {.owner = instance_, .wait = delay, .action = std::move(action), .endsWithFrame = true});
}

Timer Clip::every(Duration interval, Action action) const {
    if (!live()) return {};
    if (interval <= Duration::zero()) throw std::logic_error("an interval of no length on " + path());
    return instance_->world->schedule.add(
        {.owner = instance_, .wait = interval, .action = std::move(action), .repeats = true});
}

void Clip::animate(const Tween& to, Duration duration, Action done) const {
    if (live()) instance_->world->schedule.animate(instance_, to, duration, std::move(done));
}

void Clip::pulse(float scale, Duration swing, Duration pause) const {
    const auto swell = [clip = *this, scale, swing] {
        clip.animate({.scale = scale}, swing, [clip, swing] { clip.animate({.scale = 1}, swing); });
    };
    swell();
    every(2 * swing + pause, swell);
}

} // namespace stage
