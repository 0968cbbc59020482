/*
 * Sets up the menu's flag scrollers and drives them from keys and touches. `FillTeamScrollers`
 * runs once the scrollers exist and gives them images, names and places. Each frame then takes one
 * of two ways: the team page moves both scrollers itself and keeps their entries apart, while
 * other pages pick one focused scroller and let it run its own `Update`. Touches on the team page
 * are turned into key presses first, so both kinds of input go through the same stepping code.
 */
#include "game/menus/widgets/TeamScrollers.h"

#include <algorithm>
#include <array>

#include "commonSrc/core/InputManager.h"
#include "game/menus/widgets/TeamFlagScroller.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

// The position in this list is the entry number, which also selects the atlas cell when the flag
// is drawn. Names and flag cells have to keep the same order.
constexpr std::array<const char*, Scroller::kEntries> kScrollerTeamNames{
    "Sri Lanka", "England", "West Indies", "Australia", "Pakistan", "South Africa", "India", "New Zealand"};

struct ScrollerPlace {
    ScreenPoint flag;
    ScreenPoint leftArrow;
    ScreenPoint rightArrow;
};
// Indexed by the slot in the span. The scroller adds its own offset to the flag point, so the
// second flag is drawn at (547 + 110, 137 + 206) = (657, 343).
constexpr std::array<ScrollerPlace, 2> kPlaces{{
    {{85, 137}, {59, 164}, {194, 164}},
    {{547, 137}, {412, 164}, {277, 164}},
}};
// A scroller is made on entry 0, so a different start here keeps the two sides from opening on the
// same team.
constexpr std::int32_t kOpponentStartEntry = 3;

/// A rectangle of the view, edges included.
struct HotSpot {
    std::int32_t left;
    std::int32_t right;
    std::int32_t top;
    std::int32_t bottom;
    std::uint32_t key;
};
// The first two spots step the user's side, the last two the opponent's. Their x ranges do not
// overlap, so a point matches at most one of them and the order of the search does not matter.
constexpr std::array<HotSpot, 4> kHotSpots{{
    {94, 196, 319, 474, kKeyLeft},
    {352, 475, 322, 484, kKeyRight},
    {529, 677, 316, 476, kKeyUp},
    {810, 950, 318, 488, kKeyDown},
}};

constexpr std::int32_t kTouchReleasePhase = 2;
constexpr std::int32_t kTouchMovePhase = 4;

/// The key that moves the focus to the scroller numbered by the focus.
constexpr std::uint32_t kKeyFocus = 21;

// Brings an entry back after a single step; it does not take a remainder, so anything below zero
// becomes the last entry and anything past the end the first. `count` must be above 0.
std::int32_t Wrapped(std::int32_t entry, std::int32_t count) {
    if (entry < 0) {
        return count - 1;
    }
    return entry >= count ? 0 : entry;
}

}  // namespace

void FillTeamScrollers(std::span<Scroller* const> scrollers) {
    // The first filled slot becomes the holder of the flag image that the others share, so an
    // empty slot 0 does no harm.
    Scroller* first = nullptr;
    for (Scroller* scroller : scrollers) {
        if (scroller != nullptr) {
            first = scroller;
            break;
        }
    }
    if (first == nullptr) {
        return;
    }
    for (std::size_t s = 0; s < scrollers.size(); ++s) {
        Scroller* scroller = scrollers[s];
        if (scroller == nullptr) {
            continue;
        }
        scroller->CreateMissingImages(*first);
        // Slots beyond the table of places get images only; their names, places and entry stay as
        // they were.
        if (s >= kPlaces.size()) {
            continue;
        }
        for (std::size_t i = 0; i < kScrollerTeamNames.size(); ++i) {
            scroller->SetEntryText(static_cast<std::int32_t>(i), kScrollerTeamNames[i]);
        }
        scroller->flagPos = kPlaces[s].flag;
        scroller->leftArrowPos = kPlaces[s].leftArrow;
        scroller->rightArrowPos = kPlaces[s].rightArrow;
        if (s == 1) {
            scroller->currentEntry = kOpponentStartEntry;
        }
    }
}

std::optional<std::uint32_t> TeamHotSpotKey(std::int32_t x, std::int32_t y) {
    for (const HotSpot& spot : kHotSpots) {
        if (x >= spot.left && x <= spot.right && y >= spot.top && y <= spot.bottom) {
            return spot.key;
        }
    }
    return std::nullopt;
}

