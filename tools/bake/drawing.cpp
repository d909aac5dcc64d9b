/*
 * Rebuilds parts of the scene as SVG text of their own. Ancestors become pairs of opening and
 * closing tags, and a drawing keeps a stack of those still open while it appends markup and
 * collects the ids it refers to.
 */
#include "tools/bake/drawing.h"

#include <algorithm>
#include <array>
#include <span>

namespace bake {
namespace {

using namespace std::string_view_literals;

bool concernsContent(std::string_view attribute) {
    constexpr std::array others{"id"sv,     "href"sv,    "x"sv,         "y"sv,        "width"sv,
                                "height"sv, "viewBox"sv, "transform"sv, "overflow"sv, "preserveAspectRatio"sv};
    // The transform is left out here because groupLike writes it itself, with the extra one
    // appended.
    return !attribute.starts_with("m:") && std::ranges::find(others, attribute) == others.end();
}

} // namespace

Wrapper groupLike(Element element, const std::string& moreTransform) {
    pugi::xml_document scratch;
    Element group = scratch.append_child("g");
    for (const auto attribute : element.attributes())
        if (concernsContent(attribute.name())) group.append_copy(attribute);
    if (const std::string transform = element.attribute("transform").value() + moreTransform; !transform.empty())
        group.append_attribute("transform") = transform.c_str();

    Markup markup = markupOf(group);
    // The last slash is the one that closes the tag: <g opacity="0.5"/> becomes <g opacity="0.5">.
    markup.text.erase(markup.text.rfind('/'), 1); // from an empty tag to an opening one
    return {std::move(markup.text), "</g>", std::move(markup.references)};
}

void Drawing::add(const Wrappers& wrappers, const Markup& markup) {
    // Wrappers are compared by pointer, not by text. With A and B open, adding under A and C
    // closes B, keeps A and opens C.
    const auto shared = static_cast<std::size_t>(std::ranges::mismatch(open_, wrappers).in1 - open_.begin());
    for (; open_.size() > shared; open_.pop_back()) body_.text += open_.back()->close;
    for (const auto& wrapper : std::span(wrappers).subspan(shared)) {
        body_.text += wrapper->open;
        body_.references.insert(wrapper->references.begin(), wrapper->references.end());
        open_.push_back(wrapper);
    }
    body_.text += markup.text;
    body_.references.insert(markup.references.begin(), markup.references.end());
}

std::string Drawing::svg(const Sources& sources) const {
    std::string text = sources.definitions(body_.references) + body_.text;
    // Closes innermost first and only in the copy, so more can still be added.
    for (std::size_t depth = open_.size(); depth-- > 0;) text += open_[depth]->close;
    return text;
}

Digest Drawing::digest(const Sources& sources) const {
    return combine(digestOf(body_.text), sources.digest(body_.references));
}

} // namespace bake
