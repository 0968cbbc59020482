// The field placing: the preset arrows, the spots, and the fielders put back on them.

#include "commonSrc/core/Engine.h"
#include "commonSrc/core/InputManager.h"
#include "commonSrc/scene/Puppet.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/Game.h"
#include "game/shell/GameSound.h"
#include "game/shell/TouchBox.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/FieldPresetTable.h"
#include "game/simulation/FigureAnimator.h"
#include "game/simulation/MatchServices.h"
#include "game/simulation/MatchStateIds.h"
#include "game/simulation/SimulationClips.h"

namespace {

// The point at the striker's end that every waiting fielder faces.
constexpr Fixed kFaceX = 65536;
// In 16.16 metres the point lies 1 across and about 12 down the pitch.
constexpr Fixed kFaceZ = 790000;
// Two metres to the side of the origin, where a right-arm bowler is placed.
constexpr Vector3 kLeftArmBowlerMark{131072, 0, 0};
constexpr Vector3 kKeeperWaitingPlace{19660, 0, 1245184};
// Index of the last spot, so the preset loop fills ten spots from twenty numbers of the row.
constexpr std::int32_t kBowlerSpotPair = 9;
// Preset 4 puts its fourth fielder closer in than its table row says.
constexpr std::int32_t kPresetWithCloseSpot = 4;
// About 5.1 metres across and 20 behind the origin.
constexpr Vector3 kPresetFourSpotThree{334233, 0, -1310720};

constexpr TouchBox kLeftArrowSmall{337, 182, 387, 232};
constexpr TouchBox kRightArrowSmall{448, 182, 498, 232};
constexpr TouchBox kLeftArrowLarge{702, 418, 852, 568};
constexpr TouchBox kRightArrowLarge{907, 402, 1057, 552};

}  // namespace

AIFielding::AIFielding(MatchServices* ownerIn) : Controller(ownerIn) {}

Engine* AIFielding::engine() const { return owner != nullptr ? owner->engine() : nullptr; }

ICommonModuleDataBase* AIFielding::commonData() const {
    return owner != nullptr ? owner->commonData() : nullptr;
}

FigureAnimator& AIFielding::figures() const { return owner->figures(); }

std::int32_t AIFielding::FrameMs() const {
    Engine* e = engine();
    return e != nullptr ? e->frameDeltaMs : 0;
}

// Empty without common data or a current bowler, so callers must test it before using it as an
// index.
std::optional<std::int32_t> AIFielding::Bowler() const {
    const ICommonModuleDataBase* data = commonData();
    if (data == nullptr) return std::nullopt;
    const auto index = data->CurrentBowlerIndex();
    if (!index) return std::nullopt;
    return static_cast<std::int32_t>(*index);
}

bool AIFielding::IsBowler(std::int32_t fielder) const {
    const auto bowler = Bowler();
    return bowler && *bowler == fielder;
}

// The bowler's place is read from bone 0 of his pose, the others' from the figure's translation. A
// missing figure gives the origin; `fielder` itself must be a valid index.
Vector3 AIFielding::FielderPosition(std::int32_t fielder) const {
    Puppet* figure = fielders[static_cast<std::size_t>(fielder)];
    if (figure == nullptr) return {};
    return IsBowler(fielder) ? figures().BonePosition(figure, 0) : figure->translation;
}

bool AIFielding::StrikerLeftHanded() const { return owner != nullptr && owner->StrikerLeftHanded(); }

Fixed AIFielding::FaceStriker(Fixed x, Fixed z) const {
    return owner != nullptr ? owner->LookAtPosNew(x, z, kFaceX, kFaceZ) : 0;
}

// Runs one frame by match state. The arrows are read while the next delivery is being set up, and
// the ball is fielded both in play and after the stumps are broken. The running speed goes back to
// its base value first, so a change made in one frame does not last into the next.
void AIFielding::Update() {
    runSpeed = kRunSpeed;
    if (owner == nullptr) return;
    switch (owner->CurrentState()) {
        case sim::kStateNextDelivery:
            ArrowButtons();
            break;
        case sim::kStateBallInPlay:
        case sim::kStateStumpsBroken:
            FieldingTheBall();
            break;
        case sim::kStateRunUp:
            FielderRunUp();
            break;
        default:
            break;
    }
}

