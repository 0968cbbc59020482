// The 3D pass of the common play page: the ground, the stumps, the pitch marker, the players, the
// ball and the umpire.

#include "commonSrc/animation/AnimationManager.h"
#include "commonSrc/animation/AnimationType.h"
#include "commonSrc/animation/BoneAnimationController.h"
#include "commonSrc/camera/Camera.h"
#include "commonSrc/core/Engine.h"
#include "commonSrc/math/BoundingSphere.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Puppet.h"
#include "game/match/GamePlayModule.h"
#include "game/match/Stadium.h"
#include "game/scenes/BattingRegions.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/simulation/AIWicketkeeping.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/BowlerStyleTable.h"
#include "game/simulation/Bowling.h"
#include "game/simulation/CricketAISimulation.h"

namespace {

// The batsmen are culled against a sphere of 2 m about them.
constexpr Fixed kBatsmanCullRadius = 2 * kFixedOne;
// The non-striker stands wide of the stumps on the side the bowler runs in from.
constexpr Fixed kNonStrikerX = 88473;
// In 16.16 metres this is about 12.3 m down the negative z axis; the 88473 of kNonStrikerX is
// about 1.35 m to the side.
constexpr Fixed kNonStrikerZ = -807328;
constexpr std::int32_t kBallInHandSettleMs = 30;
constexpr std::int32_t kKitFrameNormal = player_figures::kKitFrameNormal;
constexpr std::int32_t kKitFrameMirrored = player_figures::kKitFrameMirrored;
// The umpire's shadows lie under his feet.
constexpr std::array<std::int32_t, 2> kUmpireShadowBones{28, 32};

// Tests the sphere against the current camera, centred on the figure's translation. Without a
// camera nothing can be culled, so the figure counts as visible and is still drawn.
bool InView(const Engine& engine, const Puppet& figure) {
    if (engine.currentCamera == nullptr) {
        return true;
    }
    BoundingSphere sphere;
    sphere.centre = figure.translation;
    sphere.radius = kBatsmanCullRadius;
    return engine.currentCamera->CheckBounds(sphere);
}

// The striker's bat is drawn larger: the first scale key of the bat's track in his current clip.
void EnlargeBat(const Engine& engine, const Puppet& striker, FigureAnimator& figures) {
    if (engine.animationManager == nullptr) {
        return;
    }
    // The clip belongs to the animation manager, so the change is written into its keys and stays
    // there after this frame. The values are set outright and not multiplied, so calling this on
    // each frame does not make the bat grow.
    AnimationController* clip = engine.animationManager->GetController(figures.CurrentClip(&striker));
    // The static_cast below is valid only for a bone clip, so a controller of another kind must
    // leave here.
    if (clip == nullptr || clip->kind != kAnimationBone) {
        return;
    }
    auto& tracks = static_cast<BoneAnimationController*>(clip)->tracks;
    const std::size_t bat = player_figures::batsman_bone::kBat;
    // A clip may have fewer tracks than the bat's index, or a bat track without scale keys; in
    // both cases the bat keeps its size.
    if (bat < tracks.size() && !tracks[bat].scaleKeys.empty()) {
        auto& first = tracks[bat].scaleKeys.front();
        first.x = player_figures::kEnlargedBatScale[0];
        first.y = player_figures::kEnlargedBatScale[1];
        first.z = player_figures::kEnlargedBatScale[2];
    }
}

}  // namespace

// Decides in three steps: a replay hides the marker, then pass-and-play has its own rule, then the
// side the user plays decides. The states that count are STATE_NEXT_BALL, STATE_RUN_UP and
// STATE_BALL_DELIVERED; in any other state the answer is false.
bool CGamePlayModule::PitchMarkerShown() const {
    if (replayActive != 0) {
        return false;
    }
    const bool hard = commonData->difficulty == kDifficultyHard;
    const bool deliveryUnderWay = currentState == STATE_RUN_UP || currentState == STATE_BALL_DELIVERED;
    const bool playState = currentState == STATE_NEXT_BALL || deliveryUnderWay;
    if (commonData->passAndPlay != 0) {
        // Below hard difficulty the run-up shows the marker even while a pass-and-play notice is
        // up, so this test has to come before the notice is looked at.
        if (currentState == STATE_RUN_UP && !hard) {
            return true;
        }
        const bool noticeUp = commonData->passAndPlayState.passPlayPhase != 0;
        // On hard the marker is left with STATE_NEXT_BALL alone: the bowler can place it, and it
        // is gone once the run-up starts.
        return playState && !noticeUp && !(hard && deliveryUnderWay);
    }
    // A user who bowls sees the marker in all three states, whatever the difficulty.
    if (userSideBowling != 0) {
        return playState;
    }
    // A user who bats sees it only from the run-up on, and not at all on hard. In STATE_NEXT_BALL
    // this is false at any difficulty.
    return deliveryUnderWay && !hard;
}

