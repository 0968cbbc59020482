// The batting tutorial (match state 26): a welcome page, then a pointing hand shows each batting
// control one step at a time: the move buttons, the lofted-shot button, the run buttons, the swipe
// that plays a shot and the timing meter.

#include <algorithm>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/core/Timer.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/scenes/TutorialPages.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/SpriteRects.h"

namespace {

using match_pictures::Draw;

// A step's value is the index into the layout arrays, so a new step needs its entry in each of
// them, in the order of the enum. A list that is too short still compiles and leaves the missing
// entries at their defaults.
constexpr std::size_t kSteps = kBatFinal + 1;
constexpr std::size_t kLines = 3;
using StepLines = std::array<TutorialLine, kLines>;

/// Where a layout puts the batting tutorial's pieces, by step where they move.
struct BattingLayout {
    std::array<TutorialPoint, kSteps> hand;
    std::array<TutorialPoint, kSteps> textBox;
    std::array<StepLines, kSteps> lines;
    TutorialPoint swipeStart;
    std::array<TutorialPoint, 3> swipeEnds;  ///< Square drive, pull, straight drive.
    bool meterLabels = true;
};

constexpr BattingLayout kSmall{
    {{{90, 125}, {295, 125}, {-20, 150}, {330, 80}, {60, 80}, {220, 167}, {31, 15}, {0, 0}}},
    {{{16, 161}, {191, 158}, {191, 158}, {191, 158}, {85, 158}, {105, 158}, {105, 158}, {115, 110}}},
    {{
        {{{"Tap here to move left", 66, 186}}},
        {{{"Tap here to move right", 241, 183}}},
        {{{"Tap here to toggle between a", 216, 173}, {"lofted shot and grounded shot", 216, 193}}},
        {{{"Tap here to take a run.", 236, 188}}},
        {{{"Tap here to cancel a run", 130, 188}}},
        {{{"Slide your finger in the desired", 130, 168},
          {"direction of shot. Try out different", 130, 183},
          {"shots!", 130, 198}}},
        // Four pixels left of the box's usual margin, so that the longest line of any step, 222
        // pixels of the body font, ends inside the box's border.
        {{{"This is a Timing Meter which will aid you in", 116, 183},
          {"getting the timing of your shot right.", 116, 203}}},
        {{{"Excellent!", 215, 120}, {"You are a quick learner", 170, 160}}},
    }},
    {220, 167},
    {{{48, 167}, {406, 167}, {230, 230}}},
};

// The large layout: the small one's places scaled to 1024 x 768, with the swipe paths and the texts
// of its own.
constexpr int ScaleX(int x) { return x * 1024 / 480; }
// Multiplying before dividing keeps the factor of 2.4: 167 gives 128256 / 320 = 400, with the
// fraction dropped, where dividing first would give 334.
constexpr int ScaleY(int y) { return y * 768 / 320; }
constexpr TutorialPoint Scale(TutorialPoint p) { return {ScaleX(p.x), ScaleY(p.y)}; }
constexpr TutorialLine Scale(TutorialLine line) { return {line.text, ScaleX(line.x), ScaleY(line.y)}; }

// Runs at compile time, so a change to the small layout's hand, box or text places carries over to
// the large one by itself. The swipe path does not: it has to be changed in both layouts.
constexpr BattingLayout LargeLayoutOf(const BattingLayout& small) {
    BattingLayout large{};
    for (std::size_t step = 0; step < kSteps; ++step) {
        large.hand[step] = Scale(small.hand[step]);
        large.textBox[step] = Scale(small.textBox[step]);
        for (std::size_t line = 0; line < kLines; ++line) {
            large.lines[step][line] = Scale(small.lines[step][line]);
        }
    }
    // These replacements have to follow the loop, which would overwrite them. They change the
    // words alone; the scaled places of the lines stay.
    large.lines[kBatLofted][0].text = "Tap here to toggle between a lofted";
    large.lines[kBatLofted][1].text = "shot and grounded shot";
    large.lines[kBatSwipe][1].text = "direction of shot. Try out";
    large.lines[kBatSwipe][2].text = "different shots!";
    large.swipeStart = {381, 340};
    large.swipeEnds = {{{48, 340}, {881, 340}, {381, 730}}};
    large.meterLabels = false;
    return large;
}
constexpr BattingLayout kLarge = LargeLayoutOf(kSmall);

constexpr tutorial_pages::ButtonAreas kAreas{{196, 306, 287, 327},  {400, 520, 286, 326},
                                             {193, 313, 284, 324},  {380, 631, 661, 764},
                                             {866, 1066, 702, 812}, {380, 631, 661, 764}};

constexpr tutorial_pages::WelcomeTexts kWelcome{
    "BATTING TUTORIAL",
    "WELCOME TO THE BATTING TUTORIAL!",
    {127, 79},
    {121, 155},
    {{{"Master the controls to bat! You can turn off the tutorial by ", 60, 123},
      {"checking the option below.", 142, 143}}},
};
constexpr tutorial_pages::WelcomeTexts kWelcomeLarge{
    "BATTING TUTORIAL",
    "WELCOME TO THE BATTING TUTORIAL!",
    Scale(TutorialPoint{127, 79}),
    Scale(TutorialPoint{121, 155}),
    {{{"Master the controls to bat!  You can turn off the tutorial by", ScaleX(60), ScaleY(123)},
      {"checking the option below.", ScaleX(142), ScaleY(143)}}},
};

// The hand blinks in cycles: pressed below 200 ms and from 401 to 599, released from 201 to 399 and
// from 601 to 799; the cycle restarts above 1500 (the timing-meter step at 1000).
constexpr std::int32_t kCycleMs = 1500;
// Lies past both blinks, so a restart at the meter step leads into a quiet 500 ms before the cycle
// ends again, unless the meter reaches its target first and sets the clock to 0.
constexpr std::int32_t kMeterCycleRestartMs = 1000;
// Any value above `kCycleMs` would do: the first blink call at the meter step then passes the
// end-of-cycle test and sets the meter running without a wait.
constexpr std::int32_t kFirstMeterCycleMs = 2000;
// Exactly 200, 400 and 600 ms, and all times from 800 on, are neither pressed nor released; the
// hand's flags then keep what the last frame gave them.
constexpr bool Pressed(std::int32_t t) { return t < 200 || (t >= 401 && t <= 599); }
constexpr bool Released(std::int32_t t) { return (t >= 201 && t <= 399) || (t >= 601 && t <= 799); }
constexpr bool LastRelease(std::int32_t t) { return t >= 601 && t <= 799; }

// The move demonstration: the batsman steps 0.1 m a frame between these x (16.16 m).
constexpr Fixed kMoveStep = kFixedOne / 10;
// Moving left raises x, so the left end is the positive one, about 0.43 m, and the right end is
// about -0.53 m. At 6553 a frame the whole way of 63000 takes ten frames with the hand pressed.
constexpr Fixed kLeftmostX = 28000;
constexpr Fixed kRightmostX = -35000;

// Added once per frame whatever the frame time, so the meter's speed follows the frame rate.
constexpr Fixed kMeterStep = 12 * kFixedOne;

// The pieces drawn on the step pages, small layout.
constexpr int kMoveArrowPercentX = 25;
constexpr int kMoveArrowPercentY = 37;
constexpr int kRightArrowX = 331;
constexpr SpriteRect kMoveLeftLit{249, 423, 17, 19};
constexpr SpriteRect kMoveLeft{249, 462, 17, 19};
constexpr TutorialPoint kLoftedAt{0, 140};
constexpr TutorialPoint kRunPanelAt{425, 4};
constexpr int kRunPanelWidth = 46;
constexpr int kRunPanelHeight = 79;
constexpr std::array<TutorialPoint, 2> kRunMarks{{{440, 4}, {460, 80}}};
constexpr TutorialPoint kTakeRunAt{350, 70};
constexpr TutorialPoint kCancelRunAt{100, 70};
constexpr std::uint64_t kCancelBlinkPeriodMs = 1000;
constexpr std::uint64_t kCancelBlinkLitMs = 500;
constexpr TutorialPoint kMeterLabelAt{11, 35};
constexpr int kRingLift = 30;

struct SwipeArrow {
    SpriteRect cut;
    TutorialPoint at;
    int width = 0;
    int height = 0;
};
constexpr std::array<SwipeArrow, 3> kSwipeArrows{{{hud_sprites::kSwipeSquareDrive, {33, 111}, 218, 19},
                                                  {hud_sprites::kSwipePull, {250, 111}, 218, 21},
                                                  {hud_sprites::kSwipeStraightDrive, {235, 140}, 17, 172}}};
// The arrows, these shots and a layout's `swipeEnds` share one index, the demonstration minus
// `kSwipeDemoSquareDrive`. Reordering one of the three alone would pair a shot with another shot's
// path or arrow.
constexpr std::array<const char*, 3> kSwipeShots{player_clips::kSquareDrive, player_clips::kPull,
                                                 player_clips::kStraightDrive};

// The timing bar's two pictures, as the match sets them up: the bar's frame and its inside, pixel
// corners.
struct BarCut {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};
constexpr BarCut kBarFrame{0, 0, 96, 25};
// This cut starts at y 25, where the frame's cut ends, and is 84 by 15 pixels.
constexpr BarCut kBarInner{0, 25, 84, 40};

// Null means that there is no label to show; the caller has to test for it before drawing.
const char* MeterLabelText(TutorialMeterLabel label) {
    switch (label) {
        case kMeterEarly:
            return "EARLY";
        case kMeterPerfect:
            return "PERFECT";
        case kMeterLate:
            return "LATE";
        default:
            return nullptr;
    }
}

TutorialPoint HandAt(const BattingLayout& layout, BattingTutorialStep step) {
    return layout.hand[static_cast<std::size_t>(step)];
}

void PlaceHand(TutorialState& t, TutorialPoint p) { t.hand = Vector3{p.x, p.y, 0}; }

const BattingLayout& LayoutFor(bool large) { return large ? kLarge : kSmall; }

}  // namespace

