/*
 * Checks the team scrollers: how keys and touch hot spots step an entry, how two scrollers on one
 * page avoid the same team, what gets drawn, and who frees the images. A fake image manager
 * numbers the images in the order they are made and logs their draws, so expected output can be
 * written as plain text lines. The rig wires that manager, a real input manager and the shared
 * data into an engine. Scrollers keep using these, so each test declares its rig before them and
 * it is destroyed last.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/core/ZPLInputManager.h"
#include "commonSrc/render/C2DImage.h"
#include "commonSrc/render/C2DImageManager.h"
#include "game/menus/widgets/TeamFlagScroller.h"
#include "game/menus/widgets/TeamScrollers.h"
#include "game/shell/CommonModuleData.h"

namespace {

/// Images numbered in the order they are made, logging "image <n> x y [sx sy w h]" for each draw,
/// and counting how often each is given back.
class NumberedImages : public C2DImageManager {
public:
    // Each Render overload logs just the numbers it was given, so a line with two, four or six
    // values also tells which overload was called. The image keeps a reference to its manager,
    // which must outlive it.
    class Image : public C2DImage {
    public:
        Image(NumberedImages& owner, int number) : owner_(owner), number_(number) {}
        int LoadImage(const char* /*fileName*/, int /*unused*/) override { return 1; }
        int LoadImage(std::uint16_t /*resourceId*/, int /*unused*/) override { return 0; }
        void Render(int x, int y) override { Log({x, y}); }
        void Render(int x, int y, int sx, int sy) override { Log({x, y, sx, sy}); }
        void Render(int x, int y, int sx, int sy, int w, int h) override { Log({x, y, sx, sy, w, h}); }

    private:
        void Log(const std::vector<int>& values) {
            std::ostringstream line;
            line << "image " << number_;
            for (const int v : values) {
                line << ' ' << v;
            }
            owner_.draws.push_back(line.str());
        }
        NumberedImages& owner_;
        int number_;
    };

    C2DImage* Get2DImage() override {
        // Counting up before the image is made starts the numbers at 1, so made is also the number
        // of the newest image. The caller holds the raw pointer until it hands it to Free2DImage.
        ++made;
        return new Image(*this, made);
    }
    void Free2DImage(C2DImage* image) override {
        // The pointer serves only as a key once the image is deleted. Counts are per address, so
        // they are per image only while no new image is made after the first free, as a reused
        // address would add to an old count.
        ++frees[image];
        delete image;
    }

    int made = 0;
    std::map<C2DImage*, int> frees;
    std::vector<std::string> draws;
};

struct ScrollerRig {
    NumberedImages images;
    ZPLInputManager input;
    Engine engine;
    CCommonModuleData common;

    ScrollerRig() {
        input.Init();
        engine.inputManager = &input;
        engine.imageManager2D = &images;
        common.engine = &engine;
        common.soundOn = 1;
        Rearm();
    }
    // Marks all four keys as seen up. A step needs this mark, and a key that stays held does not
    // step again until the mark is back.
    void Rearm() {
        for (const StateByte key : {StateByte::kUpKeyReleased, StateByte::kDownKeyReleased,
                                    StateByte::kLeftKeyReleased, StateByte::kRightKeyReleased}) {
            common.stateBytes[key] = 1;
        }
    }
    std::unique_ptr<Scroller> TeamScroller() {
        auto scroller = std::make_unique<Scroller>(&engine, &common);
        scroller->scrollerKind = Scroller::kTeamKind;
        scroller->entryCount = 8;
        scroller->enabled = true;
        return scroller;
    }
};

