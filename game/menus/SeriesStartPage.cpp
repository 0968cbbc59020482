// The Test series start page: the series' home screen, welcoming a new series, naming the next Test
// with the results so far, or telling where an unfinished Test stands. Continue goes on towards the
// Test, Back to the main menu, and New Game offers to start the series again.

#include <array>
#include <cstdio>

#include "commonSrc/core/Engine.h"
#include "game/competitions/SeriesSummaryFile.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuDrawing.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameFont.h"
#include "game/shell/TeamId.h"
#include "game/shell/assets/ScreenPictures.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

namespace sprites = menu_sprites;

constexpr unsigned kLayoutLarge = 0;
constexpr unsigned kLayoutSmall = 1;
constexpr unsigned char kLabelFont = 1;
constexpr unsigned char kTextFont = 2;
constexpr unsigned char kButtonFont = 3;
constexpr unsigned char kTitleFont = 4;
// Where the key boxes sit, in percent of the screen.
constexpr int kKeyBoxX = 0;
constexpr int kKeyBoxY = 87;
/// A release here offers a new series (it is there on every screen, drawn on the resume screen).
constexpr TouchBox kSmallNewGameArea{95, 200, 275, 330};
constexpr TouchBox kLargeNewGameArea{448, 713, 548, 763};

// The venue and ordinal tables share one index, the number of Tests already played, so their
// entries must stay in the same order. NextTest keeps that index in range.
constexpr std::array<const char*, kSeriesTests> kVenues{"Brisbane", "Adelaide", "Perth", "Melbourne",
                                                        "Sydney"};
constexpr std::array<const char*, kSeriesTests> kVenueFullNames{
    "Brisbane Cricket Ground, Woolloongabba, Brisbane", "Adelaide Oval",
    "Western Australia Cricket Association Ground, Perth", "Melbourne Cricket Ground",
    "Sydney Cricket Ground"};
constexpr std::array<const char*, kSeriesTests> kOrdinals{"first", "second", "third", "fourth", "fifth"};
constexpr std::array<const char*, kSeriesTests> kShortOrdinals{"1st", "2nd", "3rd", "4th", "5th"};

/// The welcome screen of a new series: its heading and its lines, all in the title font. The two
/// layouts break the lines in different places.
struct SeriesWelcome {
    // Each line has its own height, while the left edge is shared through textX.
    struct Line {
        const char* text = "";
        int y = 0;
    };
    int headingX = 0;
    int headingY = 0;
    int textX = 0;
    std::array<Line, 6> lines;
};

constexpr SeriesWelcome kSmallWelcome{221,
                                      23,
                                      49,
                                      {{{"Welcome to the Australia Vs England Test Series! ", 66},
                                        {"The visiting England team will play against the Aussie home", 118},
                                        {"team across 5 different venues which include Sydney,", 133},
                                        {"Melbourne, Perth and many more! ", 148},
                                        {"Let's start with the first match being played in Brisbane.", 227},
                                        {"Let the series begin ! ", 240}}}};
constexpr SeriesWelcome kLargeWelcome{
    432,
    63,
    111,
    {{{"Welcome to the Australia Vs England Test Series! ", 179},
      {"The visiting England team will play against the Aussie home team", 347},
      {"across 5 different venues which include Sydney, Melbourne, Perth", 377},
      {"and many more! ", 407},
      {"Lets start with the first match being played in Brisbane.", 570},
      {"Let the series begin ! ", 600}}}};

// Heading and lines use the one font passed in, and the layouts differ only in the table given.
void DrawWelcome(CFont* title, const SeriesWelcome& at) {
    CFont::DrawText(title, "WELCOME", at.headingX, at.headingY, false);
    for (const SeriesWelcome::Line& line : at.lines) {
        CFont::DrawText(title, line.text, at.textX, line.y, false);
    }
}

