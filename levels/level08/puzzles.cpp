// The plaques and the casket's dials, the étagère's six niches, and the mosaic door.
#include "levels/level08/level8.h"

#include "puzzles/dial_lock.h"
#include "puzzles/tile_swap.h"

#include <algorithm>
#include <string>

namespace levels {

using namespace puzzles;
using engine::all;
using engine::Clip;

namespace {

constexpr engine::Duration ornamentSettles = 300ms; // into its niche
constexpr engine::Duration drawerOpens = 500ms;     // after the sixth ornament

std::string named(const char* stem, int number, const char* rest = "") {
    return stem + std::to_string(number) + rest;
}

} // namespace

void level8::declarePuzzles() {
    // Any plaque hangs in any niche of the quatrefoil glass, and the niche's picture goes with it to the casket's
    // lid and its dial. The gems by each niche, lit once it is filled, are the dial's code.
    std::vector<Slot> niches;
    for (int niche = 1; niche <= plaqueNiches; ++niche) {
        niches.push_back({.target = niche,
                          .takes = {sunPlaque, moonPlaque, starPlaque, crownPlaque},
                          .filled = used[niche],
                          .shownBy = {named("place1.hh", niche), named("place1.ie", niche), named("place1.iee", niche),
                                      named("box10.cu.cu.s", niche, ".hh")}});
    }
    niches_ =
        slotFill(*this, {.slots = std::move(niches), .view = "zoom7", .hidesTargets = true, .success = {.ad = false}});

    const DialLock casketLock{.solution = {4, 2, 1, 3},
                              .needs = plaquesHung(),
                              .marks = [this](int dial) { return std::max(1, niches_.frame(dial)); },
                              .success = {.opens = casketOpen, .leadsTo = "zoom10"}};
    prop("sprv1").onAppear(dialLock(*this, casketLock));
    prop("box10.cu.cu").shows(2, casketOpen);

    // The étagère: each ornament has its niche, as the magic mirror shows it, and the drawer opens on the sixth.
    const std::vector<Item> ornaments{bell, swan, rose, candle, shell, hourglass}; // niches 1 to 6
    std::vector<Slot> shelf;
    for (int niche = 1; niche <= 6; ++niche) {
        const auto index = static_cast<std::size_t>(niche - 1);
        shelf.push_back({.target = niche + 4,
                         .takes = {ornaments[index]},
                         .filled = used[niche + 4],
                         .shownBy = {named("place2.ho", niche)}});
        prop(named("place2.ho", niche)).shows(3, used[niche + 4]).runs(2, 3, ornamentSettles);
    }
    slotFill(*this, {.slots = std::move(shelf),
                     .view = "zoom18",
                     .needs = mirrorSeen,
                     .success = {.delay = drawerOpens, .then = send("place2.ho8", 2)}});
    prop("place2.ho8").shows(2, all(used[5], used[6], used[7], used[8], used[9], used[10]));
}

engine::When level8::mosaicFull() const {
    return [this] {
        for (int cell = 1; cell <= cells; ++cell) {
            if (!used[static_cast<std::size_t>(20 + cell)]) return false;
        }
        return true;
    };
}

// The mosaic door takes the nine tiles in any of its leads. Laid right, it swings open; laid wrong, the tiles come
// loose in their leads, and two presses change two over.
void level8::declareMosaic() {
    std::vector<Slot> leads;
    std::vector<Item> tiles;
    for (int cell = 1; cell <= cells; ++cell) tiles.push_back(tile(cell));
    for (int cell = 1; cell <= cells; ++cell) {
        leads.push_back({.target = 20 + cell,
                         .takes = tiles,
                         .filled = used[static_cast<std::size_t>(20 + cell)],
                         .shownBy = {named("place20.s", cell)}});
    }
    mosaic_ = slotFill(*this, {.slots = std::move(leads),
                               .view = "zoom26",
                               .hidesTargets = true,
                               .success = {.delay = {}, .then = [this](const Clip& door) { layTile(door); }}});
    prop("place20").in({"zoom26"}).shows(2, mosaicFull());
    prop("place20").in({"zoom24"}).shows(3, mosaicWhole);

    std::vector<int> whole;
    for (int cell = 1; cell <= cells; ++cell) whole.push_back(cell + 1);
    // The loose tiles stand where the player laid them, and stay as they were changed over when the door is left.
    const auto looseAsLaid = [this] {
        if (looseTiles_.empty()) {
            for (int cell = 1; cell <= cells; ++cell) looseTiles_.push_back(mosaic_.frame(cell));
        }
        return looseTiles_;
    };
    for (int cell = 1; cell <= cells; ++cell) {
        prop(named("place20.sprv2.s", cell)).onEveryFrame([this, cell](const Clip& loose) {
            if (loose.frame() >= 2 && !looseTiles_.empty())
                looseTiles_[static_cast<std::size_t>(cell - 1)] = loose.frame();
        });
    }
    prop("place20.sprv2")
        .onAppear(tileSwap(*this, {.start = looseAsLaid,
                                   .dealFrom = 2,
                                   .solution = whole,
                                   .needs = posterSeen,
                                   .success = {.opens = mosaicWhole, .leadsTo = "zoom24"}}));
}

// The ninth tile is in: the door opens at once if each tile is in its own lead.
void level8::layTile(const Clip& door) {
    for (int cell = 1; cell <= cells; ++cell) {
        if (mosaic_.frame(cell) != cell + 1) {
            door.go(2);
            return;
        }
    }
    mosaicWhole = true;
    go("zoom24");
}

} // namespace levels
