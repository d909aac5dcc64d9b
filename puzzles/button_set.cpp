#include "puzzles/button_set.h"

#include <algorithm>
#include <memory>

namespace puzzles {
namespace {

bool allRightLit(const ButtonSet& set, const Pieces& buttons) {
    for (int number = 1; number <= set.right; ++number) {
        if (buttons[number].frame() != buttonLit) return false;
    }
    return true;
}

void darken(const Pieces& buttons, int first, int last) {
    for (int number = first; number <= last; ++number) buttons[number].go(buttonDark);
}

} // namespace

Effect buttonSet(Level& level, ButtonSet set) {
    return [&level, set = std::make_shared<const ButtonSet>(std::move(set))](const Clip& puzzle) {
        const Pieces buttons(puzzle, set->stem, static_cast<std::size_t>(set->buttons));
        buttons.onPress([&level, set, puzzle, buttons](const Clip& button) {
            if (button.number() > set->right) {
                if (set->flash == Duration::zero()) {
                    darken(buttons, 1, set->right);
                    if (set->dropsBack == Duration::zero()) return;
                    button.go(buttonLit);
                    puzzle.after(set->dropsBack, [button] { button.go(buttonDark); });
                    return;
                }
                button.go(buttonLit);
                puzzle.after(set->flash, [buttons, count = set->buttons] { darken(buttons, 1, count); });
                return;
            }
            button.go(buttonLit);
            if (!allRightLit(*set, buttons) || !set->needs.holds()) return;
            buttons.stopListening();
            succeed(level, puzzle, set->success);
        });
    };
}

} // namespace puzzles
