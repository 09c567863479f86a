#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Lighting.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshMerge.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/render/RenderTest.h"
#include "tests/support/scene/CountingBundle.h"

#include <array>
#include <utility>

namespace Platform {
namespace {

using Testing::IsColor;

/// A square of side 2 that faces a camera which looks along z.
MeshData CardShape(Color color) {
    MeshData data;
    data.AddQuad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, color);
    return data;
}

std::shared_ptr<Mesh> Card(Color color) {
    return std::make_shared<Mesh>(CardShape(color));
}

class RenderingTest : public Testing::RenderTest {
protected:
    RenderingTest() { camera.fieldOfView = 90; }

    MeshRenderer& Place(std::shared_ptr<Mesh> mesh, Vec3 position) {
        auto& renderer = Make<MeshRenderer>(&world);
        renderer.mesh = std::move(mesh);
        renderer.material = solid;
        renderer.Owner().SetPosition(position);
        return renderer;
    }

    Color SeenAt(Vec3 point) { return Shot().At(camera.WorldToScreen(point)); }

    const std::shared_ptr<Material> solid = std::make_shared<Material>(std::make_shared<Shader>(R"(
        uniform vec4 _Color = vec4(1);
        varying vec4 paint;
        #ifdef VERTEX
        void main() { paint = aColor * _Color; gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
        #else
        void main() { fragColor = paint; }
        #endif)"));
    const std::shared_ptr<Mesh> redCard = Card(red), greenCard = Card(green);
    Node& world = Node::Create("World");
    Camera& camera = Make<Camera>();
};

TEST_F(RenderingTest, OnlyFrontsAreDrawnEvenWhenMirrored) {
    Place(redCard, {-4, 4, 10});
    Place(redCard, {4, 4, 10}).Owner().SetLocalScale({-1, 1, 1});
    Place(redCard, {0, -4, 10}).Owner().SetEuler({0, 180, 0});
    for (int batched = 0; batched < 2; ++batched, CombineStatic(world)) {
        EXPECT_THAT(Shot().At({19, 45}), IsColor(red));
        EXPECT_THAT(SeenAt({4, 4, 10}), IsColor(red));
        EXPECT_THAT(SeenAt({0, -4, 10}), IsColor(Color::black));
    }
}

TEST_F(RenderingTest, TransparentThingsGoFromFarToNearAndHideBehindOpaqueOnes) {
    const std::shared_ptr<Material> glass = solid->Copy();
    glass->blend = Blend::Alpha;
    Place(Card(blue.WithAlpha(0.5f)), {0, 0, 4}).material = glass;
    Place(Card(green.WithAlpha(0.5f)), {0, 0, 5}).material = glass;
    Place(redCard, {0, 0, 6});
    Place(Card(Color::white), {0, 0, 7}).material = glass;
    EXPECT_THAT(SeenAt({0, 0, 1}), IsColor({0.25f, 0.25f, 0.5f}));
}

TEST_F(RenderingTest, MasksDistancesAndFarMeshesChooseWhatIsDrawn) {
    MeshRenderer& card = Place(redCard, {0, 0, 10});
    card.Owner().layer = 4;
    card.farMesh = greenCard;
    card.farDistance = 15;
    CombineStatic(world);
    const auto seen = [&] { return SeenAt({0, 0, 1}); };
    EXPECT_THAT(seen(), IsColor(red));
    rendering.quality.lodBias = 0.5f;
    EXPECT_THAT(seen(), IsColor(green));
    camera.layerCullDistances[4] = 9;
    EXPECT_THAT(seen(), IsColor(Color::black));
    camera.layerCullDistances = {};
    camera.cullingMask = ~(1 << 4);
    EXPECT_THAT(seen(), IsColor(Color::black));
}

TEST_F(RenderingTest, EqualMeshesShareACallUnlessTheyHaveValuesOfTheirOwn) {
    const std::shared_ptr<Mesh> white = Card(Color::white);
    Place(white, {-4, 0, 10});
    MeshRenderer& tinted = Place(white, {0, 0, 10});
    MeshRenderer& copied = Place(white, {4, 0, 10});
    Place(white, {0, 0, -10});
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 1);
    EXPECT_EQ(rendering.DrawFrame().triangles, 6);

    tinted.values.SetColor("_Color", blue);
    copied.OwnMaterial().SetColor("_Color", green);
    EXPECT_EQ(&copied.OwnMaterial(), &copied.OwnMaterial());
    EXPECT_THAT((std::array{SeenAt({-4, 0, 10}), SeenAt({0, 0, 10}), SeenAt({4, 0, 10})}),
                testing::ElementsAre(IsColor(Color::white), IsColor(blue), IsColor(green)));
}

/// A tint travels with each copy of an instanced call; in a static batch, which draws its members in world space, the
/// members of one tint share a call.
TEST_F(RenderingTest, CopiesOfAMeshShareACallWhateverTheirTintsAndEachShowsItsOwn) {
    const std::shared_ptr<Material> tinting = std::make_shared<Material>(std::make_shared<Shader>(R"(
        varying vec4 paint;
        #ifdef VERTEX
        void main() { paint = mix(aColor, aTint, aTint.a); gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0); }
        #else
        void main() { fragColor = paint; }
        #endif)"));
    const std::shared_ptr<Mesh> white = Card(Color::white);
    const std::array cards{&Place(white, {-4, 0, 10}), &Place(white, {0, 0, 10}), &Place(white, {4, 0, 10})};
    for (MeshRenderer* card : cards)
        card->material = tinting;
    cards[1]->tint = blue;
    cards[2]->tint = green;
    const auto seen = [&] { return std::array{SeenAt({-4, 0, 10}), SeenAt({0, 0, 10}), SeenAt({4, 0, 10})}; };
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 1);
    EXPECT_THAT(seen(), testing::ElementsAre(IsColor(Color::white), IsColor(blue), IsColor(green)));

    cards[2]->tint = blue;
    CombineStatic(world);
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 2);
    EXPECT_THAT(seen(), testing::ElementsAre(IsColor(Color::white), IsColor(blue), IsColor(blue)));
}

/// A drawing that only compiles draws each call's first triangle, an instanced call's first instance: the same calls,
/// and the next drawing is whole again.
TEST_F(RenderingTest, UnderFirstTrianglesEveryCallDrawsOneTriangle) {
    const std::shared_ptr<Mesh> white = Card(Color::white);
    Place(white, {-4, 0, 10});
    Place(white, {0, 0, 10});
    Place(white, {4, 0, 10}).values.SetColor("_Color", blue);
    const DrawStats whole = rendering.DrawFrame();
    ASSERT_EQ(whole.drawCalls, 2);
    ASSERT_EQ(whole.triangles, 6);
    {
        const Graphics::FirstTriangles first;
        const DrawStats sampled = rendering.DrawFrame();
        EXPECT_EQ(sampled.drawCalls, 2);
        EXPECT_EQ(sampled.triangles, 2);
    }
    EXPECT_EQ(rendering.DrawFrame().triangles, 6);
}

TEST_F(RenderingTest, AStaticBatchIsOneCallWhoseMembersStillLiveTheirOwnLives) {
    MeshRenderer& switched = Place(Card(red), {-4, 0, 10});
    MeshRenderer& moved = Place(Card(green), {0, 0, 10});
    MeshRenderer& reshaped = Place(Card(blue), {4, 0, 10});
    Place(Card(blue), {0, 0, -10});
    switched.Owner().SetActive(false);
    CombineStatic(world);
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 1);
    EXPECT_EQ(rendering.DrawFrame().triangles, 4);

