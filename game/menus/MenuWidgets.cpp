// The widgets of the match set-up that the menu owns: the team selection page's selectors and
// toggles, made at each entry, and the team-flag scrollers, made by the menu's loading.

#include <span>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuSelectors.h"
#include "game/menus/VenueNames.h"
#include "game/menus/widgets/CarouselState.h"
#include "game/menus/widgets/Selector.h"
#include "game/menus/widgets/SetupWidgetFactory.h"
#include "game/menus/widgets/TeamFlagScroller.h"
#include "game/menus/widgets/TeamScrollers.h"
#include "game/menus/widgets/Toggle.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"

namespace {

/// The scrollers' lists: eight entries spaced by 5.
constexpr std::int32_t kScrollerListCount = 8;
constexpr std::int32_t kScrollerListGap = 5;
/// The team page's scrollers show eight teams.
constexpr std::int32_t kTeamScrollerEntries = 8;

// Makes one selector from its layout row. The position goes through FromWhole, while spacing,
// sizes and bounds are passed on as whole pixels. Without common data the selector is still made,
// with a null font.
std::unique_ptr<CNewMenu> MakeSelector(Engine* engine, ICommonModuleDataBase* data, const SelectorConfig& c) {
    auto selector = std::make_unique<CNewMenu>();
    selector->Init(engine, data, data != nullptr ? data->GetFont(c.font) : nullptr, c.itemCount,
                   Vector3{FromWhole(c.x), FromWhole(c.y), 0}, c.spacing, c.itemWidth, c.itemHeight,
                   c.boundsLeft, c.boundsRight, c.boundsTop, c.boundsBottom, c.type, c.vertical, c.excluded,
                   c.initial);
    return selector;
}

// A toggle's font number is fixed here, whereas a selector's comes from its layout row.
std::unique_ptr<CButton> MakeToggle(Engine* engine, ICommonModuleDataBase* data, const ToggleConfig& c) {
    constexpr unsigned char kToggleFont = 2;
    auto toggle = std::make_unique<CButton>();
    toggle->Init(engine, data != nullptr ? data->GetFont(kToggleFont) : nullptr,
                 Vector3{FromWhole(c.x), FromWhole(c.y), 0}, c.width, c.height, 0);
    return toggle;
}

}  // namespace

// Each call replaces all seven selectors and both toggles. The assignments destroy the previous
// objects, so a raw pointer taken from content before the call must not be used after it.
void CMenu::MakeSetUpWidgets() {
    // The common data's own set-up widgets are made by the loading, through this maker.
    if (commonData != nullptr) {
        commonData->setupWidgetMaker = MenuSetupWidgetMaker();
    }
    const SetUpWidgetLayout& layout = LargeLayout() ? menu_selectors::kLarge : menu_selectors::kSmall;
    // Paired with the layout rows by index, so this order must match SetUpWidgetLayout: row 1,
    // with two items, goes to formatMenu and row 3, with six, to venueMenu. Swapping two entries
    // still compiles but gives each selector the other's items and place.
    std::unique_ptr<CNewMenu>* const selectors[] = {
        &content.teamMenu1,      &content.formatMenu, &content.oversMenu,      &content.venueMenu,
        &content.difficultyMenu, &content.teamMenu2,  &content.oversPerDayMenu};
    for (std::size_t i = 0; i < layout.selectors.size(); ++i) {
        *selectors[i] = MakeSelector(engine, commonData, layout.selectors[i]);
    }
    content.toggle1 = MakeToggle(engine, commonData, layout.toggles[0]);
    content.toggle2 = MakeToggle(engine, commonData, layout.toggles[1]);
}

// Fills the empty slots only, so a repeated call keeps the existing scrollers and their current
// entries.
void CMenu::CreateMissingScrollers() {
    for (std::unique_ptr<Scroller>& scroller : content.scrollers) {
        if (scroller == nullptr) {
            scroller = std::make_unique<Scroller>(engine, commonData);
        }
    }
}

void CMenu::InitScrollers() {
    list.menuItemCount = kScrollerListCount;
    list.menuItemGap = kScrollerListGap;
    // Plain views of the slots: content keeps ownership, and a slot that has not been made yet is
    // passed as null.
    std::array<Scroller*, MenuContent::kScrollers> scrollers{};
    for (std::size_t i = 0; i < scrollers.size(); ++i) {
        scrollers[i] = content.scrollers[i].get();
    }
    FillTeamScrollers(scrollers);
    // The venue names take over the first list texts. They must not outnumber the 25 entries of
    // menuItemText, since the index is not checked; a name longer than 49 characters is cut.
    for (std::size_t i = 0; i < kVenueNames.size(); ++i) {
        CopyCaption(texts.menuItemText[i], kVenueNames[i]);
    }
}

