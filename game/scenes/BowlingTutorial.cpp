// The bowling tutorial (match state 27): a welcome page, then a pointing hand shows the bowler's
// controls: dragging the pitch marker, the field-placing arrows, the speed bar and the direction
// arrow.

#include <algorithm>

#include "commonSrc/core/Engine.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/scenes/TutorialPages.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/FieldPresetTable.h"

namespace {

using match_pictures::Draw;

// Step values index the layout tables directly, with kBowlFinal as the last row. A new step needs
// its own entry in hand, textBox and lines.
constexpr std::size_t kSteps = kBowlFinal + 1;
// Each step has three lines; a text with fewer leaves the rest empty.
constexpr std::size_t kLines = 3;
using StepLines = std::array<TutorialLine, kLines>;

/// Where a layout puts the bowling tutorial's pieces, by step where they move.
struct BowlingLayout {
    std::array<TutorialPoint, kSteps> hand;
    std::array<TutorialPoint, kSteps> textBox;
    std::array<StepLines, kSteps> lines;
    TutorialPoint markerRestart;  ///< Where the marker demonstration brings the hand back.
    // Only x is kept for the swap. The hand's y comes from the step's row in the hand table.
    int fieldAHandX = 0;          ///< Where the field swap puts the hand.
    int fieldBHandX = 0;
    int speedHandTop = 0;  ///< The speed step's hand moves between these.
    int speedHandBottom = 0;
    bool directionBob = false;  ///< The direction step's hand bobs whether or not it shows a tap.
};

constexpr StepLines kFieldLines{
    {{"Tap these arrow keys to change", 100, 207}, {"the fielding positions.", 100, 227}}};

// The values follow the member order of BowlingLayout, so moving a member there moves meanings
// here. In this layout the first field step opens with the hand at x 295 from the table, while a
// later swap back to it uses 320.
constexpr BowlingLayout kSmall{
    {{{150, 150}, {295, 195}, {420, 195}, {-15, 280}, {15, 290}, {0, 0}}},
    {{{35, 182}, {85, 182}, {85, 182}, {85, 182}, {85, 182}, {135, 158}}},
    {{
        {{{"Hold and move this icon to", 80, 207}, {"set the pitch marker.", 90, 227}}},
        kFieldLines,
        kFieldLines,
        {{{"Once set tap on the speed bar icon", 100, 196},
          {"on the left ofthe screen to set", 100, 216},
          {"ball speed.", 100, 236}}},
        {{{"Tap here and when the arrow", 100, 196},
          {"indicator moves tap again to", 100, 216},
          {"set direction.", 100, 236}}},
        {{{"Excellent!", 220, 183}, {"You are a quick learner", 180, 203}}},
    }},
    {180, 150},
    320,
    420,
    260,
    290,
    false,
};

// Multiplying before dividing keeps the fraction until the end: 127 gives 130048 / 480 = 270.
// Dividing first would turn 1024 / 480 into 2 and give 254.
constexpr int ScaleX(int x) { return x * 1024 / 480; }
constexpr int ScaleY(int y) { return y * 768 / 320; }
constexpr TutorialPoint Scale(TutorialPoint p) { return {ScaleX(p.x), ScaleY(p.y)}; }

// The large layout: its own hand places and texts, the small text places scaled to 1024 x 768.
constexpr BowlingLayout LargeLayoutOf(const BowlingLayout& small) {
    // Starts from a copy, so whatever is not replaced below keeps its small-layout value.
    BowlingLayout large = small;
    // The hand places are given outright for this layout and do not go through Scale.
    large.hand = {{{420, 370}, {678, 482}, {880, 482}, {-15, 680}, {30, 660}, {0, 0}}};
    for (std::size_t step = 0; step < kSteps; ++step) {
        large.textBox[step] = Scale(small.textBox[step]);
        for (TutorialLine& line : large.lines[step]) {
            line.x = ScaleX(line.x);
            line.y = ScaleY(line.y);
        }
    }
    // Only the text pointers change from here on, so these lines keep the scaled positions set by
    // the loop.
    large.lines[kBowlMarker][0].text = "Hold and move this icon to set";
    large.lines[kBowlMarker][1].text = "the pitch marker.";
    for (const auto step : {kBowlFieldA, kBowlFieldB}) {
        large.lines[step][0].text = "Tap these arrow keys to change the";
        large.lines[step][1].text = "fielding positions.";
    }
    large.lines[kBowlSpeed][0].text = "Once set tap on the speed bar ";
    large.lines[kBowlSpeed][1].text = "icon on the left of the screen";
    large.lines[kBowlSpeed][2].text = "to set ball speed.";
    large.lines[kBowlDirection][0].text = "when the arrow indicator moves";
    large.lines[kBowlDirection][1].text = "tap to set ball direction.";
    // The direction text needs two lines here, so the third, copied from the small layout, is
    // blanked.
    large.lines[kBowlDirection][2].text = "";
    large.markerRestart = {420, 370};
    large.fieldAHandX = 678;
    large.fieldBHandX = 880;
    large.speedHandTop = 670;
    large.speedHandBottom = 690;
    large.directionBob = true;
    return large;
}
constexpr BowlingLayout kLarge = LargeLayoutOf(kSmall);

const BowlingLayout& LayoutFor(bool large) { return large ? kLarge : kSmall; }

constexpr tutorial_pages::ButtonAreas kAreas{{196, 306, 287, 327},  {402, 522, 289, 329},
                                             {203, 303, 284, 322},  {380, 631, 661, 764},
                                             {866, 1066, 702, 812}, {380, 631, 661, 764}};

constexpr tutorial_pages::WelcomeTexts kWelcome{
    "BOWLING TUTORIAL",
    "WELCOME TO THE BOWLING TUTORIAL!",
    {127, 79},
    {121, 155},
    {{{"Master the controls to bowl!  You can turn off the tutorial by", 42, 130},
      {"checking the option below.", 142, 153}}},
};
// The texts are those of kWelcome and only the places are scaled: the line at 42, 130 moves to 89,
// 312.
constexpr tutorial_pages::WelcomeTexts kWelcomeLarge{
    "BOWLING TUTORIAL",
    "WELCOME TO THE BOWLING TUTORIAL!",
    Scale(TutorialPoint{127, 79}),
    Scale(TutorialPoint{121, 155}),
    {{{"Master the controls to bowl!  You can turn off the tutorial by", ScaleX(42), ScaleY(130)},
      {"checking the option below.", ScaleX(142), ScaleY(153)}}},
};

// The pitch marker starts here and the demonstration slides it 0.025 m a frame (16.16 m).
constexpr Vector3 kMarkerPlace{13107, kFixedOne, -32768};
// The step is taken per frame while the phases below are timed in milliseconds, so how far the
// marker travels depends on the frame rate.
constexpr Fixed kMarkerStep = 1638;
constexpr int kMarkerHandStep = 2;
// The marker goes out up to 699 ms, comes back from 701 to 1399, and restarts past 1400. A total
// of exactly 700 or 1400 moves nothing on that frame.
constexpr std::int32_t kMarkerOutMs = 699;
constexpr std::int32_t kMarkerBackFromMs = 701;
constexpr std::int32_t kMarkerBackToMs = 1399;
constexpr std::int32_t kMarkerCycleMs = 1400;

constexpr std::int32_t kPresetOnEntry = 10;

// The blink counts a fixed 70 a frame.
constexpr std::int32_t kBlinkStep = 70;
// At 70 a frame the count reaches 1960 after 28 updates and 2030 on the 29th, which passes this
// limit and starts the cycle again.
constexpr std::int32_t kBlinkCycle = 2000;
constexpr bool Within(std::int32_t t, std::int32_t low, std::int32_t high) { return t >= low && t <= high; }

// Compared with a clock that runs at double speed, so a step comes after a little over 100 ms.
// With 16 ms frames the clock gains 32 each time and passes 200 on the seventh frame, at 224.
constexpr std::int32_t kDirectionStepMs = 200;

// The pieces of the step pages, small layout.
constexpr TutorialPoint kDialAt{22, 241};
// One place for each direction value from 0 to 4, matching the needle sprite of the same index.
constexpr std::array<TutorialPoint, 5> kNeedlesAt{{{25, 297}, {24, 263}, {39, 246}, {47, 263}, {50, 298}}};
constexpr TutorialPoint kSpeedFrameAt{2, 217};
constexpr int kSpeedFillTop = 216;
constexpr std::int32_t kSpeedFillLimit = 212;
constexpr TutorialPoint kMiniFieldAt{369, 208};
constexpr int kMiniFieldWidth = 106;
constexpr int kMiniFieldHeight = 105;
constexpr TutorialPoint kLeftArrowAt{355, 189};
constexpr TutorialPoint kRightArrowAt{458, 189};
constexpr int kPresetNameY = 192;
// The 53 is half of kMiniFieldWidth. Fielder dots are laid out around this point.
constexpr TutorialPoint kDotOrigin{364 + 53, 208 + 48};
constexpr int kDotSize = 7;
constexpr int kRingLift = 50;

// The name's x, in percent of the screen width, by how long the preset names run.
int PresetNamePercent(std::int32_t preset) {
    if (preset <= 8) {
        return 80;
    }
    return preset <= 18 ? 77 : 76;
}

void PlaceHand(TutorialState& t, TutorialPoint p) { t.hand = Vector3{p.x, p.y, 0}; }

}  // namespace

