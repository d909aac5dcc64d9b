// A handle on one clip of the display tree: its frames, its looks, its listeners and its delays.
#pragma once

#include "stage/drawing.h"
#include "stage/scene.h"
#include "stage/time.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class Clip;
struct Instance;

using Script = std::function<void(const Clip&)>;

// The values that an animation moves to; those not given stay.
struct Tween {
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> alpha{};
    std::optional<float> scale{};
};

// Follows the finger, in stage coordinates, until it lifts.
struct Drag {
    std::function<void(Point)> move{};
    std::function<void(Point)> release{};
};

// A handle may be copied and kept for as long as the stage lives. Once its clip has left the stage, or if it never
// was there, every order does nothing and every question is answered with nought.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::shared_ptr<Instance> instance) : instance_(std::move(instance)) {}

    explicit operator bool() const;
    bool operator==(const Clip&) const = default;

    // The tree

    // The descendant at a dotted path. One that the current frames lack is an absent clip; one that the art lacks
    // altogether throws std::logic_error.
    Clip operator[](std::string_view path) const;
    // One of a numbered family: `child("pos", 3)` is `pos3`.
    Clip child(std::string_view stem, int number) const;
    // Whether the art has this path on any frame.
    bool knows(std::string_view path) const;
    std::vector<Clip> children() const;
    Clip parent() const;
    const std::string& name() const;
    // The number that the name ends in, or 0.
    int number() const;
    // The names from below the root down to this clip, joined by dots.
    std::string path() const;
    // A number that the clip carries for the game's own use; 0 at first.
    int tag() const;
    void setTag(int tag) const;

    // Puts a scene on top of this clip's children. `wire` sees the new clip and every clip that ever appears in
    // it, just before that clip's first frame. `owner` is let go only after all their handlers and delays.
    Clip add(std::shared_ptr<const Scene> scene, std::string name, Script wire = {},
             std::shared_ptr<void> owner = {}) const;
    // Takes a clip that was added off the stage.
    void remove() const;
    void bringToFront() const;

    // Frames

    int frame() const;
    int frames() const;
    const std::string& label() const;
    bool playing() const;
    // Shows a frame and stops there; beyond the last means the last. The frame on show is not entered again.
    void go(int frame) const;
    // Enters a labelled frame afresh, even the one on show: its own children are made anew.
    void go(std::string_view label) const;
    void next() const { go(frame() + 1); }
    // Plays on from a frame, round and round until stopped. At a slower pace than `frameTime`, key poses glide.
    void play(int from, Duration pace = frameTime) const;
    void stop() const;
    // Runs on entering any frame, after the first scripts of that frame's new children.
    void onFrame(Script script) const;

    // Looks

    bool visible() const;
    // Visible, and so are all its ancestors.
    bool shown() const;
    void show(bool visible = true) const;
    void hide() const { show(false); }
    float alpha() const;
    void setAlpha(float alpha) const;
    // Of its origin, in its parent's coordinates.
    Point position() const;
    void setPosition(Point position) const;
    // Scale and rotation count from how the clip was drawn.
    float scale() const;
    void setScale(float scale) const;
    float rotation() const;
    void setRotation(float degrees) const;
    std::optional<Glow> glow() const;
    void setGlow(std::optional<Glow> glow) const;
    // Nothing, unless the clip is a text field.
    std::optional<std::string> text() const;
    void setText(std::string text) const;
    // Lines lie over the clip's children, in its coordinates.
    void drawLine(const Line& line) const;
    void clearLines() const;

    // Geometry

    Point toStage(Point local) const;
    Point toLocal(Point onStage) const;
    // The box on the stage round its pictures and press areas, whether or not it is shown.
    Rect box() const;
    bool overlaps(const Clip& other) const { return !intersection(box(), other.box()).empty(); }

    // Touch. A clip has one handler of each kind: a new one replaces the old. Listening brings the hand cursor.

    void onPress(Action handler) const;
    void onClick(Action handler) const;
    void stopListening() const;
    bool listens() const;
    // Whether the art gives it a press area of its own on this frame.
    bool hasArea() const;
    void setHandCursor(bool hand) const;
    // Presses pass through a disabled clip and all that is in it.
    void setEnabled(bool enabled) const;
    // Where the finger is or last was, on the stage.
    Point finger() const;
    // Takes over the finger that is down. The drag is dropped if this clip leaves the stage.
    void drag(Drag drag) const;
    // The device's sideways acceleration, in g.
    float tilt() const;

    // Time. All of this dies with the clip.

    Timer after(Duration delay, Action action) const;
    // A timed step: as `after`, but it also dies when the clip leaves the frame that it shows now.
    Timer step(Duration delay, Action action) const;
    Timer every(Duration interval, Action action) const;
    // Replaces the clip's running animation, whose `done` then never comes. Without a duration it is over at once.
    void animate(const Tween& to, Duration duration, Action done = {}) const;
    // Swells to `scale` and back, each over `swing`, then rests for `pause`, for ever.
    void pulse(float scale, Duration swing, Duration pause) const;

private:
    friend class Stage;

    Instance* live() const;

    std::shared_ptr<Instance> instance_;
};

} // namespace stage