// Works in two steps: a finger going down arms the arrows, and lifting it acts once. It records
// which arrow was hit and leaves the change of preset to UpdateFieldingHud.
void AIFielding::ArrowButtons() {
    ICommonModuleDataBase* data = commonData();
    const Game* game = data != nullptr ? data->game : nullptr;
    if (game == nullptr) return;
    if (game->touchPhase == kTouchPhaseDown) {
        arrowArmed = true;
        return;
    }
    if (game->touchPhase != kTouchPhaseUp || game->touchReleased == 0 || !arrowArmed) return;
    arrowArmed = false;
    Engine* e = engine();
    // Device id 0 uses the large boxes; any other id, or no engine, uses the small ones, as in
    // Bowling::SmallLayout.
    const bool small = e == nullptr || e->GetDeviceId() != 0;
    const TouchBox& left = small ? kLeftArrowSmall : kLeftArrowLarge;
    const TouchBox& right = small ? kRightArrowSmall : kRightArrowLarge;
    bool hit = false;
    // Tests where the touch began, so a finger that slides off the arrow before lifting still
    // counts.
    if (left.Holds(game->touchStartX, game->touchStartY)) {
        leftArrowPressed = true;
        rightArrowPressed = false;
        hit = true;
    } else if (right.Holds(game->touchStartX, game->touchStartY)) {
        leftArrowPressed = false;
        rightArrowPressed = true;
        hit = true;
    }
    if (!hit) return;
    if (data->soundOn != 0 && data->gameSound) data->gameSound->PlayButtonClickSound();
    // Passes the hit on as a key press, after the arrow flags are set, so whoever handles the key
    // can read them.
    if (e != nullptr && e->inputManager != nullptr) e->inputManager->KeyDown(kKeyUp);
}

// Steps the preset if an arrow flag is set, then rebuilds the spots from its row. It reads the
// flags without clearing them, so a further call with a flag still set steps again.
void AIFielding::UpdateFieldingHud() {
    if (leftArrowPressed) {
        --presetIndex;
        // The skipped preset is jumped in the direction of travel. The wrap comes after the jump,
        // so a step below 0 still lands on the last preset.
        if (presetIndex == kSkippedPreset) presetIndex = kSkippedPreset - 1;
        if (presetIndex < 0) presetIndex = kFieldPresetCount - 1;
    } else if (rightArrowPressed) {
        ++presetIndex;
        if (presetIndex == kSkippedPreset) presetIndex = kSkippedPreset + 1;
        if (presetIndex > kFieldPresetCount - 1) presetIndex = 0;
    }
    fieldChanged = true;
    const FieldPresetRow& row = FieldPresetTable(presetIndex);
    for (std::size_t k = 0; k <= static_cast<std::size_t>(kBowlerSpotPair); ++k) {
        // The second number of a pair becomes x and the first, negated, becomes z, both scaled to
        // 16.16. A pair of 20 and 5 would give x 5 and z -20 metres.
        spots[k] = Vector3{row[2 * k + 1] * kFixedOne, 0, -row[2 * k] * kFixedOne};
    }
    // Must follow the loop, which would otherwise overwrite it. `presetRow` still keeps the row as
    // the table has it.
    if (presetIndex == kPresetWithCloseSpot) spots[3] = kPresetFourSpotThree;
    presetRow = row;
    // Without an arrow press just the data is refreshed; ResetAllFieldingData then places the
    // figures through SetInitialFielderPositions.
    if (!leftArrowPressed && !rightArrowPressed) return;

    const bool mirrored = StrikerLeftHanded();
    for (std::int32_t i = 0; i < kOutfielders; ++i) {
        if (IsBowler(i)) continue;
        Puppet* figure = fielders[static_cast<std::size_t>(i)];
        if (figure == nullptr) continue;
        const auto bowler = Bowler();
        Vector3 spot = spots[static_cast<std::size_t>(i)];
        // The bowler leaves his spot empty, so the last outfielder fills it: with fielder 4
        // bowling, he stands on spot 4. His own spot is used only when no bowler is known.
        if (i == kOutfielders - 1 && bowler) spot = spots[static_cast<std::size_t>(*bowler)];
        // Mirrored before the heading is worked out, so that the fielder faces the striker from
        // where he really stands.
        if (mirrored) spot.x = -spot.x;
        figure->translation = spot;
        figure->SetRotation(FaceStriker(spot.x, spot.z), 0, 0);
        figures().Update(figure, 0);
    }
}

