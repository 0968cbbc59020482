// The cup's knock-out pages: the quarter-finals, the semi-finals and the final. Each shows its
// pairs, starts the user's game on Select, and after the game shows the result screen, from which a
// won game leads on to the next stage and a lost one may be played again.

#include <array>
#include <cstdio>

#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "game/menus/CupTeamNames.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/menus/MenuKeys.h"
#include "game/menus/widgets/CarouselState.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = menu_sprites;

constexpr unsigned char kHeadingFont = 3;
constexpr std::int32_t kBackArrow = 0;
constexpr std::int32_t kSelectArrow = 1;
/// The boxes behind the pairs: black at 40000/65536.
constexpr Fixed kBoxAlpha = 40000;

}  // namespace

/// What tells the three stages apart.
struct KnockOutStage {
    // The menu page this stage is drawn on. It indexes pageFirstFrame, and RenderKnockOutPage and
    // the final's special cases switch on it.
    std::uint8_t page;
    std::uint8_t before;  ///< The cup's count while the stage's game is to be played.
    std::uint8_t after;   ///< Its count once the game is played.
    // Raised when Select starts the stage's game. As a pointer to member it lets one update
    // routine write cupQuarterFinal, cupSemiFinal or cupFinal.
    std::uint8_t ICommonModuleDataBase::*stageFlag;
    std::int32_t ICommonModuleDataBase::*wonFlag;  ///< None on the final.
    std::uint8_t CupStandingsMarks::*passedFlag;   ///< None on the final.
    // Whether the result screen covers the pairs. The quarter-finals and semi-finals share
    // resultScreenShown, while the final has its own flag, so the render methods must test the
    // same flag as their stage names here.
    std::uint8_t CupStandingsMarks::*resultFlag;
    std::uint8_t nextPage;
    // Draws the next stage's pairs from this one's. It runs before nextPage is requested, so the
    // new page opens with its teams in place; null means no stage follows.
    void (CMenu::*nextPairing)();
    // Whether QUIT after a lost game also resets the group standings; true for the quarter-finals
    // alone.
    bool quitResetsTables;
};

namespace {

// The counts chain from stage to stage: 6 to 7 here, 7 to 8 in the semi-finals, 8 to 9 in the
// final. One stage's "after" must stay equal to the next one's "before", or Select on the next
// page would not start its game.
constexpr KnockOutStage kQuarterFinal{kPageCupQuarterFinal,
                                      6,
                                      7,
                                      &ICommonModuleDataBase::cupQuarterFinal,
                                      &ICommonModuleDataBase::quarterFinalWon,
                                      &CupStandingsMarks::quarterFinalPassed,
                                      &CupStandingsMarks::resultScreenShown,
                                      kPageCupSemiFinal,
                                      &CMenu::GroupMatchesForSemiFinals,
                                      true};
constexpr KnockOutStage kSemiFinal{kPageCupSemiFinal,
                                   7,
                                   8,
                                   &ICommonModuleDataBase::cupSemiFinal,
                                   &ICommonModuleDataBase::semiFinalWon,
                                   &CupStandingsMarks::semiFinalPassed,
                                   &CupStandingsMarks::resultScreenShown,
                                   kPageCupFinal,
                                   &CMenu::GroupMatchesForFinals,
                                   false};
constexpr KnockOutStage kFinal{kPageCupFinal,
                               8,
                               9,
                               &ICommonModuleDataBase::cupFinal,
                               nullptr,
                               nullptr,
                               &CupStandingsMarks::finalResultScreenShown,
                               kPageMainMenu,
                               nullptr,
                               false};

}  // namespace

/// A pair of a stage's page: the box behind it, its label, the two flags, "V/S" and the names.
struct PairPlace {
    // Positions are whole pixels for a page at x = 0. The drawing adds the page's x to every
    // horizontal value and leaves the vertical ones alone.
    std::int32_t boxX, boxY, boxWidth, boxHeight;
    std::int32_t labelX, labelY;
    std::int32_t firstFlagX, secondFlagX, flagY;
    std::int32_t versusX, versusY;
    // Each name's centre goes through GetX_NameRendering, which also gets the team, and nameShift
    // is then added to both results. It is 43 for the small semi-finals and 0 everywhere else.
    std::int32_t firstNameCentre, secondNameCentre, nameShift, namesY;
};

