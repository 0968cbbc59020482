// The cup's group standings page: the table of the user's group, the next fixture, and Select to
// play it; after the sixth game Select tells the user whether the team went through.

#include <array>
#include <cstdio>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/C2DImage.h"
#include "game/competitions/CupRules.h"
#include "game/menus/CupTeamNames.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/menus/MenuKeys.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = menu_sprites;

constexpr unsigned char kHeadingFont = 3;
// These are the values of selectBackPressed, in which -1 means that neither arrow is pressed.
constexpr std::int32_t kBackArrow = 0;
constexpr std::int32_t kSelectArrow = 1;
/// The slide that leads from the standings into the match's loading.
constexpr std::int32_t kSlideToMatch = 112;
/// The group's games are counted 0 to 5; at 6 the group stage is over.
constexpr std::uint8_t kGroupStageOver = 6;
/// Each row of the user's group; the user's row is drawn this many times, darker.
constexpr std::int32_t kUserRowLayers = 3;
/// The sheet's alpha while the header and the rows' bars are drawn, so that the user's layers add up.
constexpr std::int32_t kBarAlpha = 20000;
constexpr std::int32_t kOpaque = 65536;

// A rectangle of an image, with the place and size it is drawn at on the screen.
struct Cut {
    SpriteRect source;
    std::int32_t x{}, y{}, width{}, height{};
};

/// Where one layout draws the standings; x values are shifted by the page's offset.
struct StandingsLayout {
    Cut background;
    Cut panel;
    Cut titlePlate;
    std::int32_t titleX{}, titleY{};
    Cut headerBar;
    const char* header{};
    std::int32_t headerX{}, headerY{};
    SpriteRect rowBar;
    // Row r has its bar at rowY + r * rowPitch. The text is set rowTextDrop below the top of the
    // bar, or above it where that is negative, as in the large layout.
    std::int32_t rowX{}, rowY{}, rowWidth{}, rowHeight{}, rowPitch{}, rowTextDrop{};
    std::int32_t nameX{};
    // The x of each figure, in the order played, won, lost, tied, points and net run rate.
    std::array<std::int32_t, 6> columns{};
    const char* nextMatch{};
    std::int32_t nextMatchX{}, nextMatchY{};
    std::int32_t userFlagX{}, opponentFlagX{}, flagY{}, flagFullSize{};
    std::int32_t versusX{}, versusY{};
    std::int32_t userNameCentre{}, opponentNameCentre{}, nameShift{}, namesY{};
    // Indexed by what TeamIndex returns, not by the team id itself.
    const std::array<const char*, kTeamCount>* names{};
};

// The values are matched to the fields by position alone, so a field added to or moved in
// StandingsLayout has to be added or moved in both layouts.
constexpr StandingsLayout kSmallStandings{
    {{0, 0, 480, 320}, 0, 0, 482, 322},
    {{0, 0, 460, 297}, 10, 12, 460, 297},
    {sprites::kTitlePlateInner, 62, 4, 132, 29},
    76,
    12,
    {sprites::kWideBar, 35, 50, 408, 20},
    "Teams               Mat      Won      Lost     Tied      Pts     NetRR",
    63,
    53,
    sprites::kStandingsRowBar,
    35,
    70,
    408,
    20,
    20,
    4,
    44,
    {172, 220, 271, 316, 364, 396},
    "Next Match :",
    67,
    242,
    186,
    296,
    223,
    0,
    247,
    235,
    179,
    291,
    23,
    261,
    &cup_names::kMixedCase,
};

constexpr StandingsLayout kLargeStandings{
    {{0, 0, 1024, 768}, 0, 0, 1024, 769},
    {{11, 11, 934, 596}, 53, 55, 916, 659},
    {sprites::large::kTitlePlate, 152, 35, 243, 56},
    184,
    46,
    {sprites::large::kWideBar, 116, 130, 800, 32},
    "Teams               Mat     Won     Lost    Tied     Pts     NetRR",
    131,
    127,
    sprites::large::kWideBar,
    116,
    182,
    800,
    32,
    32,
    -2,
    122,
    {364, 464, 557, 648, 738, 810},
    "NEXT MATCH",
    449,
    435,
    329,
    579,
    492,
    1,
    496,
    529,
    388,
    641,
    0,
    620,
    &cup_names::kUpperCase,
};

