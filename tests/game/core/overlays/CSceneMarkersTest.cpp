/*
 * Checks two scene markers on a test stage. A sticker pulls its object to the middle of a one-unit
 * grid cell, tried first through the plain Snap function and then over frames on a live node. A
 * bake record is built from a node and its renderer and must keep the mesh found at that moment.
 */
#include "game/core/overlays/CSceneMarkers.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

class CSceneMarkersTest : public Testing::StageTest {};

TEST_F(CSceneMarkersTest, AGridStickerKeepsItsObjectOnTheCentreOfItsCell) {
    // Ground axes go to floor plus a half: 3.9 gives 3.5, while -0.2 floors to -1 and gives -0.5.
    // The height 7 gives way to the second argument.
    EXPECT_EQ(CGridSticker::Snap({3.9f, 7, -0.2f}, 2), Platform::Vec3(3.5f, 2, -0.5f));
    EXPECT_EQ(CGridSticker::Snap({-1, 0, 4}, 0), Platform::Vec3(-0.5f, 0, 4.5f));

    CGridSticker& sticker = Make<CGridSticker>();
    sticker.Owner().SetPosition({3.9f, 7, -0.2f});
    RunFrames();
    EXPECT_EQ(sticker.Owner().Position(), Platform::Vec3(3.5f, 0, -0.5f)) << "its own height, not the object's";
    sticker.Owner().SetPosition({10.2f, 1, 10.7f});
    RunFrames();
    EXPECT_EQ(sticker.Owner().Position(), Platform::Vec3(10.5f, 0, 10.5f));
}

TEST_F(CSceneMarkersTest, AMeshToBakeRemembersTheMeshThatItsRendererHadWhenItWasMade) {
    Platform::MeshRenderer& renderer = Make<Platform::MeshRenderer>();
    const auto before = std::make_shared<Platform::Mesh>();
    renderer.mesh = before;
    const CMeshToBake bake(renderer.Owner(), renderer);
    renderer.mesh = std::make_shared<Platform::Mesh>();
    EXPECT_EQ(bake.OriginalMesh, before);
    EXPECT_EQ(bake.MeshFilter, &renderer);
    EXPECT_EQ(bake.SceneObject, &renderer.Owner());
}

}  // namespace
}  // namespace Brinmoor