// Does the entry set-up once, then updates the figures, the buttons and the camera. The tutorial's
// own steps and demonstrations do not advance here but in RunBowlingTutorial, which the 2D render
// calls, so a frame that is updated and not drawn leaves them where they were.
void CGamePlayModule::BowlingTutorialPageUpdate() {
    const bool large = LargeLayout();
    if (stateFirstEntry[STATE_BOWLING_TUTORIAL] != 0) {
        stateFirstEntry[STATE_BOWLING_TUTORIAL] = 0;
        // The whole tutorial state is reset on entry and meterDemo alone is carried across.
        // Anything set before the reset would be lost, so the starting values follow it.
        const std::int32_t meterDemo = tutorialPage.meterDemo;
        tutorialPage = TutorialState{};
        tutorialPage.meterDemo = meterDemo;
        tutorialPage.markerShown = 1;
        StartTutorial(false);
        PlaceHand(tutorialPage, LayoutFor(large).hand[kBowlMarker]);
        if (pitchMarker != nullptr) {
            pitchMarker->SetTranslation(kMarkerPlace);
            // A zero time step updates the marker at its new place without advancing its
            // animation.
            pitchMarker->Update(0, true);
        }
        // The fielding object is created on first need and then kept, so its preset is set again
        // on each entry.
        if (aiFielding == nullptr) {
            aiFielding = std::make_unique<AIFielding>(&services);
        }
        aiFielding->presetIndex = kPresetOnEntry;
        if (tutorialBatsman != nullptr) {
            tutorialBatsman->EnableAnimation(player_clips::kBatsmanAlert, true);
        }
        tutorialPage.bowlingStep = kBowlMarker;
    }
    // Without an engine the frame counts as 0 ms, so timed animation stands still.
    const std::int32_t frameMs = engine != nullptr ? engine->frameDeltaMs : 0;
    if (tutorialBatsman != nullptr) {
        tutorialBatsman->Update(frameMs, true);
    }
    if (pitchMarker != nullptr) {
        pitchMarker->Update(frameMs, true);
    }
    // The welcome page and the step pages handle their own input, and only one of the two runs in
    // a frame.
    if (tutorialPage.welcomePage != 0) {
        UpdateTutorialWelcome(bowlingTutorialPending);
    } else {
        UpdateTutorialButtons(kAreas, tutorialPage.bowlingStep == kBowlFinal);
    }
    if (commonData != nullptr && commonData->cameraManager != nullptr) {
        commonData->cameraManager->Update();
    }
}

