// Page 2, the help page: a list of TUTORIAL, OPTIONS and RULES. TUTORIAL leads to the tutorial
// selection, a release over OPTIONS switches the menu music, and RULES opens the Test match rules.
// The page draws nothing of its own; pages 4 (match settings) and 11 (high score) are empty.

#include "commonSrc/core/Engine.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuKeys.h"
#include "game/menus/RulesText.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"

namespace {

constexpr unsigned kLayoutLarge = 0;
constexpr unsigned kLayoutHighDensity = 2;

struct HelpLayout {
    std::int32_t listX = 0;
    std::int32_t listY = 0;
    std::int32_t listSpacing = 0;
    TouchBox closeBox;  ///< Closes the rules while they are open.
    TouchBox backBox;
    TouchBox soundBox;  ///< Over the OPTIONS row.
    TouchBox rulesBox;  ///< Over the RULES row; on the small layout it overlaps the sound box.
};
constexpr HelpLayout kSmall{
    248, 93, 50, {0, 288, 110, 368}, {0, 288, 110, 368}, {246, 143, 466, 223}, {246, 192, 466, 272}};
constexpr HelpLayout kLarge{
    610, 230, 100, {0, 720, 200, 800}, {0, 668, 200, 768}, {550, 350, 980, 420}, {550, 470, 980, 540}};

// The rules scroller.
struct RulesStart {
    std::int32_t x;  ///< Percent of the screen width.
    std::int32_t y;  ///< Percent of the screen height.
};
constexpr RulesStart kLargeRulesStart{13, 82};
constexpr RulesStart kSmallRulesStart{41, 250};
constexpr unsigned char kHeadingFont = 4;
constexpr unsigned char kRulesFont = 2;
constexpr std::int32_t kRulesRowPitch = 5;  ///< Percent of the screen height.
constexpr std::int32_t kRulesBandTop = 21;
constexpr std::int32_t kRulesBandBottom = 82;
/// The text rolls up a step every third frame and closes once it has rolled past this.
constexpr std::int32_t kRulesFramesPerStep = 2;
constexpr std::int32_t kRulesEnd = -195;
constexpr std::int32_t kRulesButtonRowY = 92;

}  // namespace

void CMenu::GameModesPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    const unsigned layoutId = engine != nullptr ? engine->GetDeviceId() : 1;
    const HelpLayout& layout = layoutId == kLayoutLarge || layoutId == kLayoutHighDensity ? kLarge : kSmall;
    const auto fillRules = [&] {
        if (layoutId == kLayoutLarge) {
            InitialiseRuleText();
        } else if (layoutId == kLayoutHighDensity) {
            InitialiseRuleTextIphone4g();
        } else {
            InitialiseRuleTextIphone();
        }
    };
    if (pages.TakeFirstFrame(kPageGameModes)) {
        help.rulesShown = 0;
        list.selectedItem = -1;
        fillRules();
    }
    const bool released = game->touchPhase == kTouchPhaseUp;
    const bool releasedNow = released && game->touchReleased != 0;
    const int x = X();
    const int y = Y();
    if (data.resumeChoice != 1) {
        ProcessTouchEvents(nullptr, layout.listX, layout.listY, layout.listSpacing, list.selectedItem,
                           list.menuItemCount);
        if (help.rulesShown == 1) {
            if (releasedNow && layout.closeBox.Holds(x, y)) {
                help.rulesShown = 0;
            }
            return;
        }
    }
    if (list.selectedItem == 0) {
        UpdateContinueKey(navigation.pageChangeData[0]);
    }
    if (released) {
        if (data.resumeChoice != 1 && releasedNow && layout.backBox.Holds(x, y)) {
            PlayClick();
            PressKey(kMenuKeyBack);
        }
        if (releasedNow && layout.soundBox.Holds(x, y)) {
            ToggleSound();
        }
        if (releasedNow && layout.rulesBox.Holds(x, y)) {
            help.rulesShown = 1;
            fillRules();
        }
    }
    UpdateBackKey(navigation.pageChangeData[1]);
}

void CMenu::InitialiseRuleText() { StartRules(RulesTable::kLarge, kLargeRulesStart.x, kLargeRulesStart.y); }

void CMenu::InitialiseRuleTextIphone() {
    StartRules(RulesTable::kSmall, kSmallRulesStart.x, kSmallRulesStart.y);
}

void CMenu::InitialiseRuleTextIphone4g() {
    StartRules(RulesTable::kHighDensity, kLargeRulesStart.x, kLargeRulesStart.y);
}

void CMenu::StartRules(RulesTable table, std::int32_t x, std::int32_t y) {
    help.table = table;
    help.ruleX = x;
    help.ruleY = y;
    help.rulesCounter = 0;
}

void CMenu::RenderTestMatchRules() {
    const Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    CFont::DrawText(Font(kHeadingFont), "TEST MATCH RULES", 396, 58, false);
    navigation.keyHandled = 0;
    list.buttonRowY = kRulesButtonRowY;
    ++help.rulesCounter;
    CFont* font = Font(kRulesFont);
    for (std::size_t i = 0; i < kRulesTextLarge.size(); ++i) {
        const std::int64_t p = std::int64_t{help.ruleY} + kRulesRowPitch * static_cast<std::int64_t>(i);
        if (p < kRulesBandTop || p > kRulesBandBottom) {
            continue;
        }
        const std::string line(kRulesTextLarge[i]);
        CFont::DrawText(font, line.c_str(), commonData->GetX(help.ruleX),
                        commonData->GetY(static_cast<int>(p)), false);
    }
    const bool held = game->touchPhase == kTouchPhaseDown || game->touchPhase == kTouchPhaseMoved;
    if (!held && help.rulesCounter > kRulesFramesPerStep) {
        --help.ruleY;
        help.rulesCounter = 0;
    }
    if (help.ruleY < kRulesEnd) {
        help.rulesShown = 0;
        help.rulesCounter = 0;
        // Held where it ended until the next initialiser, without running out of range.
        help.ruleY = kRulesEnd - 1;
    }
    CFont::DrawText(Font(kHeadingFont), "Touch to Pause", 800, 665, false);
}
