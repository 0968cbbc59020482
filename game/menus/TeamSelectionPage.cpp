// The team selection page: the two team carousels, the four set-up lists and the two switches of a
// quick, pass-and-play or cup match, with the Back and Select arrows. The page copies the choices
// into the match set-up on every frame; Select starts the match, or in the cup opens its standings.

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "game/menus/MatchSetUp.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/menus/MenuKeys.h"
#include "game/menus/TeamSelectionSettings.h"
#include "game/menus/widgets/CarouselState.h"
#include "game/menus/widgets/Selector.h"
#include "game/menus/widgets/TeamFlagScroller.h"
#include "game/menus/widgets/Toggle.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = menu_sprites;

constexpr unsigned kLayoutLarge = 0;
constexpr unsigned kLayoutSmall = 1;
constexpr unsigned char kHeadingFont = 3;
constexpr std::int32_t kBackArrow = 0;
constexpr std::int32_t kSelectArrow = 1;

constexpr std::string_view kEnterName = "ENTER NAME";
constexpr std::string_view kPlayerOne = "Player-1";
constexpr std::string_view kPlayerTwo = "Player-2";

/// The team carousels take every item as a target; the lists exclude none either.
constexpr std::int32_t kNoTeamExcluded = 100;
constexpr std::int32_t kNoItemExcluded = -1;
/// In the cup the format and overs lists rest on "ONEDAY" and "5".
constexpr std::int32_t kCupFormatItem = 0;
constexpr std::int32_t kCupOversItem = 1;
/// `ResetPerticularFrame` arguments that put a list back to its start column.
constexpr std::int32_t kStartColumnA = 7;
constexpr std::int32_t kStartColumnB = 1;
/// The first frame sets the slide step to this.
constexpr float kEntrySlideOffset = 60.0F;

struct Veil {
    std::int32_t x, y, width, height;
    Fixed alpha;
};

}  // namespace

/// Where one layout draws the page's extras.
struct TeamPageLayout {
    std::array<Veil, 3> cupVeils{};  ///< The opponent carousel, then the format and overs lists.
    /// The label behind each player's name; in the cup the second stands over the opponent.
    SpriteRect labelSource;
    std::int32_t labelWidth{}, labelHeight{};
    std::int32_t playerOneLabelX{}, playerOneLabelY{};
    std::int32_t playerTwoLabelX{}, playerTwoLabelY{};
    std::int32_t cupNameX{}, cupNameY{};
    std::int32_t cupOversX{}, cupOversY{};
    std::int32_t playerOneNameX{}, playerOneNameY{};
    std::int32_t playerTwoNameX{}, playerTwoNameY{};
};

namespace {

constexpr TeamPageLayout kSmallPage{
    {{{263, 38, 150, 97, 45000}, {16, 175, 81, 96, 50000}, {112, 175, 81, 96, 50000}}},
    sprites::kNameLabel,
    95,
    18,
    7,
    12,
    376,
    10,
    24,
    217,
    145,
    217,
    31,
    12,
    392,
    12,
};

constexpr TeamPageLayout kLargePage{
    {{{596, 132, 280, 190, 45000}, {82, 455, 127, 148, 50000}, {288, 457, 127, 148, 50000}}},
    sprites::large::kNameLabel,
    194,
    48,
    38,
    86,
    795,
    86,
    90,
    513,
    340,
    513,
    87,
    91,
    843,
    91,
};

constexpr SpriteRect kLargeBackgroundSource{0, 0, 1024, 768};

/// The selection of `selector`, 0 when it is not made.
std::int32_t Selection(const CNewMenu* selector) {
    return selector != nullptr ? selector->GetUserSelectionIndex(0) : 0;
}

}  // namespace

std::int32_t CMenu::GetTeamIds(std::int32_t i) {
    teamSelection.lastTeamId = TeamFromSelection(i);
    return teamSelection.lastTeamId;
}

void CMenu::TeamSelectionPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr || game->updateSuspended != 0) {
        return;
    }
    if (pages.pageFirstFrame[kPageTeamSelection] != 0) {
        EnterTeamSelection();
    }
    InitialiseGamePlaySettings();
    // There is no text input: the names shown and played are always these.
    CopyCaption(teamSelection.labels.playerOneLabel, kPlayerOne);
    CopyCaption(teamSelection.labels.playerTwoLabel, kPlayerTwo);
    CopyCaption(commonData->playerOneName, kPlayerOne);
    CopyCaption(commonData->playerTwoName, kPlayerTwo);
    UpdateSelectBackButtonAnimation();
    if (selectBack.selectBackReleased == 0 || selectBack.selectBackAnimRunning != 0) {
        return;
    }
    selectBack.selectBackReleased = 0;
    selectBack.selectBackGrow = 0;
    selectBack.selectBackShrink = 0;
    selectBack.selectBackSettle = 0;
    if (selectBack.selectBackPressed == kBackArrow) {
        std::uint8_t& armed = commonData->stateBytes[StateByte::kBackKeyArmed];
        armed = 1;
        PressKey(kMenuKeyBack);
        UpdateBackKey(navigation.pageChangeData[1]);
        armed = 0;
    } else if (selectBack.selectBackPressed == kSelectArrow) {
        PressKey(kMenuKeyContinue);
        game->tapped = 1;
        DefaultPlayerNames(*commonData);
        if (commonData->cupMode != 0) {
            ResetTournamentData();
            // The slide into the standings shows them as the page will: the user's group first and
            // its first game. The page sets them up again when it opens.
            EnterGroupStandings();
            UpdateContinueKey(kPageCupGroupStandings);
        } else {
            UpdateContinueKey(kTargetMatch);
        }
    }
    selectBack.selectBackHover = -1;
    selectBack.selectBackPressed = -1;
}