void CGamePlayModule::BowlingTutorialPageRender() { RenderTutorialStage(); }

void CGamePlayModule::BowlingTutorialPageRender2d() {
    // A nonzero device id selects the small layout; zero, or no engine, selects the large one. The
    // update chooses through LargeLayout() when it first places the hand, so both choices have to
    // agree.
    if (engine != nullptr && engine->GetDeviceId() != 0) {
        RenderBowlingTutorialIphone();
    } else {
        RenderBowlingTutorialIpad();
    }
}

void CGamePlayModule::RenderBowlingTutorialIphone() { RunBowlingTutorial(false); }

void CGamePlayModule::RenderBowlingTutorialIpad() { RunBowlingTutorial(true); }

// Runs and draws one frame of the tutorial. The step is advanced first, then the demonstrations
// move, then the pieces are drawn, so a step that changes is shown on the same frame.
void CGamePlayModule::RunBowlingTutorial(bool large) {
    // The methods called below use commonData without testing it and rely on this check.
    if (commonData == nullptr) {
        return;
    }
    if (tutorialPage.welcomePage != 0) {
        DrawTutorialWelcome(large ? kWelcomeLarge : kWelcome);
        return;
    }
    AdvanceBowlingTutorial(large);
    RunBowlingDemonstrations(large);
    DrawBowlingPanels(large);
    // Read after the advance, so the hand, the text and the buttons all belong to the step just
    // reached.
    const bool finalPage = tutorialPage.bowlingStep == kBowlFinal;
    DrawTutorialHand(large ? ScaleY(kRingLift) : kRingLift, finalPage);
    const BowlingLayout& layout = LayoutFor(large);
    const auto step = static_cast<std::size_t>(tutorialPage.bowlingStep);
    DrawTutorialTextBox(layout.textBox[step], layout.lines[step]);
    DrawTutorialButtons(finalPage);
    // The press is dropped only after AdvanceBowlingTutorial has had its chance to read it, so one
    // press moves the tutorial once.
    tutorialPage.nextPressed = 0;
}

