/*
 * Merges the SVG files of some folders into one space of ids and collects what is wrong with them.
 * The constructor works in passes: read parses, admit makes references local and registers ids,
 * check looks the references up, and resolve stores the markup and digest of each definition. A
 * pass must finish for all files before the next, as references cross between them. If a folder or
 * file fails to read, the later passes are skipped and the root stays empty.
 */
#include "tools/bake/sources.h"

#include "tools/bake/files.h"
#include "tools/bake/fonts.h"
#include "tools/bake/syntax.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace bake {
namespace {

using namespace std::string_view_literals;

constexpr std::array knownMarks{"m:view"sv,  "m:name"sv,   "m:frames"sv, "m:on"sv,    "m:in"sv,    "m:not-in"sv,
                                "m:area"sv,  "m:solid"sv,  "m:hidden"sv, "m:alpha"sv, "m:plays"sv, "m:keys"sv,
                                "m:pivot"sv, "m:window"sv, "m:moves"sv,  "m:light"sv, "m:field"sv};

template <typename Visit>
void forEachElement(Element element, const Visit& visit) {
    if (element.type() != pugi::node_element) return;
    visit(element);
    for (const Element child : element.children()) forEachElement(child, visit);
}

// Turns each `url(file.svg#id)` into `url(#id)`.
std::string withLocalUrls(std::string text) {
    // With url('a.svg#glow'), hash stands at the # and idEnd at the closing quote, so the text
    // becomes url(#glow). The quotes must go too, as addUrls looks for url(# alone. A missing hash
    // is npos, which is greater than end, so that url stays as it is.
    for (std::size_t at = 0; (at = text.find("url(", at)) != std::string::npos;) {
        at += "url("sv.size();
        const std::size_t end = text.find(')', at);
        const std::size_t hash = text.find('#', at);
        if (end == std::string::npos || hash > end) continue;
        const std::size_t idEnd = text.find_first_of("'\" )", hash);
        text.replace(at, end - at, text.substr(hash, idEnd - hash));
    }
    return text;
}

void addUrls(std::string_view text, Ids& ids) {
    for (std::size_t at = 0; (at = text.find("url(#", at)) != std::string_view::npos;) {
        at += "url(#"sv.size();
        ids.emplace(text.substr(at, text.find(')', at) - at));
    }
}

void addOwnReferences(Element element, Ids& ids) {
    for (const auto attribute : element.attributes()) addUrls(attribute.value(), ids);
    if (element.name() == "style"sv) addUrls(element.text().get(), ids);
    if (const std::string_view href = element.attribute("href").value(); href.starts_with('#'))
        ids.emplace(href.substr(1));
}

// The first of the element's font families, which is the one that the artist saw.
std::string fontOf(Element element) {
    std::string_view families = element.attribute("font-family").value();
    // A declaration in the style attribute beats the font-family attribute, as in CSS, and the
    // last one wins.
    for (const std::string_view declaration : split(element.attribute("style").value(), ";"))
        if (declaration.find("font-family") != std::string_view::npos)
            families = declaration.substr(declaration.find(':') + 1);
    std::string family;
    for (const std::string_view word : split(families.substr(0, families.find(',')), " '\""))
        family += (family.empty() ? "" : " ") + std::string(word);
    return family;
}

} // namespace

Markup markupOf(Element element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    Markup markup{std::move(text).str()};
    // Takes in the references of nested elements too, as the printed text holds them.
    forEachElement(element, [&](Element inner) { addOwnReferences(inner, markup.references); });
    return markup;
}

Sources::Sources(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        // Sorted, since a directory is listed in no fixed order, and the order decides which of
        // two equal ids counts as taken.
        std::set<std::filesystem::path> paths;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.path().extension() == ".svg") paths.insert(entry.path());
        if (error) problems_.push_back(folder.string() + ": " + error.message());
        for (const auto& path : paths) read(path);
    }
    // The ids of a broken file are unknown, and every reference to them would be reported.
    if (!problems_.empty()) return;

    for (const File& file : files_) forEachElement(file.document.document_element(), [this](Element e) { admit(e); });
    for (const File& file : files_) forEachElement(file.document.document_element(), [this](Element e) { check(e); });
    for (const auto& entry : definitions_) resolve(entry.first);
    for (const File& file : files_)
        if (file.path == folders.front() / "scene.svg") root_ = file.document.document_element();
}

void Sources::read(const std::filesystem::path& path) {
    File& file = files_.emplace_back();
    file.path = path.string();
    // A file that cannot be read counts as empty, which pugixml refuses for want of a root
    // element, so it is reported below. The text is kept because place counts its lines.
    file.text = readFile(path).value_or("");
    // Blanks between elements are kept, as they can show inside SVG text.
    const auto parsed =
        file.document.load_buffer(file.text.data(), file.text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) problems_.push_back(file.place(parsed.offset) + ": broken XML: " + parsed.description());
}

