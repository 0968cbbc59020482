// Seeded random touches on the set-up page's seven selectors and two switches, driven and drawn as the
// page drives them, checking after every frame that the carousels stay whole and that each comes to
// rest once the finger lifts. A failure names the seed and the frame that replay it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "game/menus/widgets/Toggle.h"
#include "tests/menuwidgets/WidgetRig.h"

namespace {

/// Frames in all, spread over the seeds.
constexpr int kTotalFrames = 100000;
constexpr std::array<std::uint32_t, 4> kSeeds{0x5eed0001, 0x5eed0002, 0x5eed0003, 0x5eed0004};
/// Frames a lifted finger may wait for every carousel to come to rest.
constexpr int kRestLimit = 300;
/// Positions stay well inside this many pixels of the view.
constexpr std::int32_t kFarAway = 10000;

enum Slot : std::size_t { kTeam1, kFormat, kOvers, kOversPerDay, kVenue, kDifficulty, kTeam2, kSlots };

class SetupPage {
public:
    explicit SetupPage(std::uint32_t seed) : random_(seed) {
        for (std::size_t i = 0; i < kSlots; ++i) {
            selectors_[i] = rig_.Make(kSmallSelectors[i]);
        }
        toggles_[0].Init(rig_.engine.get(), nullptr, Px(162, 287), 59, 23, 1);
        toggles_[1].Init(rig_.engine.get(), nullptr, Px(323, 287), 59, 23, 1);
    }

    /// Plays gestures until `frames` frames have run.
    void Play(int frames) {
        while (frame_ < frames && !::testing::Test::HasFatalFailure()) {
            Gesture();
            Lift();
        }
    }

    int restsOffCentre = 0;

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    /// A point near one of the widgets, or anywhere on or just off the screen.
    std::pair<int, int> StartPoint() {
        if (Chance(15)) {
            return {Uniform(-20, 500), Uniform(-20, 340)};
        }
        if (Chance(15)) {
            const CButton& toggle = toggles_[static_cast<std::size_t>(Uniform(0, 1))];
            return {toggle.boxX() + Uniform(-25, 85), toggle.boxY() + Uniform(-25, 45)};
        }
        const SelectorConfig& c = kSmallSelectors[static_cast<std::size_t>(Uniform(0, kSlots - 1))];
        return {Uniform(c.left - 15, c.right + 15), Uniform(c.top - 15, c.bottom + 15)};
    }

    void Gesture() {
        auto [x, y] = StartPoint();
        for (int held = Uniform(1, 4); held > 0; --held) {
            Frame(x, y, kCarouselPressed);
        }
        const int moves = Chance(30) ? 0 : Uniform(1, 40);
        const int reach = Chance(50) ? 6 : 40;
        for (int m = 0; m < moves; ++m) {
            if (!Chance(20)) {  // otherwise the finger rests this frame
                x += Uniform(-reach, reach);
                y += Uniform(-reach / 3, reach / 3) + (Chance(50) ? Uniform(-reach, reach) : 0);
            }
            Frame(x, y, kCarouselMoving);
        }
        Frame(x, y, kCarouselReleased);
        // Now and then the page itself moves things: a cup entry fixes the format and overs lists.
        if (Chance(3)) {
            rig_.common.cupMode = rig_.common.cupMode != 0 ? 0 : 1;
            selectors_[kFormat]->ResetMiddle(0, 0);
            selectors_[kOvers]->ResetMiddle(0, 1);
        }
    }

    /// Lifted-finger frames until every carousel that the page updates has come to rest.
    void Lift() {
        const std::pair<int, int> last = last_;
        for (int waited = 0;; ++waited) {
            if (AllAtRest()) {
                CountOffCentre();
                return;
            }
            ASSERT_LT(waited, kRestLimit) << "a carousel never came to rest";
            Frame(last.first, last.second, kCarouselReleased);
        }
    }

    [[nodiscard]] bool Updated(std::size_t slot) const {
        const bool cup = rig_.common.cupMode != 0;
        switch (slot) {
            case kFormat:
            case kTeam2:
                return !cup;
            case kOvers:
                return !cup && !TestFormat();
            case kOversPerDay:
                return !cup && TestFormat();
            default:
                return true;
        }
    }

    [[nodiscard]] bool TestFormat() const { return selectors_[kFormat]->GetUserSelectionIndex(0) == 1; }

