// The menu's decisions as plain functions: the match set-up rules, the saved-game files, where a
// finished match returns to, the navigation bytes, the bounces, the slide step and the slide table.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/menus/ButtonBounce.h"
#include "game/menus/MainMenuLayout.h"
#include "game/menus/MatchSetUp.h"
#include "game/menus/MenuSlide.h"
#include "game/menus/MenuTexts.h"
#include "game/menus/Navigation.h"
#include "game/menus/PageSetup.h"
#include "game/menus/ReturnRoute.h"
#include "game/menus/SavedGameProbe.h"
#include "game/menus/SlideRows.h"
#include "game/shell/CommonModuleData.h"

namespace {

// Calls the menu's rules directly, with no game object and no touches, and compares their results
// with tables worked out by hand. Most tests fill a fresh CCommonModuleData, raise the flags of
// one mode and look at which flags, file or page come back; the later ones step a bounce or a
// slide counter and follow it frame by frame. Functions that consume their input, such as the
// return request, are called twice to show that the second call finds nothing. Text() turns a
// caption field into a string that ends at the field's first zero character, so stale characters
// behind it don't matter.
std::string Text(std::span<const char> caption) { return std::string(caption.data()); }

TEST(MatchSetUp, RandomTeamPairsAlwaysDiffer) {
    const struct {
        std::uint64_t first;
        std::uint64_t second;
        int batting;
        int bowling;
    } cases[] = {
        {3, 4, 3, 4},    {0, 0, 0, 1},  {13, 13, 13, 0},  // Two equal draws of 13: the opponent wraps to 0.
        {27, 13, 13, 0}, {19, 5, 5, 6}, {0xFFFFFFFFFFFFFFFFULL, 1, 1, 2},  // 2^64 - 1 is 1 modulo 14.
    };
    for (const auto& c : cases) {
        const TeamPair pair = RandomTeamPair(c.first, c.second);
        EXPECT_EQ(pair.batting, c.batting) << c.first << ", " << c.second;
        EXPECT_EQ(pair.bowling, c.bowling) << c.first << ", " << c.second;
    }
    // Values 0 to 27 run through the 14 remainders twice, so each pair of remainders is tried four
    // times, the 14 equal ones included.
    for (std::uint64_t a = 0; a < 28; ++a) {
        for (std::uint64_t b = 0; b < 28; ++b) {
            const TeamPair pair = RandomTeamPair(a, b);
            ASSERT_NE(pair.batting, pair.bowling);
            ASSERT_LT(pair.bowling, 14);
        }
    }
    // 6005 leaves the remainder 5 when divided by 6, the highest venue number such a draw can
    // give.
    EXPECT_EQ(RandomVenue(6 * 1000 + 5), 5);
}

TEST(MatchSetUp, OversOfTheSettingsList) {
    // An index outside 0 to 2, on either side, gets the 9 overs of the first entry.
    const std::vector<std::pair<int, int>> cases{{0, 9}, {1, 12}, {2, 15}, {3, 9}, {-1, 9}};
    for (const auto& [index, overs] : cases) {
        EXPECT_EQ(OversForSettingsIndex(index), overs) << index;
    }
}

TEST(MatchSetUp, QuickMatchFlagsFollowTheFormatButLeaveTheCupAlone) {
    CCommonModuleData data;
    data.limitedOvers = 0;
    data.cupFinal = 1;
    ApplyQuickMatchFlags(data);
    EXPECT_EQ(data.quickMatch, 1);
    EXPECT_EQ(data.testMatch, 1);
    EXPECT_EQ(data.isLimitedOversMatch, 0);
    EXPECT_EQ(data.cupFinal, 1) << "a Test leaves the cup's stages";

    // The same object is used again, so testMatch has to come back from 1 to 0. A limited-overs
    // match also clears the power play and the cup stage that the Test left alone.
    data.limitedOvers = 1;
    data.powerPlayMode = 1;
    ApplyQuickMatchFlags(data);
    EXPECT_EQ(data.testMatch, 0);
    EXPECT_EQ(data.isLimitedOversMatch, 1);
    EXPECT_EQ(data.powerPlayMode, 0);
    EXPECT_EQ(data.cupFinal, 0);

    CCommonModuleData cup;
    cup.limitedOvers = 1;
    cup.cupMode = 1;
    // Pass-and-play is set here so that the early exit for the cup shows: without it the player
    // names would be filled in, as they are for the pair below.
    cup.passAndPlay = 1;
    cup.quickMatch = 0;
    ApplyQuickMatchFlags(cup);
    EXPECT_EQ(cup.cupMode, 1);
    EXPECT_EQ(cup.quickMatch, 0);
    EXPECT_EQ(cup.playerOneName[0], '\0') << "the cup changes nothing at all";

    CCommonModuleData pair;
    pair.passAndPlay = 1;
    // The prompt text "ENTER NAME" counts as no name, just like the empty first field, so both get
    // their defaults. A name that was really entered is kept, as the last check shows.
    CopyCaption(pair.playerTwoName, "ENTER NAME");
    ApplyQuickMatchFlags(pair);
    EXPECT_EQ(pair.quickMatch, 0);
    EXPECT_EQ(Text(pair.playerOneName), "Player-1");
    EXPECT_EQ(Text(pair.playerTwoName), "Player-2");
    CopyCaption(pair.playerOneName, "Ravi");
    DefaultPlayerNames(pair);
    EXPECT_EQ(Text(pair.playerOneName), "Ravi");
}

TEST(MatchSetUp, AFreshChoiceStartsFromNoModeAndNoResume) {
    CCommonModuleData data;
    data.quickMatch = data.passAndPlay = data.cupMode = data.powerPlayMode = data.testSeriesMode = 1;
    data.cupGroupStage = data.cupQuarterFinal = data.cupSemiFinal = data.cupFinal = 1;
    data.testMatch = data.seriesTestMatch = data.isLimitedOversMatch = 1;
    data.resumeFlag2 = 1;
    data.limitedOvers = 0;
    ClearForFreshChoice(data);
    for (const std::uint8_t flag :
         {data.quickMatch, data.passAndPlay, data.cupMode, data.powerPlayMode, data.testSeriesMode,
          data.oneDayMode, data.twenty20Mode, data.cupGroupStage, data.cupQuarterFinal, data.cupSemiFinal,
          data.cupFinal, data.testMatch, data.seriesTestMatch, data.isLimitedOversMatch, data.resumeFlag2}) {
        EXPECT_EQ(flag, 0);
    }
    // This is the one field that is not cleared to 0: a fresh choice stands on limited overs until
    // FollowLastPlayedKind() sees testMatch and turns it back to 0.
    EXPECT_EQ(data.limitedOvers, 1);

    data.testMatch = 1;
    FollowLastPlayedKind(data);
    EXPECT_EQ(data.limitedOvers, 0);
}

TEST(SavedGameProbe, EachModeHasItsFile) {
    struct Case {
        // A pointer to the mode's flag lets the loop raise exactly one mode per row on otherwise
        // fresh data.
        const char* mode{};
        std::uint8_t ICommonModuleDataBase::*flag{};
        bool test{};
        std::optional<std::string_view> probed;
        std::optional<std::string_view> reset;
    };
    const Case cases[] = {
        {"quick one-day", &ICommonModuleDataBase::quickMatch, false, "res\\text\\quickonedaymatchdata.txt",
         "res\\text\\quickonedaymatchdata.txt"},
        {"quick Test", &ICommonModuleDataBase::quickMatch, true, "res\\text\\testmatchdata.txt",
         "res\\text\\testmatchdata.txt"},
        {"series", &ICommonModuleDataBase::testSeriesMode, false, "res\\text\\seriesmatch.txt",
         "res\\text\\seriesmatch.txt"},
        {"pass-and-play Test", &ICommonModuleDataBase::passAndPlay, true, "res\\text\\passnplaymatch.txt",
         "res\\text\\passnplaymatch.txt"},
        {"pass-and-play one-day", &ICommonModuleDataBase::passAndPlay, false,
         "res\\text\\onedaypassnplaymatch.txt", "res\\text\\onedaypassnplaymatch.txt"},
        {"one-day", &ICommonModuleDataBase::oneDayMode, false, "res\\text\\onedaydata.txt",
         "res\\text\\onedaydata.txt"},
        {"Twenty20", &ICommonModuleDataBase::twenty20Mode, false, "res\\text\\twenty20data.txt",
         "res\\text\\twenty20data.txt"},
        {"power play", &ICommonModuleDataBase::powerPlayMode, false, "res\\text\\powerplaydata.txt",
         "res\\text\\powerplaydata.txt"},
        // The cup's own file, not its match's "tournamentdata.txt".
        {"cup", &ICommonModuleDataBase::cupMode, false, "res\\text\\scoredata.txt",
         "res\\text\\scoredata.txt"},
    };
    for (const Case& c : cases) {
        CCommonModuleData data;
        data.*c.flag = 1;
        // The kind matters to quick match and pass-and-play in this table: each of them has one
        // file for a Test and another for a one-day match.
        data.testMatch = c.test ? 1 : 0;
        EXPECT_EQ(SavedGameFile(data), c.probed) << c.mode;
        EXPECT_EQ(ResumeFileToReset(data), c.reset) << c.mode;
    }
    CCommonModuleData none;
    // Without a mode there is no file name at all, which the optional result tells apart from a
    // name, so a caller has to check it before opening anything.
    EXPECT_EQ(SavedGameFile(none), std::nullopt);
    EXPECT_EQ(ResumeFileToReset(none), std::nullopt);
    // With two modes set the probe takes the first, the reset the last of its three tests.
    CCommonModuleData both;
    // Two modes at once show the order of the tests inside the two functions. Reordering them
    // would change which save is offered or wiped, so the differing answers are pinned here.
    both.quickMatch = 1;
    both.testSeriesMode = 1;
    EXPECT_EQ(SavedGameFile(both), "res\\text\\quickonedaymatchdata.txt");
    EXPECT_EQ(ResumeFileToReset(both), "res\\text\\seriesmatch.txt");
}

TEST(SavedGameProbe, OnlyAFirstWordOtherThanTheNullMarkerIsASavedMatch) {
    EXPECT_FALSE(HoldsSavedMatch("##"));
    EXPECT_FALSE(HoldsSavedMatch("")) << "an empty file has nothing to resume";
    // The comparison is with the whole word. One "#" more or less than the marker is already
    // ordinary content and counts as a saved match.
    EXPECT_TRUE(HoldsSavedMatch("#"));
    EXPECT_TRUE(HoldsSavedMatch("teamscore"));
    EXPECT_TRUE(HoldsSavedMatch("###"));
}

TEST(ReturnRoute, TheFirstRequestDecidesAndIsConsumed) {
    struct Case {
        const char* request{};
        std::uint8_t ICommonModuleDataBase::*flag{};
        ReturnRequest expected{};
        MenuPageId page{};
    };
    const Case cases[] = {
        {"series", &ICommonModuleDataBase::seriesPageRequest, ReturnRequest::kSeriesStart,
         kPageTestSeriesStart},
        {"group", &ICommonModuleDataBase::cupGroupStage, ReturnRequest::kCupGroup, kPageCupGroupStandings},
        {"quarter-final", &ICommonModuleDataBase::cupQuarterFinal, ReturnRequest::kCupQuarterFinal,
         kPageCupQuarterFinal},
        {"semi-final", &ICommonModuleDataBase::cupSemiFinal, ReturnRequest::kCupSemiFinal, kPageCupSemiFinal},
        {"final", &ICommonModuleDataBase::cupFinal, ReturnRequest::kCupFinal, kPageCupFinal},
        {"batting tutorial", &ICommonModuleDataBase::battingTutorialRequest, ReturnRequest::kTutorials,
         kPageTutorialSelection},
        {"bowling tutorial", &ICommonModuleDataBase::bowlingTutorialRequest, ReturnRequest::kTutorials,
         kPageTutorialSelection},
    };
    for (const Case& c : cases) {
        CCommonModuleData data;
        data.*c.flag = 1;
        const ReturnRequest request = TakeReturnRequest(data);
        EXPECT_EQ(request, c.expected) << c.request;
        EXPECT_EQ(PageFor(request), c.page) << c.request;
        EXPECT_EQ(data.*c.flag, 0) << c.request << " is consumed";
        // The first call has lowered the flag, so the second finds no request. If it stayed up,
        // each later visit to the menu would be sent to the same page again.
        EXPECT_EQ(TakeReturnRequest(data), ReturnRequest::kNone) << c.request << " routes once";
    }

    CCommonModuleData series;
    series.seriesPageRequest = 1;
    series.cupGroupStage = 1;
    series.quickMatch = 1;
    // With two requests up, the series wins. It also puts its own mode in place of the quick
    // match, while the cup's flag stays up for a later call.
    EXPECT_EQ(TakeReturnRequest(series), ReturnRequest::kSeriesStart);
    EXPECT_EQ(series.testSeriesMode, 1);
    EXPECT_EQ(series.quickMatch, 0);
    EXPECT_EQ(series.cupGroupStage, 1) << "the later request waits";

    CCommonModuleData won;
    // The same cupFinal flag leads to two places: with finalWon at 0 to the final's page, as in
    // the table, and with finalWon at 1 to the main menu. Winning also ends the cup, so its match
    // count goes from 9 back to 0.
    won.cupFinal = 1;
    won.finalWon = 1;
    won.cupMatchCount = 9;
    const ReturnRequest cupOver = TakeReturnRequest(won);
    EXPECT_EQ(cupOver, ReturnRequest::kCupWon);
    EXPECT_EQ(PageFor(cupOver), kPageMainMenu);
    EXPECT_EQ(won.cupMatchCount, 0);
    EXPECT_EQ(won.finalWon, 0);
}

TEST(Navigation, PagesWriteTheirBytesAndItemsReadTheirPairs) {
    NavigationState navigation;
    const std::span<const std::uint8_t> mainMenu = NavigationBytesFor(kPageMainMenu);
    ASSERT_EQ(mainMenu.size(), 14u);
    // ContinueTarget() reads from pageChangeData, so a page's bytes have to be copied in before an
    // item is looked up.
    std::copy(mainMenu.begin(), mainMenu.end(), navigation.pageChangeData.begin());
    // The 14 bytes form seven pairs. Items -1, 10 and 1000 match none of them and still get a
    // defined answer, 3, instead of a read outside the array.
    const std::vector<std::pair<int, int>> targets{{1, 3}, {2, 3},  {3, 3},  {4, 2},
                                                   {5, 0}, {-1, 3}, {10, 3}, {1000, 3}};
    for (const auto& [item, target] : targets) {
        EXPECT_EQ(navigation.ContinueTarget(item), target) << "item " << item;
    }
    EXPECT_EQ(std::vector<std::uint8_t>(NavigationBytesFor(kPageCupGroupStandings).begin(),
                                        NavigationBytesFor(kPageCupGroupStandings).end()),
              (std::vector<std::uint8_t>{100, 8, 9, 8, 10, 8}));
    // These page numbers have no bytes of their own and give an empty span. Copying that as above
    // would leave the previous page's bytes standing.
    for (const int page : {0, 12, 15, 17, 18, 19, 20, 23, 24, 255}) {
        EXPECT_TRUE(NavigationBytesFor(static_cast<std::uint8_t>(page)).empty()) << page;
    }
    EXPECT_EQ(NavigationBytesFor(kPageTestMatchDescription)[0], kTargetMatch);
    EXPECT_EQ(NavigationBytesFor(kPageMatchDescription)[1], kPageTeamSelection);
}

TEST(PageSetup, TextsAndCaptionsOfThePages) {
    MenuTexts texts;
    MenuListState list;
    ApplyPageTexts(kPageMainMenu, texts, list);
    EXPECT_EQ(list.menuItemCount, 6);
    EXPECT_EQ(list.menuItemGap, 15);
    EXPECT_EQ(Text(texts.menuItemText[0]), "");
    EXPECT_EQ(Text(texts.menuItemText[3]), "PASS-N-PLAY");
    EXPECT_EQ(Text(texts.menuItemText[5]), "TEST SERIES");
    EXPECT_EQ(Text(texts.leftButtonCaption), "Select");
    EXPECT_EQ(Text(texts.rightButtonCaption), "Exit");

    ApplyPageTexts(kPageMatchSettings, texts, list);
    // The same texts and list are passed from page to page, so whatever a page doesn't set keeps
    // the value of the page before. Here the six items of the main menu remain.
    EXPECT_EQ(list.menuItemCount, 6) << "as before";
    EXPECT_EQ(Text(texts.rightButtonCaption), "Continue");

    ApplyPageTexts(kPageCupGroupStandings, texts, list);
    EXPECT_EQ(Text(texts.leftButtonCaption), "");

    ApplyPageTexts(kPageTeamSelection, texts, list);
    EXPECT_EQ(Text(texts.menuItemText[5]), "CHITTAGONG");
    EXPECT_EQ(Text(texts.oversText[3]), "20");
    EXPECT_EQ(Text(texts.difficultyText[1]), "Normal");

    // Kept as a copy, because a page without texts must leave the fields exactly as the team
    // selection filled them.
    const MenuTexts before = texts;
    ApplyPageTexts(kPageUnused, texts, list);
    ApplyPageTexts(200, texts, list);
    EXPECT_EQ(texts.menuItemText, before.menuItemText);

    // Five characters hold four letters and the closing zero, so "Continue" becomes "Cont" and
    // remains a proper string.
    Caption<5> shortField{};
    CopyCaption(shortField, "Continue");
    EXPECT_EQ(Text(shortField), "Cont") << "a caption is cut to its field";
    EXPECT_TRUE(CaptionIs(shortField, "Cont"));
}

TEST(ButtonBounce, SmallAndLargeStepsPassThroughTheirPeaks) {
    const struct {
        float step;
        std::vector<float> scales;
    } cases[] = {
        {20, {100, 120, 120, 100, 90, 100}},
        {7, {87, 94, 101, 108, 115, 120, 113, 106, 99, 92, 90, 97, 100}},
        {100, {120, 90, 100}},  // Every step overshoots and is clamped to its peak.
    };
    // placeholder
    for (const auto& c : cases) {
        ButtonBounce bounce;
        bounce.Start(109, 146);
        std::vector<float> drawn;
        while (StepButtonBounce(bounce, c.step, kMainMenuPeaks)) {
            drawn.push_back(bounce.buttonScale);
            ASSERT_LE(bounce.buttonScale, 120.0F);
            ASSERT_GE(bounce.buttonScale, 80.0F);
            // The done flag must be up with the last scale and with no earlier one; the call after
            // it returns false and ends the loop.
            ASSERT_EQ(bounce.buttonAnimDone, drawn.size() == c.scales.size() ? 1 : 0) << "step " << c.step;
        }
        EXPECT_EQ(drawn, c.scales) << "step " << c.step;
        EXPECT_EQ(bounce.buttonAnimRunning, 1) << "the page stops the bounce, not the step";
    }
    // A bounce that was never started has nothing to step, so the call reports false at once and
    // the page can make it in every frame.
    ButtonBounce idle;
    EXPECT_FALSE(StepButtonBounce(idle, 20, kMainMenuPeaks));
}

TEST(ButtonBounce, TheRestCounterForgetsATouchAfterThirtyRests) {
    ButtonBounce bounce;
    bounce.buttonScale = 100;
    bounce.menuTouched = 1;
    for (int i = 0; i < 28; ++i) {
        CountRestTicks(bounce, 100);
    }
    // 28 rests make 1960, so each adds 70. The next would bring 2030; instead the counter goes
    // back to 0 and the touch is forgotten.
    EXPECT_EQ(bounce.touchRestTicks, 1960);
    CountRestTicks(bounce, 100);
    EXPECT_EQ(bounce.touchRestTicks, 0);
    EXPECT_EQ(bounce.menuTouched, 0);
    // Half a percent below the rest scale the button does not count as resting, so the counter
    // stays at 0.
    bounce.buttonScale = 99.5F;
    bounce.menuTouched = 1;
    CountRestTicks(bounce, 100);
    EXPECT_EQ(bounce.touchRestTicks, 0);
}

TEST(ButtonBounce, ThePromptBounceFollowsTheClock) {
    ButtonBounce bounce;
    bounce.Start(76, 29);
    std::int32_t clock = 0;
    // Each stage's scale from its own milliseconds, by the stage's rule.
    std::vector<float> expected;
    std::vector<float> seen;
    int t = 0;
    int stage = 0;
    // Unlike StepButtonBounce(), this one stops the bounce itself, which ends the loop. The limit
    // of 100 steps keeps a bounce that doesn't stop from hanging the test.
    while (bounce.buttonAnimRunning != 0 && seen.size() < 100) {
        StepPromptBounce(bounce, 10, clock);
        seen.push_back(bounce.buttonScale);
        t += 10;
        // Whole percent points, as the bounce steps them.
        int scale = 0;
        if (stage == 0) {
            // The first stage grows to 120 in 100 ms. At t = 100 the scale is exactly 120 and the
            // stage goes on; at t = 110 it would be 132, so it is held at 120 and the next stage
            // starts from t = 0. That makes 11 steps of 10 ms.
            scale = t * 120 / 100;
            if (scale > 120) {
                scale = 120;
                t = 0;
                stage = 1;
            }
        } else if (stage == 1) {
            // Shrinking by 40 takes 50 ms, and again the stage ends only past its peak: t = 50
            // gives 80, t = 60 would give 72 and is held at 80.
            scale = 120 - t * 40 / 50;
            if (scale < 80) {
                scale = 80;
                t = 0;
                stage = 2;
            }
        } else {
            // Whole-number division drops the fraction: 86 at t = 10, 93 at t = 20. Here reaching
            // 100 is enough to finish, at t = 30, so the whole bounce takes 11 + 6 + 3 = 20 steps.
            scale = 80 + t * 20 / 30;
            if (scale >= 100) {
                scale = 100;
                t = 0;
                stage = 3;
            }
        }
        expected.push_back(static_cast<float>(scale));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(bounce.buttonScale, 100.0F);
    EXPECT_EQ(stage, 3);

    // A frame of a whole day (the first frame reports the clock's value) ends the stage at once.
    ButtonBounce slow;
    slow.Start(76, 29);
    std::int32_t slowClock = 0;
    // The elapsed time is wider than the 32-bit clock. Cut to 32 bits, 2^40 would be 0 and the
    // scale 0 with it; the stage has to end at its peak of 120 instead.
    StepPromptBounce(slow, std::int64_t{1} << 40, slowClock);
    EXPECT_EQ(slow.buttonScale, 120.0F);
    EXPECT_EQ(slow.buttonAnimShrink, 1);
}

TEST(MenuSlide, EachFrameGainsAPixelAndTheCounterStartsAgainPastItsEnd) {
    std::int32_t counter = 0;
    float raw = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        const std::int32_t step = AdvanceSlide(counter, 480, raw);
        // The counter gains 17 a frame. Frame 481 brings it to 8177; the next would be 8194, past
        // 8192, so frame 482 starts again from 0.
        const std::int32_t c = frame <= 481 ? 17 * frame : 17 * (frame - 482);
        const std::int32_t halfCount = c / 2;
        // The counter is halved as a whole number before it is scaled. Frame 1 has 17, halved to
        // 8, and 960 * 8 / 8192 = 0.94 gives step 0; frame 30 has 510, halved to 255, and 29.88
        // gives step 29.
        const auto expected = static_cast<std::int32_t>(std::floor(480.0 * 2 * halfCount / 8192.0));
        ASSERT_EQ(counter, c) << "frame " << frame;
        ASSERT_EQ(step, expected) << "frame " << frame;
        if (frame <= 30) {
            ASSERT_EQ(step, frame - 1);
        }
    }
    std::int32_t huge = 0;
    std::int32_t widest = 0;
    // Both counters start from 0, so the two calls differ in width alone, and equal steps mean
    // that 1,000,000 was treated as 32767.
    const std::int32_t hugeStep = AdvanceSlide(huge, 1'000'000, raw);
    EXPECT_EQ(hugeStep, AdvanceSlide(widest, 32767, raw)) << "a width past 16 bits is held, not overflowed";
}

TEST(SlideRows, EveryStarterHasARowAndUnknownSlidesHaveNone) {
    const struct {
        bool left;
        std::int32_t from;
        std::int32_t code;
        bool confirm;
    } starters[] = {
        {true, 1, 0, false},  {true, 1, 1, false},   {true, 1, 2, false},     {true, 1, 3, false},
        {true, 1, 99, false}, {true, 1, 102, false}, {true, 1, 103, false},   {true, 99, 1, false},
        {true, 99, 2, false}, {true, 99, 3, false},  {true, 99, 0, false},    {true, 99, -1, true},
        {true, 3, 3, false},  {true, 3, 110, false}, {true, 8, 112, false},   {true, 14, 102, false},
        {false, 99, 0, true}, {false, 99, 1, false}, {false, 99, 3, false},   {false, 3, 3, false},
        {false, 8, 3, false}, {false, 8, 1, false},  {false, 14, 102, false}, {false, 15, 103, false},
    };
    for (const auto& s : starters) {
        const SlideRow* row = slide_rows::FindRow(s.left, s.from, s.code, s.confirm);
        // The row is checked with ASSERT because the next line reads through the pointer, which is
        // null for a slide without a row.
        ASSERT_NE(row, nullptr) << s.left << " " << s.from << " " << s.code;
        EXPECT_GT(row->runningCount, 0) << s.left << " " << s.from << " " << s.code;
    }
    // The link confirmation's rows take precedence over the saved-match prompt's.
    EXPECT_EQ(slide_rows::FindRow(true, 99, 3, true)->running[0].screen, SlideScreen::kLinkConfirm);
    EXPECT_EQ(slide_rows::FindRow(true, 99, 3, false)->running[1].screen, SlideScreen::kTeams);
    EXPECT_EQ(slide_rows::FindRow(true, 42, 0, false), nullptr);
    // The values 1 and 0 do have a row to the left, the first in the table, so the direction is
    // part of the key.
    EXPECT_EQ(slide_rows::FindRow(false, 1, 0, false), nullptr);
}

TEST(MainMenuLayout, BottomRowBoxesIncludeTheirEdges) {
    namespace layout = main_menu_layout;
    const struct {
        int x{};
        int y{};
        // An empty value means that no icon is hit. The tutorial's box ends at x = 151 and the fan
        // page's holds 157, so 152 falls between them; y = 199 and y = 291 lie just outside the
        // row's 200 to 290.
        std::optional<std::int32_t> icon;
    } cases[] = {{96, 200, kIconTutorial}, {151, 290, kIconTutorial}, {152, 250, std::nullopt},
                 {157, 250, kIconFanPage}, {250, 250, kIconStore},    {299, 200, kIconCredits},
                 {412, 290, kIconSound},   {400, 199, std::nullopt},  {400, 291, std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(layout::IconAt(layout::kSmallHighlightBoxes, c.x, c.y), c.icon) << c.x << ", " << c.y;
    }
    // Opposite corners of the box, 143, 60 and 233, 176, both belong to it, and one pixel further
    // right does not.
    EXPECT_TRUE(layout::kSmallButtons.Box(1).Holds(143, 60));
    EXPECT_TRUE(layout::kSmallButtons.Box(1).Holds(233, 176));
    EXPECT_FALSE(layout::kSmallButtons.Box(1).Holds(234, 100));
}

}  // namespace