// Makes the element's references local, and notes what it lends to others.
void Sources::admit(Element element) {
    element.attribute("xlink:href").set_name("href");
    for (auto attribute : element.attributes()) {
        const std::string value = attribute.value();
        // shapes.svg#star becomes #star. The file name is dropped, so an id must be unique across
        // all files.
        if (attribute.name() == "href"sv && value.find('#') != std::string::npos)
            attribute.set_value(value.substr(value.find('#')).c_str());
        else if (value.find("url(") != std::string::npos)
            attribute.set_value(withLocalUrls(value).c_str());
    }
    if (element.attribute("m:area") && !element.attribute("display")) element.append_attribute("display") = "none";
    if (element.name() == "style"sv) {
        Markup sheet = markupOf(element);
        styles_.text += sheet.text;
        styles_.references.merge(sheet.references);
    }
    if (const auto id = element.attribute("id")) {
        // The first element keeps a disputed id. Its markup is left to resolve, since the elements
        // inside it are visited after it and still hold their old references.
        const auto [entry, isNew] = definitions_.try_emplace(id.value(), Definition{element});
        if (!isNew) complain(element, "the id is already taken by " + describe(entry->second.element));
    }
}

void Sources::check(Element element) {
    std::set<std::string_view> names;
    for (const auto attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // pugixml accepts a repeated attribute. An element with both xlink:href and href also ends
        // up here, as admit has renamed the former.
        if (!names.insert(name).second) complain(element, "broken XML: " + std::string(name) + " is given twice");
        if (name.starts_with("m:") && std::ranges::find(knownMarks, name) == knownMarks.end())
            complain(element, "unknown attribute " + std::string(name));
    }
    Ids ids;
    addOwnReferences(element, ids);
    for (const std::string& id : ids)
        if (!find(id)) complain(element, "missing reference #" + id);
    if (element.name() == "use"sv && *element.attribute("href").value() != '#')
        complain(element, "missing reference: href names no #id");
    checkFont(element);
}

void Sources::checkFont(Element element) {
    const std::string family = fontOf(element);
    // Only fonts that were found are remembered, so each element that names a missing one gets its
    // own complaint.
    if (family.empty() || installedFonts_.contains(family)) return;
    if (fontInstalled(family))
        installedFonts_.insert(family);
    else
        complain(element, "the font \"" + family + "\" is not installed");
}

// Goes depth first, so that a digest takes in those of what the definition refers to. If a and b
// refer to each other, resolve(a) calls resolve(b), which calls resolve(a) while a is still
// Reading: a is reported and emptied, and its unfinished digest ends the recursion.
Digest Sources::resolve(const std::string& id) {
    const auto entry = definitions_.find(id);
    if (entry == definitions_.end()) return 0;
    Definition& definition = entry->second;
    if (definition.state == Definition::State::Reading) {
        // This comes before the element is emptied, as complain says nothing of an empty one.
        complain(definition.element, "reference cycle: it contains itself");
        definition.element = {}; // so that nothing follows the cycle
    }
    if (definition.state != Definition::State::Unread) return definition.digest;

    definition.state = Definition::State::Reading;
    definition.markup = markupOf(definition.element);
    definition.digest = digestOf(definition.markup.text);
    for (const std::string& inner : definition.markup.references)
        definition.digest = combine(definition.digest, resolve(inner));
    definition.state = Definition::State::Read;
    return definition.digest;
}

// Also empty for an id whose definition was found to contain itself.
Element Sources::find(std::string_view id) const {
    const auto entry = definitions_.find(id);
    return entry == definitions_.end() ? Element{} : entry->second.element;
}

Element Sources::target(Element use) const {
    const std::string_view href = use.attribute("href").value();
    return use.name() == "use"sv && href.starts_with('#') ? find(href.substr(1)) : Element{};
}

std::string Sources::definitions(const Ids& ids) const {
    std::string text = styles_.text + "<defs>";
    std::vector<std::string> wanted(ids.begin(), ids.end());
    wanted.insert(wanted.end(), styles_.references.begin(), styles_.references.end());
    // Follows the references from a stack. An id enters written once, so a shared definition is
    // not repeated and a cycle ends.
    for (Ids written; !wanted.empty();) {
        const auto [id, isNew] = written.insert(std::move(wanted.back()));
        wanted.pop_back();
        if (!isNew) continue;
        // Throws for an id that no element has.
        const Markup& markup = definitions_.at(*id).markup;
        text += markup.text;
        wanted.insert(wanted.end(), markup.references.begin(), markup.references.end());
    }
    return text + "</defs>";
}

Digest Sources::digest(const Ids& ids) const {
    Digest digest = digestOf(styles_.text);
    // One level is enough, as a stored digest covers what lies below it. The sets are sorted, so
    // the same ids combine in the same order.
    for (const Ids* group : {&styles_.references, &ids})
        for (const std::string& id : *group) digest = combine(digest, definitions_.at(id).digest);
    return digest;
}

std::string Sources::File::place(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return path + ':' + std::to_string(1 + std::count(text.begin(), end, '\n'));
}

std::string Sources::describe(Element element) const {
    const auto file = std::ranges::find_if(files_, [&](const File& f) { return f.document == element.root(); });
    std::string text = (file == files_.end() ? "" : file->place(element.offset_debug()) + ": ") + '<' + element.name();
    for (const char* name : {"id", "m:name", "m:view", "href"})
        if (const auto label = element.attribute(name)) return text + ' ' + label.value() + '>';
    return text + '>';
}

void Sources::complain(Element element, const std::string& reason) {
    if (!element) return;
    // An element is met once for every view that shows it.
    std::string problem = describe(element) + ": " + reason;
    if (std::ranges::find(problems_, problem) == problems_.end()) problems_.push_back(std::move(problem));
}

} // namespace bake