// Prepares the page on entry, then plays the batsman's clip and handles the buttons. The steps
// themselves move on in the 2D render pass, through `RunBattingTutorial`, so the tutorial's
// progress is tied to the frames drawn.
void CGamePlayModule::BattingTutorialPageUpdate() {
    const bool large = LargeLayout();
    if (stateFirstEntry[STATE_BATTING_TUTORIAL] != 0) {
        stateFirstEntry[STATE_BATTING_TUTORIAL] = 0;
        // Every entry starts afresh but for the meter's demonstration, which goes on where it was.
        const std::int32_t meterDemo = tutorialPage.meterDemo;
        tutorialPage = TutorialState{};
        tutorialPage.meterDemo = meterDemo;
        StartTutorial(true);
        // The step, the hand and its pressed flag are set after `StartTutorial`, so they hold
        // whatever that call leaves in the page state.
        tutorialPage.battingStep = kBatMoveLeft;
        PlaceHand(tutorialPage, HandAt(LayoutFor(large), kBatMoveLeft));
        tutorialPage.handPressed = 1;
    }
    const std::int32_t frameMs = engine != nullptr ? engine->frameDeltaMs : 0;
    if (tutorialBatsman != nullptr) {
        tutorialBatsman->Update(frameMs, true);
    }
    if (tutorialPage.welcomePage != 0) {
        UpdateTutorialWelcome(battingTutorialPending);
    } else {
        UpdateTutorialButtons(kAreas, tutorialPage.battingStep == kBatFinal);
    }
    if (commonData != nullptr && commonData->cameraManager != nullptr) {
        commonData->cameraManager->Update();
    }
}

