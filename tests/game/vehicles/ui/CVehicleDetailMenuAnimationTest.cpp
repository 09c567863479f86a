/// The repair clip over the detail card's picture, whose particles come from a bundle that may not have answered yet,
/// and the broken sticker that it makes go.
#include "engine/core/CConfigOrvel.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/vehicles/ui/CVehicleCardWidgets.h"
#include "game/vehicles/ui/detail/CVehicleDetailItemTemplate.h"
#include "platform/motion/Clip.h"
#include "platform/motion/ClipPlayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

/// The clip ends in half a second with its end event, as the card's does after its spanner has turned.
class RepairClip : public ::Testing::StageTest {
protected:
    RepairClip() {
        assets.Add<DataAsset>(OrvelEngine::JoinAssetPath(OrvelEngine::CConfigOrvel::resourcesFilePath(),
                                                         OrvelEngine::CConfigOrvel::fileName()),
                              R"({"type": "CConfigOrvel", "UseBundles": false})");
        assets.Add<Clip>("Repair", R"({"events": [{"time": 0.5, "call": "anim_OnAnimationComplete"}]})");
        clip = &Instantiate(assets.AddPrefab("RepairClip", R"({"ClipPlayer": {"clips": ["Repair"]},
            "CVehicleDetailMenuAnimation": {"repairAnim": ".",
                "repairingParticlesLink": {"BundleId": 2, "Object": {"fileName": "VehicleRepairParticles"}}}})"))
                    .Require<CVehicleDetailMenuAnimation>();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    CVehicleDetailMenuAnimation* clip = nullptr;
};

// Whether the particles are still on their way or will never come, the clip plays alone, ends on its event with
// one completion, and a forced stop completes at once, saying so, so that the sticker goes without its pop.
TEST_F(RepairClip, WithoutItsParticlesTheClipPlaysAloneAndCompletesOnce) {
    struct SCase {
        const char* name;
        bool bundles;
    };
    for (const SCase& test :
         {SCase{"in a scene alone, no bundles", false}, SCase{"the bundle has not given the particles", true}}) {
        SCOPED_TRACE(test.name);
        OrvelEngine::CBundleManagerBase* bundles =
            test.bundles ? &Node::Create("Bundles").Add<OrvelEngine::CBundleManagerBase>() : nullptr;
        clip->Construct(bundles);
        {
            const ::Testing::LogCapture log;  // the bundle manager says that it has no such bundle
            clip->Init();
            EXPECT_EQ(log.Errors().size(), test.bundles ? 1u : 0u);
        }
        ASSERT_FALSE(clip->HasParticles());
        EXPECT_FALSE(clip->Owner().IsActive());

        int done = 0;
        std::vector<bool> forced;
        const auto count = [&](bool wasForced) {
            ++done;
            forced.push_back(wasForced);
        };
        clip->PlayRepairAnim(Unowned(count));
        EXPECT_TRUE(clip->IsPlaying());
        EXPECT_TRUE(clip->Owner().IsActive());
        EXPECT_FALSE(clip->HasParticles());
        RunSeconds(0.25f);
        EXPECT_EQ(done, 0) << "not before the clip's end";
        RunSeconds(0.5f);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(clip->IsPlaying());
        EXPECT_FALSE(clip->Owner().IsActive());

        clip->PlayRepairAnim(Unowned(count));
        clip->ForceStopAnimation();
        EXPECT_EQ(done, 2);
        EXPECT_FALSE(clip->Owner().IsActive());
        clip->ForceStopAnimation();
        RunSeconds(0.75f);
        EXPECT_EQ(done, 2) << "a stopped clip completes no more";
        EXPECT_EQ(forced, (std::vector<bool>{false, true})) << "the clip's end, then the forced stop";
        if (bundles)
            bundles->Owner().Destroy();
    }
}

// The sticker pops to 1.2, shrinks away in half a second and hides with its scale back at one; shown again
// meanwhile, it stays, whole.
TEST_F(RepairClip, TheRepairedStickerPopsAwayUnlessItIsShownAgain) {
    auto& sticker =
        Instantiate(assets.AddPrefab("Sticker", R"({"CVehicleBrokenSticker": {}})")).Require<CVehicleBrokenSticker>();
    sticker.SetActive(true);
    sticker.OnRepairComplete();
    EXPECT_TRUE(sticker.IsPopping());
    RunSeconds(0.2f);
    EXPECT_NEAR(sticker.Owner().LocalScale().x, 1.2f, 0.05f);
    RunSeconds(0.35f);
    EXPECT_FALSE(sticker.IsShown());
    EXPECT_FALSE(sticker.IsPopping());
    EXPECT_FLOAT_EQ(sticker.Owner().LocalScale().x, 1);

    sticker.SetActive(true);
    sticker.OnRepairComplete();
    RunSeconds(0.3f);
    sticker.SetActive(true);
    EXPECT_FALSE(sticker.IsPopping());
    RunSeconds(0.5f);
    EXPECT_TRUE(sticker.IsShown());
    EXPECT_FLOAT_EQ(sticker.Owner().LocalScale().x, 1);
}

}  // namespace
}  // namespace Brinmoor
