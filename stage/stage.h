// The display tree as the outside sees it: time and touches go in, a drawing comes out.
#pragma once

#include "stage/clip.h"
#include "stage/drawing.h"
#include "stage/time.h"

#include <memory>
#include <optional>
#include <vector>

namespace stage {

struct World;

class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // An empty, nameless clip to add scenes to. A scene added under the name "" takes no part in paths either.
    Clip root() const;

    Duration now() const;
    // Runs every frame, delay and animation that falls due in this time, in order.
    void advance(Duration time);
    // How long nothing will happen by itself: zero while something glides, nothing if there is nothing to wait for.
    std::optional<Duration> idleFor() const;

    void down(Point finger);
    void move(Point finger);
    void up(Point finger);
    void setTilt(float g);

    // The clip that a press here would go to first.
    Clip clipAt(Point point) const;
    bool handCursorAt(Point point) const;
    // Every clip that listens and is shown, bottom to top.
    std::vector<Clip> listeners() const;
    // The box on the stage round the places where a clip is pressed.
    Rect pressBox(const Clip& clip) const;
    // A point at which a finger gets to this clip's handler, if possible clear of its listening children.
    std::optional<Point> reach(const Clip& clip) const;

    Drawing draw() const;
    // What the clips that play will show on their next few frames, drawn where they stand now, so that a screen
    // can make it ready before it is due. Scripts that send a clip elsewhere are not foreseen.
    Drawing drawComing() const;

private:
    std::unique_ptr<World> world_;
};

} // namespace stage
