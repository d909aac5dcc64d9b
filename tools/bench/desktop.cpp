/*
 * Runs another program as a child process and maps a display's screen file into shared memory. An
 * id_ of 0 means that no process is left to end: succeeds() sets it so, and the destructor then
 * does nothing. The whole file stays mapped, but only the pixels at its end are handed out.
 */
#include "tools/bench/desktop.h"

#include "stage/geometry.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace bench {
namespace {

constexpr auto screenPixels = static_cast<std::size_t>(stage::wholeStage.width * stage::wholeStage.height);

} // namespace

Child::Child(std::vector<std::string> command) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    // The words point into `command`, which outlives the call, and posix_spawnp finds the end of
    // the list by the null.
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    if (posix_spawnp(&id_, words.front(), nullptr, nullptr, words.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command.front());
}

Child::~Child() {
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool Child::succeeds() {
    int status = 0;
    // Clears id_ first, so that the destructor cannot kill a process number that the system may
    // have given away again. A status of 0 means an exit with code 0; a signal or another code
    // gives something else.
    return waitpid(std::exchange(id_, 0), &status, 0) > 0 && status == 0;
}

std::chrono::nanoseconds Child::processorTime() const {
    clockid_t clock = 0;
    timespec time{};
    // With WNOHANG, waitpid returns 0 only while the child is still running.
    if (waitpid(id_, nullptr, WNOHANG) != 0 || clock_getcpuclockid(id_, &clock) != 0 ||
        clock_gettime(clock, &time) != 0)
        throw std::runtime_error("the game has ended by itself");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

Framebuffer::Framebuffer(const std::filesystem::path& file) {
    const std::size_t size = file_size(file);
    const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
    void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
    close(descriptor);
    words_ = {static_cast<std::uint32_t*>(start), size / sizeof(std::uint32_t)};
    if (start == MAP_FAILED || words_.size() < screenPixels) throw std::runtime_error("cannot map " + file.string());
}

Framebuffer::~Framebuffer() {
    munmap(words_.data(), words_.size_bytes());
}

std::span<std::uint32_t> Framebuffer::pixels() const {
    return words_.last(screenPixels); // a header comes first
}

} // namespace bench
