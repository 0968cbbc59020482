// The player controllers of a match: made once, bound to the striker and the bowler of each innings,
// linked with the ball, the fielders and the keeper, and unlinked before they are deleted.

#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/MatchClipSets.h"
#include "game/shell/CameraManager.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/simulation/AIBatting.h"
#include "game/simulation/AIBowling.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/CricketAISimulation.h"
#include "game/simulation/HawkEye.h"
#include "game/simulation/UserBatting.h"
#include "game/simulation/UserBowling.h"
#include "game/simulation/UserFielding.h"

namespace {

// The computer players' decision maker works on this many sets.
constexpr std::int32_t kSimulationSets = 5;

// A batting or fielding slot of the common data as an index into a side; slot 0 for one outside it.
std::size_t SideSlot(std::int32_t slot) {
    // The sign is tested before the cast, because -1 as an unsigned index would be huge. A bowler
    // of -1, for example, yields slot 0.
    return slot >= 0 && static_cast<std::size_t>(slot) < kSidePlayers ? static_cast<std::size_t>(slot) : 0;
}

}  // namespace

// Gives a player's holder the controller named by the id and points that controller at the
// holder's puppet. Batting and bowling ids also change the module's current `batting` or
// `bowling`, which the rest of the setup links from; the fielding ids leave that pair alone. With
// a null holder nothing changes at all.
void CGamePlayModule::SetController(short id, PlayerController* holder) {
    if (holder == nullptr) {
        return;
    }
    Controller* controller = nullptr;
    switch (id) {
        case kControllerAIBatting:
            controller = aiBatting.get();
            batting = aiBatting.get();
            break;
        case kControllerAIBowling:
            controller = aiBowling.get();
            bowling = aiBowling.get();
            break;
        case kControllerAIFielding:
            controller = aiFielding.get();
            break;
        case kControllerUserBatting:
            controller = userBatting.get();
            batting = userBatting.get();
            break;
        case kControllerUserBowling:
            controller = userBowling.get();
            bowling = userBowling.get();
            break;
        case kControllerUserFielding:
            controller = userFielding.get();
            break;
        // An id outside the list keeps the holder's controller and only points it at the holder's
        // present puppet.
        default:
            if (holder->controller != nullptr) {
                holder->controller->SetPuppetPointer(holder->player);
            }
            return;
    }
    // May store null, when the controller for this id has not been made.
    holder->controller = controller;
    if (controller != nullptr) {
        controller->SetPuppetPointer(holder->player);
    }
}