namespace {

// The boxes step down by 60 pixels and are 57 high, so 3 pixels stay free between them: the first
// covers 45 to 102 and the second starts at 105. Labels, flags and names have their own rows, so
// moving a box means moving those as well.
constexpr std::array<PairPlace, 4> kQuarterFinalPairs{{
    {32, 45, 415, 57, 61, 63, 158, 283, 48, 227, 61, 174, 297, 0, 88},
    {32, 105, 415, 57, 61, 121, 158, 283, 108, 227, 121, 174, 297, 0, 147},
    {32, 165, 415, 57, 61, 179, 158, 283, 168, 227, 181, 174, 297, 0, 206},
    {32, 225, 415, 57, 61, 237, 158, 283, 228, 227, 241, 174, 297, 0, 265},
}};
constexpr std::array<PairPlace, 2> kSemiFinalPairs{{
    {37, 55, 402, 107, 47, 95, 179, 314, 63, 274, 95, 170, 302, 43, 141},
    {37, 166, 402, 107, 47, 207, 179, 314, 175, 274, 207, 170, 302, 43, 254},
}};
// The label stands above the box here, at y 84 against the box's 112; the large layout puts it
// inside the box, on the left.
constexpr std::array<PairPlace, 1> kFinalPair{{
    {37, 112, 402, 107, 223, 84, 133, 273, 116, 228, 148, 167, 307, 0, 201},
}};

// The large layout's pairs. The quarter-finals' boxes, labels, flags' columns and names have their own
// places; where the large layout has none (a flag's row, "V/S" of the semi-finals, the final's box)
// it is set as the small layout sets it against the box.
constexpr std::array<PairPlace, 4> kLargeQuarterFinalPairs{{
    {87, 128, 850, 128, 125, 160, 443, 720, 138, 596, 160, 472, 749, 0, 206},
    {87, 267, 850, 128, 125, 296, 443, 720, 277, 596, 296, 472, 749, 0, 345},
    {87, 406, 850, 128, 125, 432, 443, 720, 416, 596, 432, 472, 749, 0, 484},
    {87, 545, 850, 128, 125, 568, 443, 720, 555, 596, 568, 472, 749, 0, 623},
}};
constexpr std::array<PairPlace, 2> kLargeSemiFinalPairs{{
    {85, 186, 850, 192, 124, 271, 373, 641, 206, 551, 271, 432, 700, 0, 346},
    {85, 404, 850, 192, 124, 489, 373, 641, 426, 551, 489, 432, 700, 0, 564},
}};
constexpr std::array<PairPlace, 1> kLargeFinalPair{{
    {85, 290, 850, 192, 124, 348, 322, 590, 303, 499, 349, 380, 649, 0, 431},
}};
// The large title plate is drawn at x + 152, so titles begin 32 pixels inside its left edge. Some
// titles carry leading spaces that push them further in.
constexpr std::int32_t kLargeTitleX = 184;

}  // namespace

// The three page updates differ only in the stage record they pass on, so a change in
// UpdateKnockOutPage reaches all of them.
void CMenu::TournamentQFPageUpdate() { UpdateKnockOutPage(kQuarterFinal); }
void CMenu::TournamentSemiFinalPageUpdate() { UpdateKnockOutPage(kSemiFinal); }
void CMenu::TournamentFinalPageUpdate() { UpdateKnockOutPage(kFinal); }

