// What the batting and bowling tutorials share: their batsman, the welcome page, the hand and the
// text box, the Next, Skip and Done buttons, and the way a tutorial ends.

#include <cmath>

#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/render/TextureManager.h"
#include "commonSrc/scene/Puppet.h"
#include "game/competitions/MatchHelpSettings.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchPictures.h"
#include "game/match/Stadium.h"
#include "game/scenes/TutorialPages.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CharacterTextureManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/ModuleId.h"
#include "game/shell/assets/CharacterFiles.h"
#include "game/shell/assets/MatchModels.h"
#include "game/shell/assets/PlayerClips.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/shell/assets/SpriteRects.h"
#include "game/simulation/AIFielding.h"

namespace {

using match_pictures::Draw;

// MakeTutorialBatsman selects the figure archive for its loads and comes back to this one before
// it leaves, so code that runs afterwards finds the main archive selected.
constexpr std::size_t kMainArchive = 0;
constexpr std::size_t kFigureArchive = 4;

// The tutorial's batsman: the first figure of the dark skin tone, facing the bowler in front of the
// stumps (16.16 m).
constexpr Vector3 kBatsmanPlace{-36384, 7904, 716384};
// Angles use the same 16.16 format as places, here in degrees: 180 * 65536 = 11796480, which still
// fits in 32 bits.
constexpr Fixed kHalfTurn = 180 * kFixedOne;
/// The kit the batsman wears after the first entry: the kit manager's batting kit of team 1.
constexpr const char* kLaterKit = "batsman_dress_qv_bangladesh.png";
constexpr std::int32_t kKitTeam = 1;

// The press pulse: Next and Done are button 0, Skip button 1.
constexpr std::int32_t kNextButton = 0;
constexpr std::int32_t kSkipButton = 1;
// A press starts its pulse at this size, and CheckForButtonAnimationOver puts the button back to
// the rest size below once the pulse has run out.
constexpr std::int32_t kPulseWidth = 180;
constexpr std::int32_t kPulseHeight = 39;
constexpr std::int32_t kRestWidth = 364;
constexpr std::int32_t kRestHeight = 64;

// The value the menus return to when a tutorial they asked for ends: the tutorial selection page.
constexpr int kMenuTutorialsParam = 14;
// The scoreboard screen that chooses the bowler or the batsman before the first ball.
constexpr int kScoreboardFirstBall = 3;

// Where a finger going down starts a button's pulse. These areas only drive the animation; the
// action behind a button is decided on release, by the ButtonAreas given to UpdateTutorialButtons.
// Next and Done may overlap because the final page offers Done alone.
struct ClickAreas {
    tutorial_pages::Area next;
    tutorial_pages::Area skip;
    tutorial_pages::Area done;
};
// Each area runs left, right, top, bottom. The small Next frame at (209, 288), 61 by 30, ends at
// (270, 318) and so lies inside 196 to 306 across and 287 to 327 down.
constexpr ClickAreas kClickSmall{{196, 306, 287, 327}, {402, 522, 289, 329}, {193, 313, 284, 324}};
constexpr ClickAreas kClickLarge{{380, 631, 661, 764}, {866, 1066, 702, 812}, {380, 631, 661, 764}};

// The buttons' frame and words.
constexpr TutorialPoint kNextFrameSmall{209, 288};
constexpr TutorialPoint kSkipFrameSmall{405, 288};
constexpr int kFrameWidthSmall = 61;
constexpr int kFrameHeightSmall = 30;
constexpr TutorialPoint kNextWordSmall{225, 297};
constexpr TutorialPoint kSkipWordSmall{424, 297};
constexpr TutorialPoint kNextPulseSmall{225, 292};
constexpr TutorialPoint kSkipPulseSmall{421, 292};
// In the large layout the Next word has no fixed x: it stands this far to the right of the point
// GetX gives for kNextWordLargePercent, and its frame and pulse are placed from the word.
constexpr int kNextWordLargeOffset = 25;
constexpr int kNextWordLargePercent = 44;
constexpr TutorialPoint kSkipWordLarge{917, 720};
constexpr int kFrameWidthLarge = 130;
constexpr int kFrameHeightLarge = 72;

// The welcome page.
constexpr TutorialPoint kTitlePlate{62, 4};
constexpr int kTitlePlateWidth = 132;
constexpr int kTitlePlateHeight = 36;
constexpr TutorialPoint kTitle{70, 16};

// The hand and the text box, drawn at these sizes.
constexpr int kHandWidth = 112;
constexpr int kHandHeight = 212;
constexpr int kTextBoxWidth = 240;
constexpr int kTextBoxHeight = 87;

// Both conditions are needed: the finger lifts in this frame and the touch still counts as a tap.
// Clearing `tapped` is therefore enough to use up a tap for every later test in the same frame.
bool Tapped(const Game& game) { return game.touchPhase == kTouchPhaseUp && game.tapped != 0; }

}  // namespace