    switched.Owner().SetActive(true);
    moved.Owner().SetPosition({0, 4, 10});
    reshaped.mesh = redCard;
    EXPECT_THAT((std::array{SeenAt({-4, 0, 10}), SeenAt({0, 0, 10}), SeenAt({0, 4, 10}), SeenAt({4, 0, 10})}),
                testing::ElementsAre(IsColor(red), IsColor(Color::black), IsColor(green), IsColor(red)));
}

/// A model of pieces merged by material draws in one call a material and follows its root as the pieces did, a mirrored
/// piece's front still showing; a piece with values of its own, or alone with its material, stays as it was.
TEST_F(RenderingTest, AMergedModelIsOneCallAMaterialAndMovesAsAWhole) {
    Node& model = Node::Create("Model", &world);
    model.SetPosition({0, 0, 10});
    const auto piece = [&](std::shared_ptr<Mesh> mesh, Vec3 at) -> MeshRenderer& {
        MeshRenderer& renderer = Place(std::move(mesh), {0, 0, 0});
        renderer.Owner().SetParent(&model);
        renderer.Owner().SetLocalPosition(at);
        return renderer;
    };
    piece(redCard, {-4, 0, 0});
    piece(greenCard, {0, 0, 0}).Owner().SetLocalScale({-1, 1, 1});
    piece(Card(blue), {4, 0, 0}).farMesh = redCard;
    piece(Card(Color::white), {0, 4, 0}).values.SetColor("_Color", blue);
    MeshRenderer& alone = piece(redCard, {0, -4, 0});
    alone.material = solid->Copy();
    MeshRenderer& off = piece(redCard, {-4, 4, 0});
    off.SetEnabled(false);
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 5);