// Turns a next press into a change of step or a shown tap, then runs the hand's blink. The final
// page has nothing left to advance.
void CGamePlayModule::AdvanceBowlingTutorial(bool large) {
    TutorialState& t = tutorialPage;
    if (t.bowlingStep == kBowlFinal) {
        return;
    }
    const BowlingLayout& layout = LayoutFor(large);
    const Game* game = commonData->game;
    const bool tap = game != nullptr && game->touchPhase == kTouchPhaseUp && game->tapped != 0;
    if (t.nextPressed != 0) {
        switch (t.bowlingStep) {
            case kBowlMarker:
                t.fieldPanelShown = 1;
                t.markerDemoRunning = 0;
                PlaceHand(t, layout.hand[kBowlFieldA]);
                t.blinkMs = 0;
                t.bowlingStep = kBowlFieldA;
                break;
            // Both field steps lead on to the speed step. They swap with each other at the end of
            // each blink cycle until next is pressed.
            case kBowlFieldA:
            case kBowlFieldB:
                t.tapRingShown = 0;
                t.speedBarShown = 1;
                t.speedRunning = 1;
                PlaceHand(t, layout.hand[kBowlSpeed]);
                t.leftArrowLit = 0;
                // Both arrow flags are cleared because the press can arrive in the middle of a
                // blink, with one still lit.
                t.rightArrowLit = 0;
                t.blinkMs = 0;
                t.bowlingStep = kBowlSpeed;
                break;
            case kBowlSpeed:
                // The step changes only once the tap it shows has run.
                t.blinkMs = 0;
                ++t.tapCount;
                t.speedStopped = 1;
                t.speedTap = 1;
                break;
            // This is the direction step: the final page returned above and the others have their
            // own cases. As with speed, the step waits for its tap to play out before it changes.
            default:
                t.blinkMs = 0;
                ++t.tapCount;
                t.directionStopped = 1;
                t.tapRingShown = 0;
                t.directionTap = 1;
                break;
        }
    }
    // animate falls to 0 at the end of a blink cycle and is raised again on the next frame without
    // a tap. A tap on exactly that frame holds the blink back; during a cycle it does not.
    if (!tap) {
        t.animate = 1;
    }
    if (!tap || t.animate != 0) {
        BlinkBowlingHand(large);
    }
}