void CGamePlayModule::BattingTutorialPageRender() { RenderTutorialStage(); }

void CGamePlayModule::BattingTutorialPageRender2d() {
    // Device id 0, or no engine at all, takes the large layout.
    if (engine != nullptr && engine->GetDeviceId() != 0) {
        RenderBattingTutorialIphone();
    } else {
        RenderBattingTutorialIpad();
    }
}

void CGamePlayModule::RenderBattingTutorialIphone() { RunBattingTutorial(false); }

void CGamePlayModule::RenderBattingTutorialIpad() { RunBattingTutorial(true); }

// Advances the step first and draws afterwards, so a step change shows its own panels, hand and
// text in the same frame. The null test here also covers `AdvanceBattingTutorial` and
// `DrawBattingPanels`, which use `commonData` without a test of their own. While the welcome page
// is up no demonstration time passes.
void CGamePlayModule::RunBattingTutorial(bool large) {
    if (commonData == nullptr) {
        return;
    }
    if (tutorialPage.welcomePage != 0) {
        DrawTutorialWelcome(large ? kWelcomeLarge : kWelcome);
        return;
    }
    AdvanceBattingTutorial(large);
    DrawBattingPanels(large);
    const bool finalPage = tutorialPage.battingStep == kBatFinal;
    DrawTutorialHand(kRingLift, finalPage);
    const BattingLayout& layout = LayoutFor(large);
    const auto step = static_cast<std::size_t>(tutorialPage.battingStep);
    DrawTutorialTextBox(layout.textBox[step], layout.lines[step]);
    DrawTutorialButtons(finalPage);
    // Cleared once the step logic has had its chance to read it, so one press moves on by one
    // step; left set, it would run through the steps a frame at a time. The swipe step returns
    // before reading it, so a press there is dropped.
    tutorialPage.nextPressed = 0;
}