// Runs one frame of a stage's page. The first frame decides from the cup's count whether a game
// has just been played; then come the result screen's touches, the button animation, the QUIT or
// RETRY answer, and last the Back or Select button once its animation is over. The order matters:
// the answer is read in the same frame in which UpdateCongratsRetryScreen sets it.
void CMenu::UpdateKnockOutPage(const KnockOutStage& stage) {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    ICommonModuleDataBase& data = *commonData;
    // A reference into cupStandings, so what is written here lasts between frames and is what the
    // render methods test.
    std::uint8_t& shown = cupStandings.*stage.resultFlag;
    // The final has no mark of its own: a won final never comes back to its page.
    std::uint8_t noMark = 0;
    // On the final this refers to the local noMark, so writes to it vanish at the end of the frame
    // and it reads 0 at each test below.
    std::uint8_t& passed = stage.passedFlag != nullptr ? cupStandings.*stage.passedFlag : noMark;
    if (pages.pageFirstFrame[stage.page] != 0) {
        pages.pageFirstFrame[stage.page] = 0;
        passed = 0;
        selectBack.selectBackPressed = -1;
        selectBack.selectBackReleased = 0;
        // Coming back from the game is recognised by the count alone. A quarter-final entered with
        // 6 shows its pairs; entered with 7, it shows the result at once, and quarterFinalWon
        // decides which of the two results it is.
        if (data.cupMatchCount == stage.after) {
            shown = 1;
            passed = stage.wonFlag != nullptr && data.*stage.wonFlag != 0 ? 1 : 0;
        }
    }
    if (shown != 0) {
        UpdateCongratsRetryScreen();
    }
    UpdateSelectBackButtonAnimation();
    // QUIT and RETRY matter only after a lost game. RETRY sets the count back, for example from 7
    // to 6, so that the next Select starts the same game again; QUIT leaves for the main menu.
    if (shown != 0 && passed == 0) {
        if (prompt.dialogRightChosen != 0) {
            prompt.dialogRightChosen = 0;
            data.cupMatchCount = stage.before;
            shown = 0;
        } else if (prompt.dialogLeftChosen != 0) {
            prompt.dialogLeftChosen = 0;
            shown = 0;
            if (stage.quitResetsTables) {
                ResetTournamentGroupStandings();
            }
            pages.Request(kPageMainMenu);
        }
    }
    if (shown != 0) {
        // An answer counts only in the frame it is given (see the group page).
        prompt.dialogLeftChosen = 0;
        prompt.dialogRightChosen = 0;
    }
    // A button acts once its release is recorded and its animation has finished. Until then the
    // frame ends here, and the release stays pending for a later frame.
    if (selectBack.selectBackReleased == 0 || selectBack.selectBackAnimRunning != 0) {
        return;
    }
    selectBack.selectBackReleased = 0;
    selectBack.selectBackGrow = 0;
    selectBack.selectBackShrink = 0;
    selectBack.selectBackSettle = 0;
    // The button is copied before the fields are reset, because the branches below still need it
    // after selectBackPressed has gone back to -1.
    const std::int32_t pressed = selectBack.selectBackPressed;
    selectBack.selectBackHover = -1;
    selectBack.selectBackPressed = -1;
    if (pressed == kBackArrow) {
        // Back goes through the menu's key handling. The armed byte is raised just for this call
        // and lowered again straight after it.
        std::uint8_t& armed = data.stateBytes[StateByte::kBackKeyArmed];
        armed = 1;
        PressKey(kMenuKeyBack);
        UpdateBackKey(navigation.pageChangeData[1]);
        armed = 0;
        return;
    }
    if (pressed != kSelectArrow) {
        return;
    }
    const bool isFinal = stage.page == kPageCupFinal;
    // On the result screen Select first closes it. After a win it also pairs the next stage and
    // goes there; after a loss the pairs simply come back, with the count unchanged.
    if (shown != 0) {
        shown = 0;
        if (passed != 0 && stage.nextPairing != nullptr) {
            // The semi-final's mark stays until the final starts.
            if (stage.page == kPageCupQuarterFinal) {
                // If this mark stayed set, the semi-finals' result screen would find it and
                // congratulate the user again for reaching the semi-finals, even after a lost
                // game.
                passed = 0;
            }
            (this->*stage.nextPairing)();
            pages.Request(stage.nextPage);
        }
    } else if (isFinal || data.cupMatchCount == stage.before) {
        data.*stage.stageFlag = 1;
        data.cupMode = 1;
        if (isFinal) {
            // The earlier stages' flags are lowered so that cupFinal is the one left raised for
            // this game.
            data.cupGroupStage = 0;
            data.cupQuarterFinal = 0;
            data.cupSemiFinal = 0;
            // The result screen congratulates whenever this mark is set, so a lost final would
            // otherwise read "You have qualified for the Finals."
            cupStandings.semiFinalPassed = 0;
        }
        // The on-screen button works as a press of the continue key: the key press and the tap are
        // both recorded before UpdateContinueKey is called with the match as its target. The stage
        // flag and cupMode are already set by then.
        PressKey(kMenuKeyContinue);
        game->tapped = 1;
        UpdateContinueKey(kTargetMatch);
        if (isFinal) {
            // Puts the count at 8 even when the final is started again with 9, so that a 9 on the
            // next first frame means a newly played final.
            data.cupMatchCount = stage.before;
        }
    } else if (data.cupMatchCount == stage.after) {
        shown = 1;
    }
}