// Moves the hand through one blink cycle. The branches compare the count before or after adding
// 70, so they stand for runs of frames: updates 1 to 4 press, 5 to 7 lift, 8 to 11 press, 12 to 14
// lift, 15 to 28 rest, and the 29th restarts. The shown taps and the speed step use parts of the
// same windows.
void CGamePlayModule::BlinkBowlingHand(bool large) {
    TutorialState& t = tutorialPage;
    const BowlingLayout& layout = LayoutFor(large);
    t.textBoxShown = 1;
    const std::int32_t before = t.blinkMs;
    t.blinkMs += kBlinkStep;
    const std::int32_t after = t.blinkMs;
    const BowlingTutorialStep step = t.bowlingStep;
    const bool field = step == kBowlFieldA || step == kBowlFieldB;
    // Picks the flag of the arrow being shown. It is written only in the field steps, so its
    // choice does not matter elsewhere.
    std::uint8_t& arrowLit = step == kBowlFieldA ? t.leftArrowLit : t.rightArrowLit;
    // Taken before any branch runs, because the end of the tap clears both flags while this frame
    // still needs the answer.
    const bool tapShown =
        (step == kBowlSpeed && t.speedTap != 0) || (step == kBowlDirection && t.directionTap != 0);
    const auto press = [&t] {
        t.tapRingShown = 1;
        t.hand.y -= 1;
    };
    const auto lift = [&t] {
        t.tapRingShown = 0;
        t.hand.y += 1;
    };
    if (after < 300) {
        if (step == kBowlMarker) {
            t.markerDemoRunning = 1;
        }
        if (field) {
            arrowLit = 1;
            press();
            // Only the first update of the cycle, at 70, is below 100, so this press asks for one
            // preset change though it lasts four frames.
            if (after < 100) {
                t.stepRequest = 1;
            }
        }
        if (tapShown) {
            if (after <= 149) {
                press();
            } else if (Within(before, 81, 229)) {
                lift();
            }
        }
        if (large && step == kBowlDirection && layout.directionBob) {
            // The bob moves 5 a frame and is held between the layout's two limits, 670 and 690.
            // The hand enters this step at 660, so the first move brings it to 670.
            if (after < 150) {
                t.tapRingShown = 1;
                t.hand.y = std::max(t.hand.y - 5, layout.speedHandTop);
            } else if (Within(before, 81, 229)) {
                t.tapRingShown = 0;
                t.hand.y = std::min(t.hand.y + 5, layout.speedHandBottom);
            }
        }
    } else if (Within(before, 231, 429)) {
        if (field) {
            arrowLit = 0;
            lift();
        }
        if (step == kBowlSpeed) {
            t.tapRingShown = 0;
            t.hand.y = std::min(t.hand.y + 5, layout.speedHandBottom);
        }
    } else if (Within(before, 431, 729)) {
        if (step == kBowlSpeed) {
            t.tapRingShown = 1;
            t.hand.y = std::max(t.hand.y - 5, layout.speedHandTop);
        }
        if (field) {
            arrowLit = 1;
            press();
            // Again one frame only: the count is 560 on the first update of this window and 630 on
            // the next. A full cycle therefore steps the preset twice.
            if (after < 600) {
                t.stepRequest = 1;
            }
        }
        if (tapShown) {
            if (Within(before, 431, 579)) {
                press();
            } else if (Within(before, 581, 729)) {
                // The shown tap ends here. Next set the count to 0, so the tenth update, going
                // from 630 to 700, is the one that lifts the hand and changes the step.
                t.speedTap = 0;
                t.directionTap = 0;
                lift();
                if (t.tapCount > 0) {
                    FinishBowlingTap(large);
                }
            }
        }
    } else if (Within(before, 731, 929)) {
        if (field) {
            arrowLit = 0;
            lift();
        }
    } else if (after > kBlinkCycle) {
        // Setting the count to 0 makes the next update land on 70, the start of a new press.
        t.blinkMs = 0;
        t.animate = 0;
        if (step == kBowlFieldA) {
            t.bowlingStep = kBowlFieldB;
            // The swap writes y as well as x. Four presses against three lifts, twice a cycle,
            // leave the hand 2 higher, and this removes the drift.
            t.hand = Vector3{layout.fieldBHandX, layout.hand[kBowlFieldB].y, 0};
        } else if (step == kBowlFieldB) {
            t.bowlingStep = kBowlFieldA;
            t.hand = Vector3{layout.fieldAHandX, layout.hand[kBowlFieldA].y, 0};
        }
    }
}

