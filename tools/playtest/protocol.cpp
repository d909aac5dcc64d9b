/*
 * Turns one line of text into one line of JSON. The first word of the line picks a session call,
 * and the rest is parsed into what that call takes: numbers, a duration or a path. A malformed
 * argument and a failure returned by the session both become exceptions, which are caught in one
 * place and turned into an error reply. Arguments are parsed before the session is called, so a
 * malformed command leaves the game as it was.
 */
#include "tools/playtest/protocol.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds longestWait = std::chrono::hours(24);

struct Command {
    explicit Command(const std::string& line) {
        std::istringstream stream(line);
        // Only the blanks around the rest are dropped, so a path may contain spaces. An empty line
        // leaves both strings empty and is later refused as an unknown command.
        std::getline(stream >> name >> std::ws, rest);
        // On an empty rest the search gives npos, and npos + 1 wraps to 0, so the erase does
        // nothing. The \r goes too, for lines that end in CR LF.
        rest.erase(rest.find_last_not_of(" \t\r") + 1);
    }

    template <typename Number, std::size_t count>
    std::array<Number, count> numbers() const {
        std::istringstream stream(rest);
        const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        if (words.size() != count) throw std::runtime_error(name + " takes " + std::to_string(count) + " number(s)");
        std::array<Number, count> values{};
        std::ranges::transform(words, values.begin(), [](const std::string& word) {
            const auto value = parse<Number>(word);
            // from_chars reads "inf" and "nan" as floating-point values, so these need a refusal
            // of their own.
            if (!value || !std::isfinite(*value)) throw std::runtime_error(word + " is not a number");
            return *value;
        });
        return values;
    }

    stage::Point point() const {
        const auto [x, y] = numbers<float, 2>();
        return {x, y};
    }

    stage::Duration time() const {
        const Milliseconds time(numbers<double, 1>().front());
        // The range is checked before the conversion, as a huge value could overflow the integer
        // count of a stage::Duration. NaN would slip through both comparisons, but numbers() has
        // already refused it.
        if (time.count() < 0 || time > longestWait) throw std::runtime_error("a wait lasts from 0 ms to a day");
        return std::chrono::round<stage::Duration>(time);
    }

    const std::string& text() const {
        if (rest.empty()) throw std::runtime_error(name + " takes a path");
        return rest;
    }

    // Throws, rather than returning false, when the name fits but something follows it: "back now"
    // is then reported for its arguments and not as an unknown command.
    bool isBare(std::string_view wanted) const {
        if (name == wanted && !rest.empty()) throw std::runtime_error(name + " takes no arguments");
        return name == wanted;
    }

    std::string name;
    std::string rest;
};

// Halves round away from zero: 12.5 gives 13 and -0.5 gives -1.
Json rounded(std::initializer_list<float> values) {
    Json list = Json::array();
    for (const float value : values) list.push_back(std::lround(value));
    return list;
}

// A clip that cannot be reached has a null "reach", whereas one without text has no "text" key at
// all.
Json describe(const SeenClip& clip) {
    Json json{{"path", clip.path},
              {"frame", clip.frame},
              {"shown", clip.shown},
              {"box", rounded({clip.box.x, clip.box.y, clip.box.width, clip.box.height})},
              {"reach", clip.reach ? rounded({clip.reach->x, clip.reach->y}) : Json()}};
    if (clip.text) json["text"] = *clip.text;
    return json;
}

Json describe(const Session& session) {
    Json clips = Json::array();
    for (const SeenClip& clip : session.look()) clips.push_back(describe(clip));
    return {
        {"screen", session.screen()}, {"view", session.view()}, {"bar", session.bar()}, {"clips", std::move(clips)}};
}

void require(const std::optional<platform::Failure>& failure) {
    if (failure) throw std::runtime_error(failure->why);
}

// The reply starts out as a success, since every failure leaves by an exception. "quit" is added
// only when the game is quitting after the command.
Json obey(Session& session, const Command& command) {
    Json reply{{"ok", true}};
    // clang-format off
    if (command.name == "down") session.down(command.point());
    else if (command.name == "move") session.move(command.point());
    else if (command.name == "up") session.up(command.point());
    else if (command.name == "tap") session.tap(command.point());
    else if (command.name == "press") require(session.press(command.text()));
    else if (command.name == "wait") session.wait(command.time());
    else if (command.name == "tilt") session.tilt(command.numbers<float, 1>().front());
    else if (command.name == "shot") require(session.shot(command.text()));
    else if (command.isBare("back")) session.back();
    else if (command.isBare("activate")) session.activate();
    else if (command.isBare("deactivate")) session.deactivate();
    else if (command.isBare("look")) reply.update(describe(session));
    else throw std::runtime_error("there is no command '" + command.name + "'");
    // clang-format on
    if (session.game().quitting()) reply["quit"] = true;
    return reply;
}

} // namespace

std::string answer(Session& session, const std::string& line) {
    Json reply;
    try {
        reply = obey(session, Command(line));
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An error may quote a line that is not UTF-8.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace playtest