void CMenu::TournamentQFPageRender2d() { RenderKnockOutPage(kQuarterFinal); }
void CMenu::TournamentSemiFinalPageRender2d() { RenderKnockOutPage(kSemiFinal); }
void CMenu::TournamentFinalPageRender2d() { RenderKnockOutPage(kFinal); }

// Draws the stage's page at x = 0 with its background, then the Back and Select buttons, which
// come last so that they lie on top of the pairs or the result screen.
void CMenu::RenderKnockOutPage(const KnockOutStage& stage) {
    switch (stage.page) {
        case kPageCupQuarterFinal:
            RenderQFPage(0, false);
            break;
        case kPageCupSemiFinal:
            RenderTournamentSemiFinal(0, false);
            break;
        default:
            RenderTournamentFinals(0, false);
            break;
    }
    if (selectBack.selectBackAnimRunning != 0) {
        ButtonAnimation();
    }
    RenderSelectBackButtonAnimation();
}

// x shifts the frame and the pairs sideways, and noBackground leaves out the backdrop. The result
// screen takes neither: it is drawn at fixed places over the whole screen. It is tested before
// commonData because it needs nothing from there.
void CMenu::RenderQFPage(int x, bool noBackground) {
    const bool large = LargeLayout();
    if (cupStandings.resultScreenShown != 0) {
        RenderResultScreen();
        return;
    }
    if (commonData == nullptr) {
        return;
    }
    if (large) {
        DrawKnockOutFrame(x, noBackground, "QUARTER FINAL", kLargeTitleX, false);
    } else {
        DrawKnockOutFrame(x, noBackground, "TOURNAMENT QF", 76, false);
    }
    const std::array<PairPlace, 4>& pairs = large ? kLargeQuarterFinalPairs : kQuarterFinalPairs;
    char label[24];
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // Numbers shown to the user start at 1. The longest label, "Quarter Final:4", takes 16
        // bytes with its terminator, within the 24 of the buffer.
        std::snprintf(label, sizeof label, large ? "Quarter Final:%d" : "QF:%d", static_cast<int>(i + 1));
        // The teams lie in one flat list, two to a pair: pair 0 is entries 0 and 1, pair 3 is
        // entries 6 and 7. The semi-finals use the same layout.
        DrawKnockOutPair(pairs[i], x, label, commonData->quarterFinalTeams[2 * i],
                         commonData->quarterFinalTeams[2 * i + 1], 0);
    }
}

void CMenu::RenderTournamentSemiFinal(int x, bool noBackground) {
    const bool large = LargeLayout();
    if (cupStandings.resultScreenShown != 0) {
        RenderResultScreen();
        return;
    }
    if (commonData == nullptr) {
        return;
    }
    if (large) {
        DrawKnockOutFrame(x, noBackground, "SEMI FINAL", kLargeTitleX, false);
    } else {
        // The last argument makes the small semi-final page draw its backdrop at exactly 480 by
        // 320, where the other two pages stretch it to 482 by 322.
        DrawKnockOutFrame(x, noBackground, "    SEMI FINAL", 76, true);
    }
    const std::array<const char*, 2> labels =
        large ? std::array<const char*, 2>{"SEMI FINAL:1", "SEMI FINAL:2"}
              : std::array<const char*, 2>{"Semi Final : 1", "Semi Final : 2"};
    const std::array<PairPlace, 2>& pairs = large ? kLargeSemiFinalPairs : kSemiFinalPairs;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        DrawKnockOutPair(pairs[i], x, labels[i], commonData->semiFinalTeams[2 * i],
                         commonData->semiFinalTeams[2 * i + 1], 1);
    }
}