/// The net run rate the standings show: the sum over the user's games played, signed, two places.
void FormatNetRunRate(char (&text)[24], std::int32_t nrrSum, std::int32_t played) {
    // A sum of 250 after 2 games gives 2.5 / 2 and prints as +1.25. Before the first game the rate
    // is taken as zero, which avoids a division by zero. Only the plus is written by hand, since
    // the format supplies the minus itself.
    const double rate = played > 0 ? static_cast<double>(nrrSum) / 100.0 / played : 0.0;
    std::snprintf(text, sizeof text, rate >= 0 ? "+%0.2f" : "%0.2f", rate);
}

}  // namespace

// Sets the page up when asked to, then deals with the result screen's answers, and last with the
// Select and Back arrows. The order matters: the result screen can cancel a Back press before the
// arrow code sees it.
void CMenu::TournamentGroupStandingsPageUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    if (cup.groupPageSetUpPending != 0) {
        EnterGroupStandings();
    }
    UpdateSelectBackButtonAnimation();
    if (cupStandings.resultScreenShown != 0) {
        // Back has no effect while the result is shown, so its press is dropped here, before it is
        // handled below.
        if (selectBack.selectBackPressed == kBackArrow) {
            selectBack.selectBackReleased = 0;
            selectBack.selectBackPressed = -1;
        }
        UpdateCongratsRetryScreen();
        // Only a team that went out is given the two answers. The left one leaves the cup: the
        // standings are cleared before the main menu is requested, so no finished group stage is
        // left behind.
        if (cupStandings.groupQualified == 0 && prompt.dialogLeftChosen != 0) {
            prompt.dialogLeftChosen = 0;
            ResetTournamentGroupStandings();
            cupStandings.resultScreenShown = 0;
            pages.Request(kPageMainMenu);
        } else if (cupStandings.groupQualified == 0 && prompt.dialogRightChosen != 0) {
            // The group stage again from its first game.
            prompt.dialogRightChosen = 0;
            ResetTournamentGroupStandings();
            EnterGroupStandings();
        }
        // An answer counts only in the frame it is given: one left standing, say from a tap where
        // QUIT would be on the qualified screen, would be taken by the main menu's saved-match
        // prompt as RESUME or NEW.
        prompt.dialogLeftChosen = 0;
        prompt.dialogRightChosen = 0;
    }
    // The release stays set while the arrow is still bouncing, so the tap is acted on in the first
    // frame after the bounce has ended.
    if (selectBack.selectBackReleased == 0 || selectBack.selectBackAnimRunning != 0) {
        return;
    }
    selectBack.selectBackReleased = 0;
    selectBack.selectBackGrow = 0;
    selectBack.selectBackShrink = 0;
    selectBack.selectBackSettle = 0;
    ICommonModuleDataBase& data = *commonData;
    if (selectBack.selectBackPressed == kBackArrow) {
        std::uint8_t& armed = data.stateBytes[StateByte::kBackKeyArmed];
        // The back key is armed only around this one UpdateBackKey call and disarmed straight
        // after it.
        armed = 1;
        PressKey(kMenuKeyBack);
        UpdateBackKey(navigation.pageChangeData[1]);
        armed = 0;
    } else if (selectBack.selectBackPressed == kSelectArrow) {
        // What Select does depends on the games played. From 0 to 5 it starts the next match. At 6
        // the first Select opens the result screen and the next one closes it, going on to the
        // quarter-final if the team qualified and otherwise staying on the standings.
        if (data.cupMatchCount < kGroupStageOver) {
            StartGroupMatch();
        } else if (data.cupMatchCount == kGroupStageOver && cupStandings.resultScreenShown == 0) {
            cupStandings.resultScreenShown = 1;
        } else if (data.cupMatchCount == kGroupStageOver) {
            cupStandings.resultScreenShown = 0;
            if (cupStandings.groupQualified != 0) {
                // The qualification is used up here, and the stage flags are switched from group
                // to quarter-final before the fixtures are made and the page is requested.
                cupStandings.groupQualified = 0;
                data.cupGroupStage = 0;
                data.cupQuarterFinal = 1;
                data.cupMode = 1;
                GroupMatchesForQuarterFinal();
                pages.Request(kPageCupQuarterFinal);
            }
        }
    }
    // Cleared after every handled release, so that an old press is not taken for a new one.
    selectBack.selectBackHover = -1;
    selectBack.selectBackPressed = -1;
}

