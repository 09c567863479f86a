/// The tag over a premium vehicle: it hides where the vehicle's stretch has no effects, and the name-tag manager's
/// hide locks win over that flag.
#include "game/core/camera/CCameraController.h"
#include "game/traffic/scene/culling/CUiNameTagVehicle.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

// Answers only which game mode the manager serves; spawning, updating and the hide locks run in
// the base class, so the test exercises the base's own behaviour.
class CVehicleTagManager : public CUiNameTagManagerBase {
public:
    EGameMode GameMode() const override { return EGameMode::World; }

private:
    COMPONENT(CVehicleTagManager, CUiNameTagManagerBase)
};
DEFINE_COMPONENT(CVehicleTagManager)

class TrafficVehicleTagTest : public Testing::UiTest {
protected:
    // Builds one canvas, one camera and one manager by hand. Init comes last, after Construct and
    // once nameTags already lists the vehicle tag.
    TrafficVehicleTagTest() {
        canvasNode.Add<Platform::GraphicRaycaster>();
        Platform::Node& cameraNode = Platform::Node::Create("Camera");
        cameras = &cameraNode.Add<CCameraController>();
        cameras->gameCamera = &cameraNode.Add<Platform::Camera>();
        Platform::Node& node = Box("Tags", Platform::Anchor::Stretch, {0, 0}, {0, 0}).Owner();
        manager = &node.Add<CVehicleTagManager>();
        manager->Construct(nullptr, *cameras, nullptr, &global);
        Platform::Node& tag = Box("Vehicle", Platform::Anchor::Center, {0, 0}, {120, 120}, &node).Owner();
        Platform::Node& content = Box("Content", Platform::Anchor::Stretch, {0, 0}, {0, 0}, &tag).Owner();
        content.Add<Platform::Image>().SetColor(Platform::Color::white);
        CUiNameTagVehicle& made = tag.Add<CUiNameTagVehicle>();
        made.canvasGroupContent = &content.Add<Platform::CanvasGroup>();
        manager->nameTags.push_back({&made, 1});
        manager->Init();
    }

    // The position is the same in every record, so between two updates only the hidden flag
    // differs.
    static CNameTagDataVehicle Record(bool hidden) {
        CNameTagDataVehicle data;
        data.SetHidden(hidden).SetWorldPosition({0, 0, 20});
        return data;
    }

    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    CCameraController* cameras = nullptr;
    // Members are initialised before the constructor body runs, so this manager exists when the
    // body hands its address to Construct; cameras and manager stay null until the body sets them.
    CUiNameTagManagerGlobal& global = Platform::Node::Create("Global").Add<CUiNameTagManagerGlobal>();
    CVehicleTagManager* manager = nullptr;
    CInputLock tutorial{"Tutorial"};
};

TEST_F(TrafficVehicleTagTest, TheVehicleFlagHidesTheTagButNeverShowsItWhileTheManagersLocksHideTags) {
    const int id = manager->SpawnNameTag(ENameTagType::Vehicle, Record(false));
    auto& tag = static_cast<CUiNameTagVehicle&>(*manager->GetNameTag(id));
    RunSeconds(0.5f);
    EXPECT_FALSE(tag.IsHidden());

    // Into a tunnel and out again.
    manager->UpdateNameTag(id, Record(true));
    // No frame runs between the update and this check: the flag has to take effect within
    // UpdateNameTag itself.
    EXPECT_TRUE(tag.IsHidden());
    manager->UpdateNameTag(id, Record(false));
    EXPECT_FALSE(tag.IsHidden());

    // While a tutorial hides every tag, the frame's update keeps this one hidden too.
    manager->HideNameTags(true, tutorial);
    // Each pass asks for a shown tag before its frame, so a flag that overrode the lock would
    // reveal the tag here.
    for (int frame = 0; frame < 3; ++frame) {
        manager->UpdateNameTag(id, Record(false));
        RunFrames(1);
    }
    EXPECT_TRUE(tag.IsHidden());
    RunSeconds(0.5f);
    // Besides the tag's own answer, what is drawn must be gone: this is the canvas group the
    // constructor put on the node named "Content".
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(*tag.Owner().Find("Content")).alpha, 0);
    manager->HideNameTags(false, tutorial);
    manager->UpdateNameTag(id, Record(false));
    EXPECT_FALSE(tag.IsHidden());

    // A tap after its vehicle has gone does nothing.
    EXPECT_EQ(tag.Vehicle(), nullptr);
    // No assertion follows; the click only has to return while Vehicle is null.
    tag.OnButtonClick();
}

}  // namespace
}  // namespace Brinmoor