namespace tutorial_rules {

// Scales the path's unit direction by 0.4 units per millisecond across and 0.2 down, and hands
// that direction back through the two references. From (0, 0) to (300, 400) the direction is (0.6,
// 0.8), so a 20 ms frame gives 4.8 and 3.2, cut to a step of (4, 3). The z of both points is
// ignored.
Vector3 HandStep(Vector3 start, Vector3 end, std::int32_t frameMs, float& directionX, float& directionY) {
    // The differences are taken in double so that neither the subtraction nor the squares below
    // can overflow an int.
    const auto dx = static_cast<double>(end.x) - static_cast<double>(start.x);
    const auto dy = static_cast<double>(end.y) - static_cast<double>(start.y);
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) {
        // A path that goes nowhere has no direction to follow.
        directionX = 0.0F;
        directionY = 0.0F;
        return Vector3{};
    }
    directionX = static_cast<float>(dx / length);
    directionY = static_cast<float>(dy / length);
    const auto ms = static_cast<float>(frameMs);
    return Vector3{static_cast<int>(directionX * 0.4F * ms), static_cast<int>(directionY * 0.2F * ms), 0};
}

// Presets run from 0 to 8 and wrap at both ends: 0 with step -1 gives 8, and 8 with step 1 gives
// 0. A preset of 11 goes to 10 on the left arrow, but straight to 0 on the right one.
std::int32_t StepFieldPreset(std::int32_t preset, std::int32_t step) {
    constexpr std::int32_t kLastPreset = 8;
    // Each arrow wraps only at its own end, so a preset beyond the arrows' range steps left into it
    // one at a time.
    const std::int32_t next = preset + step;
    if (step < 0 && next < 0) {
        return kLastPreset;
    }
    if (step > 0 && next > kLastPreset) {
        return 0;
    }
    return next;
}

// Moves the speed bar by one fixed step per call, so its pace follows the number of calls and not
// the frame time. `fill` counts empty rows, which means a smaller value is a fuller bar. The
// caller keeps all three values between calls, and they belong together: each turn restarts the
// accumulator.
void StepSpeedBar(std::int32_t& accumulator, std::int32_t& fill, std::uint8_t& falling) {
    constexpr std::int32_t kStep = 70;
    constexpr std::int32_t kRowsPerStep = 15;
    constexpr std::int32_t kEmptyRows = 99;
    constexpr std::int32_t kRisingLimit = 1500;
    constexpr std::int32_t kFullBelow = 2;
    constexpr std::int32_t kEmptyAbove = 84;
    accumulator += kStep;
    if (falling == 0) {
        // From an accumulator of 0 the first call gives 99 - 70 / 15 = 95 empty rows, and the 21st
        // gives 99 - 1470 / 15 = 1, which is below kFullBelow and turns the bar. The limit keeps
        // `fill` from going negative, as 1500 / 15 would already be 100 rows.
        if (accumulator < kRisingLimit) {
            fill = kEmptyRows - accumulator / kRowsPerStep;
        }
        if (fill < kFullBelow) {
            falling = 1;
            accumulator = 0;
            fill = 0;
        }
        return;
    }
    // On the way down the empty rows grow from 70 / 15 = 4. The 18th call reaches 1260 / 15 = 84,
    // which is not yet above the limit; the 19th reaches 1330 / 15 = 88 and starts the rise again.
    fill = accumulator / kRowsPerStep;
    if (fill > kEmptyAbove) {
        falling = 0;
        accumulator = 0;
        fill = 0;
    }
}