// Rebuilds what the page shows, in a fixed order. The user's group must be known before the other
// group is lowered, and the table must be sorted after that, because the page draws just the first
// rows of it. Qualification is judged last, from the sorted table.
void CMenu::EnterGroupStandings() {
    ICommonModuleDataBase& data = *commonData;
    // Cleared so that the set-up runs once for each request and not in every frame.
    cup.groupPageSetUpPending = 0;
    pages.pageFirstFrame[kPageCupGroupStandings] = 0;
    selectBack.selectBackPressed = -1;
    selectBack.selectBackReleased = 0;
    cup.userGroup = cup::GroupOf(data.userTeam);
    // No games played means a new cup, so results of an earlier one are wiped before the fixtures
    // are made.
    if (data.cupMatchCount == 0) {
        ResetTournamentGroupStandings();
    }
    GroupMatchesToBePlayed();
    cup::LowerOtherGroup(data.cupStandingsSorted, cup.userGroup);
    SortGroupMatches();
    cupStandings.groupQualified =
        data.cupMatchCount == kGroupStageOver && cup::Qualified(data.cupStandingsSorted, data.userTeam) ? 1
                                                                                                        : 0;
}

// Marks the coming match as a group game, with the flags of the later rounds cleared so that just
// one stage is set. The continue key and the tap are set before UpdateContinueKey is called with
// the match as its target, and the slide starts last.
void CMenu::StartGroupMatch() {
    ICommonModuleDataBase& data = *commonData;
    data.cupFinal = 0;
    data.cupQuarterFinal = 0;
    data.cupSemiFinal = 0;
    data.cupMode = 1;
    data.cupGroupStage = 1;
    PressKey(kMenuKeyContinue);
    if (Game* game = GameObject()) {
        game->tapped = 1;
    }
    UpdateContinueKey(kTargetMatch);
    StartForwardSlide(kPageCupGroupStandings, kSlideToMatch);
}

// Draws the page at rest, with no offset and with its background. The arrows go on last, over the
// table.
void CMenu::TournamentGroupStandingsPageRender2d() {
    RenderTournamentGroupStandings(0, false);
    if (selectBack.selectBackAnimRunning != 0) {
        ButtonAnimation();
    }
    RenderSelectBackButtonAnimation();
}