TEST(TeamFlagScroller, KeysStepTheEntryWithWrap) {
    struct Case {
        std::uint8_t kind;
        std::uint32_t key;
        std::int32_t from;
        std::int32_t to;
    };
    // Kind 1 steps on all four keys, kind 0 on left and right alone, and kind 5 on none of those
    // tried. With 8 entries, one back from 0 wraps to 7 and one on from 7 wraps to 0.
    for (const Case c : {Case{1, kKeyUp, 0, 7}, Case{1, kKeyDown, 7, 0}, Case{1, kKeyLeft, 3, 2},
                         Case{1, kKeyRight, 3, 4}, Case{0, kKeyLeft, 0, 7}, Case{0, kKeyRight, 2, 3},
                         Case{0, kKeyUp, 2, 2}, Case{0, kKeyDown, 2, 2}, Case{5, kKeyLeft, 2, 2}}) {
        // A fresh rig for every case starts with all keys re-armed, so no case is blocked by the
        // key of the one before.
        ScrollerRig rig;
        const auto scroller = rig.TeamScroller();
        scroller->scrollerKind = c.kind;
        scroller->currentEntry = c.from;
        rig.input.KeyDown(c.key);
        scroller->Update();
        EXPECT_EQ(scroller->currentEntry, c.to) << int{c.kind} << " key " << c.key;
        EXPECT_EQ(rig.input.GetKeyState(c.key), 0) << "the keys are reset once a key is taken";
    }
}

TEST(TeamFlagScroller, HeldKeyStepsOnceUntilSeenUp) {
    ScrollerRig rig;
    const auto user = rig.TeamScroller();
    const auto opponent = rig.TeamScroller();
    // Entry 5 is out of the way of the user's steps to 1 and 2. An opponent at 1 would be skipped
    // and change the expected numbers.
    opponent->currentEntry = 5;
    const PageTouch touch;
    // The menus press the key while it is held and let every key go at the end of each update.
    const auto update = [&](bool held) {
        if (held) {
            rig.input.KeyDown(kKeyRight);
        }
        UpdateTeamPageScrollers(*user, *opponent, touch, rig.input, rig.common);
        // The input manager forgets the key each frame, so what stops a repeat over the five held
        // frames is the mark in the shared state bytes, not the key state.
        rig.input.ResetKeys();
    };
    for (int frame = 0; frame < 5; ++frame) {
        update(true);
    }
    EXPECT_EQ(user->currentEntry, 1);
    update(false);  // seen up: re-armed
    update(true);
    EXPECT_EQ(user->currentEntry, 2);
    // The disabled scroller's own update takes no step.
    user->enabled = false;
    // The last update took the key and it has not been seen up since. Without re-arming, the entry
    // would stay at 2 for that reason and the check would say nothing about enabled.
    rig.Rearm();
    rig.input.KeyDown(kKeyRight);
    user->Update();
    EXPECT_EQ(user->currentEntry, 2);
}

TEST(TeamFlagScroller, TeamPageStepsNeverLandOnTheOtherSide) {
    struct Case {
        std::int32_t entry;
        std::int32_t step;
        std::int32_t other;
        std::int32_t expected;
    };
    // A step that lands on the other side's entry goes one further the same way, with wrap: from 0
    // back by one is 7, which is taken, so the answer is 6. In the last case 7 is free and is
    // kept.
    for (const Case c : {Case{0, 1, 1, 2}, Case{0, -1, 7, 6}, Case{7, 1, 0, 1}, Case{3, -1, 2, 1},
                         Case{3, 1, 5, 4}, Case{6, 1, 7, 0}, Case{0, -1, 5, 7}}) {
        EXPECT_EQ(StepPastOther(c.entry, c.step, c.other, 8), c.expected)
            << c.entry << " " << c.step << " " << c.other;
    }
    // With no entries there is nothing to wrap around, so the entry comes back unchanged.
    EXPECT_EQ(StepPastOther(4, 1, 0, 0), 4);
}

TEST(TeamFlagScroller, HotSpotsPressTheirKeys) {
    struct Case {
        std::int32_t x;
        std::int32_t y;
        std::optional<std::uint32_t> key;
    };
    // The edges belong to the spots: x 94 presses left and 93 nothing, x 950 presses down and 951
    // nothing.
    for (const Case c : {Case{94, 319, kKeyLeft}, Case{196, 474, kKeyLeft}, Case{93, 319, std::nullopt},
                         Case{400, 400, kKeyRight}, Case{600, 316, kKeyUp}, Case{950, 488, kKeyDown},
                         Case{951, 488, std::nullopt}, Case{250, 250, std::nullopt}}) {
        EXPECT_EQ(TeamHotSpotKey(c.x, c.y), c.key) << c.x << "," << c.y;
    }
}