// Swings the value between 0 and 4, one per call: 1, 2, 3, 4, 3, 2, 1, 0, and so on, a cycle of
// eight calls in which neither end is repeated. A value outside the range is pulled back to the
// end it is moving towards.
void StepDirection(std::int32_t& value, std::uint8_t& falling) {
    constexpr std::int32_t kFullRight = 4;
    if (falling == 0) {
        ++value;
        if (value >= kFullRight) {
            value = kFullRight;
            falling = 1;
        }
        return;
    }
    --value;
    if (value <= 0) {
        value = 0;
        falling = 0;
    }
}

// Pairs each demo with the meter position it aims for, in 16.16, and the timing it shows. The late
// one is 85.5, written as 85 whole units plus half of kFixedOne to stay in integers. Any number
// other than 1 to 3 gets a value-initialised target.
MeterTarget MeterTargetOf(std::int32_t demo) {
    switch (demo) {
        case 1:
            return {28 * kFixedOne, kMeterEarly};
        case 2:
            return {49 * kFixedOne, kMeterPerfect};
        case 3:
            return {85 * kFixedOne + kFixedOne / 2, kMeterLate};
        default:
            return {};
    }
}

}  // namespace tutorial_rules

namespace tutorial_pages {

// Tests where the touch began, not where it ended: a finger that goes down on the button and
// slides off still counts, and one that slides onto it does not.
bool TapIn(const Game* game, const Area& area) {
    return game != nullptr && Tapped(*game) && area.Holds(game->touchStartX, game->touchStartY);
}

}  // namespace tutorial_pages

// Puts the shared page state back to the welcome page for one of the two tutorials. Exactly one of
// `battingKind` and `bowlingKind` is set, and the update and drawing methods choose their step and
// final page by it. What is set in `commonData` here is undone by CheckForButtonAnimationOver.
void CGamePlayModule::StartTutorial(bool battingTutorial) {
    if (commonData == nullptr) {
        return;
    }
    const bool requested =
        battingTutorial ? commonData->battingTutorialRequest != 0 : commonData->bowlingTutorialRequest != 0;
    // Only a tutorial asked for from the menu stops the crowd; one that comes up before the first
    // ball leaves the loop alone.
    if (requested && commonData->soundOn != 0 && commonData->gameSound != nullptr) {
        commonData->gameSound->Stop(commonData->gameSound->crowdLoop);
    }
    // The Skip button's pulse is drawn on the tutorials' button frame while this is set.
    commonData->tutorialRunning = 1;
    commonData->skipButtonState = 1;
    TutorialState& t = tutorialPage;
    t.textBoxShown = 1;
    t.battingKind = battingTutorial ? 1 : 0;
    t.bowlingKind = battingTutorial ? 0 : 1;
    t.welcomePage = 1;
    t.skip = 0;
    t.done = 0;
    t.nextPressed = 0;
    hint.dontShowAgain = 0;
    // A skip release left over from earlier would otherwise close the welcome page on its first
    // update.
    skipReleased = 0;
    // The standard camera stands at the end of the bowler's run-up; before any bowler is chosen the
    // tutorial lends it the first one, and gives the choice back as it ends.
    t.bowlerLent = commonData->currentBowler < 0 ? 1 : 0;
    if (t.bowlerLent != 0) {
        commonData->currentBowler = 0;
    }
    if (commonData->cameraManager != nullptr) {
        commonData->cameraManager->SetCameraView(kViewBowlersEnd);
    }
    if (stumps != nullptr) {
        stumps->EnableAnimation(match_models::kStumps.clip);
        stumps->SetCurrentFrameNumber(kAnimationPivot, 0);
        // An update of 0 ms applies the frame chosen above without moving the clip on.
        stumps->Update(0, true);
    }
    MakeTutorialBatsman();
}