// With 8 entries, stepping on from 2 while the other side is on 3 goes to 3 and then to 4; from 7
// with the other on 0 it goes to 0 and then to 1. The limit of two extra steps ends the loop when
// there is only one entry and no free one can be found.
std::int32_t StepPastOther(std::int32_t entry, std::int32_t step, std::int32_t other, std::int32_t count) {
    if (count <= 0) {
        return entry;
    }
    std::int32_t stepped = Wrapped(entry + step, count);
    for (int again = 0; again < 2 && stepped == other; ++again) {
        stepped = Wrapped(stepped + step, count);
    }
    return stepped;
}

void UpdateTeamPageScrollers(Scroller& user, Scroller& opponent, const PageTouch& touch, InputManager& input,
                             ICommonModuleDataBase& data) {
    user.enabled = true;
    opponent.enabled = true;
    const bool lifting = touch.phase == kTouchReleasePhase || touch.phase == kTouchMovePhase;
    if (lifting && (touch.released || touch.moved)) {
        if (const std::optional<std::uint32_t> key = TeamHotSpotKey(touch.x, touch.y)) {
            // Feeding the hot spot in as a key puts the touch under the same once-per-press rule
            // as the keyboard in the loop below.
            input.KeyDown(*key);
        }
    }
    struct KeyStep {
        std::uint32_t key;
        StateByte rearm;
        bool opponentSide;
        std::int32_t step;
    };
    constexpr std::array<KeyStep, 4> kSteps{{{kKeyUp, StateByte::kUpKeyReleased, true, -1},
                                             {kKeyDown, StateByte::kDownKeyReleased, true, 1},
                                             {kKeyLeft, StateByte::kLeftKeyReleased, false, -1},
                                             {kKeyRight, StateByte::kRightKeyReleased, false, 1}}};
    for (const KeyStep& step : kSteps) {
        std::uint8_t& armed = data.stateBytes[step.rearm];
        if (input.GetKeyState(step.key) == 0) {
            // Seeing the key up is what arms it again, so a held key moves the entry once and not
            // on every frame.
            armed = 1;
            continue;
        }
        if (armed == 0) {
            continue;
        }
        armed = 0;
        input.ResetKeys();
        Scroller& moved = step.opponentSide ? opponent : user;
        const Scroller& other = step.opponentSide ? user : opponent;
        // The entry is set directly and not through the scroller's `Update`, so this way makes no
        // click and asks for no highlight.
        moved.currentEntry =
            StepPastOther(moved.currentEntry, step.step, other.currentEntry, moved.entryCount);
    }
}

void UpdateFocusedScroller(std::span<Scroller* const> scrollers, std::int32_t& focus,
                           std::int32_t activeCount, bool enableOnSideKeys, InputManager& input) {
    // Limits the loop and the focus to slots that exist, even if the caller's active count is
    // larger than the span.
    const std::int32_t count = std::min(activeCount, static_cast<std::int32_t>(scrollers.size()));
    if (count <= 0) {
        return;
    }
    // The focus belongs to the caller and may be left over from a page with more scrollers, so it
    // is brought into range before it is used as an index.
    if (focus < 0 || focus >= count) {
        focus = 0;
    }
    if (input.GetKeyState(kKeyFocus) != 0) {
        for (std::int32_t i = 0; i < count; ++i) {
            if (Scroller* scroller = scrollers[static_cast<std::size_t>(i)]) {
                scroller->enabled = i == focus;
            }
        }
    }
    // Up moves to the next higher index and wins when both keys are down. The move comes before
    // the update, so the scroller that gains the focus is the one that runs in this frame.
    if (input.GetKeyState(kKeyUp) != 0) {
        focus = Wrapped(focus + 1, count);
    } else if (input.GetKeyState(kKeyDown) != 0) {
        focus = Wrapped(focus - 1, count);
    }
    Scroller* focused = scrollers[static_cast<std::size_t>(focus)];
    if (focused == nullptr) {
        return;
    }
    if (enableOnSideKeys && (input.GetKeyState(kKeyLeft) != 0 || input.GetKeyState(kKeyRight) != 0)) {
        focused->enabled = true;
    }
    focused->Update();
}

void RenderScrollers(std::span<Scroller* const> scrollers, std::int32_t activeCount) {
    const std::int32_t count = std::min(activeCount, static_cast<std::int32_t>(scrollers.size()));
    for (std::int32_t i = 0; i < count; ++i) {
        if (Scroller* scroller = scrollers[static_cast<std::size_t>(i)]) {
            scroller->Render();
        }
    }
}
