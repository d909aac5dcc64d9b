// The web page that the game runs in: what the page tells the game, and what the game asks of the page. The page's own
// half is page.js.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::page {

// The sideways acceleration in g from the device's motion sensor, as the accelerometer gives it; 0 without one.
float tilt();
// How often the player has gone back (the phone's back gesture, or the browser's back button) since the last call.
int takeBackPresses();
// Calls `listener` with `context` when the page is hidden behind another tab or app, or shown again. That may be
// between frames: a hidden page gets none.
using ShownListener = void (*)(void* context, bool shown);
void listenWhenShown(ShownListener listener, void* context);

// The label of the screen on show, "" while loading, and whether a level runs on it; the page keeps them for its
// tests.
void showScreen(const std::string& label, bool level);
// How long one turn of the loop took that painted something, for the page's figures. A moving frame is one of a slide
// or an animation: it follows a painted frame, and no touch led to it.
void recordFrame(double milliseconds, bool moving);

// The game has ended: a card says goodbye, and a touch on it loads the page anew.
void sayGoodbye(const char* why);

// Fetches a file served beside the page into the same place under the data folder, behind a card that shows its
// progress and takes the touches meanwhile. Once it has arrived, `takeArrival` says so, once.
void fetchBeside(const std::filesystem::path& file);
bool takeArrival();
// Copies the progress store's folder into the browser's persistent storage, in one transaction.
void persistStore();

// Fetches that run beside the game, each known by a number. A download's state is 0 while it runs, 1 once its bytes
// have all arrived, and 2 if it has failed; only then is its failure said.
int startDownload(const std::string& address, std::size_t mostBytes, std::chrono::seconds stall,
                  std::chrono::seconds longest);
int downloadState(int download);
std::vector<std::byte> downloadedBytes(int download);
std::string downloadFailure(int download);
void dropDownload(int download);

} // namespace platform::page
