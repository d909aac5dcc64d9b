// The state behind a Clip handle. Private to stage/.
#pragma once

#include "stage/clip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stage {

struct World;

// One entry in a clip's stacking order: a picture, a press area or, if `clip` is set, a child clip.
struct Part {
    const Node* node = nullptr;
    std::shared_ptr<Instance> clip;
};

// What the clips of one added scene share. The order of the members is the reverse of their release: the wiring
// may point into the owner, and the owner into the scene.
struct Production {
    std::shared_ptr<const Scene> scene;
    std::shared_ptr<void> owner;
    Script wire;
};

struct Instance : std::enable_shared_from_this<Instance> {
    Instance(World& world, const Node& node, Instance* parent, Production* production);

    World* world;
    const Node* node;
    Instance* parent;
    Production* production;
    std::unique_ptr<Production> ownProduction; // only on the clip that a scene was added as
    std::string name;
    int tag = 0;
    std::vector<Part> parts; // bottom to top
    bool alive = true;
    bool started = false; // its first script has run

    int frame = 1;
    std::uint64_t entries = 0; // counts entries into frames, so that work begun for one can tell that it is stale
    int roundsSeen = 0;
    Duration pace = frameTime;
    Duration frameBegan{};
    Timer nextFrame; // pending while it plays
    Script frameScript;

    Matrix placement;
    float scale = 1;
    float rotation = 0;
    float alpha;
    bool visible;
    std::optional<Glow> glow;
    std::string text;
    std::vector<Line> lines;

    Action press;
    Action click;
    bool handCursor = false;
    bool enabled = true;

    Clip handle() { return Clip(shared_from_this()); }
    bool listens() const { return press || click; }
    bool hasArea() const;

    // timeline.cpp
    void buildParts();
    void start();
    void enter(int target);
    void playOn();
    void leaveStage();
    bool glides() const;
    // A hidden ornament, whose frames can be caught up with whenever something else happens.
    bool playsUnnoticed() const;
    // The frame, plus the share of it that has passed if the clip glides.
    float time() const;

    // layout.cpp
    Matrix toStage() const;
};

// How a part lies in the clip that holds it, now.
struct Placed {
    Matrix transform;
    float alpha = 1;
};

Placed place(const Instance& holder, const Part& part);

// The pictures that spell a text field's text, each with its transform into the field's coordinates.
struct SetGlyph {
    int picture = 0;
    Matrix transform;
};

std::vector<SetGlyph> setText(const Instance& field);

} // namespace stage