// Takes one of three ways each frame. The final page stands still, the swipe step runs its own
// demonstrations until a tap, and the other steps either move on when `nextPressed` is set or
// blink the hand and play their demonstration.
void CGamePlayModule::AdvanceBattingTutorial(bool large) {
    const BattingLayout& layout = LayoutFor(large);
    TutorialState& t = tutorialPage;
    const Game* game = commonData->game;
    const bool tap = game != nullptr && game->touchPhase == kTouchPhaseUp && game->tapped != 0;
    switch (t.battingStep) {
        case kBatFinal:
            t.animate = 0;
            return;
        case kBatSwipe:
            if (tap) {
                // Any tap ends the demonstrations; the first meter cycle then starts at once.
                t.blinkMs = t.swipeDemo != kSwipeDemoNone ? kFirstMeterCycleMs : 0;
                // Has to come after the blink clock is chosen above, which depends on whether a
                // demonstration was still running.
                t.swipeDemo = kSwipeDemoNone;
                t.demoShot = {};
                if (tutorialBatsman != nullptr) {
                    tutorialBatsman->EnableAnimation(player_clips::kBatsmanAlertRelaxed, true);
                }
                t.meterShown = 1;
                t.battingStep = kBatTimingMeter;
                PlaceHand(t, HandAt(layout, kBatTimingMeter));
                return;
            }
            RunSwipeDemonstration(large);
            return;
        case kBatTimingMeter:
            RunMeterDemonstration();
            break;
        default:
            break;
    }
    if (t.nextPressed != 0) {
        t.animate = 0;
        switch (t.battingStep) {
            case kBatMoveLeft:
            // Both move steps lead to the lofted shot, because the demonstration swings between
            // them by itself and the press can come during either.
            case kBatMoveRight:
                t.moveButtonsShown = 0;
                t.loftedShown = 1;
                t.battingStep = kBatLofted;
                break;
            case kBatLofted:
                t.loftedShown = 0;
                t.runPanelShown = 1;
                t.battingStep = kBatTakeRun;
                break;
            case kBatTakeRun:
                t.battingStep = kBatCancelRun;
                break;
            case kBatCancelRun:
                t.runPanelShown = 0;
                // Makes the next frame start the square drive. That start puts the hand on the
                // swipe path, which is why this case returns without placing it.
                t.swipeFirstFrame = 1;
                t.battingStep = kBatSwipe;
                return;
            // Reached from the timing-meter step, as the swipe and final steps have already
            // returned above. All panels are cleared, so the last page shows none of them.
            default:
                t.meterShown = 0;
                t.tapRingShown = 0;
                t.moveButtonsShown = 0;
                t.loftedShown = 0;
                t.runPanelShown = 0;
                t.battingStep = kBatFinal;
                return;
        }
        // Uses the step just chosen above. The blink clock is not reset, so the new step joins the
        // cycle where the old one left it.
        PlaceHand(t, HandAt(layout, t.battingStep));
        return;
    }
    if (!tap) {
        t.animate = 1;
    }
    // A frame without a tap has just set `animate`, so the blink is held back on a tap frame
    // alone, and then only if a step change or the end of a meter stop cleared the flag before it.
    if (!tap || t.animate != 0) {
        BlinkBattingHand(large);
    }
    // The batsman moves while the hand is shown pressed and rests while it is released, so he
    // seems to obey the button. The clamps put him exactly on the end: 26000 + 6553 becomes 28000,
    // which the turn-round test in `BlinkBattingHand` relies on.
    if (t.handPressed != 0 && tutorialBatsman != nullptr) {
        Fixed& x = tutorialBatsman->translation.x;
        if (t.battingStep == kBatMoveLeft) {
            x = std::min(x + kMoveStep, kLeftmostX);
        } else if (t.battingStep == kBatMoveRight) {
            x = std::max(x - kMoveStep, kRightmostX);
        }
    }
}