// Reads `spots`, so UpdateFieldingHud must have filled them for the current preset.
void AIFielding::SetInitialFielderPositions() {
    const auto bowler = Bowler();
    for (std::int32_t i = 0; i < kOutfielders; ++i) {
        Puppet* figure = fielders[static_cast<std::size_t>(i)];
        if (figure == nullptr) continue;
        // Undoes any mirroring left on a figure, such as the negative x scale of a left-arm
        // bowler.
        figure->scale = Vector3{kFixedOne, kFixedOne, kFixedOne};
        if (IsBowler(i)) {
            const ICommonModuleDataBase* data = commonData();
            const bool leftArm = data != nullptr && BowlerStyleOf(data->bowlingTeam, *bowler).arm == kLeftArm;
            // Reached only when IsBowler holds, so `bowler` has a value here. The bowler gets a
            // mark by his arm and no alert clip.
            figure->translation = leftArm ? kLeftArmBowlerMark : Vector3{};
            figure->SetRotation(0, 0, 0);
            continue;
        }
        figures().Play(figure, clips::kFielderAlert, true);
        const Fixed heading = FaceStriker(figure->translation.x, figure->translation.z);
        Vector3 spot = spots[static_cast<std::size_t>(i)];
        if (i == kOutfielders - 1 && bowler) spot = spots[static_cast<std::size_t>(*bowler)];
        figure->translation = spot;
        figure->SetRotation(heading, 0, 0);
        figures().Update(figure, 0);
    }
}

// Puts everyone back into the waiting stance on the present spots without touching the preset.
// Here the bowler plays the alert clip too and stands at the origin, whichever arm he uses.
void AIFielding::ResetFieldersToAlertAnimation() {
    const auto bowler = Bowler();
    const bool mirrored = StrikerLeftHanded();
    for (std::int32_t i = 0; i < kOutfielders; ++i) {
        Puppet* figure = fielders[static_cast<std::size_t>(i)];
        if (figure == nullptr) continue;
        figures().Play(figure, clips::kFielderAlert, true);
        if (IsBowler(i)) {
            figure->translation = Vector3{};
            figure->SetRotation(0, 0, 0);
        } else {
            Vector3 spot = spots[static_cast<std::size_t>(i)];
            if (i == kOutfielders - 1 && bowler) spot = spots[static_cast<std::size_t>(*bowler)];
            if (mirrored) spot.x = -spot.x;
            figure->translation = spot;
            figure->SetRotation(FaceStriker(spot.x, spot.z), 0, 0);
        }
        figures().Update(figure, 0);
    }
    // The keeper is outside the loop because he has no preset spot: he waits about 0.3 metres
    // across and 19 down the pitch, turned to face back along it.
    if (Puppet* keeper = fielders[kKeeperNumber]) {
        figures().Play(keeper, clips::kFielderAlert, true);
        keeper->translation = kKeeperWaitingPlace;
        keeper->SetRotation(kDegrees180, 0, 0);
    }
}

// Prepares the fielding for a new ball. The order matters: the preset is settled first,
// UpdateFieldingHud turns it into spots, and SetInitialFielderPositions stands the figures on
// them.
void AIFielding::ResetAllFieldingData() {
    scratchShotDirection = scratchRunDirection = scratchShotSpeed = scratchRunSpeed = Vec3{};
    reachPoint = predictedBall = fielderPoint = Vec3{};
    chosenDirection = {};
    interceptTime = 0;
    // A replay keeps the preset already in use, so the field stays as it was for the ball being
    // shown.
    if (!replaying) {
        // A person bowls, who keeps the field he chose: the user's side, or either player in pass and play.
        const ICommonModuleDataBase* data = owner != nullptr ? owner->commonData() : nullptr;
        const bool passAndPlay = data != nullptr && data->passAndPlay != 0;
        const bool userBowls = owner != nullptr && (owner->UserSideBowls() || passAndPlay);
        // When the computer bowls, its controller picks the preset; the base Bowling class answers
        // 0.
        if (!userBowls && bowlingController != nullptr) presetIndex = bowlingController->SetFieldingPreset();
        // Covers a preset from either source, so the skipped one is never passed on to
        // UpdateFieldingHud from here.
        if (presetIndex == kSkippedPreset) presetIndex = kSkippedPreset + 1;
    }
    UpdateFieldingHud();
    SetInitialFielderPositions();
    caught = false;
    catchMode = false;
    firstFrame = true;
    catchAnimPending = true;
    catchAnim = {};
    chaseTimerMs = 0;
    bowlerStepPending = true;
    chaseTimerRunning = false;
}
