// The main loop: it paints what has changed, then sleeps until the game or the player does something.
#pragma once

#include "app/game.h"
#include "platform/device/window.h"
#include "platform/result.h"

#include <optional>

namespace app {

// Hands one event of the window to the game.
void deliver(const platform::Event& event, Game& game);

// Returns when the player quits, or with the reason why the game cannot go on.
[[nodiscard]] std::optional<platform::Failure> runLoop(Game& game, platform::Window& window);

} // namespace app
