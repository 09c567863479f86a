/*
 * Checks the offset curve of a single impulse, then a shaker that moves a camera node, and last
 * the removal of impulses. The node tests run frames to let the shaker move its node, while the
 * force can be read straight after a call.
 */
#include "engine/base/CMath.h"
#include "engine/render/CCameraShakerBase.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {
namespace {

class CameraShakerTest : public Testing::StageTest {
protected:
    const Vec3 home{1, 2, 3};
    // `home` must be declared above this, as the initialiser reads it. The node is put in place
    // before the shaker is added, so the shaker does not find it elsewhere.
    CCameraShakerBase& shaker = [this]() -> CCameraShakerBase& {
        Node& node = Node::Create("Camera");
        node.SetLocalPosition(home);
        return node.Add<CCameraShakerBase>();
    }();
};

TEST_F(CameraShakerTest, AnImpulseIsFullForItsFirstHalfAndThenFades) {
    const CCameraShakerBase::SShakeImpulse impulse{.duration = 1, .shakeSpeed = 4, .magnitude = 2, .randomStart = 7.3f};
    const auto full = [&](float t) {
        const float x = 7.3f + t * 4;
        return Vec2(2 * CMath::PerlinNoise(x, 0) - 1, 2 * CMath::PerlinNoise(0, x) - 1) * 2.f;
    };
    for (const float t : {0.f, 0.2f, 0.5f})
        EXPECT_EQ(impulse.OffsetAt(t), full(t)) << t;
    // The fade runs over the second half: at 0.75 of 1 second, half of that half is left, hence
    // 0.5. At the end there is no offset at all, which differs from an offset of zero.
    EXPECT_EQ(impulse.OffsetAt(0.75f), full(0.75f) * 0.5f);
    EXPECT_EQ(impulse.OffsetAt(1), std::nullopt);
}

TEST_F(CameraShakerTest, TheNodeShakesWithinItsLimitsAndEasesBackAfterwards) {
    shaker.clamp = {0.1f, 0.1f, 0.1f};
    shaker.Shake(1, 20, 5);
    RunFrames();
    const Vec3 shaken = shaker.Owner().LocalPosition();
    EXPECT_NE(shaken, home);
    // Each axis is limited by itself, so the diagonal may reach 0.1 * sqrt(2), about 0.141.
    EXPECT_LE(glm::length(Vec2(shaken - home)), 0.1f * std::sqrt(2.f) + 1e-5f);
    EXPECT_EQ(shaken.z, home.z);

    RunSeconds(1);
    const float awayAfterEnd = glm::distance(shaker.Owner().LocalPosition(), home);
    EXPECT_EQ(shaker.GetCurrentShakeForce(), Vec2(0));  // the impulse has ended
    RunFrames();
    const float nextFrame = glm::distance(shaker.Owner().LocalPosition(), home);
    EXPECT_LT(nextFrame, awayAfterEnd + 1e-6f);
    RunFrames(60);
    EXPECT_LT(glm::distance(shaker.Owner().LocalPosition(), home), 1e-3f);
}

TEST_F(CameraShakerTest, StoppingRemovesTheImpulseThatWasNamed) {
    const Guid first = shaker.Shake(10, 3, 1);
    // With a magnitude of 0 this impulse adds nothing, so the force is zero only if the first one
    // was the one removed.
    shaker.Shake(10, 3, 0);
    shaker.StopShaker(first);
    EXPECT_EQ(shaker.GetCurrentShakeForce(), Vec2(0));
    shaker.Shake(10, 3, 1);
    EXPECT_NE(shaker.GetCurrentShakeForce(), Vec2(0));
    shaker.StopAllShakes();
    EXPECT_EQ(shaker.GetCurrentShakeForce(), Vec2(0));
}

}  // namespace
}  // namespace OrvelEngine