    EXPECT_EQ(MergeMeshes(model), 1);
    EXPECT_FALSE(off.IsEnabled());
    EXPECT_TRUE(alone.IsEnabled());
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 3);
    EXPECT_EQ(rendering.DrawFrame().triangles, 10);
    const auto seen = [&](Vec3 offset) {
        return std::array{SeenAt(offset + Vec3(-4, 0, 10)), SeenAt(offset + Vec3(0, 0, 10)),
                          SeenAt(offset + Vec3(4, 0, 10)),  SeenAt(offset + Vec3(0, 4, 10)),
                          SeenAt(offset + Vec3(0, -4, 10)), SeenAt(offset + Vec3(-4, 4, 10))};
    };
    EXPECT_THAT(seen({}), testing::ElementsAre(IsColor(red), IsColor(green), IsColor(blue), IsColor(blue), IsColor(red),
                                               IsColor(Color::black)));
    // The merged far mesh holds the far piece's own and the near meshes of the others.
    rendering.quality.lodBias = 0.01f;
    EXPECT_THAT(seen({}), testing::ElementsAre(IsColor(red), IsColor(green), IsColor(red), IsColor(blue), IsColor(red),
                                               IsColor(Color::black)));
    rendering.quality.lodBias = 1;
    model.SetPosition({0, 1, 12});
    EXPECT_THAT(seen({0, 1, 2}), testing::ElementsAre(IsColor(red), IsColor(green), IsColor(blue), IsColor(blue),
                                                      IsColor(red), IsColor(Color::black)));
}

TEST_F(RenderingTest, AtTheSameDepthWhatWasMadeLaterIsDrawnLaterWhereverItLies) {
    // Materials, and then meshes, whose addresses run against the order in which they were made, and which are placed
    // against it too. Of what is drawn at the same depth the last one shows.
    const auto materials = std::make_shared<std::array<std::optional<Material>, 2>>();
    Material& earlier = (*materials)[1].emplace(*solid);
    Material& later = (*materials)[0].emplace(*solid);
    earlier.SetColor("_Color", red);
    later.SetColor("_Color", green);
    const std::shared_ptr<Mesh> white = Card(Color::white);
    Place(white, {-2, 0, 10}).material = std::shared_ptr<Material>(materials, &later);
    Place(white, {-2, 0, 10}).material = std::shared_ptr<Material>(materials, &earlier);

    const auto meshes = std::make_shared<std::array<std::optional<Mesh>, 2>>();
    Mesh& earlierMesh = (*meshes)[1].emplace(CardShape(red));
    Mesh& laterMesh = (*meshes)[0].emplace(CardShape(green));
    Place(std::shared_ptr<Mesh>(meshes, &laterMesh), {2, 0, 10});
    Place(std::shared_ptr<Mesh>(meshes, &earlierMesh), {2, 0, 10});
    EXPECT_THAT((std::array{SeenAt({-2, 0, 10}), SeenAt({2, 0, 10})}),
                testing::ElementsAre(IsColor(green), IsColor(green)));
}