// Builds the figure afresh on each entry, replacing an earlier one, and dresses it by exchanging
// the texture of its first material. Without a texture manager, a material or a kit, it keeps the
// texture it was loaded with.
void CGamePlayModule::MakeTutorialBatsman() {
    if (engine == nullptr) {
        return;
    }
    SelectArchive(kFigureArchive);
    const player_figures::FigureFiles& files = player_figures::kBatsman[0];
    tutorialBatsman = std::make_unique<Puppet>(engine);
    tutorialBatsman->LoadModel(files.model);
    tutorialBatsman->AddVertexBoneCouplerFile(files.coupler);
    tutorialBatsman->SetRotation(kHalfTurn, 0, 0);
    tutorialBatsman->SetTranslation(kBatsmanPlace);
    tutorialBatsman->SetAnimationMode(1);
    tutorialBatsman->Update(engine->frameDeltaMs, true);
    tutorialPage.meterValue = 0;
    TextureManager* textures = engine->textureManager;
    Material* first = tutorialBatsman->GetMaterial(0);
    if (textures != nullptr && first != nullptr) {
        Texture* kit = nullptr;
        // `tutorialKits` outlives the batsman, so this branch runs only on the first entry; later
        // ones load the kit by file name.
        if (tutorialKits == nullptr) {
            tutorialKits = std::make_unique<CharacterTextureManager>();
            tutorialKits->Init(engine, kKitTeam, kKitTeam, 1);
            kit = tutorialKits->GetBatsmanTextureRef(0);
            // The manager and the material both hold this texture, so the material needs a
            // reference of its own. If none can be had, the kit is dropped and the old texture
            // stays.
            if (kit != nullptr && !textures->AddReference(kit)) {
                kit = nullptr;
            }
        } else {
            kit = textures->Load(kLaterKit, false);
        }
        if (kit != nullptr) {
            // The old texture is given up only once its replacement is certain, so the material is
            // never left without one.
            if (first->texture != nullptr) {
                textures->ReleaseTexture(first->texture);
            }
            first->texture = kit;
        }
    }
    SelectArchive(kMainArchive);
    tutorialBatsman->EnableAnimation(player_clips::kBatsmanAlert, true);
}

// Runs the welcome page's tick box and waits for the release that closes the page. `pending` is
// the caller's flag for the tutorial in hand and takes the opposite of the tick: with "don't show
// again" set it becomes 0. It changes only when the tick box reports something.
void CGamePlayModule::UpdateTutorialWelcome(std::uint8_t& pending) {
    if (updateTickSelection() != 0) {
        pending = hint.dontShowAgain == 0 ? 1 : 0;
    }
    if (skipReleased != 0) {
        skipReleased = 0;
        tutorialPage.welcomePage = 0;
        if (commonData != nullptr && commonData->game != nullptr) {
            // The tap that closed the page must not also count as a press of Next or Skip on the
            // page that follows.
            commonData->game->tapped = 0;
        }
        if (tutorialPage.battingKind != 0) {
            tutorialPage.moveButtonsShown = 1;
        }
    }
}

// Runs in a fixed order: a new press starts its pulse, a finished tap sets a flag, and
// CheckForButtonAnimationOver then acts on Skip or Done within the same call. Next is only
// recorded in `nextPressed`, and the final page listens to Done alone.
void CGamePlayModule::UpdateTutorialButtons(const tutorial_pages::ButtonAreas& areas, bool finalPage) {
    Game* game = commonData != nullptr ? commonData->game : nullptr;
    UpdateClickButtonAnimation();
    const bool sound = commonData != nullptr && commonData->soundOn != 0 && commonData->gameSound != nullptr;
    const bool large = LargeLayout();
    if (finalPage) {
        if (tutorial_pages::TapIn(game, large ? areas.doneLarge : areas.done)) {
            tutorialPage.textBoxShown = 0;
            tutorialPage.done = 1;
        }
    } else {
        if (tutorial_pages::TapIn(game, large ? areas.nextLarge : areas.next)) {
            if (sound) {
                commonData->gameSound->PlayButtonClickSound();
            }
            tutorialPage.nextPressed = 1;
        }
        if (tutorial_pages::TapIn(game, large ? areas.skipLarge : areas.skip)) {
            if (sound) {
                commonData->gameSound->PlayButtonClickSound();
            }
            tutorialPage.skip = 1;
        }
    }
    CheckForButtonAnimationOver();
}