// Adds the frame time to the cycle's clock, sets the hand and the lit buttons from it, and at the
// end of a cycle picks what is shown next. The move steps swap over here, and the meter gets its
// next run.
void CGamePlayModule::BlinkBattingHand(bool large) {
    TutorialState& t = tutorialPage;
    t.textBoxShown = 1;
    t.blinkMs += engine != nullptr ? engine->frameDeltaMs : 0;
    const std::int32_t time = t.blinkMs;
    const bool meterStep = t.battingStep == kBatTimingMeter;
    // At the meter step the hand stays still while the bar runs and blinks once a label has been
    // reached.
    if (!meterStep || t.labelReached != 0) {
        if (Pressed(time)) {
            t.handPressed = 1;
            t.tapRingShown = 1;
            t.hand.y -= 1;
            t.leftLit = t.battingStep == kBatMoveLeft ? 1 : t.leftLit;
            t.rightLit = t.battingStep == kBatMoveRight ? 1 : t.rightLit;
            t.loftedLit = t.battingStep == kBatLofted ? 1 : t.loftedLit;
        } else if (Released(time)) {
            t.handPressed = 0;
            t.tapRingShown = 0;
            t.hand.y += 1;
            t.leftLit = 0;
            t.rightLit = 0;
            t.loftedLit = 0;
        }
    }
    if (t.battingStep == kBatTakeRun) {
        // Set in the first 200 ms and cleared from 601 ms, so the pulse spans both presses instead
        // of following each one.
        if (time < 200) {
            t.runPulse = 1;
        } else if (LastRelease(time)) {
            t.runPulse = 0;
        }
    }
    // The second release ends the stop at a label: the hand rests again until the bar reaches its
    // next target.
    if (meterStep && LastRelease(time) && t.meterRunning == 0 && t.labelReached != 0) {
        t.labelReached = 0;
        t.animate = 0;
    }
    if (time <= kCycleMs) {
        return;
    }
    // What goes beyond the cycle is dropped: 1510 ms restarts at 0, not at 10. The tests below do
    // not read the clock again.
    t.blinkMs = meterStep ? kMeterCycleRestartMs : 0;
    const BattingLayout& layout = LayoutFor(large);
    // Without a batsman x counts as 0, which is at neither end, so the hand stays at the move-left
    // button.
    const Fixed batsmanX = tutorialBatsman != nullptr ? tutorialBatsman->translation.x : 0;
    if (t.battingStep == kBatMoveLeft && batsmanX >= kLeftmostX) {
        t.battingStep = kBatMoveRight;
    } else if (t.battingStep == kBatMoveRight && batsmanX < kRightmostX + 1) {
        t.battingStep = kBatMoveLeft;
    } else if (meterStep) {
        if (t.meterDemo >= 0 && t.meterDemo <= 3) {
            ++t.meterDemo;
            t.meterValue = 0;
            t.meterRunning = 1;
        } else {
            t.meterDemo = 1;
        }
    }
    // Blinking shifts the hand by a pixel a frame, up while pressed and down while released, and
    // the two counts need not match. Placing it afresh each cycle keeps that drift from building
    // up, and also takes it to the other button after a swap.
    PlaceHand(t, HandAt(layout, t.battingStep));
}