/// Once drawn, a batch's vertices are the GPU's alone: it draws the same from then on, and a new batch still reads its
/// members' own meshes. When the GPU's copy goes (a lost context, or nothing drew it for a while), a batch whose
/// members can be read makes its vertices again from them, each in its old place and what has left the batch left out;
/// a batch with a member that cannot be read keeps its copy while idle, and has nothing to draw after a lost context.
TEST_F(RenderingTest, AStaticBatchLetsItsVerticesGoOnceDrawnAndMakesThemAgainFromItsMembers) {
    Place(redCard, {-4, 0, 10});
    MeshRenderer& moved = Place(greenCard, {4, 0, 10});
    CombineStatic(world);
    const auto seen = [&] { return std::array{SeenAt({-4, 0, 10}), SeenAt({4, 0, 10}), SeenAt({4, 4, 10})}; };
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_THAT(seen(), testing::ElementsAre(IsColor(red), IsColor(green), IsColor(Color::black))) << frame;

    moved.Owner().SetPosition({4, 4, 10});
    CombineStatic(world);
    EXPECT_THAT(seen(), testing::ElementsAre(IsColor(red), IsColor(Color::black), IsColor(green)));

    // Members that leave the batch before the last: one destroyed, one whose mesh gets fewer vertices.
    MeshRenderer& gone = Place(Card(blue), {0, 0, 10});
    MeshRenderer& reshaped = Place(Card(blue), {0, -4, 10});
    Place(Card(blue), {0, 4, 10});
    CombineStatic(world);
    const auto seenAll = [&] {
        return std::array{SeenAt({-4, 0, 10}), SeenAt({4, 4, 10}), SeenAt({0, 0, 10}), SeenAt({0, -4, 10}),
                          SeenAt({0, 4, 10})};
    };
    EXPECT_THAT(seenAll(), testing::ElementsAre(IsColor(red), IsColor(green), IsColor(blue), IsColor(blue),
                                                IsColor(blue)));
    gone.Owner().Destroy();
    MeshData triangle;
    triangle.AddTriangle({-2, -2, 0}, {-2, 4, 0}, {4, -2, 0}, green);
    reshaped.mesh->Set(triangle);
    RunFrames();
    const auto afterwards = testing::ElementsAre(IsColor(red), IsColor(green), IsColor(Color::black), IsColor(green),
                                                 IsColor(blue));
    {
        const Testing::LogCapture log;
        gl.reset();
        gl.emplace();
        EXPECT_THAT(seenAll(), afterwards) << "made again after a lost context";
        EXPECT_TRUE(log.Errors().empty());
    }

    const auto showAll = [&](bool show) {
        for (MeshRenderer* renderer : world.GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
            renderer->Owner().SetActive(show);
    };
    EXPECT_EQ(LetIdleBatchCopiesGo(), 0u) << "drawn just now";
    clock.Advance(std::chrono::seconds(11));
    EXPECT_EQ(LetIdleBatchCopiesGo(), 0u) << "drawn in the last drawn frame";
    showAll(false);
    Shot();
    EXPECT_GT(LetIdleBatchCopiesGo(), 0u);
    EXPECT_EQ(LetIdleBatchCopiesGo(), 0u) << "nothing is left on the GPU";
    showAll(true);
    EXPECT_THAT(seenAll(), afterwards) << "made again once drawn";

    const auto unreadable = std::make_shared<Mesh>(CardShape(blue));
    unreadable->LetVerticesGoOnceUploaded();
    Place(unreadable, {-4, -4, 10});
    CombineStatic(world);
    EXPECT_THAT(SeenAt({-4, -4, 10}), IsColor(blue));
    showAll(false);
    Shot();
    clock.Advance(std::chrono::seconds(11));
    EXPECT_EQ(LetIdleBatchCopiesGo(), 0u) << "a member cannot be read again";
    showAll(true);
    const Testing::LogCapture log;
    gl.reset();
    gl.emplace();
    EXPECT_THAT(SeenAt({-4, 0, 10}), IsColor(Color::black));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("its vertices are gone")));
}