TEST(TeamFlagScroller, DrawsTheCurrentFlagAndOneFrameOfHighlight) {
    ScrollerRig rig;
    std::array<std::unique_ptr<Scroller>, 2> owned{rig.TeamScroller(), rig.TeamScroller()};
    const std::array<Scroller*, 2> scrollers{owned[0].get(), owned[1].get()};
    FillTeamScrollers(scrollers);
    EXPECT_STREQ(scrollers[0]->EntryText(0), "Sri Lanka");
    EXPECT_STREQ(scrollers[1]->EntryText(7), "New Zealand");
    EXPECT_EQ(scrollers[1]->currentEntry, 3);
    // Made in order: scroller 0's arrows (1, 2), pressed images (3..6), the shared flag (7); then
    // scroller 1's arrows (8, 9) and pressed images (10..13).
    EXPECT_EQ(rig.images.made, 13);
    // Different entries on different scrollers give the same pointer, because all flags are cut
    // from one shared image.
    EXPECT_EQ(scrollers[1]->FlagImage(5), scrollers[0]->FlagImage(0));

    scrollers[0]->currentEntry = 6;
    scrollers[0]->highlightRequests[2] = 1;  // key 24 on the left pair
    scrollers[0]->Render();
    // The order of the lines is the drawing order: the flag first, then the arrow, then the two
    // pressed images on top. Entry 6 is cut from 360, 120, which fits column 2, row 1 of 180 by
    // 120 cells, four to a row.
    EXPECT_EQ(rig.images.draws, (std::vector<std::string>{"image 7 195 343 360 120 179 118", "image 1 59 164",
                                                          "image 3 -8 34", "image 4 130 260"}));
    rig.images.draws.clear();
    // The request was used up by the previous Render, so only the flag is left without the test
    // clearing anything.
    scrollers[0]->Render();
    EXPECT_EQ(rig.images.draws, (std::vector<std::string>{"image 7 195 343 360 120 179 118"}));
    rig.images.draws.clear();
    // Team ids beyond the scroller's eight flags (the set-up page stores any team id) draw nothing.
    for (const std::int32_t entry : {8, 13, -1}) {
        scrollers[0]->currentEntry = entry;
        scrollers[0]->Render();
        EXPECT_STREQ(scrollers[0]->EntryText(entry), "");
    }
    EXPECT_TRUE(rig.images.draws.empty());
    // Scroller 1 still stands at entry 3, which has a flag, so the empty log also shows that this
    // call did not draw it.
    RenderScrollers(scrollers, 0);
    EXPECT_TRUE(rig.images.draws.empty());
}

TEST(TeamFlagScroller, SharedFlagImageIsFreedOnce) {
    ScrollerRig rig;
    {
        std::array<std::unique_ptr<Scroller>, 5> owned;
        std::array<Scroller*, 5> scrollers{};
        for (std::size_t i = 0; i < owned.size(); ++i) {
            owned[i] = std::make_unique<Scroller>(&rig.engine, &rig.common);
            scrollers[i] = owned[i].get();
        }
        FillTeamScrollers(scrollers);
        FillTeamScrollers(scrollers);  // a second fill makes nothing more
        // Six images of its own for each of the five scrollers, plus the one shared flag, make 31.
        EXPECT_EQ(rig.images.made, 5 * 6 + 1);
        // The first scroller goes first; the others still hold the flag.
        owned[0].reset();
        EXPECT_NE(scrollers[4]->FlagImage(0), nullptr);
    }
    // All 31 were made before the first was freed, so every address is distinct. The size shows
    // that none leaked, and the counts of 1 that none was freed twice. The inner block must end
    // first, since the remaining scrollers give their images back when destroyed.
    EXPECT_EQ(rig.images.frees.size(), 31U);
    for (const auto& [image, count] : rig.images.frees) {
        EXPECT_EQ(count, 1);
    }
}

// Without an engine or shared data there are no keys to read and no image manager to ask, so each
// call must return quietly, leaving the entry at 0 and the flag null.
TEST(TeamFlagScroller, WithoutServicesNothingHappens) {
    Scroller scroller(nullptr, nullptr);
    scroller.Update();
    scroller.scrollerKind = Scroller::kTeamKind;
    scroller.Render();
    scroller.StepForward();
    EXPECT_EQ(scroller.currentEntry, 0);
    scroller.CreateMissingImages(scroller);
    EXPECT_EQ(scroller.FlagImage(0), nullptr);
}

}  // namespace
