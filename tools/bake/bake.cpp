/*
 * Turns folders of SVG into a baked scene, a single icon or one merged SVG. A bake outlines the
 * scene into a node tree and a flat list of layers, measures the layers, drops clips that stay out
 * of sight, paints the rest and links the tree to the pictures. Until that last step the nodes
 * refer to layers by index. Problems with the art gather in the sources and are looked at between
 * stages, so that one run can report many.
 */
#include "tools/bake/bake.h"

#include "tools/bake/painter.h"
#include "tools/bake/reader.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace bake {
namespace {

using stage::Matrix;
using stage::Node;

Failure problemsOf(const Sources& sources) {
    std::string lines;
    for (const std::string& problem : sources.problems()) lines += (lines.empty() ? "" : "\n") + problem;
    return {lines};
}

// Serves both ways of having no scene: recorded problems win, and only without them is the file
// reported as missing.
Failure noScene(const Sources& sources, const Folders& folders) {
    return sources.problems().empty() ? Failure{folders.front().string() + ": has no scene.svg"} : problemsOf(sources);
}

// Workers draw the next index from a shared counter until it reaches the count, so long jobs do
// not hold up short ones. Returns when all jobs are done, as the workers join on leaving. Jobs run
// at the same time and must not write to the same place.
template <typename Job>
void inParallel(std::size_t count, const Job& job) {
    // Declared before the workers, so that it outlives them.
    std::atomic<std::size_t> next = 0;
    // The hardware count may be given as zero, hence at least one.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) job(index);
        });
}

void measureLayers(std::vector<Layer>& layers, Sources& sources, Cache& cache) {
    std::vector<Result<stage::Rect>> bounds(layers.size(), stage::Rect{});
    inParallel(layers.size(), [&](std::size_t index) { bounds[index] = measure(layers[index], sources, cache); });
    // Failures are reported here, after the threads, so that they come in layer order whichever
    // job ended first.
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (bounds[index])
            layers[index].bounds = *bounds[index];
        else
            sources.complain(layers[index].element, bounds[index].failure().why);
    }
}

// A clip with nothing in it at all stays: it is there for its timeline, or for code to fill.
void dropClipsOutOfSight(Outline& outline) {
    for (const Occupant& occupant : outline.occupants) {
        const auto layers =
            std::span(outline.layers).subspan(occupant.firstLayer, occupant.endLayer - occupant.firstLayer);
        const bool inSight = occupant.areaInSight ||
                             std::ranges::any_of(layers, [](const Layer& it) { return it.sight.shows(it.bounds); });
        // Also true of a clip without layers, since all_of holds for an empty range.
        const bool bare = !occupant.hasArea && std::ranges::all_of(layers, &stage::Rect::empty, &Layer::bounds);
        if (inSight || bare || occupant.inTheWings) continue;
        leaveOnlyNames(outline.root.children[occupant.child]);
        // The empty limit also keeps paintLayers from complaining that a dropped glyph cannot be
        // seen.
        for (Layer& layer : layers) layer.limit = {};
    }
}

// A view's layers are one job, as its pictures share the rendered scenery.
std::vector<Painting> paintLayers(std::span<const Layer> layers, Sources& sources, Cache& cache) {
    // Where each job starts. Layers with the views 0, 3 (a backdrop), 3, 3 and 0 give the starts
    // 0, 1 and 4, and the count 5 closes the last job: the middle one paints layers 1 to 3.
    std::vector<std::size_t> starts;
    for (std::size_t index = 0; index < layers.size(); ++index)
        if (layers[index].view == 0 || layers[index].role == Layer::Role::Backdrop) starts.push_back(index);
    starts.push_back(layers.size());

    std::vector<Painting> paintings(layers.size());
    inParallel(starts.size() - 1, [&](std::size_t job) {
        // Each job fills only its own stretch of the paintings, so no lock is needed.
        std::ranges::move(paint(layers.subspan(starts[job], starts[job + 1] - starts[job]), sources, cache),
                          &paintings[starts[job]]);
    });
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        // An empty painting is an error only for a glyph; the Assembler drops other pictures that
        // came out empty.
        if (!paintings[index].problem.empty())
            sources.complain(layer.element, paintings[index].problem);
        else if (layer.role == Layer::Role::Glyph && !layer.limit.empty() && paintings[index].box.empty())
            sources.complain(layer.element, "the field's characters cannot be seen");
    }
    return paintings;
}

// Turns references to layers into references to pictures, storing equal ones once.
class Assembler {
public:
    static stage::Scene assemble(Node root, std::vector<Painting> paintings) {
        // The pictures only point into the paintings' bytes, so the scene carries this storage
        // along to keep them alive.
        const auto storage = std::make_shared<const std::vector<Painting>>(std::move(paintings));
        Assembler assembler(*storage);
        assembler.link(root);
        return {std::move(root), std::move(assembler.pictures_), storage};
    }

private:
    explicit Assembler(std::span<const Painting> paintings) : paintings_(paintings) {}