// Raises the meter by 12 a frame until it meets the target of the current demonstration, then
// stops it there with its label. With a target of 50, the fifth frame would reach 60 and be pulled
// back to 50.
void CGamePlayModule::RunMeterDemonstration() {
    TutorialState& t = tutorialPage;
    if (t.meterRunning == 0) {
        return;
    }
    t.meterValue += kMeterStep;
    const tutorial_rules::MeterTarget target = tutorial_rules::MeterTargetOf(t.meterDemo);
    if (target.label == kMeterNoLabel || t.meterValue < target.value) {
        return;
    }
    t.meterValue = target.value;
    t.meterRunning = 0;
    t.meterLabel = target.label;
    t.labelReached = 1;
    // Starts the blink cycle from its beginning, so that the stop shows both presses in full.
    t.blinkMs = 0;
}

// `demo` has to be one of the three shots, since the index is taken from it without a check. The
// hand and the batsman's clip start together, whichever demonstration went before.
void CGamePlayModule::StartSwipeDemonstration(bool large, TutorialSwipeDemo demo) {
    const BattingLayout& layout = LayoutFor(large);
    TutorialState& t = tutorialPage;
    const auto index = static_cast<std::size_t>(demo - kSwipeDemoSquareDrive);
    t.swipeDemo = demo;
    t.pathStart = Vector3{layout.swipeStart.x, layout.swipeStart.y, 0};
    t.pathEnd = Vector3{layout.swipeEnds[index].x, layout.swipeEnds[index].y, 0};
    t.tapRingShown = 0;
    t.blinkMs = 0;
    t.hand = t.pathStart;
    t.demoShot = kSwipeShots[index];
    if (tutorialBatsman != nullptr) {
        tutorialBatsman->EnableAnimation(t.demoShot, false);
    }
}

// Slides the hand along the path and lets it wait at the end; the batsman's clip, not the hand,
// decides when the next shot begins. The three shots repeat until a tap ends the step. Without a
// batsman the first one stays at the end of its path.
void CGamePlayModule::RunSwipeDemonstration(bool large) {
    TutorialState& t = tutorialPage;
    if (t.swipeFirstFrame != 0) {
        t.swipeFirstFrame = 0;
        StartSwipeDemonstration(large, kSwipeDemoSquareDrive);
        return;
    }
    if (t.swipeDemo == kSwipeDemoNone) {
        return;
    }
    // One axis is enough for each path, and its direction sets the comparison: in the small layout
    // the square drive runs from x 220 down to 48, the pull up to 406 and the straight drive from
    // y 167 to 230.
    const auto reached = [&] {
        switch (t.swipeDemo) {
            case kSwipeDemoSquareDrive:
                return t.hand.x <= t.pathEnd.x;
            case kSwipeDemoPull:
                return t.hand.x >= t.pathEnd.x;
            default:
                return t.hand.y >= t.pathEnd.y;
        }
    };
    if (!reached()) {
        const Vector3 step = CalculateHandMovement(t.pathStart, t.pathEnd);
        t.hand.x += step.x;
        t.hand.y += step.y;
    }
    // Tested again after the move, because a step can overshoot: a hand at x 50 moved by -5 has
    // passed 48 and is set back to the path's end.
    if (reached()) {
        t.hand = t.pathEnd;
    }
    if (tutorialBatsman == nullptr || !tutorialBatsman->IsAnimOver(kAnimationBone, 0)) {
        return;
    }
    tutorialBatsman->EnableAnimation(player_clips::kBatsmanAlertRelaxed, true);
    t.demoShot = {};
    const TutorialSwipeDemo next = t.swipeDemo == kSwipeDemoSquareDrive ? kSwipeDemoPull
                                   : t.swipeDemo == kSwipeDemoPull      ? kSwipeDemoStraightDrive
                                                                        : kSwipeDemoSquareDrive;
    StartSwipeDemonstration(large, next);
}

