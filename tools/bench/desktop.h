// What the benchmark needs to watch the game from outside: a child process, and the pixels of Xvfb's screen.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace bench {

// Killed when this goes, unless it has ended.
class Child {
public:
    explicit Child(std::vector<std::string> command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits for its end, and says whether that was a good one.
    bool succeeds();
    // Of all its threads. Throws if it has ended.
    std::chrono::nanoseconds processorTime() const;

private:
    pid_t id_ = 0;
};

// The file in which `Xvfb -fbdir` keeps a screen of the stage's size.
class Framebuffer {
public:
    explicit Framebuffer(const std::filesystem::path& file);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // The screen's very own, as 0x??RRGGBB.
    std::span<std::uint32_t> pixels() const;

private:
    std::span<std::uint32_t> words_;
};

} // namespace bench
