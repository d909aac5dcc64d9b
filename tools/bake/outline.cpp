/*
 * Turns the SVG art into a tree of clips, pictures and press areas, and into the flat list of
 * layers whose markup will fill those pictures. One recursive walk does it: an element gets its
 * own copy of the inherited context, narrows it and hands it on to its content, so siblings do not
 * disturb each other. Tree and list grow together, and a picture refers to its layer by index. The
 * views must be counted before the walk, because they fix how many frames the root has. Mistakes
 * in the art are reported to the sources, and the walk goes on.
 */
#include "tools/bake/outline.h"

#include "tools/bake/reader.h"

#include <algorithm>
#include <utility>

namespace bake {
namespace {

using stage::FrameSet;
using stage::Matrix;
using stage::Node;
using stage::Rect;

// At a font size of 20 a digit takes 12 units and a colon 6.
constexpr float digitAdvance = 0.6F; // of the font size
constexpr float colonAdvance = 0.3F;

bool isCamera(Element element) {
    return is(element, "svg") || is(element, "symbol");
}

// All that an element inherits on the way down from the root.
struct Context {
    // The root, or an entry in the children of the clip around it. That list does not grow before
    // the visit of this clip is over, so the pointer stays valid.
    Node* clip = nullptr;
    FrameSet on;
    std::vector<stage::Motion> motions; // since the clip
    // It is 0 before the first motion, and is kept when a clip takes the motions over.
    int motionSerial = 0;               // tells the innermost of them from any other
    Matrix origin;                      // from the innermost clip or motion to the stage
    Matrix local;                       // from the element to that clip or motion
    Wrappers wrappers;
    Rect viewBox = stage::wholeStage;
    Sight sight;
    Element use;             // that shows this very element
    bool lentToClip = false; // that use is a clip, or is lent to one in turn
    int view = 0;
    bool absent = false; // only names are kept
    bool inCamera = false;
    bool moving = false;
    bool movedByCode = false;
    bool light = false;

    Matrix toStage() const { return origin * local; }

    void wrap(Wrapper wrapper) { wrappers.push_back(std::make_shared<const Wrapper>(std::move(wrapper))); }

    // The origin has to take in the local matrix before that is reset: an origin that shifts by
    // 100 and a local that shifts by 5 become an origin that shifts by 105.
    void startCoordinates() {
        origin = toStage();
        local = {};
    }

    // What moves may come into a camera from outside.
    void startMoving() {
        // The flag keeps later cameras from narrowing the sight, and the loop takes the cropping
        // off those already passed. Pointers are replaced in this context's list alone, so what
        // stands still beside it is cropped as before.
        moving = true;
        for (auto& wrapper : wrappers)
            if (wrapper->uncropped) wrapper = wrapper->uncropped;
    }
};

class Walker {
public:
    explicit Walker(Sources& sources) : sources_(sources), reader_(sources) {}

    // Needs an expiring walker, since it gives the outline away.
    Outline walk() &&;

private:
    void findViews(Element root);
    void visit(Element element, Context context);
    void checkMarks(Element element, const Context& context);
    void narrowToViews(Element element, Context& context);
    void enterCoordinates(Element element, Context& context);
    void enterClip(Element element, Context& context);
    void visitContent(Element element, Context context);
    void draw(Element element, const Context& context);
    void addArea(Element element, const Context& context);
    void addField(Element element, const Context& context);
    int addLayer(Layer::Role role, Element element, const Context& context);
    void addPicture(Layer::Role role, Element element, const Context& context);

    bool atRoot(const Context& context) const { return context.clip == &outline_.root; }

