// The two ground shadows drawn under a character.

#include <gtest/gtest.h>

#include <vector>

#include "commonSrc/render/Renderer.h"
#include "commonSrc/scene/Model.h"
#include "commonSrc/scene/Puppet.h"
#include "game/scenes/CharacterShadow.h"
#include "tests/shell/FakeEngine.h"

namespace {

/// Keeps each model drawn as it stood when drawn.
class ModelRecorder : public Renderer {
public:
    using Renderer::Render;
    using Renderer::Renderer;
    void Render(Model* model, bool /*useMatrix*/) override { drawn.push_back(model->localMatrix); }
    std::vector<Matrix> drawn;
};

/// The placement a flat shadow at `spot` must have: a model placed by hand the same way.
Matrix FlatShadowAt(Engine* engine, Vector3 spot) {
    Model reference(engine);
    reference.SetTranslation(spot);
    reference.SetRotation(0, 90 * kFixedOne, 0);
    reference.scale = Vector3{kFixedOne, kFixedOne, kFixedOne / 2};
    reference.Update(0, true);
    return reference.localMatrix;
}

bool SameMatrix(const Matrix& a, const Matrix& b) {
    for (std::size_t i = 0; i < 16; ++i) {
        if (a.m[i] != b.m[i]) {
            return false;
        }
    }
    return true;
}

TEST(CharacterShadow, ShadowsLieOnTheGroundUnderTheBonesWhateverTheirHeight) {
    // A batsman in the air: feet 0.8 m and 1.1 m up.
    const auto spots = ShadowSpots(Vector3{65536, 52429, 720000}, Vector3{-30000, 72090, 700000});
    EXPECT_EQ(spots[0], (Vector3{65536, -3000, 720000}));
    EXPECT_EQ(spots[1], (Vector3{-30000, -2915, 700000}));
}

TEST(CharacterShadow, EveryCopyIsDrawnFlatIncludingTheFirst) {
    FakeEngine engine;
    ModelRecorder renderer(&engine);
    Model shadow(&engine);
    Puppet figure(&engine);  // no skeleton: both bones read as the origin
    RenderCharacterShadow(renderer, shadow, &figure, 17, 20);
    ASSERT_EQ(renderer.drawn.size(), 2U);
    EXPECT_TRUE(SameMatrix(renderer.drawn[0], FlatShadowAt(&engine, Vector3{0, -3000, 0})));
    EXPECT_TRUE(SameMatrix(renderer.drawn[1], FlatShadowAt(&engine, Vector3{0, -2915, 0})));
}

TEST(CharacterShadow, NoFigureNoShadow) {
    FakeEngine engine;
    ModelRecorder renderer(&engine);
    Model shadow(&engine);
    RenderCharacterShadow(renderer, shadow, nullptr, 17, 20);
    EXPECT_TRUE(renderer.drawn.empty());
}

}  // namespace