/// The series' two sides by team id; any other id has no name.
const char* SeriesTeamName(std::int32_t team) {
    return team == kTeamAustralia ? "Australia" : team == kTeamEngland ? "England" : "";
}

/// The Test that comes next or is being played, as an index of the venue tables. Once all five are
/// played there is no next Test; the page then names the last one.
std::size_t NextTest(std::int32_t played) {
    // The count played doubles as the index of the next Test: 2 played gives index 2, Perth. A
    // negative count gives 0, and 5 played gives 4, Sydney, so the tables are not read past their
    // end.
    return static_cast<std::size_t>(played < 0 ? 0 : played >= kSeriesTests ? kSeriesTests - 1 : played);
}

// The leader's wins come first whichever side leads, so 2 for England and 1 for Australia reads
// "England lead the series by 2 - 1." Equal wins, including 0 - 0 before any result, read as
// level. The parameter is a reference to the whole array so that sizeof gives 64 and not the size
// of a pointer.
void Standing(char (&text)[64], const TestSeriesRecord& record) {
    const int a = record.australiaWins;
    const int e = record.englandWins;
    if (e > a) {
        std::snprintf(text, sizeof text, "England lead the series by %d - %d.", e, a);
    } else if (a > e) {
        std::snprintf(text, sizeof text, "Australia lead the series by %d - %d.", a, e);
    } else {
        std::snprintf(text, sizeof text, "Series level by %d - %d.", a, e);
    }
}

// Outcome 0 is a draw, 1 an England win, and any other value is worded as an Australian win. A
// Test not yet played has no wording here, so callers must sort out kTestNotPlayed first. Outcome
// 1 with wonByWickets set and a margin of 4 gives "England won by 4 Wickets."
void TestResult(char (&text)[64], const SeriesTestResult& result) {
    const char* side = result.outcome == 1 ? "England" : "Australia";
    if (result.outcome == 0) {
        std::snprintf(text, sizeof text, "Match Draw.");
    } else {
        std::snprintf(text, sizeof text,
                      result.wonByWickets != 0 ? "%s won by %d Wickets." : "%s won by %d Runs.", side,
                      static_cast<int>(result.margin));
    }
}

}  // namespace

/// The resume screen's places in one layout.
struct SeriesResumePlaces {
    struct Place {
        std::int32_t x, y;
    };
    Place title;
    Place welcome;
    std::int32_t labelX;         ///< "Current Match" and "Current Session".
    std::int32_t summaryLabelX;  ///< "Match Summary" and "Series Summary".
    std::int32_t colonX;
    std::int32_t valueX;
    // A label and its value have separate heights: the small layout puts them at 98 and 99, the
    // large one puts both at 290.
    std::int32_t matchY, matchValueY;
    std::int32_t sessionY, sessionValueY;
    std::int32_t summaryY;
    // Pixels from one innings line to the next, counted from summaryY. On the small layout a
    // fourth line falls at 146 + 3 * 15 = 191, still above the series summary at 234.
    std::int32_t inningsStep;
    std::int32_t seriesY;
    std::int32_t buttonX, buttonY, buttonW, buttonH;
    Place buttonText;
    unsigned char linesFont;  ///< The innings lines and the standing.
};

namespace {

// The values are matched to the members by position alone, so a member added or moved in
// SeriesResumePlaces must be added or moved in both tables.
constexpr SeriesResumePlaces kSmallResume{{221, 23}, {52, 69}, 52,  53,         160,      170, 98,
                                          99,        122,      123, 146,        15,       234, 198,
                                          293,       80,       30,  {205, 299}, kTextFont};
constexpr SeriesResumePlaces kLargeResume{{432, 63}, {111, 169}, 111, 110,        298,       315, 290,
                                          290,       350,        350, 410,        35,        590, 452,
                                          715,       160,        50,  {472, 721}, kTitleFont};

}  // namespace