// Works like the other two pages, but tests finalResultScreenShown, the flag that the final's
// stage record names.
void CMenu::RenderTournamentFinals(int x, bool noBackground) {
    const bool large = LargeLayout();
    if (cupStandings.finalResultScreenShown != 0) {
        RenderResultScreen();
        return;
    }
    if (commonData == nullptr) {
        return;
    }
    if (large) {
        DrawKnockOutFrame(x, noBackground, "       FINAL", kLargeTitleX, false);
        DrawKnockOutPair(kLargeFinalPair[0], x, "FINAL:1", commonData->finalTeams[0],
                         commonData->finalTeams[1], 1);
    } else {
        DrawKnockOutFrame(x, noBackground, "TOURNAMENT FINAL", 70, false);
        DrawKnockOutPair(kFinalPair[0], x, "FINAL", commonData->finalTeams[0], commonData->finalTeams[1], 1);
    }
}

void CMenu::RenderResultScreen() {
    if (LargeLayout()) {
        RenderCongratsRetryScreen();
    } else {
        RenderCongratsRetryScreenIPhone();
    }
}

// Draws from back to front: backdrop, panel, title plate, title. The backdrop stays at 0, 0 while
// everything above it moves with x.
void CMenu::DrawKnockOutFrame(int x, bool noBackground, const char* title, int titleX,
                              bool unscaledBackground) {
    const Game* game = GameObject();
    C2DImage* panel = game != nullptr ? game->overlayImage.get() : nullptr;
    if (LargeLayout()) {
        if (!noBackground) {
            DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, 1024, 768}, 0, 0, 1024, 769);
        }
        DrawCut(panel, {11, 11, 934, 596}, x + 53, 55, 916, 659);
        DrawCut(MenuImage(kMenuSheetImage), sprites::large::kTitlePlate, x + 152, 35, 243, 56);
        CFont::DrawText(Font(kHeadingFont), title, x + titleX, 46, false);
        return;
    }
    if (!noBackground) {
        DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, 480, 320}, 0, 0, unscaledBackground ? 480 : 482,
                unscaledBackground ? 320 : 322);
    }
    DrawCut(panel, pictures::kPanelArt, x + 10, 12, 460, 297);
    DrawCut(MenuImage(kMenuSheetImage), sprites::kTitlePlateInner, x + 62, 4, sprites::kTitlePlateInner.width,
            sprites::kTitlePlateInner.height);
    CFont::DrawText(Font(kHeadingFont), title, x + titleX, 12, false);
}

// Draws one pair, with the box first so that the flags and texts lie over it. The caller must have
// checked commonData, which is used here for placing the names.
void CMenu::DrawKnockOutPair(const PairPlace& place, int x, const char* label, std::int32_t first,
                             std::int32_t second, int fullSize) {
    if (content.pageQuad2 != nullptr) {
        Quad& box = *content.pageQuad2;
        // The quad is a shared one, so its blending and colour are set before each box instead of
        // being relied on from an earlier use. The alpha of 40000/65536 lets about 39% of the
        // panel show through.
        box.ownBlend = true;
        box.blendMode = render_mode::kBlendAlpha;
        box.SetColor(0, 0, 0, kBoxAlpha);
        box.Render2D(FromWhole(x + place.boxX), FromWhole(place.boxY), FromWhole(place.boxWidth),
                     FromWhole(place.boxHeight));
    }
    CFont* font = Font(kHeadingFont);
    CFont::DrawText(font, label, x + place.labelX, place.labelY, false);
    RenderFlags(x + place.firstFlagX, place.flagY, first, fullSize);
    CFont::DrawText(font, "V/S", x + place.versusX, place.versusY, false);
    RenderFlags(x + place.secondFlagX, place.flagY, second, fullSize);
    for (const auto& [team, centre] :
         {std::pair{first, place.firstNameCentre}, std::pair{second, place.secondNameCentre}}) {
        // An id that TeamIndex does not know gives no index, so the name is left out and the name
        // table is never read with a bad position.
        if (const std::optional<std::size_t> index = TeamIndex(team)) {
            CFont::DrawText(font, (LargeLayout() ? cup_names::kUpperCase : cup_names::kMixedCase)[*index],
                            x + place.nameShift + commonData->GetX_NameRendering(centre, team), place.namesY,
                            false);
        }
    }
}
