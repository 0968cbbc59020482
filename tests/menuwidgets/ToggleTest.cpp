// The set-up page's first switch: a 59 x 23 box at (162, 287), its knob 29 px wide, resting at x 191
// (state 0) or 162 (state 1).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/widgets/Toggle.h"
#include "tests/menuwidgets/WidgetRig.h"

namespace {

// Drives a switch with press and release updates and checks its state and the knob's x. Update
// changes the state and Render moves the knob, so a tap shows in GetButtonState at once but in
// knobX only after renders. Each test builds its own Switch, which starts at state 1 with the knob
// on the right.
constexpr int kBoxX = 162;
constexpr int kBoxY = 287;
constexpr int kRightRest = kBoxX + 29;

struct Switch {
    WidgetRig rig;
    CButton button;

    Switch() {
        button.Init(rig.engine.get(), nullptr, Px(kBoxX, kBoxY), 59, 23, 1);
        // Empties the draw log, so a later TakeDraws returns just what was drawn after
        // construction.
        rig.TakeDraws();
    }
    // The release matters as much as the press: until it comes, further presses do not toggle.
    void Tap(int x = kBoxX + 10, int y = kBoxY + 10) {
        button.Update(kCarouselPressed, x, y);
        button.Update(kCarouselReleased, x, y);
    }
    /// The knob's x after each of `frames` renders.
    std::vector<int> Slide(int frames) {
        std::vector<int> xs;
        for (int f = 0; f < frames; ++f) {
            button.Render();
            xs.push_back(button.knobX());
        }
        return xs;
    }
};

TEST(Toggle, PressReachesNineteenPixelsAroundTheBox) {
    // The reach includes its last pixel on each side: 162 - 19 = 143 and 221 + 19 = 240 across,
    // 287 - 19 = 268 and 310 + 19 = 329 down. One pixel further misses.
    struct Case {
        int x;
        int y;
        bool reaches;
    };
    // The box spans x 162..221, y 287..310.
    for (const Case c :
         {Case{143, 295, true}, Case{142, 295, false}, Case{240, 295, true}, Case{241, 295, false},
          Case{190, 268, true}, Case{190, 267, false}, Case{190, 329, true}, Case{190, 330, false},
          Case{143, 268, true}, Case{142, 267, false}}) {
        // A new switch for each case, because a tap that lands leaves state 0 behind.
        Switch s;
        s.Tap(c.x, c.y);
        EXPECT_EQ(s.button.GetButtonState(), c.reaches ? 0 : 1) << c.x << "," << c.y;
        EXPECT_EQ(ToggleReaches(kBoxX, kBoxY, 59, 23, c.x, c.y), c.reaches) << c.x << "," << c.y;
    }
}

TEST(Toggle, KnobSlidesTwelvePixelsAFrameToTheOtherHalf) {
    Switch s;
    EXPECT_EQ(s.button.GetButtonState(), 1);
    s.Tap();
    EXPECT_EQ(s.button.GetButtonState(), 0);
    // 191 - 12 = 179, then 167; the next step would give 155, so the knob stops at 162 and stays.
    EXPECT_EQ(s.Slide(4), (std::vector<int>{179, 167, kBoxX, kBoxX}));
    EXPECT_EQ(s.rig.TakeDraws().back(), "quad 162 287 29 23");
    s.Tap();
    EXPECT_EQ(s.button.GetButtonState(), 1);
    EXPECT_EQ(s.Slide(4), (std::vector<int>{174, 186, kRightRest, kRightRest}));
}

TEST(Toggle, HeldFingerTogglesOnce) {
    Switch s;
    // An even number of frames: if every pressed frame toggled, the state would end at 1 again.
    for (int frame = 0; frame < 50; ++frame) {
        s.button.Update(kCarouselPressed, kBoxX + 5, kBoxY + 5);
        s.button.Render();
    }
    EXPECT_EQ(s.button.GetButtonState(), 0);
    EXPECT_EQ(s.button.knobX(), kBoxX);
    s.button.Update(kCarouselReleased, kBoxX + 5, kBoxY + 5);
    s.button.Update(kCarouselPressed, kBoxX + 5, kBoxY + 5);
    EXPECT_EQ(s.button.GetButtonState(), 1);
}

TEST(Toggle, SecondTapTurnsTheKnobBackFromWhereItIs) {
    Switch s;
    s.Tap();
    EXPECT_EQ(s.Slide(1), (std::vector<int>{179}));
    s.Tap();
    // From 179 one step of 12 lands exactly on 191, so the knob is at rest from the first frame.
    EXPECT_EQ(s.Slide(3), (std::vector<int>{kRightRest, kRightRest, kRightRest}));
    EXPECT_FALSE(s.button.slidingRight());
    EXPECT_EQ(s.button.GetButtonState(), 1);
}

TEST(Toggle, StateOutsideItsTwoPositionsReadsAsLeft) {
    Switch s;
    // The setter does not take the values the getter returns: 1 reads back as 0, and so does 7
    // below.
    s.button.SetButtonState(1);
    EXPECT_EQ(s.button.GetButtonState(), 0);
    EXPECT_EQ(s.button.knobX(), kRightRest);  // setting the state does not move the knob
    s.button.SetButtonState(7);
    EXPECT_EQ(s.button.GetButtonState(), 0);
    s.Tap();  // neither 0 nor 1: a tap changes nothing
    EXPECT_FALSE(s.button.slidingLeft() || s.button.slidingRight());
}

}  // namespace