void CGamePlayModule::UpdateClickButtonAnimation() {
    Game* game = commonData != nullptr ? commonData->game : nullptr;
    // The welcome page has none of these buttons. A non-null `game` also proves `commonData`
    // non-null, which the write to `sharedValues` below relies on.
    if (game == nullptr || tutorialPage.welcomePage != 0) {
        return;
    }
    const bool down = game->touchPhase == kTouchPhaseDown && game->touchPressed != 0;
    if (!down) {
        return;
    }
    const ClickAreas& areas = LargeLayout() ? kClickLarge : kClickSmall;
    const bool finalPage = tutorialPage.battingKind != 0 ? tutorialPage.battingStep == kBatFinal
                                                         : tutorialPage.bowlingStep == kBowlFinal;
    std::int32_t pressedButton = ButtonPressBlock::kNoButton;
    if (finalPage) {
        if (areas.done.Holds(game->touchX, game->touchY)) {
            // Done takes the number of Next, because DrawTutorialButtons draws it in that button's
            // place under the same number.
            pressedButton = kNextButton;
        }
    } else if (areas.next.Holds(game->touchX, game->touchY)) {
        pressedButton = kNextButton;
    } else if (areas.skip.Holds(game->touchX, game->touchY)) {
        pressedButton = kSkipButton;
    }
    if (pressedButton == ButtonPressBlock::kNoButton) {
        return;
    }
    commonData->sharedValues[SharedValue::kButtonAnimTime] = 0;
    button.StartPress(pressedButton, kPulseWidth, kPulseHeight);
    // Leaves a note that a pulse is to be settled: CheckForButtonAnimationOver calls Rest when
    // this is set and `pressed` has returned to 0.
    button.released = 1;
}

// Settles a finished pulse and, when Skip or Done asks for it, ends the tutorial: back to the menu
// if that requested it, otherwise on to the scoreboard. Every path returns 1, so the result does
// not tell a caller whether the tutorial ended.
int CGamePlayModule::CheckForButtonAnimationOver() {
    if (button.released != 0 && button.pressed == 0) {
        button.Rest(kRestWidth, kRestHeight);
    }
    // Kept in a local because the kinds are cleared below, while the choice of request flag still
    // depends on which tutorial was running.
    const bool battingEnds = tutorialPage.battingKind != 0;
    if (!battingEnds && tutorialPage.bowlingKind == 0) {
        return 1;
    }
    const bool finalPage =
        battingEnds ? tutorialPage.battingStep == kBatFinal : tutorialPage.bowlingStep == kBowlFinal;
    // Skip counts only before the final page and Done only on it.
    const bool ends = finalPage ? tutorialPage.done != 0 : tutorialPage.skip != 0;
    if (!ends || commonData == nullptr) {
        return 1;
    }
    tutorialPage.skip = 0;
    tutorialPage.done = 0;
    // With both kinds at 0 later calls return early, so the ending runs once.
    tutorialPage.battingKind = 0;
    tutorialPage.bowlingKind = 0;
    const bool requested =
        battingEnds ? commonData->battingTutorialRequest != 0 : commonData->bowlingTutorialRequest != 0;
    commonData->tutorialRunning = 0;
    commonData->skipButtonState = 0;
    if (tutorialPage.bowlerLent != 0) {
        tutorialPage.bowlerLent = 0;
        // The choice goes back to "none" before the scoreboard opens, so the lent bowler is not
        // taken for one the player picked.
        commonData->currentBowler = -1;
    }
    if (requested) {
        requestedModule = kModuleMenu;
        requestedParam = kMenuTutorialsParam;
        switchPending = 1;
        if (commonData->cameraManager != nullptr) {
            commonData->cameraManager->SetCameraView(kViewBowlersEnd);
        }
        if (commonData->soundOn != 0 && commonData->gameSound != nullptr) {
            GameSound& sound = *commonData->gameSound;
            sound.menuVolume = GameSound::kFullVolume;
            sound.menuMusicPlaying = 0;
            sound.PlayMenuSound();
        }
        return 1;
    }
    // A tutorial shown before the first ball goes on to the match. Only this way out saves the
    // pending flags, as the return to the menu has already left above.
    SetNewState(STATE_SCOREBOARD, kScoreboardFirstBall);
    ResetAllSkipClickVariables();
    SaveTutorialFile();
    return 1;
}