void CGamePlayModule::DrawStriker(Renderer& renderer) {
    Puppet* striker = Striker();
    if (striker == nullptr) {
        return;
    }
    const bool leftHanded = services.StrikerLeftHanded();
    // A left-hander is the same figure mirrored by an x scale of -1, with the kit frame made for
    // the mirrored body. Both are set on each call, before the view test, so a change of striker
    // leaves no old mirroring behind.
    striker->scale = {leftHanded ? -kFixedOne : kFixedOne, kFixedOne, kFixedOne};
    striker->SetCurrentFrameNumber(kAnimationVertex, leftHanded ? kKitFrameMirrored : kKitFrameNormal);
    if (!InView(*engine, *striker)) {
        return;
    }
    EnlargeBat(*engine, *striker, services.figures());
    // A negative x scale reverses the winding of the triangles, so the culled side must be swapped
    // for a mirrored figure. The flag belongs to the shared renderer and has to go back to false
    // before anything else is drawn.
    renderer.frontFaceCulling = leftHanded;
    renderer.Render(striker, true);
    renderer.frontFaceCulling = false;
}

void CGamePlayModule::DrawNonStriker(Renderer& renderer) {
    Puppet* nonStriker = NonStriker();
    if (nonStriker == nullptr) {
        return;
    }
    nonStriker->scale = {kFixedOne, kFixedOne, kFixedOne};
    nonStriker->SetCurrentFrameNumber(kAnimationVertex, kKitFrameNormal);
    if (!InView(*engine, *nonStriker)) {
        return;
    }
    nonStriker->SetAnimationMode(1);
    // Without a bowling controller the bowler counts as over the wicket, which puts the
    // non-striker at x = +1.35 m; a set bowlerSide puts him at -1.35 m.
    const bool overTheWicket = bowling == nullptr || !bowling->bowlerSide;
    nonStriker->SetTranslation(overTheWicket ? kNonStrikerX : -kNonStrikerX, 0, kNonStrikerZ);
    // The step is 0 ms: the figure is updated for its new place without any time passing for it.
    nonStriker->Update(0, true);
    renderer.Render(nonStriker, true);
}

void CGamePlayModule::DrawFielders(Renderer& renderer) {
    const auto bowler = commonData->CurrentBowlerIndex();
    // The bowler's index is optional; has_value() is tested first so that the style lookup never
    // reads an empty one.
    const bool leftArm =
        bowler.has_value() &&
        BowlerStyleOf(commonData->bowlingTeam, static_cast<std::int32_t>(*bowler)).arm == kLeftArm;
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        Puppet* fielder = fieldingPlayers[slot].player;
        // A result of 0 skips the fielder, so a nonzero one lets him be drawn, whatever the name
        // suggests. Skipping leaves out his shadow as well.
        if (fielder == nullptr || DontRenderIfFelderIsInAlert(static_cast<int>(slot)) == 0) {
            continue;
        }
        const bool isBowler = bowler.has_value() && *bowler == slot;
        // Between deliveries the bowler walks back out of the picture.
        if (isBowler && currentState == STATE_NEXT_BALL) {
            continue;
        }
        if (slot == kKeeperSlot) {
            // The keeper's scale is put back to full size and unmirrored on each frame; the other
            // slots keep the scale they have.
            fielder->scale = {kFixedOne, kFixedOne, kFixedOne};
        }
        // Only a left-arm bowler is drawn with the culling swapped. It is put back at once, so
        // that his shadow and the next fielder are drawn the usual way.
        renderer.frontFaceCulling = isBowler && leftArm;
        renderer.Render(fielder, true);
        renderer.frontFaceCulling = false;
        DrawShadow(renderer, fielder, player_figures::kFielderShadowBones[0],
                   player_figures::kFielderShadowBones[1]);
    }
}