// Carries out the step change that the shown tap stood for: speed leads to direction, and
// direction to the final page.
void CGamePlayModule::FinishBowlingTap(bool large) {
    TutorialState& t = tutorialPage;
    // Clearing the count keeps the same tap from finishing a second step.
    t.tapCount = 0;
    t.tapRingShown = 0;
    if (t.bowlingStep == kBowlSpeed) {
        t.directionRunning = 1;
        t.directionStopped = 0;
        PlaceHand(t, LayoutFor(large).hand[kBowlDirection]);
        t.blinkMs = 0;
        t.dialShown = 1;
        t.bowlingStep = kBowlDirection;
        return;
    }
    // The final page shows only its text, so every demonstration piece is hidden.
    t.fieldPanelShown = 0;
    t.markerShown = 0;
    t.dialShown = 0;
    t.speedBarShown = 0;
    t.animate = 0;
    t.bowlingStep = kBowlFinal;
}

// Each demonstration runs on its own flag and not on the current step, so the speed bar is still
// handled, stopped, while the direction needle moves.
void CGamePlayModule::RunBowlingDemonstrations(bool large) {
    TutorialState& t = tutorialPage;
    const std::int32_t frameMs = engine != nullptr ? engine->frameDeltaMs : 0;
    if (t.markerDemoRunning != 0) {
        t.markerDemoMs += frameMs;
        // Points into the marker's translation, or is null without a marker; the hand then moves
        // alone.
        Fixed* markerX = pitchMarker != nullptr ? &pitchMarker->translation.x : nullptr;
        if (t.markerDemoMs <= kMarkerOutMs) {
            if (markerX != nullptr) {
                *markerX += kMarkerStep;
            }
            // The hand moves against the sign of the marker's x, 2 a frame, and both reverse
            // together on the way back.
            t.hand.x -= kMarkerHandStep;
        } else if (Within(t.markerDemoMs, kMarkerBackFromMs, kMarkerBackToMs)) {
            if (markerX != nullptr) {
                *markerX -= kMarkerStep;
            }
            t.hand.x += kMarkerHandStep;
        } else if (t.markerDemoMs > kMarkerCycleMs) {
            if (markerX != nullptr) {
                *markerX = 0;
            }
            // Restarting from fixed places keeps an uneven number of frames out and back from
            // adding up over the cycles.
            PlaceHand(t, LayoutFor(large).markerRestart);
            t.markerDemoMs = 0;
        }
    }
    if (t.directionRunning != 0) {
        t.directionMs += 2 * frameMs;
        if (t.directionStopped == 0 && t.directionMs > kDirectionStepMs) {
            tutorial_rules::StepDirection(t.directionValue, t.directionFalling);
            t.directionMs = 0;
        }
    }
    if (t.speedRunning != 0) {
        if (t.speedStopped == 0) {
            tutorial_rules::StepSpeedBar(t.speedAccumulator, t.speedFill, t.speedFalling);
        } else {
            t.speedAccumulator = 0;
            // The stopped bar is held at 212 at most, which limits how much of it can be cut away.
            t.speedFill = std::min(t.speedFill, kSpeedFillLimit);
        }
    }
}

