/*
 * Checks the camera's conversions between world and screen, ray casts against colliders, and the
 * visibility reports of a culling group. Every test starts from a camera with a 90 degree field of
 * view on a 200 by 100 screen, so expected values can be worked out by hand. Objects are placed on
 * a test stage, and culling changes arrive while its frames run.
 */
#include "platform/render/Camera.h"

#include "platform/input/Screen.h"
#include "platform/render/Collider.h"
#include "platform/render/CullingGroup.h"
#include "tests/support/scene/StageTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Compares all three components as one distance with a tolerance of 0.01, which absorbs rounding
// from the matrices; on a screen point that covers pixels and depth alike.
MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 0.01f;
}

/// None of this needs a GL context.
class CameraTest : public Testing::StageTest {
protected:
    CameraTest() {
        Screen::Current().SetSize({200, 100});
        camera.fieldOfView = 90;
    }

    template <class T>
    T& MakeAt(Vec3 position, int layer = 0) {
        T& made = Make<T>();
        made.Owner().SetPosition(position);
        made.Owner().layer = layer;
        return made;
    }

    Camera& camera = Make<Camera>();
};

TEST_F(CameraTest, XIsRightYIsUpAndZIsAhead) {
    // The field of view is vertical: at depth 10 the view reaches 10 up and, at aspect 2, 20
    // sideways. So x is 100 + 100 * 5/20 = 125, y is the top edge, 100, and z is the depth.
    EXPECT_THAT(camera.WorldToScreen({5, 10, 10}), IsNear(Vec3(125, 100, 10)));
    EXPECT_LT(camera.WorldToViewport({0, 0, -3}).z, 0);

    camera.Owner().SetEuler({0, 90, 0});
    camera.viewport = {{0.5f, 0}, {0.5f, 1}};
    // Turned to face +x, the camera has -z on its right, so the point is 10 ahead and 5 right. The
    // viewport is the right half, 100 pixels square and centred at x = 150, giving 150 + 50 * 5/10
    // = 175.
    EXPECT_THAT(camera.WorldToScreen({10, 0, -5}), IsNear(Vec3(175, 50, 10)));
}

TEST_F(CameraTest, ScreenPointsAndRaysLeadBackToTheWorld) {
    camera.Owner().SetPosition({-20, 25, -20});
    camera.Owner().LookAt({});
    camera.viewport = {{0.1f, 0.2f}, {0.6f, 0.7f}};
    const Vec3 point(3, 1, -4);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreen(point);
        EXPECT_THAT(camera.ScreenToWorld(onScreen), IsNear(point));
        const Ray ray = camera.ScreenRay(onScreen);
        EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));
    }
}

TEST_F(CameraTest, ARayFindsTheNearestEnabledColliderOfItsLayers) {
    auto& ball = MakeAt<SphereCollider>({0, 0, 20}, 31);
    // The hit expected at 18 means a radius of 2 along z, where the scale is 1, so the largest
    // scale of the three sizes the sphere.
    ball.Owner().SetLocalScale({1, 4, 1});
    auto& hidden = MakeAt<BoxCollider>({0, 0, 2});
    auto& box = MakeAt<BoxCollider>({0, 0, 10}, 3);
    // Turned by 90 degrees, the box's local x runs along -z. Scaled by 2, its centre moves from z
    // = 10 to 8 and its half length is 3, so it spans 5 to 11 and the ray meets it at 5.
    box.size = {3, 1, 1};
    box.center = {1, 0, 0};
    box.Owner().SetLocalScale(Vec3(2));
    box.Owner().SetEuler({0, 90, 0});
    MakeAt<BoxCollider>({0, 0, 0});      // the ray starts inside
    MakeAt<SphereCollider>({0, 0, -5});  // behind it
    MakeAt<BoxCollider>({0, 0.6f, 3});   // beside it
    hidden.SetEnabled(false);

    const Ray ahead;
    const std::optional<RayHit> hit = Physics::Raycast(ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &box);
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, 5)));
    EXPECT_FALSE(Physics::Raycast(ahead, 4.9f));
    // Masking out layer 3 skips the box, leaving the ball on layer 31, the highest bit of the
    // mask.
    EXPECT_FLOAT_EQ(Physics::Raycast(ahead, 400, ~(1 << 3)).value().distance, 18);

    std::vector<RayHit> hits;
    hidden.SetEnabled(true);
    box.Owner().Destroy();
    Physics::RaycastAll(ahead, 400, allLayers, hits);
    EXPECT_THAT(hits,
                ElementsAre(testing::Field(&RayHit::collider, &hidden), testing::Field(&RayHit::collider, &ball)));
}

TEST_F(CameraTest, ACullingGroupReportsEachChangeOnce) {
    std::vector<std::pair<int, bool>> changes;
    // Runs the frames first, then hands over the changes gathered and leaves the list empty, so
    // each call returns the new reports alone.
    const auto nextFrame = [&] { return RunFrames(), std::exchange(changes, {}); };
    CullingGroup group(camera);
    group.Changed.Add(Unowned([&](int index, bool visible) { changes.emplace_back(index, visible); }));
    group.SetCount(3);
    group.Sphere(0) = {{0, 0, -10}, 2};
    // The upper edge of the view is the plane y = z. The centre lies (12 - 10) / 1.414 = 1.41
    // outside it, so a radius of 2 reaches in and the later radius of 1 does not.
    group.Sphere(1) = {{0, 12, 10}, 2};  // only its rim is in view
    group.Sphere(2) = {{0, 0, 10}, 2};
    EXPECT_THAT(nextFrame(), ElementsAre(Pair(1, true), Pair(2, true)));

    // Index 0 takes over both the sphere and the visible state of index 2, so no change is
    // reported for it; dropping index 2 by the smaller count is silent too.
    group.Move(2, 0);
    group.SetCount(2);
    group.Sphere(1).radius = 1;
    EXPECT_THAT(nextFrame(), ElementsAre(Pair(1, false)));
    EXPECT_TRUE(group.IsVisible(0));
    EXPECT_FALSE(group.IsVisible(2));
}

}  // namespace
}  // namespace Platform
