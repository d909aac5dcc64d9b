#include "platform/device/window.h"

#include "platform/device/accelerometer.h"
#include "platform/device/handle.h"
#include "platform/device/input.h"
#include "platform/device/painter.h"

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

constexpr int usualRefreshRate = 60;
constexpr std::chrono::milliseconds longestSleep = std::chrono::hours(1);
#ifdef __EMSCRIPTEN__
// The window is the page's canvas, which follows the page's size; the page goes full screen on the first touch.
constexpr Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#else
constexpr Uint32 windowFlags = SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI;
#endif

bool onLinux() {
    return std::string_view(SDL_GetPlatform()) == "Linux";
}

// SDL's environment variables hold over all of these.
void setHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (onLinux()) {
        // Without a display SDL would fall back on a driver that shows nothing, and the game would run unseen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm");
    }
}

// Linux offers OpenGL even without a graphics card, emulated at a far greater cost than painting in software.
bool worthTryingGpu() {
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return SDL_strcasecmp(chosen, "software") != 0;
#ifdef __EMSCRIPTEN__
    // A page paints the same pixels as the desktop does, whatever graphics the browser has.
    return false;
#endif
    const auto exists = [](const char* device) {
        std::error_code ignored;
        return std::filesystem::exists(device, ignored);
    };
    return !onLinux() || exists("/dev/dri") || exists("/dev/nvidiactl");
}

std::unique_ptr<Painter> makePainter(SDL_Window* window) {
    auto gpu = worthTryingGpu() ? makeGpuPainter(window) : nullptr;
    return gpu ? std::move(gpu) : makeSoftwarePainter(window);
}

bool spoilsPicture(const SDL_Event& event) {
    return event.type == SDL_APP_DIDENTERFOREGROUND || event.type == SDL_RENDER_DEVICE_RESET ||
           (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED));
}

} // namespace

struct Window::Parts {
    Subsystem video{SDL_INIT_VIDEO};
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Cursor, SDL_FreeCursor> hand;
    std::unique_ptr<Painter> painter;
    Accelerometer accelerometer;
    Input input;
    std::optional<stage::Drawing> shown; // nothing once the window has lost its picture
    bool handShown = false;
};

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

Window::~Window() = default;

Result<std::unique_ptr<Window>> Window::open(const std::string& title) {
    setHints();
    auto parts = std::make_unique<Parts>();
    SDL_Rect display;
    if (!parts->video || SDL_GetDisplayBounds(0, &display) != 0) return Failure{"there is no display to play on"};

    parts->window.reset(SDL_CreateWindow(title.c_str(), display.x, display.y, display.w, display.h, windowFlags));
    if (!parts->window) return sdlFailure("cannot open a window");
    parts->painter = makePainter(parts->window.get());
    parts->hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_DisableScreenSaver();
    SDL_StopTextInput();
    return std::unique_ptr<Window>(new Window(std::move(parts)));
}

Result<bool> Window::show(stage::Drawing drawing) {
    if (parts_->shown == drawing) return false;
    if (auto failure = parts_->painter->show(drawing, !parts_->shown)) return *failure;
    parts_->shown = std::move(drawing);
    return true;
}

void Window::makeReady(const stage::Drawing& coming) {
    if (!coming.empty()) parts_->painter->makeAhead(coming);
}

const Layers& Window::madeTextures() const {
    return parts_->painter->madeTextures();
}

std::chrono::microseconds Window::refreshTime() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(parts_->window.get()), &mode);
    return std::chrono::microseconds(std::chrono::seconds(1)) / std::max(mode.refresh_rate, usualRefreshRate);
}

std::vector<Event> Window::wait(std::optional<std::chrono::milliseconds> limit) {
    const auto sleep = std::clamp(limit.value_or(longestSleep), std::chrono::milliseconds(0), longestSleep);
    SDL_Event event;
    for (int got = SDL_WaitEventTimeout(&event, static_cast<int>(sleep.count())); got != 0;
         got = SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            // Every texture is gone, and a window takes only one renderer at a time.
            parts_->painter.reset();
            parts_->painter = makePainter(parts_->window.get());
        }
        if (spoilsPicture(event)) parts_->shown.reset();
        Size size;
        SDL_GetWindowSize(parts_->window.get(), &size.width, &size.height);
        parts_->input.take(event, size);
    }
    return parts_->input.drain();
}

float Window::tilt() const {
    return parts_->input.keyTilt().value_or(parts_->accelerometer.sideways());
}

std::optional<stage::Point> Window::mouse() const {
    return parts_->input.mouse();
}

void Window::setHandCursor(bool hand) {
    if (std::exchange(parts_->handShown, hand) == hand) return;
    SDL_SetCursor(hand ? parts_->hand.get() : SDL_GetDefaultCursor());
}

} // namespace platform