void CMenu::EnterTeamSelection() {
    pages.pageFirstFrame[kPageTeamSelection] = 0;
    ResetTeamScrollerEntries();
    if (Game* game = GameObject()) {
        game->slideOutX = 0;
        game->slideInX = ScreenWidth();
    }
    selectBack.Reset();
    slide.slideOffsetRaw = kEntrySlideOffset;
    ICommonModuleDataBase& data = *commonData;
    if (data.passAndPlay != 0) {
        teamSelection.nameEntry.Clear();
        CopyCaption(teamSelection.labels.playerOneLabel, kEnterName);
        CopyCaption(teamSelection.labels.playerTwoLabel, kEnterName);
        CopyCaption(data.playerOneName, kEnterName);
        CopyCaption(data.playerTwoName, kEnterName);
    }
    data.sharedValues[SharedValue::kCommonBlinkCounter] = 0;
    if (data.cupMode != 0) {
        if (content.formatMenu != nullptr) {
            content.formatMenu->ResetMiddle(0, kCupFormatItem);
        }
        if (content.oversMenu != nullptr) {
            content.oversMenu->ResetMiddle(0, kCupOversItem);
        }
    }
}

void CMenu::InitialiseGamePlaySettings() {
    switch (pages.currentPage) {
        case kPageCupGroupStandings:
        case kPageCupQuarterFinal:
        case kPageCupSemiFinal:
        case kPageCupFinal:
            return;
        default:
            break;
    }
    // The widgets go with the menu's content when a slide leads into the match: without them there
    // are no choices, and the set-up they made stays as it is.
    const bool made = content.teamMenu1 != nullptr && content.formatMenu != nullptr &&
                      content.oversMenu != nullptr && content.oversPerDayMenu != nullptr &&
                      content.venueMenu != nullptr && content.difficultyMenu != nullptr &&
                      content.teamMenu2 != nullptr && content.toggle1 != nullptr &&
                      content.toggle2 != nullptr;
    if (commonData == nullptr || !made) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    const std::int32_t user = GetTeamIds(Selection(content.teamMenu1.get()));
    const std::int32_t opponent = GetTeamIds(Selection(content.teamMenu2.get()));
    if (Scroller* scroller = content.teamScroller1()) {
        scroller->currentEntry = user;
    }
    if (Scroller* scroller = content.teamScroller2()) {
        scroller->currentEntry = opponent;
    }
    data.userTeam = user;
    data.chosenTeam1 = user;
    data.chosenTeam2 = opponent;
    data.chosenTeamPositions[0] = content.teamMenu1->GetFramePosition(user);
    data.chosenTeamPositions[1] = content.teamMenu2->GetFramePosition(opponent);
    // The slide's still of this page draws the common data's own carousels.
    if (data.teamScroller != nullptr) {
        data.teamScroller->SetFramePosition(user, data.chosenTeamPositions[0]);
    }
    if (data.opponentScroller != nullptr) {
        data.opponentScroller->SetFramePosition(opponent, data.chosenTeamPositions[1]);
    }

    TeamSelectionChoices choices;
    choices.format = Selection(content.formatMenu.get());
    choices.overs = Selection(content.oversMenu.get());
    choices.oversPerDay = Selection(content.oversPerDayMenu.get());
    choices.venue = Selection(content.venueMenu.get());
    choices.difficulty = Selection(content.difficultyMenu.get());
    choices.replaysSwitch = content.toggle1->GetButtonState();
    choices.hawkEyeSwitch = content.toggle2->GetButtonState();
    const TeamSelectionSettings settings = SettingsFromChoices(choices);
    data.limitedOvers = settings.limitedOvers;
    data.overs = settings.overs;
    if (settings.resetOversPerDay) {
        content.oversPerDayMenu->ResetPerticularFrame(kStartColumnA, kStartColumnB);
    }
    data.stadium = settings.stadium;
    data.difficulty = settings.difficulty;
    data.replaysOff = settings.replaysOff;
    data.cutScenesSkipped = settings.hawkEyeSkipped;
}

