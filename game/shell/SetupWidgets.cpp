// The common data's set-up widgets: what each is built from, by layout.

#include "game/shell/SetupWidgets.h"

#include <array>

#include "commonSrc/core/Engine.h"
#include "game/shell/CommonModuleDataBase.h"

namespace {

// The device id that picks the large tables; other ids, and a missing engine, get the small ones.
constexpr unsigned kLayoutLarge = 0;

/// The six scrollers, in the order of `ScrollerSlots`.
using ScrollerTable = std::array<ScrollerSpec, 6>;

// Rows are matched by index to the slots in LoadScrollerData, so both orders must change together.
// Values follow the fields of ScrollerSpec: the first row is 14 items at (62, 81), spacing 22,
// each 45 by 45, with x from 62 to 216 and y from 22 to 139.
constexpr ScrollerTable kSmallScrollers{{
    {14, 62, 81, 22, 45, 45, 62, 216, 22, 139, kScrollerTeams, {0, 3, 0}},
    {2, 15, 206, 1, 82, 32, 15, 97, 174, 272, kScrollerMatchTypes, {1, -1, 0}},
    {6, 112, 206, 1, 82, 32, 112, 194, 174, 272, kScrollerOvers, {1, -1, 0}},
    {6, 208, 206, 1, 160, 32, 208, 368, 174, 272, kScrollerVenues, {1, -1, 0}},
    {3, 379, 206, 1, 82, 32, 379, 462, 174, 272, kScrollerDifficulties, {1, -1, 0}},
    {14, 264, 81, 22, 45, 45, 264, 418, 22, 139, kScrollerOpponents, {0, 0, 3}},
}};

constexpr ScrollerTable kLargeScrollers{{
    {14, 148, 224, 45, 85, 85, 145, 429, 123, 328, kScrollerTeams, {0, 3, 0}},
    {2, 83, 507, 2, 126, 49, 80, 207, 454, 606, kScrollerMatchTypes, {1, 0, 0}},
    {6, 288, 507, 2, 126, 49, 288, 414, 454, 606, kScrollerOvers, {1, 0, 0}},
    {6, 490, 507, 2, 245, 49, 490, 735, 454, 606, kScrollerVenues, {1, 0, 0}},
    {3, 812, 507, 2, 126, 49, 812, 938, 454, 606, kScrollerDifficulties, {1, 0, 0}},
    {14, 596, 224, 45, 85, 85, 596, 880, 123, 328, kScrollerOpponents, {0, 0, 3}},
}};

constexpr std::array<ButtonSpec, 2> kSmallButtons{{{162, 287, 59, 23, 1}, {323, 287, 59, 23, 1}}};
// Here the first button is the right-hand one (x 777, against 257), while in the small layout it
// is the left-hand one (x 162, against 323).
constexpr std::array<ButtonSpec, 2> kLargeButtons{{{777, 657, 102, 40, 0}, {257, 657, 102, 40, 0}}};

}  // namespace

// Fills empty slots only, so a repeated call keeps the widgets already built; a change of layout
// shows only after UnloadScrollerData.
void ICommonModuleDataBase::LoadScrollerData() {
    const bool large = engine != nullptr && engine->GetDeviceId() == kLayoutLarge;
    const ScrollerTable& scrollers = large ? kLargeScrollers : kSmallScrollers;
    const std::array<ButtonSpec, 2>& buttons = large ? kLargeButtons : kSmallButtons;

    const std::array<ForeignOwner<CNewMenu>*, 6> scrollerSlots{&teamScroller,       &matchTypeScroller,
                                                               &oversScroller,      &venueScroller,
                                                               &difficultyScroller, &opponentScroller};
    if (setupWidgetMaker.makeScroller != nullptr) {
        for (std::size_t i = 0; i < scrollerSlots.size(); ++i) {
            // A maker may answer null; the slot then stays empty and the next load tries it again.
            if (*scrollerSlots[i] == nullptr) {
                *scrollerSlots[i] = setupWidgetMaker.makeScroller(*this, scrollers[i]);
            }
        }
    }
    const std::array<ForeignOwner<CButton>*, 2> buttonSlots{&scrollerButton1, &scrollerButton2};
    if (setupWidgetMaker.makeButton != nullptr) {
        for (std::size_t i = 0; i < buttonSlots.size(); ++i) {
            if (*buttonSlots[i] == nullptr) {
                *buttonSlots[i] = setupWidgetMaker.makeButton(*this, buttons[i]);
            }
        }
    }
    // Set on every call, even when no widget was built, so a reload replaces earlier team choices.
    chosenTeam1 = kTeamAustralia;
    chosenTeam2 = kTeamEngland;
}

// Empties the eight slots, which lets the next load build them anew; the chosen teams stay as they
// are.
void ICommonModuleDataBase::UnloadScrollerData() {
    teamScroller.reset();
    matchTypeScroller.reset();
    oversScroller.reset();
    venueScroller.reset();
    difficultyScroller.reset();
    opponentScroller.reset();
    scrollerButton1.reset();
    scrollerButton2.reset();
}
