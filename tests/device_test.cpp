/*
 * Feeds hand-built SDL events to platform::Input and compares the events it drains, then runs
 * SystemBrowser against a small shell script in a temporary folder. The builders fill in just the
 * SDL fields that a test needs, and feed passes every event with the same 640 by 400 size before
 * draining. Key tilt is read from the input object between feeds, so held keys carry over from one
 * feed to the next.
 */
#include "platform/device/input.h"
#include "platform/device/system_browser.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using platform::Event;
using testing::ElementsAre;
using enum Event::Kind;

SDL_Event finger(Uint32 type, SDL_FingerID id, float x) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5F}};
}

SDL_Event button(Uint32 type, Uint8 which) {
    return {.button = {.type = type, .button = which, .x = 320, .y = 100}};
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}};
}

SDL_Event focus(Uint8 change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = change}};
}

std::vector<Event> feed(platform::Input& input, std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) input.take(event, {640, 400});
    return input.drain();
}

TEST(Input, OnlyTheFirstFingerCounts) {
    platform::Input input;
    EXPECT_THAT(
        feed(input, {finger(SDL_FINGERDOWN, 1, 0.25F), finger(SDL_FINGERDOWN, 2, 0.5F),
                     button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), finger(SDL_FINGERMOTION, 1, 0.75F),
                     finger(SDL_FINGERUP, 1, 0.75F), finger(SDL_FINGERMOTION, 2, 0), finger(SDL_FINGERUP, 2, 0)}),
        ElementsAre(Event{Down, {320, 360}}, Event{Move, {960, 360}}, Event{Up, {960, 360}}));
}

// Losing focus with the button held gives an Up at (-1, -1) before Deactivate, and the real
// release later adds no second Up. The first focus gain gives no event. Each axis scales by
// itself: y 100 of 400 becomes 180 of 720.
TEST(Input, LeavingLiftsTheFingerOffTheStage) {
    platform::Input input;
    EXPECT_THAT(feed(input, {focus(SDL_WINDOWEVENT_FOCUS_GAINED), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
                             button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), focus(SDL_WINDOWEVENT_FOCUS_LOST),
                             button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT), focus(SDL_WINDOWEVENT_FOCUS_GAINED)}),
                ElementsAre(Event{Down, {640, 180}}, Event{Up, {-1, -1}}, Event{Deactivate}, Event{Activate}));
}

TEST(Input, EscapeIsBackOnceAndArrowsTiltWhileHeld) {
    platform::Input input;
    EXPECT_THAT(feed(input, {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1),
                             key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_LEFT)}),
                ElementsAre(Event{Back}));
    EXPECT_LT(input.keyTilt().value_or(0), -0.3F);
    // Right goes down while left is still held, so letting go of left must leave the tilt to the
    // right.
    feed(input, {key(SDL_KEYDOWN, SDLK_RIGHT), key(SDL_KEYUP, SDLK_LEFT)});
    EXPECT_GT(input.keyTilt().value_or(0), 0.3F);
    feed(input, {key(SDL_KEYUP, SDLK_RIGHT)});
    EXPECT_FALSE(input.keyTilt());
}

TEST(SystemBrowser, PassesOnlyWebAddressesAsOneArgumentWithoutWaiting) {
    const auto folder = std::filesystem::temp_directory_path() / ("mirthwick-browser-" + std::to_string(getpid()));
    create_directories(folder);
    // The opener blocks on a pipe until this test reads it, so waiting for the opener would hang.
    const auto opener = folder / "opener";
    const auto pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    // Streaming a path writes it in double quotes, so the redirect holds even if the folder's name
    // has a space. The temporary stream closes with the statement, before the script is run.
    std::ofstream(opener) << "#!/bin/sh\necho \"$# $1\" > " << pipe << '\n';
    permissions(opener, std::filesystem::perms::owner_all);

    testing::internal::CaptureStderr();
    platform::SystemBrowser absent(folder / "absent");
    for (const char* address : {"", "file:///etc/passwd", "--help", "httpx://a", "https://a\nb"}) absent.open(address);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "an opener was tried";

    platform::SystemBrowser(opener).open("https://example.org/a b;$(false)");
    std::string heard;
    // The script prints its argument count first, so the leading 1 shows that the space did not
    // split the address.
    std::getline(std::ifstream(pipe), heard);
    EXPECT_EQ(heard, "1 https://example.org/a b;$(false)");
    remove_all(folder);
}

} // namespace