void CMenu::TeamSelectionPageRender2d() {
    switch (engine != nullptr ? engine->GetDeviceId() : kLayoutSmall) {
        case kLayoutLarge:
            RenderTeamSelectionIpad();
            break;
        case kLayoutSmall:
            RenderTeamSelectionIphone();
            break;
        default:
            RenderTeamSelectionIphone4g();
            break;
    }
}

void CMenu::RenderTeamSelectionIphone() { DrawTeamSelection(kSmallPage); }

void CMenu::RenderTeamSelectionIpad() {
    constexpr std::int32_t kLargeWidth = 1024;
    constexpr std::int32_t kLargeHeight = 768;
    DrawCut(MenuImage(kMenuBackgroundImage), kLargeBackgroundSource, 0, 0, kLargeWidth, kLargeHeight);
    DrawTeamSelection(kLargePage);
}

void CMenu::DrawTeamSelection(const TeamPageLayout& layout) {
    const Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    const ICommonModuleDataBase& data = *commonData;
    const bool inCup = data.cupMode != 0;
    const std::int32_t phase = game->touchPhase;
    const Vector3 touch{FromWhole(game->touchX), FromWhole(game->touchY), 0};
    CNewMenu* overs = data.limitedOvers != 0 ? content.oversMenu.get() : content.oversPerDayMenu.get();
    const auto update = [&](CNewMenu* selector, std::int32_t excluded) {
        if (selector != nullptr) {
            selector->Update(touch, phase, excluded);
        }
    };
    update(content.teamMenu1.get(), kNoTeamExcluded);
    if (!inCup) {
        update(content.formatMenu.get(), kNoItemExcluded);
        update(overs, kNoItemExcluded);
    }
    update(content.venueMenu.get(), kNoItemExcluded);
    update(content.difficultyMenu.get(), kNoItemExcluded);
    if (!inCup) {
        update(content.teamMenu2.get(), kNoTeamExcluded);
    }

    const auto render = [](CNewMenu* selector, std::int32_t index) {
        if (selector != nullptr) {
            selector->Render(0, false, index);
        }
    };
    render(content.teamMenu1.get(), kNoItemExcluded);
    render(content.formatMenu.get(), kNoItemExcluded);
    render(overs, kNoItemExcluded);
    render(content.venueMenu.get(), kNoItemExcluded);
    render(content.difficultyMenu.get(), kNoItemExcluded);
    // In the cup the opponent's carousel shows the user's team in its middle.
    render(content.teamMenu2.get(), inCup ? data.chosenTeam1 : kNoTeamExcluded);

    // The screen's picture lies over the widgets: they show through its windows.
    if (C2DImage* screen = MenuImage(kMenuTeamScreenImage)) {
        screen->Render(0, 0);
    }
    C2DImage* sheet = MenuImage(kMenuSheetImage);
    CFont* heading = Font(kHeadingFont);
    if (inCup && content.pageQuad3 != nullptr) {
        Quad& veil = *content.pageQuad3;
        // The veils dim the lists the cup fixes; they are see-through.
        veil.ownBlend = true;
        veil.blendMode = render_mode::kBlendAlpha;
        for (const Veil& v : layout.cupVeils) {
            veil.SetColor(0, 0, 0, v.alpha);
            veil.Render2D(FromWhole(v.x), FromWhole(v.y), FromWhole(v.width), FromWhole(v.height));
        }
        DrawCut(sheet, layout.labelSource, layout.playerTwoLabelX, layout.playerTwoLabelY, layout.labelWidth,
                layout.labelHeight);
        CFont::DrawText(heading, "SOLSTAR", layout.cupNameX, layout.cupNameY, false);
        CFont::DrawText(heading, "5", layout.cupOversX, layout.cupOversY, false);
    }
    for (CButton* toggle : {content.toggle1.get(), content.toggle2.get()}) {
        if (toggle != nullptr) {
            toggle->Update(phase, game->touchX, game->touchY);
            toggle->Render();
        }
    }
    if (data.passAndPlay != 0) {
        DrawCut(sheet, layout.labelSource, layout.playerOneLabelX, layout.playerOneLabelY, layout.labelWidth,
                layout.labelHeight);
        DrawCut(sheet, layout.labelSource, layout.playerTwoLabelX, layout.playerTwoLabelY, layout.labelWidth,
                layout.labelHeight);
        const PlayerLabels& labels = teamSelection.labels;
        if (!CaptionIs(labels.playerOneLabel, kEnterName)) {
            CFont::DrawText(heading, labels.playerOneLabel.data(), layout.playerOneNameX,
                            layout.playerOneNameY, false);
        }
        if (!CaptionIs(labels.playerTwoLabel, kEnterName)) {
            CFont::DrawText(heading, labels.playerTwoLabel.data(), layout.playerTwoNameX,
                            layout.playerTwoNameY, false);
        }
    }
    if (selectBack.selectBackAnimRunning != 0) {
        ButtonAnimation();
    }
    RenderSelectBackButtonAnimation();
}
