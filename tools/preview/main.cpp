// preview: a picture of a baked scene in any state, without the code of its level.

#include "platform/scene_file.h"
#include "platform/screen/canvas.h"
#include "stage/stage.h"
#include "tools/preview/areas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace {

constexpr std::string_view usage =
    "usage: preview SCENE OUT.png [LABEL] [PATH=FRAME|show|hide|text:123|@X,Y]... [--areas]\n";

// The least shorter side, in stage units, that an area may have before it is listed and drawn in
// smallAreaColour.
constexpr float smallestArea = 64;
constexpr std::uint32_t goodAreaColour = 0x00FF66;
constexpr std::uint32_t smallAreaColour = 0xFF00CC;

// Tries the forms of a state in turn: show or hide, text, place, frame number. A state whose
// prefix fits but whose value cannot be read falls through to the error, as does text for a clip
// that has none.
void pose(const stage::Clip& clip, const std::string& state) {
    std::istringstream words(state);
    stage::Point place;
    char mark = 0;
    int frame = 0;
    if (state == "show" || state == "hide") {
        clip.show(state == "show");
    } else if (state.starts_with("text:") && clip.text()) {
        // Cuts after the first colon only, so "text:10:30" sets "10:30".
        clip.setText(state.substr(state.find(':') + 1));
    } else if (state.starts_with('@') && words >> mark >> place.x >> mark >> place.y) {
        // mark takes the @ and then the separator, so "@12,40" gives x 12 and y 40.
        clip.setPosition(place);
    } else if (words >> frame && words.eof() && frame >= 1 && frame <= clip.frames()) {
        // eof() holds only if the number ran to the end of the state, so "12x" is refused. The
        // bounds keep the frame within the clip's own, which count from 1.
        clip.go(frame);
    } else {
        throw std::runtime_error(clip.path() + " (frames 1 to " + std::to_string(clip.frames()) + ") cannot be '" +
                                 state + "'");
    }
}

// An order without '=' names a view of the whole scene; one with it poses a single clip.
void obey(const stage::Scene& scene, const stage::Clip& root, const std::string& order) {
    const std::size_t equals = order.find('=');
    if (equals == std::string::npos) {
        if (std::ranges::count(scene.root.labels, order) == 0) throw std::runtime_error("no view is called " + order);
        root.go(order);
        return;
    }
    const std::string path = order.substr(0, equals);
    // The two misses differ: a path that the scene does not know stops the run, while a known clip
    // that is absent from the current frame only brings a warning, and the picture is still made.
    if (!root.knows(path)) throw std::runtime_error("no clip is called " + path);
    if (const stage::Clip clip = root[path]) {
        pose(clip, order.substr(equals + 1));
    } else {
        std::cerr << "preview: " << path << " is not on this frame\n";
    }
}

void outline(const preview::Area& area, stage::Drawing& drawing) {
    const stage::Rect& box = area.box;
    // Rounded in the same way as the printed size, so the two agree: 63.6 counts as 64 and passes,
    // 63.4 is listed as 63.
    const bool small = std::round(std::min(box.width, box.height)) < smallestArea;
    if (small) {
        std::cout << "small area: " << area.path << ' ' << std::lround(box.width) << " x " << std::lround(box.height)
                  << " at " << std::lround(box.x) << ',' << std::lround(box.y) << '\n';
    }
    const std::array<stage::Point, 4> corners{
        {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
    // The remainder joins the last corner back to the first and so closes the outline.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        drawing.emplace_back(
            stage::Line{corners[i], corners[(i + 1) % corners.size()], 2, small ? smallAreaColour : goodAreaColour});
    }
}

void run(const std::string& name, const std::string& out, std::span<const std::string> orders, bool areas) {
    const auto scene = platform::loadScene(std::filesystem::path(MIRTHWICK_DATA_DIR) / (name + ".scene"));
    if (!scene) throw std::runtime_error(scene.failure().why);

    const stage::Stage stage;
    const stage::Clip root = stage.root().add(*scene, "");
    // Orders take effect in the order given, so a view must come before the clips posed in it:
    // they may not be on the frame that shows before.
    for (const std::string& order : orders) obey(**scene, root, order);

    stage::Drawing drawing = stage.draw();
    if (areas) {
        // The areas are worked out after all orders have been obeyed, so they belong to the state
        // in the picture.
        for (const preview::Area& area : preview::shownAreas((*scene)->root, root)) outline(area, drawing);
    }
    if (const auto failure = platform::Canvas().shoot(drawing, out)) throw std::runtime_error(failure->why);
}

} // namespace

int main(int argc, char** argv) try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // --areas may stand anywhere. It is taken out before the count, so that the scene and the
    // output file are the first two arguments left.
    const bool areas = std::erase(arguments, "--areas") > 0;
    if (arguments.size() < 2) {
        std::cerr << usage;
        return 2;
    }
    run(arguments[0], arguments[1], std::span(arguments).subspan(2), areas);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "preview: " << error.what() << '\n';
    return 1;
}