// Has two halves: the objects are made only when missing, while the links between them are set
// again on every call, because striker, bowler and puppets may differ by then. The ball should be
// loaded first; without it the controllers are linked to a null ball.
void CGamePlayModule::InitAIControllers() {
    if (engine == nullptr || commonData == nullptr) {
        return;
    }
    // Made before the controllers, which receive its raw pointer. The difficulty is passed only at
    // this moment, so a later change does not reach an existing decision maker through a repeated
    // call.
    if (aiSimulation == nullptr) {
        aiSimulation = std::make_unique<CricketAISimulation>();
        aiSimulation->Init(kSimulationSets, engine, commonData->difficulty);
    }
    if (commonData->cameraManager != nullptr) {
        // The play page hands the cameras each shot's name: room for the longest keeps a frame of play
        // from allocating.
        commonData->cameraManager->selectedShot.reserve(match_clips::kLongestClipName);
    }
    if (aiBatting == nullptr) {
        aiBatting = std::make_unique<AIBatting>(&services, aiSimulation.get());
    }
    if (aiBowling == nullptr) {
        aiBowling = std::make_unique<AIBowling>(&services, aiSimulation.get());
    }
    if (aiFielding == nullptr) {
        aiFielding = std::make_unique<AIFielding>(&services);
    }
    if (userBatting == nullptr) {
        userBatting = std::make_unique<UserBatting>(&services, aiSimulation.get());
    }
    if (userBowling == nullptr) {
        userBowling = std::make_unique<UserBowling>(&services, aiSimulation.get());
    }
    if (userFielding == nullptr) {
        userFielding = std::make_unique<UserFielding>(&services);
    }

    const bool resumed = commonData->resumeFlag2 == 1;
    // Starts with the bowler in slot 0 when the user's side is not bowling and the match is not
    // resumed: a stored 7 becomes 0. A stored -1 stays -1 in the common data, although `SideSlot`
    // still binds slot 0.
    if (userSideBowling == 0 && !resumed && commonData->currentBowler != -1) {
        commonData->currentBowler = 0;
    }
    PlayerController& striker = battingPlayers[SideSlot(commonData->striker)];
    PlayerController& bowler = fieldingPlayers[SideSlot(commonData->currentBowler)];
    const ControllerBinding binding = BindControllers(commonData->passAndPlay != 0, userSideBowling != 0);
    // Both calls have to come before the linking below, which reads the `batting` and `bowling`
    // they set.
    SetController(binding.batting, &striker);
    SetController(binding.bowling, &bowler);

    const std::array<std::int32_t, 4> imageIds{backgroundImageId, matchDataImageId, buttonSheetImageId,
                                               flagAtlasImageId};
    BallPhysics* ball = ballPhysics.get();
    if (batting != nullptr) {
        batting->ball = ball;
        batting->imageIds = imageIds;
        // The two batsmen face each other along z, the striker towards negative and the
        // non-striker towards positive.
        if (batting->puppet != nullptr) {
            batting->puppet->forward = Vector3{0, 0, -kFixedOne};
        }
        Puppet* nonStriker = battingPlayers[SideSlot(commonData->nonStriker)].player;
        if (nonStriker != nullptr) {
            nonStriker->forward = Vector3{0, 0, kFixedOne};
        }
        batting->nonStriker = nonStriker;
    }
    if (bowling != nullptr) {
        bowling->ball = ball;
        bowling->imageIds = imageIds;
    }
    // The human batsman reads the length of a pass-and-play ball from the bowler's aim.
    static_cast<UserBatting&>(*userBatting).bowler = bowling;
    if (ball != nullptr) {
        ball->battingController = batting;
        ball->bowlingController = bowling;
        // The ball gets the computer's fielding controller whichever side the user plays.
        ball->fieldingController = aiFielding.get();
    }

    // Copies the puppets of the whole side by slot, so a replaced puppet is picked up on the next
    // call.
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        aiFielding->fielders[slot] = fieldingPlayers[slot].player;
    }
    aiFielding->bowlingController = bowling;
    aiFielding->battingController = batting;
    aiFielding->ball = ball;
    aiFielding->presetIndex = 0;
    aiFielding->fieldChanged = false;
    aiFielding->UpdateFieldingHud();

    running.batting = batting;
    running.bowling = bowling;
    running.ball = ball;

    Puppet* keeper = fieldingPlayers[kKeeperSlot].player;
    if (wicketKeeping == nullptr) {
        wicketKeeping = std::make_unique<AIWicketkeeping>(keeper, &services);
    }
    // Repeated after construction because an existing keeper controller skips the constructor and
    // would otherwise hold the puppet of an earlier call.
    wicketKeeping->keeper = keeper;
    wicketKeeping->ball = ball;
    wicketKeeping->fielding = aiFielding.get();
    wicketKeeping->batting = batting;
    wicketKeeping->bowling = bowling;
}

// Clears the borrowed pointers first and deletes the owners afterwards. The ball and the Hawk-Eye
// record are tested for null because unloading the common data may already have deleted them.
void CGamePlayModule::DeleteAIControllers() {
    // Nothing may keep a controller once it is gone: the ball, the holders and the current pair.
    if (ballPhysics != nullptr) {
        ballPhysics->battingController = nullptr;
        ballPhysics->bowlingController = nullptr;
        ballPhysics->fieldingController = nullptr;
    }
    for (auto* side : {&battingPlayers, &fieldingPlayers}) {
        for (PlayerController& holder : *side) {
            holder.controller = nullptr;
        }
    }
    running.batting = nullptr;
    running.bowling = nullptr;
    // Cleared only if the record uses the decision maker about to be deleted; a different one is
    // left in place.
    if (hawkEye != nullptr && hawkEye->aiSimulation == aiSimulation.get()) {
        hawkEye->aiSimulation = nullptr;
    }
    // These only point at one of the computer or user controllers and own nothing, so they are set
    // to null, not deleted.
    batting = nullptr;
    bowling = nullptr;
    aiBatting.reset();
    aiBowling.reset();
    aiFielding.reset();
    userBatting.reset();
    userBowling.reset();
    userFielding.reset();
    wicketKeeping.reset();
    // Goes last, since the batting and bowling controllers were built with its raw pointer.
    aiSimulation.reset();
}