    Sources& sources_;
    Reader reader_;
    Outline outline_;
    int motionCount_ = 0;
    int lastPictureMotion_ = 0;
};

Outline Walker::walk() && {
    const Element root = sources_.root();
    outline_.root = reader_.clip(root);
    // The root node itself is on one frame. How many frames it has inside is settled by
    // findViews().
    outline_.root.on = frameRange(1, 1);
    findViews(root);

    Context context{.clip = &outline_.root, .on = frameRange(1, outline_.root.frames)};
    context.wrap(groupLike(root));
    int views = 0;
    for (const Element child : reader_.content(root)) {
        Context inner = context;
        // The nth child with m:view is on frame n alone. A view beyond the last frame gets no
        // number, and is visited as if it were outside the views.
        if (child.attribute("m:view") && views < outline_.root.frames) {
            inner.view = ++views;
            inner.on = frameRange(views, views);
            // Added before the child's content, so that it is the lowest layer of its view.
            addPicture(Layer::Role::Backdrop, child, inner);
        }
        visit(child, std::move(inner));
    }
    return std::move(outline_);
}

// A view's place in the labels is its frame less one, which narrowToViews() relies on. A repeated
// label is therefore still added, as skipping it would shift the views after it by a frame.
void Walker::findViews(Element root) {
    auto& labels = outline_.root.labels;
    for (const Element child : reader_.content(root)) {
        const auto view = child.attribute("m:view");
        if (!view) continue;
        if (*view.value() != '\0' && std::ranges::find(labels, view.value()) != labels.end())
            sources_.complain(child, "another view has this label");
        if (labels.size() == stage::maxFrames)
            sources_.complain(child, "too many views");
        else
            labels.emplace_back(view.value());
    }
    outline_.root.frames = labels.empty() ? outline_.root.frames : static_cast<int>(labels.size());
}

// The order matters. Marks and frames are judged against the clip around the element; its
// transform and motion come next, so that a new clip takes them over; only then does the context
// move into that clip.
void Walker::visit(Element element, Context context) {
    // What holds no marks is drawn whole as markup. A camera shown by a use element is the
    // exception: its size can come from there, so visitContent() has to unfold it.
    if (!reader_.isStructure(element) && !(context.use && isCamera(element))) return draw(element, context);

    checkMarks(element, context);
    context.on &= reader_.on(element, context.clip->frames);
    narrowToViews(element, context);
    // An absent element is still walked, for the names and mistakes in it. The flag is needed
    // besides the frames, because enterClip() starts those afresh.
    context.absent |= context.on.none();
    context.light |= !element.attribute("m:light").empty();
    enterCoordinates(element, context);

    const bool isClip = !element.attribute("m:name").empty();
    // Worked out before enterClip(), after which the context is no longer at the root.
    const bool isOccupant = isClip && atRoot(context) && context.view != 0;
    // The child index is the one that enterClip() is about to fill. The layers from firstLayer up
    // to, but not including, endLayer are those made during this visit.
    if (isOccupant) {
        // What a camera misses is a far part of the room, which would be huge and is never moved into the picture.
        outline_.occupants.push_back({.child = outline_.root.children.size(),
                                      .firstLayer = outline_.layers.size(),
                                      .inTheWings = element.attribute("m:moves") && !context.inCamera});
    }
    if (isClip) enterClip(element, context);
    // The flag lifts the limit that addLayer() would set, and startMoving() the cropping by the
    // cameras around.
    if (element.attribute("m:moves") || element.attribute("m:window")) {
        context.movedByCode = true;
        context.startMoving();
    }

    if (element.attribute("m:area"))
        addArea(element, context);
    else if (element.attribute("m:field"))
        addField(element, context);
    else if (reader_.holdsStructure(element) || (context.use && isCamera(element)))
        visitContent(element, context);
    else
        draw(element, context);

    if (isClip && context.absent) leaveOnlyNames(*context.clip);
    // The last occupant is still this one, as no other is added inside a clip of the root.
    if (isOccupant) outline_.occupants.back().endLayer = outline_.layers.size();
}

// Runs before the context changes, so it speaks of what is around the element. A mark with an
// empty value counts as present.
void Walker::checkMarks(Element element, const Context& context) {
    const auto has = [element](const char* name) { return !element.attribute(name).empty(); };
    const auto refuse = [&](bool wrong, const std::string& reason) {
        if (wrong) sources_.complain(element, reason);
    };
    const bool named = has("m:name");
    refuse(named && *element.attribute("m:name").value() == '\0', "m:name is empty");
    refuse(has("m:view") && element.parent() != sources_.root(), "m:view belongs on a child of the root");
    refuse(has("m:area") && !is(element, "rect"), "m:area belongs on a <rect>");
    refuse(has("m:field") && !(named && is(element, "text")), "m:field belongs on a named <text>");
    refuse(has("m:window") && !named, "m:window needs m:name");
    refuse(has("m:frames") && !named && atRoot(context), "m:frames needs m:name, here or on something around it");
    // These describe a clip. An unnamed element may still bear them if a named use element shows
    // it, directly or through further uses.
    for (const char* name : {"m:solid", "m:hidden", "m:alpha", "m:plays", "m:moves"})
        refuse(has(name) && !named && !context.lentToClip, name + std::string(" needs m:name"));
}

void Walker::narrowToViews(Element element, Context& context) {
    const auto& labels = outline_.root.labels;
    for (const bool inside : {true, false}) {
        const auto list = element.attribute(inside ? "m:in" : "m:not-in");
        if (!list) continue;
        FrameSet named;
        for (const std::string_view label : split(list.value())) {
            if (const auto view = std::ranges::find(labels, label); view != labels.end())
                named.set(static_cast<std::size_t>(view - labels.begin()));
            else
                sources_.complain(element, list.name() + (": unknown view " + std::string(label)));
        }
        // At the root the frames are those of the views, so the sets can be intersected. Inside a
        // clip the frames are its own, and the element stays or goes as a whole. Take the labels
        // hall and attic, and a clip in view 2: an m:in of hall looks at bit 1, finds it unset and
        // drops the element, while an m:not-in of hall keeps it. Outside the views m:in drops and
        // m:not-in keeps.
        if (atRoot(context))
            context.on &= inside ? named : ~named;
        else if (inside != (context.view != 0 && named[static_cast<std::size_t>(context.view - 1)]))
            context.on.reset();
    }
}

void Walker::enterCoordinates(Element element, Context& context) {
    context.local = context.local * reader_.transform(element);
    if (is(element, "use"))
        context.local = context.local * Matrix::translation(reader_.length(element, "x"), reader_.length(element, "y"));

    auto motion = reader_.motion(element, context.clip->frames);
    if (!motion) return;
    // The motion acts in the coordinates reached so far, and the sight needs the origin from
    // before startCoordinates() replaces it.
    motion->placement = context.local;
    context.sight.add(*motion, context.origin);
    context.motions.push_back(std::move(*motion));
    context.motionSerial = ++motionCount_;
    context.startCoordinates();
    context.startMoving();
}

void Walker::enterClip(Element element, Context& context) {
    Node clip = reader_.clip(element);
    clip.on = context.on;
    // The motions pass to the clip and its content starts with none, or else each picture inside
    // would be given them again.
    clip.motions = std::exchange(context.motions, {});
    clip.placement = context.local;
    // One name may serve two siblings as long as they share no frame.
    for (const Node& sibling : context.clip->children)
        if (sibling.kind == Node::Kind::Clip && sibling.name == clip.name && (sibling.on & clip.on).any())
            sources_.complain(element, "two siblings are named " + clip.name + " on one frame");

    // Inside, frames are counted by the clip's own number, whatever frames the clip itself is on.
    context.on = frameRange(1, clip.frames);
    context.clip = &context.clip->children.emplace_back(std::move(clip));
    context.startCoordinates();
}

void Walker::visitContent(Element element, Context context) {
    const bool isUse = is(element, "use");
    const auto shift = [element] {
        return std::string(" translate(") + element.attribute("x").as_string("0") + ' ' +
               element.attribute("y").as_string("0") + ')';
    };
    context.wrap(groupLike(element, isUse ? shift() : ""));
    if (isCamera(element)) {
        const Camera camera = reader_.camera(element, context.use, context.viewBox);
        // The port is measured outside the camera, so it is taken to the stage before the inward
        // matrix joins the local one.
        if (camera.crops && !context.moving) context.sight.crop(context.toStage().apply(camera.port));
        context.wrap(camera.wrapper());
        context.local = context.local * camera.inward;
        context.viewBox = camera.viewBox;
        context.inCamera = true;
    }
    // Only what the use element shows directly gets to see it, so a camera further down does not
    // take its size from it.
    context.use = isUse ? element : Element{};
    context.lentToClip = isUse && (context.lentToClip || element.attribute("m:name"));
    for (const Element inner : reader_.content(element)) visit(inner, context);
}

// Adds the element to the picture on top if that behaves in the same way, or else starts a new one.
void Walker::draw(Element element, const Context& context) {
    if (context.absent) return;
    using Role = Layer::Role;
    const Role scenery = context.light ? Role::Light : Role::Scenery;
    // Scenery and light arise only in a view and outside its clips. An unmoved drawing elsewhere
    // is Still, even if it is marked as light.
    const Role role = context.moving ? Role::Moving : atRoot(context) && context.view != 0 ? scenery : Role::Still;

    const auto& siblings = context.clip->children;
    // If the last sibling is a picture, the last layer is its own, or else a glyph, which fails
    // the test of the role. A clip visited since would itself be the last sibling.
    const bool continues = !siblings.empty() && siblings.back().kind == Node::Kind::Picture &&
                           siblings.back().on == context.on && lastPictureMotion_ == context.motionSerial &&
                           outline_.layers.back().role == role && outline_.layers.back().view == context.view &&
                           outline_.layers.back().sight.reach() == context.sight.reach();
    if (!continues) addPicture(role, element, context);
    outline_.layers.back().drawing.add(context.wrappers, markupOf(element));
}

void Walker::addArea(Element element, const Context& context) {
    const Rect box{reader_.length(element, "x"), reader_.length(element, "y"), reader_.length(element, "width"),
                   reader_.length(element, "height")};
    // Comes before the test for absence, so that a mistake in something that is not shown is
    // reported too.
    if (box.empty()) sources_.complain(element, "the press area is empty");
    if (context.absent) return;
    // The box stays in the element's own coordinates, unlike a picture, which is drawn in stage
    // units.
    context.clip->children.push_back({.kind = Node::Kind::Area,
                                      .on = context.on,
                                      .motions = context.motions,
                                      .placement = context.local,
                                      .box = box});
    // Past this line the area is inside a top-level clip of a view, whose occupant is the last one
    // added. One area in sight is enough.
    if (context.view == 0 || atRoot(context)) return;
    outline_.occupants.back().hasArea = true;
    outline_.occupants.back().areaInSight |= context.sight.shows(context.toStage().apply(box));
}

void Walker::addField(Element element, const Context& context) {
    const float size = reader_.length(element, "font-size");
    if (size <= 0) sources_.complain(element, "a field needs a font-size of its own");
    if (context.absent) return;

    const std::string_view anchor = element.attribute("text-anchor").value();
    stage::Field field{.anchor = anchor == "middle" ? 0.5F : anchor == "end" ? 1.0F : 0.0F};
    Context inner = context;
    inner.startMoving();
    inner.movedByCode = true;
    inner.wrap(groupLike(element));
    for (const char character : stage::fieldCharacters) {
        const float advance = size * (character == ':' ? colonAdvance : digitAdvance);
        // The character is centred in a cell that begins at x. With x at 10 and a size of 20, a
        // digit's cell is 12 wide and its centre is at 16; a colon's is 6 wide with its centre at
        // 13.
        const std::string text = "<text text-anchor='middle' letter-spacing='0' x='" +
                                 std::to_string(reader_.length(element, "x") + advance / 2) + "' y='" +
                                 std::to_string(reader_.length(element, "y")) + "'>" + character + "</text>";
        field.glyphs.push_back({addLayer(Layer::Role::Glyph, element, inner), inner.origin.inverse(), advance});
        outline_.layers.back().drawing.add(inner.wrappers, {text});
    }
    context.clip->field = std::move(field);
}

int Walker::addLayer(Layer::Role role, Element element, const Context& context) {
    const bool whole = context.view == 0 || context.movedByCode;
    outline_.layers.push_back({.role = role,
                               .view = context.view,
                               .element = element,
                               .sight = context.sight,
                               .limit = whole ? everywhere : context.sight.reach()});
    return static_cast<int>(outline_.layers.size()) - 1;
}

void Walker::addPicture(Layer::Role role, Element element, const Context& context) {
    // The markup is drawn in stage units while the node hangs below the origin, so the placement
    // undoes the origin. If that shifts by 100, a dot at 130 on the stage is at 30 here, and the
    // shift takes it back to 130.
    context.clip->children.push_back({.kind = Node::Kind::Picture,
                                      .on = context.on,
                                      .motions = context.motions,
                                      .placement = context.origin.inverse(),
                                      .picture = addLayer(role, element, context)});
    lastPictureMotion_ = context.motionSerial;
}

} // namespace

Outline outlineScene(Sources& sources) {
    return Walker(sources).walk();
}

// The number of frames survives along with the name. Nested clips are stripped before they are
// moved over, and other children are dropped.
void leaveOnlyNames(Node& clip) {
    Node bare{.name = std::move(clip.name), .frames = clip.frames};
    for (Node& child : clip.children) {
        if (child.kind != Node::Kind::Clip) continue;
        leaveOnlyNames(child);
        bare.children.push_back(std::move(child));
    }
    clip = std::move(bare);
}

} // namespace bake
