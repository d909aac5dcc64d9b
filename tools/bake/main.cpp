// The command that the build runs on each folder of art.
#include "platform/scene_file.h"
#include "tools/bake/bake.h"
#include "tools/bake/files.h"

#include <cstdlib>
#include <iostream>

namespace {

using Arguments = std::span<const std::string>;

constexpr std::string_view usage = R"(usage: bake OUT.scene CACHE FOLDER...
       bake --merge OUT.svg FOLDER...
       bake --icon OUT.png ID SIZE FOLDER...
The first folder holds scene.svg; the others lend their ids.)";

constexpr int largestIcon = 4096;

bake::Folders foldersFrom(Arguments arguments) {
    return {arguments.begin(), arguments.end()};
}

// Bakes and packs the scene; a failure passes through with its reasons, so write can treat the
// three commands alike.
platform::Result<std::string> sceneBytes(const bake::Folders& folders, const std::string& cacheFile) {
    const auto baked = bake::bakeScene(folders, cacheFile);
    if (!baked) return baked.failure();
    const std::vector<std::byte> bytes = platform::packScene(baked->scene);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Touches the file only if there are bytes, and turns either kind of failure into a message and an
// exit code.
int write(const std::string& file, const platform::Result<std::string>& bytes) {
    if (bytes && bake::replaceFile(file, *bytes)) return EXIT_SUCCESS;
    std::cerr << (bytes ? file + ": cannot be written" : bytes.failure().why) << '\n';
    return EXIT_FAILURE;
}

int run(Arguments words) {
    if (words.size() >= 3 && words[0] == "--merge")
        return write(words[1], bake::mergeScene(foldersFrom(words.subspan(2))));
    if (words.size() >= 5 && words[0] == "--icon") {
        // Text that is no number reads as 0 and is refused, while 64px passes as 64. A refused
        // size falls through to the usage, since the next case turns away words that start with a
        // dash.
        if (const long size = std::strtol(words[3].c_str(), nullptr, 10); size > 0 && size <= largestIcon)
            return write(words[1], bake::renderIcon(foldersFrom(words.subspan(4)), words[2], static_cast<int>(size)));
    }
    if (words.size() >= 3 && !words[0].starts_with('-'))
        return write(words[0], sceneBytes(foldersFrom(words.subspan(2)), words[1]));
    std::cerr << usage << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // Skips the program's name. The temporary vector lives until run returns, so the spans into it
    // stay valid.
    return run(std::vector<std::string>(argv + 1, argv + argc));
}