/// A batch holds its members' vertices at their poses, so once the batches are made a member's mesh of a bundle lets
/// its own go, rather than keep a second copy until the load's let-go; it reads them again when something else wants
/// them. Batches made one after another often share a mesh, and none of them reads it twice. A mesh made at run time,
/// which could not read them again, keeps them.
TEST_F(RenderingTest, StaticBatchesMembersOfABundleLetTheirVerticesGoOnceTheBatchesAreMade) {
    Testing::CountingBundle bundle;
    bundle.stored["blue"] = Mesh::Store(CardShape(blue));
    const std::shared_ptr<Mesh> stored = Mesh::Load("blue", bundle.stored.at("blue"), bundle);
    const std::shared_ptr<Mesh> made = Card(red);
    Node& second = Node::Create("Second");
    Place(stored, {-4, 0, 10});
    Place(made, {4, 0, 10});
    Place(stored, {0, 0, 10}).Owner().SetParent(&second);
    CombineStatic(world);
    CombineStatic(second);
    EXPECT_TRUE(stored->HoldsVertices()) << "a later batch may read them";
    EXPECT_GT(LetBatchMembersVerticesGo(), 0u);
    EXPECT_EQ(LetBatchMembersVerticesGo(), 0u);
    EXPECT_FALSE(stored->HoldsVertices()) << "the batches have them";
    EXPECT_TRUE(made->HoldsVertices()) << "nothing could read them again";
    EXPECT_EQ(rendering.DrawFrame().drawCalls, 2);
    EXPECT_THAT((std::array{SeenAt({-4, 0, 10}), SeenAt({0, 0, 10}), SeenAt({4, 0, 10})}),
                testing::ElementsAre(IsColor(blue), IsColor(blue), IsColor(red)));
    EXPECT_EQ(bundle.reads, 0) << "the batches draw their own copies";

    Place(stored, {0, 4, 10});
    EXPECT_THAT(SeenAt({0, 4, 10}), IsColor(blue)) << "drawn alone, it reads them again";
    EXPECT_EQ(bundle.reads, 1);
}

TEST_F(RenderingTest, CamerasDrawInTheirOrderAndWithinTheirViewports) {
    auto& inset = Make<Camera>();
    inset.viewport = {{0.5f, 0.5f}, {0.5f, 0.5f}};
    inset.background = blue;
    inset.order = -1;
    camera.order = -2;
    camera.background = green;
    Place(redCard, {0, 0, 10});
    for (const int samples : {1, 4}) {
        rendering.quality.samples = samples;
        const Pixels shot = Shot();
        EXPECT_THAT((std::array{shot.At({30, 60}), shot.At({33, 60}), shot.At({48, 48}), shot.At({30, 30})}),
                    testing::ElementsAre(IsColor(green), IsColor(blue), IsColor(red), IsColor(red)));
    }
}

