// playtest: the game without a window, worked by one command a line. See docs/playtest.md.

#include "platform/device/folders.h"
#include "tools/playtest/protocol.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view usage = "usage: playtest [--level N] [--seed S] [--home DIR]\n";

// Owns one folder on disk: the constructor makes it and the destructor deletes it with all it
// holds. Copying is ruled out because two owners would both remove the same path.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "mirthwick-XXXXXX") {
        // mkdtemp writes over the X's in place, so path_ must be a writable string and holds the
        // real name afterwards.
        if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
    }
    ~TemporaryFolder() {
        // With an error_code, remove_all reports file-system errors without throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::optional<playtest::Options> readOptions(const std::vector<std::string_view>& arguments) {
    // Options come as pairs of name and value. Refusing an odd count also keeps arguments[i + 1]
    // in range below.
    if (arguments.size() % 2 != 0) return std::nullopt;
    playtest::Options options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string_view name = arguments[i];
        const auto number = playtest::parse<std::int64_t>(arguments[i + 1]);
        // A level too large for an int fails this test and ends in the usage message instead of
        // being cut down to another level.
        if (name == "--level" && number && std::in_range<int>(*number)) {
            options.level = static_cast<int>(*number);
        } else if (name == "--seed" && number) {
            // Any 64-bit integer is taken and kept modulo 2^32, so -1 becomes 4294967295.
            options.seed = static_cast<std::uint32_t>(*number);
        } else if (name == "--home") {
            options.home = arguments[i + 1];
        } else {
            return std::nullopt;
        }
    }
    return options;
}

void serve(playtest::Options options) {
    const auto folder = platform::findDataFolder();
    if (!folder) throw std::runtime_error(folder.failure().why);
    playtest::Data data(*folder);

    // Declared before the session, so it is destroyed after it and the folder still exists while
    // the game shuts down.
    std::optional<TemporaryFolder> freshHome;
    if (options.home.empty()) options.home = freshHome.emplace().path();
    const auto session = playtest::Session::start(data, options);
    if (!session) throw std::runtime_error(session.failure().why);

    for (std::string line; std::getline(std::cin, line);) {
        // Flushed after each answer, so that a program at the other end of a pipe can read it
        // before sending its next command.
        std::cout << playtest::answer(**session, line) << '\n' << std::flush;
    }
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = readOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << usage;
        return 2;
    }
    serve(*options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
