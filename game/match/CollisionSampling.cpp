// The ball's contact points on the striker's bat, body and stumps, and the bowled and LBW decisions.

#include "commonSrc/scene/Mesh.h"
#include "commonSrc/scene/Puppet.h"
#include "commonSrc/scene/SkinTables.h"
#include "game/match/GamePlayModule.h"
#include "game/shell/CommonModuleDataBase.h"
#include "game/shell/GameSound.h"
#include "game/shell/assets/PlayerFigures.h"
#include "game/simulation/AIFielding.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/Batting.h"
#include "game/simulation/Bowling.h"

namespace {

namespace bone = player_figures::batsman_bone;

// The LBW zone: the striker's x for an appeal, and for a verdict of out (16.16 m, inclusive).
constexpr Fixed kAppealLeft = -30276;
constexpr Fixed kAppealRight = 26999;
constexpr Fixed kOutLeft = -19999;
constexpr Fixed kOutRight = 499;
// Body points on the pads: a hit there is worth an appeal.
constexpr std::int32_t kFirstPadPoint = 4;

// Ten samples run along each edge of the bat, so batPoints holds the A edge in slots 0 to 9 and
// the B edge in 10 to 19. The 0.1 step in CollisionCheck goes with this count: ten steps reach the
// toe.
constexpr std::int32_t kBatSteps = 10;

Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
    const auto along = [t](Fixed a, Fixed b) {
        return static_cast<Fixed>(static_cast<float>(a) + static_cast<float>(b - a) * t);
    };
    return {along(from.x, to.x), along(from.y, to.y), along(from.z, to.z)};
}

// The difference is halved as an integer, so an odd gap rounds towards `from`: 10 and 13 give 11.
Vector3 HalfWay(const Vector3& from, const Vector3& to) {
    return {from.x + (to.x - from.x) / 2, from.y + (to.y - from.y) / 2, from.z + (to.z - from.z) / 2};
}

}  // namespace

// The bowling side is tested before the difficulty, so a user who bowls meets the easy range at
// every level. A difficulty other than 1 or 2 also falls back to it.
std::int32_t BatCollisionRange(std::int32_t difficulty, bool userSideBowls) {
    if (userSideBowls) {
        return kEasyBatRange;
    }
    switch (difficulty) {
        case 1:
            return kMediumBatRange;
        case 2:
            return kHardBatRange;
        default:
            return kEasyBatRange;
    }
}

// The point numbers follow the order of bodyPoints in CollisionCheck: 4 is the knee, 5 the shin's
// middle, 6 the foot. With a pad hit, a striker at x -10000 gives an appeal and out, at 10000 an
// appeal only, and at 30000 neither.
LbwVerdict JudgeLbw(std::int32_t bodyPointHit, std::int32_t strikerX) {
    LbwVerdict verdict;
    if (bodyPointHit < kFirstPadPoint || bodyPointHit > 6 || strikerX < kAppealLeft ||
        strikerX > kAppealRight) {
        return verdict;
    }
    verdict.appeal = true;
    verdict.out = strikerX >= kOutLeft && strikerX <= kOutRight;
    return verdict;
}

// Fills `out` in vertex order and returns how many slots were written, stopping when the span is
// full. Callers pick corners by their place in that order, so the order must stay that of the
// mesh.
std::size_t CGamePlayModule::GetVerticesOfBoneId(const Puppet* puppet, int boneId, std::span<Vector3> out) {
    if (puppet == nullptr) {
        return 0;
    }
    const Mesh* mesh = puppet->GetMesh(0);
    // The positions skinned by the current pose: the source positions never move.
    const VertexBuffer* skinned = mesh != nullptr ? mesh->renderBuffer() : nullptr;
    if (skinned == nullptr) {
        return 0;
    }
    const Matrix placement = puppet->localMatrix;
    const bool coupled = !mesh->couplerTable.empty();
    const std::size_t vertices = skinned->positions.size();
    std::size_t written = 0;
    for (std::size_t v = 0; v < vertices && written < out.size(); ++v) {
        bool belongs = false;
        if (coupled) {
            // With several influences the first bone alone decides ownership. The size test comes
            // first because the table may be shorter than the vertex buffer.
            belongs = v < mesh->couplerTable.size() && mesh->couplerTable[v].influenceCount > 0 &&
                      mesh->couplerTable[v].bones[0] == boneId;
        } else {
            belongs = v < mesh->skinTable.size() && mesh->skinTable[v].firstBone == boneId;
        }
        if (belongs) {
            out[written++] = placement * skinned->positions[v];
        }
    }
    return written;
}

