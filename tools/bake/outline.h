// A scene before any pixel is made: its tree, and the layers of SVG that will become its pictures.
#pragma once

#include "stage/scene.h"
#include "tools/bake/drawing.h"
#include "tools/bake/sight.h"

#include <vector>

namespace bake {

struct Layer {
    enum class Role {
        Backdrop, // draws nothing itself, and gathers the scenery of its view
        Scenery,
        Light,  // scenery that falls on moving pictures too
        Still,  // takes on the scenery above it
        Moving, // takes on the light above it
        Glyph,
    };

    Role role = Role::Still;
    int view = 0;    // the root's frame; 0 outside the views
    Element element; // the first that it draws
    Drawing drawing;
    Sight sight;
    stage::Rect limit = everywhere; // what lies outside is cut off
    stage::Rect bounds;             // around all that it draws, once it has been measured

    bool isScenery() const { return role == Role::Scenery || role == Role::Light; }
};

// A top-level clip of a view, which is left out if nothing of it is in the picture.
struct Occupant {
    std::size_t child = 0; // of the root
    std::size_t firstLayer = 0;
    std::size_t endLayer = 0;
    bool inTheWings = false; // it waits for code to move it in, so it stays
    bool hasArea = false;
    bool areaInSight = false;
};

// The `picture` of a node or a glyph is still the index of a layer, and its placement leads from the stage.
struct Outline {
    stage::Node root;
    std::vector<Layer> layers; // bottom to top
    std::vector<Occupant> occupants;
};

// What is wrong with the art is added to the sources' problems.
Outline outlineScene(Sources& sources);

// Strips a clip down to its name and those of the clips in it.
void leaveOnlyNames(stage::Node& clip);

} // namespace bake