// Besides returning the step it stores the direction in `tutorialPage`. Without an engine the
// frame counts as 0 ms, so the hand stands still although the direction is still set.
Vector3 CGamePlayModule::CalculateHandMovement(Vector3 start, Vector3 end) {
    const std::int32_t frameMs = engine != nullptr ? engine->frameDeltaMs : 0;
    return tutorial_rules::HandStep(start, end, frameMs, tutorialPage.directionX, tutorialPage.directionY);
}

// Neither this nor DeleteTutorial frees `tutorialKits`, and MakeTutorialBatsman relies on that to
// tell a later entry from the first.
void CGamePlayModule::DeleteTutorialInstances() {
    tutorialBatsman.reset();
    aiFielding.reset();
}

void CGamePlayModule::DeleteTutorial() { tutorialBatsman.reset(); }

void CGamePlayModule::SaveTutorialFile() {
    // The qualifier is needed, since the bare name would find this member function. Both flags are
    // written whichever tutorial ran, and then copied to `commonData` so that the shared values
    // agree with the module's.
    match_help::SaveTutorialFile(engine != nullptr ? engine->fileManager : nullptr, battingTutorialPending,
                                 bowlingTutorialPending);
    if (commonData != nullptr) {
        commonData->battingTutorialPending = battingTutorialPending;
        commonData->bowlingTutorialPending = bowlingTutorialPending;
    }
}

void CGamePlayModule::RenderTutorialStage() {
    if (engine == nullptr || engine->renderer == nullptr) {
        return;
    }
    Renderer& renderer = *engine->renderer;
    if (stumps != nullptr) {
        renderer.Render(stumps.get(), true);
    }
    if (tutorialBatsman != nullptr) {
        renderer.Render(tutorialBatsman.get(), true);
    }
    // The pitch marker belongs to the bowling tutorial alone and stays hidden behind the welcome
    // page, even if `markerShown` is already set.
    if (tutorialPage.bowlingKind != 0 && tutorialPage.welcomePage == 0 && tutorialPage.markerShown != 0 &&
        pitchMarker != nullptr) {
        renderer.Render(pitchMarker.get(), true);
    }
    if (stadiumObject != nullptr) {
        stadiumObject->RenderStadium(engine);
    }
}

void CGamePlayModule::DrawTutorialWelcome(const tutorial_pages::WelcomeTexts& texts) {
    if (commonData == nullptr) {
        return;
    }
    RenderTickSelection();
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    Draw(sheet, hud_sprites::kTitleBanner, kTitlePlate.x, kTitlePlate.y, kTitlePlateWidth, kTitlePlateHeight);
    CFont* title = commonData->GetFont(match_pictures::kTitleFont);
    CFont* heading = commonData->GetFont(match_pictures::kHeadingFont);
    CFont::DrawText(title, texts.title, kTitle.x, kTitle.y, false);
    const bool fromMenu = commonData->battingTutorialRequest != 0 || commonData->bowlingTutorialRequest != 0;
    // A player who chose the tutorial in the menu gets the welcome heading alone, at its own
    // place, without the explaining lines.
    if (fromMenu) {
        CFont::DrawText(heading, texts.welcome, texts.welcomeAloneAt.x, texts.welcomeAloneAt.y, false);
        return;
    }
    CFont::DrawText(heading, texts.welcome, texts.welcomeAt.x, texts.welcomeAt.y, false);
    for (const TutorialLine& line : texts.lines) {
        // Only the pointer is passed on, so each line's text must be zero-terminated; the length
        // it carries is lost.
        CFont::DrawText(title, line.text.data(), line.x, line.y, false);
    }
}