void CGamePlayModule::CollisionCheck() {
    if (ballPhysics == nullptr || commonData == nullptr) {
        return;
    }
    BallPhysics& ball = *ballPhysics;
    ball.SetBatCollisionRange(BatCollisionRange(commonData->difficulty, userSideBowling != 0));
    Puppet* striker = batting != nullptr ? batting->puppet : Striker();
    if (striker == nullptr) {
        return;
    }
    FigureAnimator& figures = services.figures();

    const Vector3 handle = figures.BonePosition(striker, bone::kBat);
    const std::size_t found = GetVerticesOfBoneId(striker, bone::kBat, batVertices);
    // `found` is a count, so it must exceed the corner's index before that slot holds a vertex of
    // this pose. Otherwise the bat points keep their previous values.
    if (found > player_figures::kBatToeCornerB) {
        const Vector3 toeA = batVertices[player_figures::kBatToeCornerA];
        const Vector3 toeB = batVertices[player_figures::kBatToeCornerB];
        float t = 0.0F;
        for (std::int32_t k = 1; k <= kBatSteps; ++k) {
            // Stepping before the first sample leaves out the handle itself: the points lie at
            // 0.1, 0.2 and so on to the toe.
            t += 0.1F;
            ball.batPoints[static_cast<std::size_t>(k - 1)] = Lerp(handle, toeA, t);
            ball.batPoints[static_cast<std::size_t>(kBatSteps + k - 1)] = Lerp(handle, toeB, t);
        }
    }

    const Vector3 chest = figures.BonePosition(striker, bone::kUpperBody);
    const Vector3 pelvis = figures.BonePosition(striker, bone::kPelvis);
    const Vector3 knee = figures.BonePosition(striker, bone::kLeftKnee);
    const Vector3 foot = figures.BonePosition(striker, bone::kLeftFoot);
    ball.bodyPoints = {chest, HalfWay(chest, pelvis), pelvis, HalfWay(pelvis, knee),
                       knee,  HalfWay(knee, foot),    foot};

    // A pending leg before is judged only while the ball is in its delivered state. The flag is
    // dropped below in either case, so one hit is judged once.
    if (ball.lbwPending && currentState == STATE_BALL_DELIVERED) {
        const LbwVerdict verdict = JudgeLbw(ball.bodyHitIndex, striker->translation.x);
        if (verdict.appeal) {
            delivery.lbwAppeal = 1;
            // A free hit cannot be out leg before wicket.
            const bool out = verdict.out && !FreeHitInForce();
            delivery.lbwOut = out ? 1 : 0;
            if (out) {
                outType = kOutLbw;
            }
        }
    }
    ball.lbwPending = false;

    // The hit flag is cleared before the dead ball is ended, so the next frame does not end it
    // again.
    if (ball.bodyHit && !ball.bodyReaction) {
        delivery.lbwAppeal = 0;
        ball.bodyHit = false;
        ball.reactionTimer = 0;
        EndDeadBall();
    }
    // Three heights on one upright line, in 16.16 m: 0, about 0.31 and about 0.61 m, at z 12.39 m.
    ball.stumpPoints = {{{6000, 0, 811968}, {6000, 20000, 811968}, {6000, 40000, 811968}}};
}

bool CGamePlayModule::FreeHitInForce() const { return aiFielding != nullptr && aiFielding->freeHit; }

// Returns 0 when nothing is judged, the standing dismissal if there is one, the negative stump
// result on a miss, and 1 when the stumps are hit, even if the striker is not out.
int CGamePlayModule::CheckForBowledOut() {
    if (replayActive != 0 || currentState == STATE_NEXT_BALL || ballPhysics == nullptr) {
        return 0;
    }
    if (outType != kNotOut) {
        return outType;
    }
    const std::int32_t stump = ballPhysics->CheckStumpCollision();
    if (stump < 0) {
        return stump;
    }
    // Set for a no-ball or free hit too: BreakStumps needs it to play the stumps' fall, and sorts
    // out the outcome afterwards. The dismissal itself is in outType.
    delivery.strikerOut = 1;
    const bool sound = commonData != nullptr && commonData->soundOn != 0 && commonData->gameSound != nullptr;
    const bool noBall = bowling != nullptr && bowling->noBall;
    if (!FreeHitInForce() && !noBall) {
        outType = kOutBowled;
        if (sound) {
            commonData->gameSound->PlayBowledSound();
        }
    }
    // On a no-ball or free hit outType stays not out, so this code can run again next frame; the
    // flag keeps the sound from repeating.
    if (sound && delivery.stumpsSoundPlayed == 0) {
        commonData->gameSound->PlayStumpsSound();
    }
    delivery.stumpsBroken = 1;
    delivery.stumpsSoundPlayed = 1;
    return 1;
}
