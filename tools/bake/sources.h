// The SVG files of a scene, read as one document, and the list of what is wrong with them.
#pragma once

#include "tools/bake/digest.h"

#include <pugixml.hpp>

#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Element = pugi::xml_node;
using Ids = std::set<std::string>;

// An element as text, with the ids that it refers to.
struct Markup {
    std::string text;
    Ids references;
};

Markup markupOf(Element element);

class Sources {
public:
    // Reads and checks the SVG files of the folders. The first folder holds `scene.svg`.
    explicit Sources(const std::vector<std::filesystem::path>& folders);

    // Of `scene.svg`; empty if there is none.
    Element root() const { return root_; }
    // Empty if no element has the id.
    Element find(std::string_view id) const;
    // What a `<use>` shows; empty for any other element.
    Element target(Element use) const;

    // The style sheets and a `<defs>` with all that the ids need, and a digest of the same.
    std::string definitions(const Ids& ids) const;
    Digest digest(const Ids& ids) const;

    // "file:line: <element id>"
    std::string describe(Element element) const;
    void complain(Element element, const std::string& reason);
    const std::vector<std::string>& problems() const { return problems_; }

private:
    struct File {
        std::string path;
        std::string text;
        pugi::xml_document document;

        std::string place(std::ptrdiff_t offset) const;
    };
    struct Definition {
        enum class State { Unread, Reading, Read };

        Element element;
        State state = State::Unread;
        Markup markup;
        Digest digest = 0; // covers what it refers to
    };

    void read(const std::filesystem::path& path);
    void admit(Element element);
    void check(Element element);
    void checkFont(Element element);
    Digest resolve(const std::string& id);

    std::list<File> files_;
    Element root_;
    std::map<std::string, Definition, std::less<>> definitions_;
    Markup styles_;
    Ids installedFonts_;
    std::vector<std::string> problems_;
};

} // namespace bake