// Hands seriesMatchResume to the summary reader; DrawSeriesResume takes its day, session and
// innings from there. If the common data, the engine or its file manager is absent, the summary
// stays as it was.
void CMenu::ReadResumeSeriesMatch() {
    if (commonData != nullptr && engine != nullptr && engine->fileManager != nullptr) {
        series::ReadSeriesSummary(*engine->fileManager, commonData->seriesMatchResume);
    }
}

// A release on the New Game area is looked at first, then an open confirmation, and the arrows
// last. Each of the first two ends the update, so one touch is not handled twice.
void CMenu::TestSeriesStartUpdate() {
    Game* game = GameObject();
    if (game == nullptr || commonData == nullptr) {
        return;
    }
    // The mark is used up on the first update after the page opens, so the selection is cleared
    // once and not on every frame.
    if (pages.pageFirstFrame[kPageTestSeriesStart] != 0) {
        pages.pageFirstFrame[kPageTestSeriesStart] = 0;
        list.selectedItem = -1;
    }
    UpdateBrisvalLogo();
    const TouchBox& area = LargeLayout() ? kLargeNewGameArea : kSmallNewGameArea;
    // The place tested is the touch's start position, whereas the confirmation's answers are
    // tested against X() and Y().
    if (game->touchPhase == kTouchPhaseUp && game->touchReleased != 0 &&
        area.Holds(game->touchStartX, game->touchStartY)) {
        // A new series has nothing to lose, so the welcome view asks no question. The release is
        // still used up by the return below and does not reach the arrows.
        if (series.seriesWelcomeScreen == 0) {
            OpenAlertDialogBox();
        }
        return;
    }
    // While the confirmation is open the arrows get no updates, so the page cannot be left through
    // them until it is answered.
    if (prompt.alertDialogOpen != 0) {
        UpdateAlertDialogBox();
        return;
    }
    ProcessSelectBackTouchEvents(nullptr, kKeyBoxX, kKeyBoxY);
    UpdateContinueKey(navigation.pageChangeData[0]);
    UpdateBackKey(navigation.pageChangeData[1]);
}

// The confirmation takes the place of the page and is not laid over it: the page's own drawing is
// skipped while it is open. With no engine the small layout is assumed.
void CMenu::TestSeriesStartRender2d() {
    const unsigned layout = engine != nullptr ? engine->GetDeviceId() : kLayoutSmall;
    if (prompt.alertDialogOpen != 0) {
        if (layout == kLayoutLarge) {
            RenderAlertDialogBoxIpad();
        } else {
            RenderAlertDialogBoxIphone();
        }
        return;
    }
    if (layout == kLayoutLarge) {
        RenderTestMatchStartIpad();
    } else if (layout == kLayoutSmall) {
        RenderTestMatchStartIphone();
    } else {
        // Any layout id other than the large and the small one ends up here.
        RenderTestMatchStartIphone4g();
    }
}