// The ring goes first so that the hand lies over it, and `ringLift` is taken off the hand's y: at
// y 200 with a lift of 30 the ring is drawn at 170. The final page has no hand but can still show
// the ring.
void CGamePlayModule::DrawTutorialHand(int ringLift, bool finalPage) {
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    if (tutorialPage.tapRingShown != 0) {
        Draw(sheet, hud_sprites::kTapRing, tutorialPage.hand.x, tutorialPage.hand.y - ringLift);
    }
    if (!finalPage) {
        Draw(sheet, hud_sprites::kHand, tutorialPage.hand.x, tutorialPage.hand.y, kHandWidth, kHandHeight);
    }
}

void CGamePlayModule::DrawTutorialTextBox(TutorialPoint box, std::span<const TutorialLine> lines) {
    if (tutorialPage.textBoxShown == 0 || commonData == nullptr) {
        return;
    }
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    Draw(sheet, hud_sprites::kTextBox, box.x, box.y, kTextBoxWidth, kTextBoxHeight);
    CFont* font = commonData->GetFont(match_pictures::kPublishFont);
    for (const TutorialLine& line : lines) {
        // Empty entries are passed over, so a page can use fewer lines than its table holds.
        if (!line.text.empty()) {
            CFont::DrawText(font, line.text.data(), line.x, line.y, false);
        }
    }
}

// Draws Next and Skip, or Done alone on the final page. In the small layout every point is fixed;
// in the large one frame and pulse are offsets from the word, so moving a word moves its whole
// button, but not the touch areas.
void CGamePlayModule::DrawTutorialButtons(bool finalPage) {
    if (commonData == nullptr) {
        return;
    }
    C2DImage* sheet = match_pictures::ImageAt(commonData, buttonSheetImageId);
    CFont* font = commonData->GetFont(match_pictures::kDetailFont);
    const bool large = LargeLayout();
    const TutorialPoint nextWord =
        large
            ? TutorialPoint{commonData->GetX(kNextWordLargePercent) + kNextWordLargeOffset, kSkipWordLarge.y}
            : kNextWordSmall;
    const TutorialPoint skipWord = large ? kSkipWordLarge : kSkipWordSmall;
    const int frameWidth = large ? kFrameWidthLarge : kFrameWidthSmall;
    const int frameHeight = large ? kFrameHeightLarge : kFrameHeightSmall;
    const SpriteRect& frame = large ? hud_sprites::large::kButtonFrame : hud_sprites::kButtonFrame;
    const auto pulsing = [&](std::int32_t which) { return button.pressed != 0 && button.selected == which; };
    const auto drawButton = [&](std::int32_t which, TutorialPoint framePoint, TutorialPoint pulsePoint,
                                TutorialPoint word, const char* text) {
        // The pulse takes the place of the still frame, and the word is drawn last in both cases
        // so that it stays on top.
        if (pulsing(which)) {
            RenderSkipButton(pulsePoint.x, pulsePoint.y);
        } else {
            Draw(sheet, frame, framePoint.x, framePoint.y, frameWidth, frameHeight);
        }
        CFont::DrawText(font, text, word.x, word.y, false);
    };
    const TutorialPoint nextFrame = large ? TutorialPoint{nextWord.x - 16, nextWord.y - 9} : kNextFrameSmall;
    // With the Skip word at (917, 720) the frame starts at (898, 711) and, at 130 by 72, ends at
    // (1028, 783), inside the large Skip area of 866 to 1066 by 702 to 812.
    const TutorialPoint skipFrame = large ? TutorialPoint{skipWord.x - 19, skipWord.y - 9} : kSkipFrameSmall;
    const TutorialPoint nextPulse = large ? TutorialPoint{nextWord.x, nextWord.y - 5} : kNextPulseSmall;
    const TutorialPoint skipPulse = large ? TutorialPoint{skipWord.x - 3, skipWord.y - 5} : kSkipPulseSmall;
    if (finalPage) {
        drawButton(kNextButton, nextFrame, nextPulse, nextWord, "Done");
        return;
    }
    drawButton(kNextButton, nextFrame, nextPulse, nextWord, "Next");
    drawButton(kSkipButton, skipFrame, skipPulse, skipWord, "Skip");
}