void CGamePlayModule::DrawBowlingPanels(bool large) {
    TutorialState& t = tutorialPage;
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    const auto at = [large](TutorialPoint p) { return large ? Scale(p) : p; };
    if (t.dialShown != 0) {
        const TutorialPoint dial = at(kDialAt);
        Draw(sheet, hud_sprites::kSwingDial, dial.x, dial.y);
        // The clamp keeps the value a valid index for both needle tables.
        const auto value = static_cast<std::size_t>(std::clamp(t.directionValue, 0, 4));
        const TutorialPoint needle = at(kNeedlesAt[value]);
        Draw(sheet, hud_sprites::kSwingNeedles[value], needle.x, needle.y);
    }
    if (t.speedBarShown != 0) {
        const TutorialPoint frame = at(kSpeedFrameAt);
        Draw(sheet, hud_sprites::kMeterFrame, frame.x, frame.y);
        const SpriteRect& fill = hud_sprites::kMeterFill;
        // speedFill counts the rows cut from the top, so a larger value shows a shorter bar.
        const int rows = fill.height - t.speedFill;
        if (rows > 0) {
            const SpriteRect cut{fill.x, fill.y + t.speedFill, fill.width, rows};
            // The cut moves down by as many rows as it loses: with speedFill 50 it starts 50 rows
            // into the sprite and is drawn 50 lower, so the bottom edge stays put. The sprite is
            // not scaled, so speedFill is added after ScaleY.
            const int y = (large ? ScaleY(kSpeedFillTop) : kSpeedFillTop) + t.speedFill;
            Draw(sheet, cut, frame.x, y);
        }
    }
    if (t.fieldPanelShown == 0) {
        return;
    }
    const TutorialPoint field = at(kMiniFieldAt);
    Draw(sheet, hud_sprites::kRadarTutorial, field.x, field.y, kMiniFieldWidth, kMiniFieldHeight);
    const TutorialPoint left = at(kLeftArrowAt);
    const TutorialPoint right = at(kRightArrowAt);
    Draw(sheet, t.leftArrowLit != 0 ? hud_sprites::kArrowLeft : hud_sprites::kArrowLeftLit, left.x, left.y);
    Draw(sheet, t.rightArrowLit != 0 ? hud_sprites::kArrowRight : hud_sprites::kArrowRightLit, right.x,
         right.y);
    if (aiFielding != nullptr) {
        // The blink raises stepRequest and this takes it, so a lit arrow steps the preset once per
        // request and not on each frame. Left goes down by one, right goes up.
        if ((t.leftArrowLit != 0 || t.rightArrowLit != 0) && t.stepRequest != 0) {
            t.stepRequest = 0;
            aiFielding->presetIndex =
                tutorial_rules::StepFieldPreset(aiFielding->presetIndex, t.leftArrowLit != 0 ? -1 : 1);
            aiFielding->UpdateFieldingHud();
        }
        // Read after the step, so the name matches the field shown on the same frame.
        const std::int32_t preset = aiFielding->presetIndex;
        CFont::DrawText(commonData->GetFont(match_pictures::kDetailFont), FieldPresetName(preset).data(),
                        commonData->GetX(PresetNamePercent(preset)),
                        large ? ScaleY(kPresetNameY) : kPresetNameY, false);
        const TutorialPoint origin = at(kDotOrigin);
        for (const Vector3& spot : aiFielding->spots) {
            // Drops the 16.16 fraction, leaving whole units.
            const int x = spot.x / kFixedOne;
            const int z = spot.z / kFixedOne;
            // Together with the halving below, this gives about three quarters of a pixel per
            // unit, with both axes turned round. An x of 10 becomes -15 and then -7, so the dot
            // lies 7 left of the origin.
            const auto a = static_cast<int>(-1.5 * x);
            const auto b = static_cast<int>(-1.5 * z);
            Draw(sheet, hud_sprites::kFielderDotTutorial, origin.x + a / 2, origin.y + b / 2, kDotSize,
                 kDotSize);
        }
    }
}
