// Spreads work on pixels over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace platform {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool hasThreads = false;
#else
inline constexpr bool hasThreads = true;
#endif

// Calls `job` with each number below `jobs`, on at most `threads` threads, of which the caller's is one.
template <typename Job>
void inParallel(std::size_t jobs, std::size_t threads, const Job& job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without shared memory has no other threads.
    static_cast<void>(threads);
    for (std::size_t i = 0; i < jobs; ++i) job(i);
#else
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs; i = next++) job(i);
    };
    if (threads > 1) threads = std::min<std::size_t>({threads, jobs, std::thread::hardware_concurrency()});
    std::vector<std::jthread> others;
    while (others.size() + 1 < threads) others.emplace_back(work);
    work();
#endif
}

} // namespace platform