// Draws the backdrop, panel and arrows first, so that the text lies on top, then the one view
// whose mark is set. Nothing at all is drawn once resumeAnswered is set.
void CMenu::RenderTestMatchStartIphone() {
    if (prompt.resumeAnswered != 0 || commonData == nullptr) {
        return;
    }
    const ICommonModuleDataBase& data = *commonData;
    // The page's texts stand on the menus' own backdrop and panel.
    DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, 480, 320}, 0, 0, 482, 322);
    const Game* game = GameObject();
    DrawCut(game != nullptr ? game->overlayImage.get() : nullptr, pictures::kPanelArt, 10, 12, 460, 297);
    MenuSelectBack();
    CFont* title = Font(kTitleFont);
    CFont* label = Font(kLabelFont);
    CFont* body = Font(kTextFont);
    const TestSeriesRecord& record = data.testSeriesRecord;
    const std::size_t next = NextTest(record.gamesPlayed);
    char text[96];
    char standing[64];
    Standing(standing, record);
    // The colon is drawn apart from the name so that colons line up in a column whatever the width
    // of the name.
    const auto labelled = [&](const char* name, int x, int colonX, int y) {
        CFont::DrawText(label, name, x, y, false);
        CFont::DrawText(label, ":", colonX, y, false);
    };
    // The marks are tested in a fixed order, so the welcome view would win if more than one were
    // set.
    if (series.seriesWelcomeScreen != 0) {
        DrawWelcome(title, kSmallWelcome);
    } else if (series.seriesNextMatchScreen != 0) {
        CFont::DrawText(title, "TEST MATCH", 221, 23, false);
        // The index counts from 0 and the Test number shown from 1, so index 2 is shown as Match
        // 3.
        std::snprintf(text, sizeof text, "Match %d  :", static_cast<int>(next) + 1);
        CFont::DrawText(body, text, 51, 76, false);
        std::snprintf(text, sizeof text, "England travel to %s to play the %s test", kVenues[next],
                      kOrdinals[next]);
        CFont::DrawText(body, text, 117, 76, false);
        CFont::DrawText(body, "match of the series.", 117, 91, false);
        labelled("Venue", 51, 104, 105);
        CFont::DrawText(body, kVenueFullNames[next], 118, 105, false);
        labelled("Day 1", 51, 104, 125);
        CFont::DrawText(body, "The Australia and England captains are ready", 117, 125, false);
        std::snprintf(text, sizeof text, "for the Toss at the %s. Let's head straight", kVenues[next]);
        CFont::DrawText(body, text, 117, 139, false);
        CFont::DrawText(body, "to the ground for the toss!", 117, 153, false);
        labelled("Series Summary", 51, 163, 171);
        CFont::DrawText(body, standing, 175, 171, false);
        labelled("Test 1", 52, 103, 189);
        for (std::int32_t i = 0; i < kSeriesTests; ++i) {
            const SeriesTestResult& result = record.results[static_cast<std::size_t>(i)];
            // Tests not yet played show dashes without a number, on a spacing of their own: 210 +
            // 10 * i against 204 + 12 * i for results. The first row is therefore at 210 or 204,
            // and both formulas give 240 for the fourth.
            if (result.outcome == SeriesTestResult::kTestNotPlayed) {
                CFont::DrawText(body, "----", 172, 210 + 10 * i, false);
                continue;
            }
            const int y = 204 + 12 * i;
            char row[64];
            TestResult(row, result);
            CFont::DrawText(body, row, 172, y, false);
            std::snprintf(text, sizeof text, "Test %d :", static_cast<int>(i) + 1);
            CFont::DrawText(label, text, 120, y, false);
        }
    } else if (series.seriesResumeScreen != 0) {
        DrawSeriesResume(kSmallResume, standing, next);
    }
    // Drawn after the view and so on top of it. It can appear over the resume view, or with no
    // mark set at all, but not over the other two.
    if (series.seriesWelcomeScreen == 0 && series.seriesNextMatchScreen == 0 && data.resumeChoice != 0) {
        RenderResumeGameIphoneScreen(0);
        // Cleared on every frame drawn with the resume choice showing, not just when it first
        // appears.
        navigation.keyHandled = 0;
        CFont::DrawText(label, "Back", 34, 300, false);
    }
}