void CGamePlayModule::DrawBattingPanels(bool large) {
    TutorialState& t = tutorialPage;
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    // Places are scaled for the large layout, while the widths and heights below are passed on
    // unchanged.
    const auto scaled = [large](TutorialPoint p) { return large ? Scale(p) : p; };
    if (t.moveButtonsShown != 0) {
        const int y = commonData->GetY(kMoveArrowPercentY);
        Draw(sheet, t.leftLit != 0 ? kMoveLeftLit : kMoveLeft, commonData->GetX(kMoveArrowPercentX), y);
        const int rightX = large ? ScaleX(kRightArrowX) : kRightArrowX;
        Draw(sheet, t.rightLit != 0 ? hud_sprites::kArrowRightLit : hud_sprites::kArrowRight, rightX, y);
        // The lit flags last for one drawing. The blink runs earlier in the same frame and sets
        // them again for as long as the hand is pressed.
        t.leftLit = 0;
        t.rightLit = 0;
    }
    if (t.loftedShown != 0) {
        const TutorialPoint at = scaled(kLoftedAt);
        Draw(sheet, t.loftedLit != 0 ? hud_sprites::kLoftedShotTutorial : hud_sprites::kGroundedShot, at.x,
             at.y);
        t.loftedLit = 0;
    }
    if (t.runPanelShown != 0) {
        const TutorialPoint panel = scaled(kRunPanelAt);
        Draw(sheet, hud_sprites::kRunningStripRunning, panel.x, panel.y, kRunPanelWidth, kRunPanelHeight);
        for (const TutorialPoint mark : kRunMarks) {
            const TutorialPoint at = scaled(mark);
            Draw(sheet, hud_sprites::kBatsmanMark, at.x, at.y);
        }
        const TutorialPoint run = scaled(kTakeRunAt);
        Draw(sheet, hud_sprites::kRunButton, run.x, run.y);
        const TutorialPoint cancel = scaled(kCancelRunAt);
        const std::uint64_t now =
            engine != nullptr && engine->timer != nullptr ? engine->timer->GetTicksMS() : 0;
        if (t.battingStep == kBatCancelRun && now % kCancelBlinkPeriodMs < kCancelBlinkLitMs) {
            Draw(sheet, hud_sprites::kCancelButtonLit, cancel.x, cancel.y);
        }
        Draw(sheet, hud_sprites::kCancelButton, cancel.x, cancel.y);
    }
    if (t.meterShown != 0) {
        SetUpTimingBar();
        const char* label = MeterLabelText(t.meterLabel);
        // The words appear in the small layout alone, and not before the meter has a label.
        if (!large && label != nullptr) {
            CFont::DrawText(commonData->GetFont(match_pictures::kDetailFont), label, kMeterLabelAt.x,
                            kMeterLabelAt.y, false);
        }
    }
    // The first test keeps the value that stands for no shot out of the index below; the second
    // hides the arrow outside the swipe step.
    if (t.swipeDemo != kSwipeDemoNone && t.battingStep == kBatSwipe) {
        const SwipeArrow& arrow = kSwipeArrows[static_cast<std::size_t>(t.swipeDemo - kSwipeDemoSquareDrive)];
        const TutorialPoint at = scaled(arrow.at);
        Draw(sheet, arrow.cut, at.x, at.y, arrow.width, arrow.height);
    }
}

// Gives both quads their cut and a full colour; nothing is drawn here. A quad that is missing is
// skipped.
void CGamePlayModule::SetUpTimingBar() {
    const auto cut = [](Quad* quad, const BarCut& c) {
        if (quad == nullptr) {
            return;
        }
        quad->SetColor(kFixedOne, kFixedOne, kFixedOne, kFixedOne);
        // Pixel corners become 16.16 here, so the frame's right edge of 96 is passed as 6291456.
        quad->SetSubImage(c.x1 * kFixedOne, c.y1 * kFixedOne, c.x2 * kFixedOne, c.y2 * kFixedOne);
    };
    cut(timingBarQuads[0].get(), kBarFrame);
    cut(timingBarQuads[1].get(), kBarInner);
}