    [[nodiscard]] bool AllAtRest() const {
        for (std::size_t i = 0; i < kSlots; ++i) {
            const CarouselState& state = selectors_[i]->frames()->state();
            if (Updated(i) && (state.Flinging() || state.Snapping())) {
                return false;
            }
        }
        return true;
    }

    void CountOffCentre() {
        for (std::size_t i = 0; i < kSlots; ++i) {
            const CFrames& frames = *selectors_[i]->frames();
            if (!Updated(i)) {
                continue;
            }
            bool centred = false;
            for (const Vector3& position : frames.state().positions) {
                centred |= carousel::DrawnAt(frames.geometry(), position) &&
                           carousel::InSelectionBox(frames.geometry(), position);
            }
            restsOffCentre += centred ? 0 : 1;
        }
    }

    /// One frame of the page: every shown widget updated with the touch, then drawn.
    void Frame(int x, int y, std::int32_t phase) {
        last_ = {x, y};
        const Vector3 touch = Px(x, y);
        const bool cup = rig_.common.cupMode != 0;
        const std::int32_t userTeam = selectors_[kTeam1]->GetUserSelectionIndex(0);
        for (std::size_t i = 0; i < kSlots; ++i) {
            if (Updated(i)) {
                const bool team = i == kTeam1 || i == kTeam2;
                selectors_[i]->Update(touch, phase, team ? kNoExcludedItem : -1);
            }
        }
        if (!TestFormat()) {
            selectors_[kOversPerDay]->ResetPerticularFrame(7, 1);
        }
        for (std::size_t i = 0; i < kSlots; ++i) {
            const bool hiddenOvers = (i == kOvers && TestFormat()) || (i == kOversPerDay && !TestFormat());
            if (!hiddenOvers) {
                selectors_[i]->Render(0, false, i == kTeam2 ? (cup ? userTeam : kNoExcludedItem) : -1);
            }
        }
        for (CButton& toggle : toggles_) {
            toggle.Update(phase, x, y);
            toggle.Render();
        }
        rig_.TakeDraws();
        Check();
        ++frame_;
    }

    void Check() {
        SCOPED_TRACE("frame " + std::to_string(frame_));
        for (std::size_t i = 0; i < kSlots; ++i) {
            const CFrames& frames = *selectors_[i]->frames();
            const CarouselState& state = frames.state();
            const std::int32_t count = state.Count();
            const std::vector<std::int32_t> along = Along(frames);
            const Fixed pitch = frames.geometry().Pitch();
            for (std::int32_t k = 1; k < count; ++k) {
                const auto& a = state.positions[static_cast<std::size_t>(k - 1)];
                const auto& b = state.positions[static_cast<std::size_t>(k)];
                const Fixed step = frames.geometry().vertical ? b.y - a.y : b.x - a.x;
                ASSERT_EQ(step, pitch) << kSmallSelectors[i].name << " item " << k;
            }
            ASSERT_LT(std::abs(along.front()), kFarAway) << kSmallSelectors[i].name;
            ASSERT_GE(state.targetIndex, -1) << kSmallSelectors[i].name;
            ASSERT_LT(state.targetIndex, count) << kSmallSelectors[i].name;
            ASSERT_GE(state.selectionIndex, 0) << kSmallSelectors[i].name;
            ASSERT_LT(state.selectionIndex, count) << kSmallSelectors[i].name;
            ASSERT_FALSE(state.flingLeft && state.flingRight) << kSmallSelectors[i].name;
            ASSERT_FALSE(state.flingUp && state.flingDown) << kSmallSelectors[i].name;
        }
        for (const CButton& toggle : toggles_) {
            ASSERT_GE(toggle.knobX(), toggle.boxX());
            ASSERT_LE(toggle.knobX(), toggle.boxX() + toggle.boxWidth() / 2);
        }
    }

    WidgetRig rig_;
    std::mt19937 random_;
    std::array<std::unique_ptr<CNewMenu>, kSlots> selectors_;
    std::array<CButton, 2> toggles_;
    std::pair<int, int> last_{0, 0};
    int frame_ = 0;
};

TEST(RandomTouch, CarouselsStayWholeAndComeToRest) {
    int offCentre = 0;
    for (const std::uint32_t seed : kSeeds) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SetupPage page(seed);
        page.Play(kTotalFrames / static_cast<int>(kSeeds.size()));
        offCentre += page.restsOffCentre;
        if (HasFatalFailure()) {
            return;
        }
    }
    // A carousel at rest has an item in the middle, which is its selection.
    EXPECT_EQ(offCentre, 0);
}

}  // namespace
