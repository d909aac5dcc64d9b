/*
 * Parses the small languages inside attribute values by cutting the text with split and reading
 * the pieces with from_chars. Transforms and key poses build on the number parsers, ranges and
 * keys on parseFrame. A parser takes the whole text or returns a Failure at the first fault, never
 * a partial result. Frames count from 1 to the length of the clip.
 */
#include "tools/bake/syntax.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace bake {
namespace {

using stage::Matrix;

Failure unreadable(std::string_view text, std::string_view expected) {
    return {'"' + std::string(text) + "\" is not " + std::string(expected)};
}

std::optional<Matrix> transformStep(std::string_view name, const std::vector<float>& n) {
    // A lambda, as n may be empty and must not be read before its count is checked.
    const auto slope = [&] { return std::tan(n[0] * std::numbers::pi_v<float> / 180); };
    const std::size_t count = n.size();
    if (name == "matrix" && count == 6) return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && count == 1) return Matrix::translation(n[0], 0);
    if (name == "translate" && count == 2) return Matrix::translation(n[0], n[1]);
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(n[0]);
    // Moves the pivot to the origin, turns, and moves it back; the rightmost matrix acts first.
    if (name == "rotate" && count == 3)
        return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
    if (name == "skewX" && count == 1) return Matrix{.c = slope()};
    if (name == "skewY" && count == 1) return Matrix{.b = slope()};
    return std::nullopt;
}

Result<int> parseFrame(std::string_view text, int frames) {
    int frame = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frame);
    // Leftover text, as in 12a, is refused, and so is a number too large for an int.
    if (error != std::errc{} || end != text.data() + text.size()) return unreadable(text, "a frame");
    if (frame < 1 || frame > frames)
        return Failure{"frame " + std::to_string(frame) + " is out of range: the clip has " + std::to_string(frames)};
    return frame;
}

// Takes in one word of a key, such as `ease` or `y=-80`.
bool amend(stage::Key& key, std::string_view word) {
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos) {
        if (word == "ease") key.easing = stage::Easing::InOut;
        if (word == "in") key.easing = stage::Easing::In;
        if (word == "out") key.easing = stage::Easing::Out;
        return word == "ease" || word == "in" || word == "out";
    }
    const std::string_view name = word.substr(0, equals);
    const auto value = parseNumber(word.substr(equals + 1));
    if (!value) return false;
    // Returns whether the name matched, whatever the value, so x=0 is accepted and the chain below
    // stops at the match. For s both calls match, which sets both scales.
    const auto set = [&](std::string_view wanted, float& target) {
        if (name == wanted) target = *value;
        return name == wanted;
    };
    stage::Pose& pose = key.pose;
    return set("x", pose.x) || set("y", pose.y) || set("r", pose.rotation) || set("a", pose.alpha) ||
           set("sx", pose.scaleX) || set("sy", pose.scaleY) || (set("s", pose.scaleX) && set("s", pose.scaleY));
}

} // namespace

// The pieces are views into the text and live no longer than it. At the last piece end may be
// npos: substr then cuts the count to what is left, and the next search finds nothing.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

Result<std::vector<float>> parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    // The plus sign separates, as from_chars takes no leading plus: 3+4 gives 3 and 4. Empty text
    // gives an empty list.
    for (const std::string_view piece : split(text, " \t\r\n,+")) {
        // SVG lets numbers touch: "10-4.5.5" is three.
        for (const char *next = piece.data(), *end = next + piece.size(); next != end;) {
            const auto [rest, error] = std::from_chars(next, end, numbers.emplace_back());
            // from_chars also reads inf and nan, which are refused here.
            if (error != std::errc{} || !std::isfinite(numbers.back())) return unreadable(piece, "a number");
            next = rest;
        }
    }
    return numbers;
}

Result<float> parseNumber(std::string_view text) {
    const auto numbers = parseNumbers(text);
    if (!numbers || numbers->size() != 1) return unreadable(text, "a number");
    return numbers->front();
}

Result<Matrix> parseTransform(std::string_view text) {
    Matrix matrix;
    for (const std::string_view step : split(text, ")")) {
        const std::size_t open = step.find('(');
        const auto names = split(step.substr(0, open), " \t\r\n,");
        // Blanks or commas after the last parenthesis make a piece of their own, which is no
        // fault.
        if (open == std::string_view::npos && names.empty()) continue;
        if (open == std::string_view::npos || names.size() != 1) return unreadable(text, "a transform");
        const auto numbers = parseNumbers(step.substr(open + 1));
        const auto inner = numbers ? transformStep(names.front(), *numbers) : std::nullopt;
        if (!inner) return unreadable(text, "a transform");
        // The step written last acts on a point first, as in SVG: translate(10) scale(2) takes x =
        // 3 to 6 and then to 16.
        matrix = matrix * *inner;
    }
    return matrix;
}

Result<stage::FrameSet> parseFrames(std::string_view text, int frames) {
    stage::FrameSet set;
    for (const std::string_view range : split(text)) {
        const std::size_t dash = range.find('-');
        const auto first = parseFrame(range.substr(0, dash), frames);
        if (!first) return first.failure();
        Result<int> last = *first;
        if (dash != std::string_view::npos)
            last = dash + 1 == range.size() ? frames : parseFrame(range.substr(dash + 1), frames);
        if (!last) return last.failure();
        if (*last < *first) return unreadable(range, "a rising range");
        set |= frameRange(*first, *last);
    }
    if (set.none()) return Failure{"names no frame"};
    return set;
}

Result<std::vector<stage::Key>> parseKeys(std::string_view text, int frames) {
    std::vector<stage::Key> keys;
    for (const std::string_view entry : split(text, ";")) {
        const auto words = split(entry);
        if (words.empty()) continue;
        const auto frame = parseFrame(words.front(), frames);
        if (!frame) return frame.failure();
        if (!keys.empty() && *frame <= keys.back().frame) return Failure{"the keys' frames must rise"};
        // A key starts from the pose before it, but not from its easing: in 1 x=10 ease; 5 y=20
        // the second key has x=10, y=20 and the default easing.
        stage::Key key{.frame = *frame, .pose = keys.empty() ? stage::Pose{} : keys.back().pose};
        for (const std::string_view word : std::span(words).subspan(1))
            if (!amend(key, word)) return unreadable(word, "part of a key");
        keys.push_back(key);
    }
    if (keys.empty()) return Failure{"has no key"};
    return keys;
}

stage::FrameSet frameRange(int first, int last) {
    stage::FrameSet set;
    // Frame 1 is bit 0. A last frame before the first gives an empty set.
    for (int frame = first; frame <= last; ++frame) set.set(static_cast<std::size_t>(frame - 1));
    return set;
}

} // namespace bake