    const Painting& paintingOf(int layer) const { return paintings_[static_cast<std::size_t>(layer)]; }

    void link(Node& node) {
        // Must come before the children are linked, while their numbers still mean layers and not
        // pictures.
        std::erase_if(node.children, [this](const Node& child) {
            return child.kind == Node::Kind::Picture && paintingOf(child.picture).box.empty();
        });
        for (Node& child : node.children) link(child);
        if (node.field)
            for (stage::Glyph& glyph : node.field->glyphs) link(glyph.picture, glyph.placement);
        if (node.kind != Node::Kind::Picture) return;
        // Read before the call below, which replaces the layer's number with the picture's.
        const stage::Rect box = paintingOf(node.picture).box.rect();
        node.box = {0, 0, box.width, box.height};
        link(node.picture, node.placement);
    }

    void link(int& picture, Matrix& placement) {
        const Painting& painting = paintingOf(picture);
        // A picture holds just its painted box, in pixels, so the placement takes on the scale
        // back to units and the box's corner.
        placement = placement * Matrix::scaling(1 / stage::pixelsPerUnit, 1 / stage::pixelsPerUnit) *
                    Matrix::translation(painting.box.rect().x, painting.box.rect().y);
        const Digest id = digestOf(painting.webp);
        // The index offered is the place that push_back is about to fill. With two pictures
        // stored, new bytes get 2, while bytes equal to the first get 0 and store nothing.
        const auto [entry, isNew] = indexes_.try_emplace(id, static_cast<int>(pictures_.size()));
        if (isNew)
            pictures_.push_back({id, painting.box.width, painting.box.height, painting.opaque,
                                 std::as_bytes(std::span(painting.webp))});
        picture = entry->second;
    }

    std::span<const Painting> paintings_;
    std::vector<stage::Picture> pictures_;
    std::unordered_map<Digest, int> indexes_;
};

} // namespace

Result<Baked> bakeScene(const Folders& folders, const std::filesystem::path& cacheFile) {
    Sources sources(folders);
    if (!sources.root()) return noScene(sources, folders);
    Outline outline = outlineScene(sources);
    if (!sources.problems().empty()) return problemsOf(sources);

    Cache cache(cacheFile);
    measureLayers(outline.layers, sources, cache);
    dropClipsOutOfSight(outline);
    std::vector<Painting> paintings = paintLayers(outline.layers, sources, cache);
    // Saved before the problems are looked at, so that a bake that fails over its art still keeps
    // its work for the next.
    if (!cache.save()) return Failure{cacheFile.string() + ": cannot be written"};
    if (!sources.problems().empty()) return problemsOf(sources);

    // Counted before the paintings are moved away.
    const auto fresh = static_cast<int>(std::ranges::count_if(paintings, &Painting::fresh));
    return Baked{Assembler::assemble(std::move(outline.root), std::move(paintings)), fresh};
}

Result<std::string> renderIcon(const Folders& folders, const std::string& id, int size) {
    Sources sources(folders);
    const Element element = sources.find(id);
    const auto viewBox = Reader(sources).rectangle(element, "viewBox");
    if (!sources.problems().empty()) return problemsOf(sources);
    if (!element) return Failure{"no element has the id " + id};

    const std::string side = std::to_string(size);
    std::string content = "<use href='#" + id + "' width='" + side + "' height='" + side + "'/>";
    const std::string definitions = sources.definitions({id});
    // Without a viewBox the element is measured first, then wrapped so that its ink fills the
    // square. At size 64, ink of 16 by 16 at 8, 8 gives the viewBox 8 8 16 16 and is drawn four
    // times as large.
    if (!viewBox) {
        const auto box = Raster::measure(definitions + content);
        if (!box) return box.failure();
        content = "<svg width='" + side + "' height='" + side + "' viewBox='" + std::to_string(box->x) + ' ' +
                  std::to_string(box->y) + ' ' + std::to_string(box->width) + ' ' + std::to_string(box->height) + "'>" +
                  content + "</svg>";
    }
    const auto raster = Raster::render(definitions + content, 1, {0, 0, size, size});
    if (!raster) return raster.failure();
    return raster->png();
}

Result<std::string> mergeScene(const Folders& folders) {
    const Sources sources(folders);
    if (!sources.root() || !sources.problems().empty()) return noScene(sources, folders);
    const Markup scene = markupOf(sources.root());
    // Only the definitions that the scene refers to are asked for, and they go ahead of its text.
    return svgRoot("viewBox='0 0 1280 720'") + sources.definitions(scene.references) + scene.text + "</svg>\n";
}

} // namespace bake