// Shared by the small and large layouts, which differ only in the places passed in. The caller
// must have checked commonData, worded the standing and limited `next` to the venue tables, since
// none of that is checked again here.
void CMenu::DrawSeriesResume(const SeriesResumePlaces& at, const char* standing, std::size_t next) {
    const ICommonModuleDataBase& data = *commonData;
    const SeriesMatchResumeData& summary = data.seriesMatchResume;
    CFont* title = Font(kTitleFont);
    CFont* label = Font(kLabelFont);
    CFont* body = Font(kTextFont);
    CFont* lines = Font(at.linesFont);
    char text[96];
    const auto labelled = [&](const char* name, int x, int y) {
        CFont::DrawText(label, name, x, y, false);
        CFont::DrawText(label, ":", at.colonX, y, false);
    };
    CFont::DrawText(title, "RESUME", at.title.x, at.title.y, false);
    CFont::DrawText(title, "Welcome to the Australia Vs England Test Series!", at.welcome.x, at.welcome.y,
                    false);
    labelled("Current Match", at.labelX, at.matchY);
    std::snprintf(text, sizeof text, "%s Test being played at %s.", kShortOrdinals[next], kVenues[next]);
    CFont::DrawText(body, text, at.valueX, at.matchValueY, false);
    labelled("Current Session", at.labelX, at.sessionY);
    const int day = summary.currentDay;
    const int session = summary.currentSession;
    const char* doing = summary.userFielding ? "Bowling" : "Batting";
    // Playing England the day and the session are joined by a dash, playing Australia by a comma.
    if (data.userTeam == kTeamEngland) {
        std::snprintf(text, sizeof text, "Day %d - Session %d, You are currently %s.", day, session, doing);
    } else {
        std::snprintf(text, sizeof text, "Day %d, Session %d, You are currently %s.", day, session, doing);
    }
    CFont::DrawText(body, text, at.valueX, at.sessionValueY, false);
    labelled("Match Summary", at.summaryLabelX, at.summaryY);
    const std::int32_t current = summary.currentInnings;
    // currentInnings counts from 1. A value of 0 or one above kInnings skips the innings lines,
    // which keeps the array indexes below in range; the headings and the series standing are still
    // drawn.
    if (current >= 1 && current <= static_cast<std::int32_t>(SeriesMatchResumeData::kInnings)) {
        for (std::int32_t j = 1; j <= current; ++j) {
            const auto i = static_cast<std::size_t>(j - 1);
            const char* side = SeriesTeamName(summary.inningsBattingTeam[i]);
            const int runs = summary.inningsRuns[i];
            const int wickets = summary.inningsWickets[i];
            // Innings are numbered through the match, two to a round, so 1 and 2 are the sides'
            // first innings and 3 and 4 their second.
            const char* nth = j <= 2 ? "1st" : "2nd";
            // Only the last innings listed is still in progress and gets the present tense. With
            // currentInnings 2, the first line reads like "Australia scored 250/10 in their 1st
            // innings." and the second like "England are 90/3 in their 1st innings."
            if (j == current) {
                std::snprintf(text, sizeof text, "%s are %d/%d in their %s innings.", side, runs, wickets,
                              nth);
            } else if (summary.inningsDeclared[i]) {
                std::snprintf(text, sizeof text, "%s scored %d/%d and declared their %s innings.", side, runs,
                              wickets, nth);
            } else {
                std::snprintf(text, sizeof text, "%s scored %d/%d in their %s innings.", side, runs, wickets,
                              nth);
            }
            // The first innings shares its line with the "Match Summary" label, and the third on
            // the large layout is at 410 + 35 * 2 = 480.
            CFont::DrawText(lines, text, at.valueX, at.summaryY + at.inningsStep * (j - 1), false);
        }
    }
    labelled("Series Summary", at.summaryLabelX, at.seriesY);
    CFont::DrawText(lines, standing, at.valueX, at.seriesY, false);
    // Only the picture is placed here. The release is caught in TestSeriesStartUpdate by a
    // separate area for each layout, so a button that moves needs its area moved too.
    DrawCut(MenuImage(kMenuSheetImage), sprites::kNewGameButton, at.buttonX, at.buttonY, at.buttonW,
            at.buttonH);
    CFont::DrawText(Font(kButtonFont), "New Game", at.buttonText.x, at.buttonText.y, false);
}

