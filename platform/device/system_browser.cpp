#include "platform/device/system_browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <iostream>
#include <thread>

namespace platform {

// SDL_OpenURL will not do: it waits for the opener, which may last as long as the browser.
void SystemBrowser::open(const std::string& address) {
    if (!isWebAddress(address)) return;
    std::string argument = address;
    const std::array<char*, 3> arguments{opener_.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener_.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        std::cerr << "cannot open " << address << " with " << opener_ << ": " << std::strerror(error) << '\n';
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace platform