void CMenu::PrepareTeamScrollers() {
    for (Scroller* scroller : {content.teamScroller1(), content.teamScroller2()}) {
        if (scroller != nullptr) {
            scroller->scrollerKind = Scroller::kTeamKind;
            scroller->entryCount = kTeamScrollerEntries;
            scroller->highlightRequests = {};
        }
    }
}

// The positions are the same on both layouts. Each pair of arrows is 270 apart, from 130 to 400
// for the user and from 595 to 865 for the opponent.
void CMenu::PlaceTeamScrollerArrows() {
    if (Scroller* user = content.teamScroller1()) {
        user->leftArrowPos = {130, 380};
        user->rightArrowPos = {400, 380};
    }
    if (Scroller* opponent = content.teamScroller2()) {
        opponent->leftArrowPos = {865, 380};
        opponent->rightArrowPos = {595, 380};
    }
}

void CMenu::ResetTeamScrollerEntries() {
    // The two sides start on different entries, 0 and 3, the same starting items that the layout
    // tables give teamMenu1 and teamMenu2.
    constexpr std::int32_t kOpponentFirstEntry = 3;
    if (Scroller* scroller = content.teamScroller1()) {
        scroller->currentEntry = 0;
    }
    if (Scroller* scroller = content.teamScroller2()) {
        scroller->currentEntry = kOpponentFirstEntry;
    }
}

// Answers -1 both for an index past the last scroller and for one not made yet, so test the result
// before using it as an index.
std::int32_t CMenu::TeamScrollerEntry(std::size_t which) const {
    const Scroller* scroller = which < content.scrollers.size() ? content.scrollers[which].get() : nullptr;
    return scroller != nullptr ? scroller->currentEntry : -1;
}

void CMenu::UpdateScrollers() {
    InputManager* input = Input();
    const Game* game = GameObject();
    if (input == nullptr || game == nullptr || commonData == nullptr) {
        return;
    }
    // Team selection drives both of its scrollers from one copy of the frame's touch and returns.
    // The other pages go on to the code below, which handles the whole set through the focus state
    // in content.
    if (pages.currentPage == kPageTeamSelection) {
        Scroller* user = content.teamScroller1();
        Scroller* opponent = content.teamScroller2();
        // Both are dereferenced below, so the page needs the pair and does nothing with only one.
        if (user == nullptr || opponent == nullptr) {
            return;
        }
        const PageTouch touch{game->touchPhase, game->touchReleased != 0, game->touchMoved != 0,
                              game->touchStartX, game->touchStartY};
        UpdateTeamPageScrollers(*user, *opponent, touch, *input, *commonData);
        return;
    }
    std::array<Scroller*, MenuContent::kScrollers> scrollers{};
    for (std::size_t i = 0; i < scrollers.size(); ++i) {
        scrollers[i] = content.scrollers[i].get();
    }
    UpdateFocusedScroller(scrollers, content.scrollerState, content.activeScrollerCount,
                          pages.currentPage == kPageMatchSettings, *input);
}

// The call below needs its leading :: because this member hides the free function of the same
// name.
void CMenu::RenderScrollers() {
    std::array<Scroller*, MenuContent::kScrollers> scrollers{};
    for (std::size_t i = 0; i < scrollers.size(); ++i) {
        scrollers[i] = content.scrollers[i].get();
    }
    ::RenderScrollers(scrollers, content.activeScrollerCount);
}

bool CMenu::ReleaseCupMenuImage() { return content.cupMenuImage.Reset(); }

// Leaves every pointer it resets null, so a second call has no effect, TeamScrollerEntry answers
// -1 and CreateMissingScrollers makes the scrollers anew. The cup menu image is not among them;
// ReleaseCupMenuImage handles that one.
void CMenu::ReleaseLoadedObjects() {
    content.pageQuad1.reset();
    content.pageQuad2.reset();
    content.pageQuad3.reset();
    for (std::unique_ptr<Scroller>& scroller : content.scrollers) {
        scroller.reset();
    }
    content.overlayQuad.reset();
    for (std::unique_ptr<CNewMenu>* selector :
         {&content.teamMenu1, &content.formatMenu, &content.oversMenu, &content.venueMenu,
          &content.difficultyMenu, &content.teamMenu2, &content.oversPerDayMenu}) {
        selector->reset();
    }
    content.toggle1.reset();
    content.toggle2.reset();
    content.arrowQuad1.reset();
    content.arrowQuad2.reset();
}