// Moves a spare ball to the catching hand of each fielder who has one, but draws only the
// bowler's. CommonPlayPageRender calls it in the run-up alone, before the ball in play is drawn.
void CGamePlayModule::DrawBallsInHand(Renderer& renderer) {
    if (ballPhysics == nullptr) {
        return;
    }
    const auto bowler = commonData->CurrentBowlerIndex();
    for (std::size_t slot = 0; slot < kSidePlayers; ++slot) {
        Model* ball = balls.spares[slot].get();
        const Puppet* fielder = fieldingPlayers[slot].player;
        if (ball == nullptr || fielder == nullptr) {
            continue;
        }
        const std::size_t found =
            GetVerticesOfBoneId(fielder, player_figures::fielder_bone::kCatchingHand, handVertices);
        // The count must exceed the index for the vertex to exist. When the hand yields too few
        // vertices, the ball stays where it was. handVertices is refilled for each fielder, so it
        // has to be read before the next pass.
        if (found > player_figures::kBallInHandVertex) {
            ball->SetTranslation(handVertices[player_figures::kBallInHandVertex]);
        }
        ball->Update(kBallInHandSettleMs, true);
        if (bowler.has_value() && *bowler == slot) {
            renderer.Render(ball, true);
        }
    }
}

// Draws nothing: it classifies the striker's place and the bowler's aim and stores the row and
// column in the delivery state. BattingMatrixRegion maps such a pair to a number, for example row
// 2 and column 3 to 4 x 1 + 3 = 7. If an object is missing, the earlier row and column stay.
void CGamePlayModule::RenderBattingAIQuads() {
    if (batting == nullptr || batting->puppet == nullptr || bowling == nullptr) {
        return;
    }
    ClassifyBattingRegion(battingRegions, batting->puppet->translation, batting->leftHanded, bowling->aim.x,
                          bowling->aim.z);
    delivery.battingMatrixRow = battingRegions.row;
    delivery.battingMatrixColumn = battingRegions.column;
}

// Draws from the stadium up: ground, stumps, marker, players, ball, umpire, and last the shadows
// of the batsmen and the umpire. The fielders' shadows are drawn along with them.
void CGamePlayModule::CommonPlayPageRender() {
    if (engine == nullptr || engine->renderer == nullptr || commonData == nullptr) {
        return;
    }
    Renderer& renderer = *engine->renderer;
    // While a no-ball tip shows in the run-up, or score-loop tips wait in power play, the whole
    // pass is skipped, including the batting region update at its end.
    if ((commonData->noBallTipShowing != 0 && currentState == STATE_RUN_UP) ||
        (commonData->powerPlayMode != 0 && scoreLoopTipsPending != 0)) {
        return;
    }
    // This looks at the requested state, not the current one, so the players vanish as soon as the
    // end of the innings is asked for and only the stadium is drawn.
    if (requestedState == STATE_INNINGS_OVER) {
        if (stadiumObject != nullptr) {
            stadiumObject->RenderStadium(engine);
        }
        return;
    }
    const std::int32_t region = GetBattingMatrixRegion();
    // The region is handed over before RenderBattingAIQuads classifies this frame's aim at the end
    // of the pass.
    if (aiSimulation != nullptr && aiSimulation->battingAI != nullptr) {
        aiSimulation->battingAI->SetBattingMatrixRegion(region);
    }
    renderer.frontFaceCulling = false;
    if (stadiumObject != nullptr) {
        stadiumObject->RenderStadium(engine);
    }
    if (stumps != nullptr) {
        renderer.Render(stumps.get(), true);
    }
    if (pitchMarker != nullptr && PitchMarkerShown()) {
        renderer.Render(pitchMarker.get(), true);
    }
    DrawStriker(renderer);
    DrawNonStriker(renderer);
    DrawFielders(renderer);
    if (currentState == STATE_RUN_UP) {
        DrawBallsInHand(renderer);
    }
    // The ball in play is left out while the keeper holds it or while the physics hides it.
    // Without a wicketkeeping object the keeper counts as not having it.
    const bool keeperHasIt = wicketKeeping != nullptr && wicketKeeping->ballWithKeeper;
    if (ballPhysics != nullptr && !keeperHasIt && !ballPhysics->hideBall) {
        ballPhysics->RenderBall();
    }
    if (umpire != nullptr) {
        renderer.Render(umpire.get(), false);
    }
    DrawShadow(renderer, Striker(), player_figures::kBatsmanShadowBones[0],
               player_figures::kBatsmanShadowBones[1]);
    DrawShadow(renderer, NonStriker(), player_figures::kBatsmanShadowBones[0],
               player_figures::kBatsmanShadowBones[1]);
    DrawShadow(renderer, umpire.get(), kUmpireShadowBones[0], kUmpireShadowBones[1]);
    RenderBattingAIQuads();
    // The mode is set even on frames where DrawFielders left the bowler out.
    if (Puppet* bowler = bowling != nullptr ? bowling->puppet : nullptr) {
        bowler->SetAnimationMode(1);
    }
}
