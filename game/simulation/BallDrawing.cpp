// Drawing the ball, spun by its travel, and its shadow on the grass.

#include <cmath>

#include "commonSrc/core/Engine.h"
#include "commonSrc/render/Quad.h"
#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Model.h"
#include "game/simulation/BallPhysics.h"
#include "game/simulation/SimMath.h"

namespace {
// About 1.305 times the model's size.
constexpr Fixed kSmallLayoutBallScale = 85536;
constexpr Fixed kShadowHeight = 2000;
constexpr Vector3 kShadowScale{9000, 15000, 15000};

// Converting a NaN or an out-of-range double to an integer is undefined in C++, so such angles
// become 0.
std::int32_t SpinAngle(float spin, Fixed axis) {
    const double angle = static_cast<double>(spin) * static_cast<double>(axis);
    return std::isfinite(angle) && std::fabs(angle) < 2.0e9 ? static_cast<std::int32_t>(angle) : 0;
}
}  // namespace

void BallPhysics::RenderBall() {
    if (hideBall) {
        spin = 0.0f;
        return;
    }
    if (ballModel == nullptr) return;
    Vector3 travel = ballBefore - ballAfter;
    // Integer division hides small moves: 0.5 m in a frame is 16384 squared, giving 16, while 0.1
    // m is about 655 and gives 0. The two positions are those FromCommonPage took around the state
    // step.
    const std::int32_t amount = sim::SquaredDistance(ballBefore, ballAfter) / 1000;
    travel.Normalizex();
    if (amount < 1) {
        spin += 1.0f;
        ballModel->SetRotation(0, 0, 0);
    } else {
        spin += static_cast<float>(amount);
        if (amount != 1) {
            // The unit travel vector shares the spin out over the axes, so the ball turns
            // according to its line of travel.
            ballModel->SetRotation(SpinAngle(spin, travel.x), SpinAngle(spin, travel.y),
                                   SpinAngle(spin, travel.z));
        } else {
            ballModel->SetRotation(0, 0, 0);
        }
    }
    if (engine != nullptr && engine->GetDeviceId() != 0)
        ballModel->scale = Vector3{kSmallLayoutBallScale, kSmallLayoutBallScale, kSmallLayoutBallScale};
    ballModel->Update(0, true);
    Renderer* renderer = engine != nullptr ? engine->renderer : nullptr;
    if (renderer != nullptr) renderer->Render(ballModel, true);
    if (shadowQuad == nullptr) return;
    const Vector3 at = Position();
    shadowQuad->SetRotation(kDegrees90, 0, 0);
    // The height is fixed at about 0.03 m, so the shadow stays on the grass under a ball in the
    // air.
    shadowQuad->SetPosition(at.x, kShadowHeight, at.z);
    shadowQuad->SetScale(kShadowScale.x, kShadowScale.y, kShadowScale.z);
    if (renderer != nullptr) renderer->Render(shadowQuad);
}