// Follows the same steps as RenderTestMatchStartIphone with places for a 1024 by 768 screen, so a
// change to the views or their conditions has to be made in both.
void CMenu::RenderTestMatchStartIpad() {
    if (prompt.resumeAnswered != 0 || commonData == nullptr) {
        return;
    }
    const ICommonModuleDataBase& data = *commonData;
    DrawCut(MenuImage(kMenuBackgroundImage), {0, 0, 1024, 768}, 0, 0, 1024, 769);
    const Game* game = GameObject();
    DrawCut(game != nullptr ? game->overlayImage.get() : nullptr, {11, 11, 934, 596}, 53, 55, 916, 659);
    MenuSelectBack();
    CFont* title = Font(kTitleFont);
    CFont* label = Font(kLabelFont);
    CFont* body = Font(kTextFont);
    const TestSeriesRecord& record = data.testSeriesRecord;
    const std::size_t next = NextTest(record.gamesPlayed);
    // Longer than the other buffers because the fourth Test's line, "England travel to Melbourne
    // to play the fourth test match of the", has 64 characters and needs 65 bytes with its
    // terminator.
    char text[96];
    char standing[64];
    Standing(standing, record);
    // The colon has its own height here, as some rows set it two pixels below the label, such as
    // "Day 1" at 335 and 337.
    const auto labelled = [&](const char* name, int x, int colonX, int y, int colonY) {
        CFont::DrawText(label, name, x, y, false);
        CFont::DrawText(label, ":", colonX, colonY, false);
    };
    if (series.seriesWelcomeScreen != 0) {
        DrawWelcome(title, kLargeWelcome);
    } else if (series.seriesNextMatchScreen != 0) {
        CFont::DrawText(title, "TEST MATCH", 432, 63, false);
        std::snprintf(text, sizeof text, "Match %d", static_cast<int>(next) + 1);
        CFont::DrawText(body, text, 111, 180, false);
        CFont::DrawText(body, ":", 210, 180, false);
        std::snprintf(text, sizeof text, "England travel to %s to play the %s test match of the",
                      kVenues[next], kOrdinals[next]);
        CFont::DrawText(body, text, 235, 180, false);
        CFont::DrawText(title, "series.", 235, 215, false);
        labelled("Venue", 111, 210, 275, 275);
        CFont::DrawText(body, kVenueFullNames[next], 235, 275, false);
        labelled("Day 1", 111, 210, 335, 337);
        CFont::DrawText(body, "The Australia and England captains are ready for the Toss", 235, 335, false);
        std::snprintf(text, sizeof text, "at the %s. Let's head straight to the ground for the toss!",
                      kVenues[next]);
        CFont::DrawText(title, text, 235, 370, false);
        labelled("Series Summary", 111, 300, 430, 432);
        CFont::DrawText(title, standing, 315, 430, false);
        for (std::int32_t i = 0; i < kSeriesTests; ++i) {
            // Unlike the small layout, played and unplayed Tests share one spacing and all are
            // numbered, from 470 for the first to 610 for the fifth.
            const int y = 470 + 35 * i;
            std::snprintf(text, sizeof text, "Test %d", static_cast<int>(i) + 1);
            labelled(text, 220, 300, y, y);
            const SeriesTestResult& result = record.results[static_cast<std::size_t>(i)];
            // The dashes stand unless the Test has a result to overwrite them, which also keeps
            // kTestNotPlayed away from TestResult.
            char row[64] = "----";
            if (result.outcome != SeriesTestResult::kTestNotPlayed) {
                TestResult(row, result);
            }
            CFont::DrawText(title, row, 315, y, false);
        }
    } else if (series.seriesResumeScreen != 0) {
        DrawSeriesResume(kLargeResume, standing, next);
    }
    // Same condition as on the small layout: the resume choice goes over the resume view, or over
    // the bare panel when no mark is set.
    if (series.seriesWelcomeScreen == 0 && series.seriesNextMatchScreen == 0 && data.resumeChoice != 0) {
        RenderResumeGameScreen(0);
        navigation.keyHandled = 0;
        CFont::DrawText(label, "Back", 91, 724, false);
    }
}