TEST_F(RenderingTest, EdgesAreSmoothedAtHighQuality) {
    Place(redCard, {0, 0, 3}).Owner().SetEuler({0, 0, 20});
    const auto blendedPixels = [&](int level) {
        rendering.quality = Quality::Level(level);
        return std::ranges::count_if(Shot().bytes, [](uint8_t byte) { return byte > 20 && byte < 235; });
    };
    EXPECT_EQ(blendedPixels(0), 0);
    EXPECT_GT(blendedPixels(3), 40);
}

/// Behind a full-screen menu the camera shows nothing for longer than the pool keeps what is idle; its smoothed view
/// stays, and goes when the camera no longer smooths or is switched off.
TEST_F(RenderingTest, ACameraKeepsItsSmoothedViewWhileItShowsNothing) {
    const RenderTexturePool& pool = stage.Get<RenderTexturePool>();
    Place(redCard, {0, 0, 10});
    rendering.quality.samples = 4;
    Shot();
    ASSERT_EQ(pool.TakenCount(), 1);

    camera.cullingMask = 0;
    for (int frame = 0; frame < 200; ++frame)
        rendering.DrawFrame();
    EXPECT_EQ(pool.Count(), 1);
    camera.cullingMask = allLayers;
    EXPECT_THAT(SeenAt({0, 0, 10}), IsColor(red));
    EXPECT_EQ(pool.Count(), 1) << "the same target serves again";


    // A hook that draws the world once more into a target of its own before the camera shows nothing, as a frozen
    // view takes its still, keeps the view.
    std::shared_ptr<RenderTexture> still = RenderTexture::GetTemporary({.size = Int2(8), .depth = true});
    bool drawAgain = true;
    camera.BeforeRender.Add(Unowned([&] {
        if (!std::exchange(drawAgain, false))
            return;
        camera.target = still;
        camera.Render();
        camera.target = nullptr;
        camera.cullingMask = 0;
    }));
    Shot();
    EXPECT_EQ(pool.TakenCount(), 2);
    RenderTexture::ReleaseTemporary(still);
    camera.cullingMask = allLayers;

    const std::array<std::function<void()>, 3> endings{
        [&] { rendering.quality.samples = 1; },
        [&] { camera.target = RenderTexture::GetTemporary({.size = Int2(8), .depth = true}); },
        [&] { camera.SetEnabled(false); },
    };
    for (const auto& ending : endings) {
        Shot();
        ASSERT_EQ(pool.TakenCount(), 1);
        ending();
        Shot();
        EXPECT_EQ(pool.TakenCount(), camera.target ? 1 : 0) << "only a target of its own is still taken";
        rendering.quality.samples = 4;
        RenderTexture::ReleaseTemporary(camera.target);
        camera.SetEnabled(true);
    }
}

TEST_F(RenderingTest, HooksCanRedirectACameraAndComposeItsPicture) {
    Place(redCard, {0, 5, 10});
    camera.BeforeRender.Add(
        Unowned([&] { camera.target = RenderTexture::GetTemporary({.size = Int2(32), .depth = true, .samples = 4}); }));
    camera.AfterRender.Add(Unowned([&] {
        EXPECT_EQ(rendering.CurrentCamera(), &camera);
        Graphics::Blit(*camera.target, nullptr);
        RenderTexture::ReleaseTemporary(camera.target);
    }));

    EXPECT_THAT(SeenAt({0, 5, 10}), IsColor(red));
    EXPECT_THAT(SeenAt({0, -5, 10}), IsColor(Color::black));
    EXPECT_EQ(stage.Get<RenderTexturePool>().Count(), 1);
}