// Draws the whole table shifted sideways by x, so the same code serves a page at rest and one that
// is sliding. While the result screen is up it takes the place of everything here.
void CMenu::RenderTournamentGroupStandings(int x, bool noBackground) {
    if (commonData == nullptr) {
        return;
    }
    if (cupStandings.resultScreenShown != 0) {
        RenderResultScreen();
        return;
    }
    const ICommonModuleDataBase& data = *commonData;
    const StandingsLayout& layout = LargeLayout() ? kLargeStandings : kSmallStandings;
    const auto draw = [](C2DImage* image, const Cut& cut, int dx) {
        DrawCut(image, cut.source, cut.x + dx, cut.y, cut.width, cut.height);
    };
    if (!noBackground) {
        // The background takes no offset, so it stays still while the rest is shifted.
        draw(MenuImage(kMenuBackgroundImage), layout.background, 0);
    }
    const Game* game = GameObject();
    draw(game != nullptr ? game->overlayImage.get() : nullptr, layout.panel, x);
    C2DImage* sheet = MenuImage(kMenuSheetImage);
    CFont* font = Font(kHeadingFont);
    draw(sheet, layout.titlePlate, x);
    CFont::DrawText(font, "GROUP STANDING", x + layout.titleX, layout.titleY, false);
    if (sheet != nullptr) {
        // The title plate is already drawn, so it stays opaque. The colour belongs to the shared
        // sheet and is set back after the rows, or whatever is drawn from the sheet next would be
        // faint too.
        sheet->SetColor(kOpaque, kOpaque, kOpaque, kBarAlpha);
    }
    draw(sheet, layout.headerBar, x);
    CFont::DrawText(font, layout.header, x + layout.headerX, layout.headerY, false);

    for (std::int32_t r = 0; r < cup::kGroupSize; ++r) {
        const TeamStandingData& row = data.cupStandingsSorted[static_cast<std::size_t>(r)];
        const std::int32_t barY = layout.rowY + layout.rowPitch * r;
        const std::int32_t layers = row.teamId == data.userTeam ? kUserRowLayers : 1;
        for (std::int32_t i = 0; i < layers; ++i) {
            DrawCut(sheet, layout.rowBar, x + layout.rowX, barY, layout.rowWidth, layout.rowHeight);
        }
        const std::int32_t textY = barY + layout.rowTextDrop;
        // An id that is not a known team leaves the name blank, but the row's figures are still
        // drawn.
        if (const std::optional<std::size_t> team = TeamIndex(row.teamId)) {
            CFont::DrawText(font, (*layout.names)[*team], x + layout.nameX, textY, false);
        }
        char text[24];
        // Ties are not stored but worked out: 5 played, 3 won and 1 lost leaves 1 tied.
        const std::array<std::int32_t, 5> counts{row.played, row.won, row.lost,
                                                 row.played - row.won - row.lost, row.points};
        for (std::size_t c = 0; c < counts.size(); ++c) {
            std::snprintf(text, sizeof text, "%d", static_cast<int>(counts[c]));
            CFont::DrawText(font, text, x + layout.columns[c], textY, false);
        }
        FormatNetRunRate(text, row.nrrSum, data.cupMatchCount);
        CFont::DrawText(font, text, x + layout.columns[5], textY, false);
    }
    if (sheet != nullptr) {
        sheet->SetColor(kOpaque, kOpaque, kOpaque, kOpaque);
    }

    // After the sixth game there is no next fixture, so the pairing below is not read.
    if (data.cupMatchCount >= kGroupStageOver) {
        return;
    }
    // The first pair is the user's own fixture, with the user's team in front.
    const std::int32_t user = data.groupMatchTeams[0];
    const std::int32_t opponent = data.groupMatchTeams[1];
    CFont::DrawText(font, layout.nextMatch, x + layout.nextMatchX, layout.nextMatchY, false);
    RenderFlags(x + layout.userFlagX, layout.flagY, user, layout.flagFullSize);
    CFont::DrawText(font, "V/S", x + layout.versusX, layout.versusY, false);
    RenderFlags(x + layout.opponentFlagX, layout.flagY, opponent, layout.flagFullSize);
    for (const auto& [team, centre] :
         {std::pair{user, layout.userNameCentre}, std::pair{opponent, layout.opponentNameCentre}}) {
        if (const std::optional<std::size_t> index = TeamIndex(team)) {
            // The name is placed by the centre given for its side, then moved by the layout's
            // shift, which is 23 in the small layout and 0 in the large one.
            CFont::DrawText(font, (*layout.names)[*index],
                            x + layout.nameShift + data.GetX_NameRendering(centre, team), layout.namesY,
                            false);
        }
    }
}
