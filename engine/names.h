// Working with the names of clips.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The pattern with its '#', if it has one, replaced: ("panel#_mc", 3) gives "panel3_mc".
inline std::string numbered(std::string_view pattern, int number) {
    std::string name(pattern);
    if (const std::size_t mark = name.find('#'); mark != std::string::npos) {
        name.replace(mark, 1, std::to_string(number));
    }
    return name;
}

// Whether `tail` is the last few whole names of the dotted `path`.
inline bool pathEndsIn(std::string_view path, std::string_view tail) {
    return path.ends_with(tail) && (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '.');
}

} // namespace engine