TEST_F(RenderingTest, AMirrorCameraShowsFrontsAndNothingBelowItsPlane) {
    camera.Owner().SetPosition({0, 2, 0});
    Place(redCard, {-3, 3, 10});
    Place(greenCard, {3, -3, 10});

    auto& mirror = Make<Camera>();
    mirror.SetEnabled(false);
    mirror.CopyFrom(camera);
    mirror.target = RenderTexture::GetTemporary({.size = Int2(64), .depth = true});
    mirror.customView = camera.ViewMatrix() * Compose({}, noRotation, {1, -1, 1});
    mirror.customProjection = camera.ObliqueProjection(Vec4(0, 1, 0, 0) * glm::inverse(*mirror.customView));
    mirror.Render();

    const Pixels reflection = mirror.target->Read();
    EXPECT_THAT(reflection.At(camera.WorldToScreen({-3, -3, 10})), IsColor(red));
    EXPECT_THAT(reflection.At(camera.WorldToScreen({3, 3, 10})), IsColor(Color::black));
}

TEST_F(RenderingTest, TheSunCastsShadowsAndFogVeilsTheDistance) {
    Assets::Install();
    // A lit floor seen from above and behind, with a roof hanging over its middle, and the sun straight above.
    const auto flat = [](float half, float height) {
        MeshData data;
        data.AddQuad({-half, height, -half}, {-half, height, half}, {half, height, half}, {half, height, -half},
                     Color::white);
        data.AddQuad({half, height, -half}, {half, height, half}, {-half, height, half}, {-half, height, -half},
                     Color::white);
        return std::make_shared<Mesh>(data);
    };
    for (const auto& [half, height] : {std::pair(40.f, 0.f), std::pair(1.5f, 2.f)})
        Make<MeshRenderer>(&world).mesh = flat(half, height);
    camera.Owner().SetPosition({0, 6, -8});
    camera.Owner().LookAt({0, 0, 0});
    Make<Light>().Owner().SetEuler({90, 0, 0});
    const auto brightness = [&](Vec3 point) {
        const Color seen = SeenAt(point);
        return seen.r + seen.g + seen.b;
    };
    EXPECT_LT(brightness({0, 0, 0}), brightness({4, 0, 0}) - 0.3f) << "under the roof";
    rendering.quality.shadowMapSize = 0;
    EXPECT_NEAR(brightness({0, 0, 0}), brightness({4, 0, 0}), 0.05f) << "without shadows";

    const Color fog{1, 0, 1};
    rendering.fog = {.enabled = true, .color = fog, .start = 12, .end = 30};
    EXPECT_THAT(SeenAt({0, 0, 30}), IsColor(fog, 0.05f));
    EXPECT_THAT(SeenAt({4, 0, 0}), testing::Not(IsColor(fog, 0.3f)));
}

/// A lower quality chosen in the settings lets the smoothed view and the shadow map of the higher one go at the next
/// drawing, where the pool would keep the view for 120 frames and a view with no shadows would keep the map as long
/// as it shows. Back at the higher quality both are made again.
TEST_F(RenderingTest, ASwitchToALowerQualityLetsTheHigherOnesTargetsGoAtOnce) {
    Assets::Install();
    MeshData floor;
    floor.AddQuad({-40, 0, -40}, {-40, 0, 40}, {40, 0, 40}, {40, 0, -40}, Color::white);
    Make<MeshRenderer>(&world).mesh = std::make_shared<Mesh>(floor);
    Place(redCard, {0, 2, 0});
    camera.Owner().SetPosition({0, 6, -8});
    camera.Owner().LookAt({0, 0, 0});
    auto& sun = Make<Light>();
    sun.Owner().SetEuler({60, 0, 0});

    const RenderTexturePool& pool = stage.Get<RenderTexturePool>();
    const auto shadowMap = [] {
        const auto* const entry = Graphics::Globals().Find("uShadowMap");
        const auto* const texture = entry ? std::get_if<std::shared_ptr<const Texture>>(entry) : nullptr;
        return texture ? std::weak_ptr<const Texture>(*texture) : std::weak_ptr<const Texture>();
    };
    struct Case {
        const char* what;
        int level;
        bool sunShines;
        int mapSize;  // of the one left after the switch's drawing, 0 for none
    };
    for (const Case& lower : {Case{"Low, no shadows", 0, true, 0}, Case{"Medium, smaller shadows", 1, true, 1024},
                              Case{"Medium, a view with no sun", 1, false, 0}}) {
        SCOPED_TRACE(lower.what);
        sun.shadowStrength = 1;
        rendering.quality = Quality::Level(3);
        rendering.DrawFrame();
        ASSERT_EQ(pool.Count(), 1) << "the view of four samples";
        const std::weak_ptr<const Texture> before = shadowMap();
        ASSERT_FALSE(before.expired());
        ASSERT_EQ(before.lock()->Size(), Int2(2048));

        sun.shadowStrength = lower.sunShines ? 1 : 0;
        rendering.quality = Quality::Level(lower.level);
        rendering.DrawFrame();
        EXPECT_EQ(pool.Count(), 0);
        EXPECT_TRUE(before.expired());
        const std::shared_ptr<const Texture> after = shadowMap().lock();
        EXPECT_EQ(after ? after->Size().x : 0, lower.mapSize);
    }
}

TEST_F(RenderingTest, ShadowsAreDrawnOnlyForWhatCanCastIntoTheViewAndIsLargeEnoughToSee) {
    Assets::Install();
    const auto cube = [](float side) {
        MeshData data;
        const float h = side / 2;
        const std::array<Vec3, 8> c{Vec3{-h, 0, -h},    Vec3{h, 0, -h},    Vec3{h, 0, h},    Vec3{-h, 0, h},
                                    Vec3{-h, side, -h}, Vec3{h, side, -h}, Vec3{h, side, h}, Vec3{-h, side, h}};
        for (const auto& [a, b, d, e] :
             {std::array{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}})
            data.AddQuad(c[a], c[b], c[d], c[e], Color::white);
        return std::make_shared<Mesh>(data);
    };
    MeshData floor;
    floor.AddQuad({-60, 0, -60}, {-60, 0, 60}, {60, 0, 60}, {60, 0, -60}, Color::white);
    Make<MeshRenderer>(&world).mesh = std::make_shared<Mesh>(floor);
    Place(cube(2), {0, 0, 0});
    // The sun straight above, the camera straight down and turned by 45 degrees: the ground it sees is a diamond as
    // the sun sees it, and the square around that holds corners that the view does not.
    Make<Light>().Owner().SetEuler({90, 0, 0});
    camera.Owner().SetPosition({0, 10, 0});
    camera.Owner().SetEuler({90, 45, 0});
    const auto shadowTriangles = [&] {
        const int64_t all = rendering.DrawFrame().triangles;
        const int size = std::exchange(rendering.quality.shadowMapSize, 0);
        const int64_t unshadowed = rendering.DrawFrame().triangles;
        rendering.quality.shadowMapSize = size;
        return all - unshadowed;
    };
    // What a renderer adds to the shadow map's triangles.
    const auto cast = [&](MeshRenderer& renderer) {
        const int64_t with = shadowTriangles();
        renderer.SetEnabled(false);
        const int64_t without = shadowTriangles();
        renderer.SetEnabled(true);
        return with - without;
    };
    EXPECT_EQ(shadowTriangles(), 2 + 12) << "the floor and the cube";

    MeshRenderer& corner = Place(cube(2), {11, 0, 11});
    EXPECT_EQ(cast(corner), 0) << "in a corner of that square, out of view";
    corner.Owner().SetPosition({4, 0, 4});
    EXPECT_EQ(cast(corner), 12) << "in view";

    // A pebble is left out from afar, where the map's texels are large, and cast up close.
    MeshRenderer& pebble = Place(cube(0.1f), {1.5f, 0, 1.5f});
    EXPECT_EQ(cast(pebble), 0);
    camera.Owner().SetPosition({1.5f, 1, 1.5f});
    EXPECT_EQ(cast(pebble), 12);
}

}  // namespace
}  // namespace Platform
