/// The vehicle podium on a crate scene made by hand, for a player who owns vehicles: browsing waits and loads only the
/// vehicle in front, the won vehicle stays until the next browsing, and a vehicle owned already dissolves over two
/// seconds into the server's compensation, whose showcase opens once; the dissolve is written only on the podium's
/// own copies of the materials, and the way back to the wheel brings it back.
#include "game/crates/scene/CCrateOpeningPodiumVehicle.h"

#include "game/core/resources/CConfigVehicle.h"
#include "game/crates/scene/CCrateOpeningStates.h"
#include "game/vehicles/model/CPlayerDataVehicleDecorator.h"
#include "game/vehicles/model/CPlayerDataVehiclesManager.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "tests/game/crates/scene/CrateOpeningScene.h"

#include <cmath>

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using namespace ServerData;
using testing::Contains;
using testing::ElementsAre;

/// Serves each vehicle's model from a template of its own, at once or when the test lets the loads arrive.
class CTestVehiclePodium final : public CCrateOpeningPodiumVehicle {
public:
    std::shared_ptr<CConfigVehicle> GetVehicleConfig(EVehicleId vehicle) const override {
        auto config = std::make_shared<CConfigVehicle>();
        config->menuModel.Object.fileName = fmt::format("{}.model", int(vehicle));
        config->podiumScale = 2;
        return config;
    }
    void LoadModel(EVehicleId vehicle, bool async, Callback<Node*> arrived) override {
        loads.push_back(vehicle);
        if (async)
            pending.emplace_back(vehicle, std::move(arrived));
        else
            arrived(&Template(vehicle));
    }
    std::shared_ptr<Material> MakeDissolveMaterial() const override { return Material::Plain()->Copy(); }
    void Wire(Node& holder) { rewardHolder = &holder; }
    using CCrateOpeningPodiumVehicle::maxVehicleReach;

    /// The answers of the loads so far, in order.
    void Arrive() {
        auto answers = std::exchange(pending, {});
        for (auto& [vehicle, arrived] : answers)
            arrived(&Template(vehicle));
    }
    Node& Template(EVehicleId vehicle) {
        Node*& made = templates[vehicle];
        if (!made) {
            made = &Node::Create(fmt::format("Vehicle{}", int(vehicle)));
            Node::Create("Body", made).Add<MeshRenderer>().material = shared;
            Node::Create("Lamp", made).Add<MeshRenderer>().material = glow;
            made->SetActive(false);
        }
        return *made;
    }

    std::vector<EVehicleId> loads;
    std::vector<std::pair<EVehicleId, Callback<Node*>>> pending;
    std::map<EVehicleId, Node*> templates;
    /// What the templates share with the rest of the game: a lit body in the player's colour, and a lamp drawn
    /// otherwise, which the dissolve cannot stand for.
    std::shared_ptr<Material> shared = Made("lit", Color(0.2f, 0.4f, 0.6f, 1));
    std::shared_ptr<Material> glow = Made("unlit", Color(1, 1, 0, 1));

private:
    static std::shared_ptr<Material> Made(std::string name, Color color) {
        auto shader = std::make_shared<Shader>(
            "uniform vec4 _Color = #FFFFFF;\n#ifdef VERTEX\nvoid main() { gl_Position = vec4(aPosition, 1.0); }\n"
            "#else\nvoid main() { fragColor = _Color; }\n#endif\n");
        shader->name = std::move(name);
        auto material = std::make_shared<Material>(shader);
        material->SetColor("_Color", color);
        return material;
    }

public:
    COMPONENT(CTestVehiclePodium, CCrateOpeningPodiumVehicle)
};

DEFINE_COMPONENT(CTestVehiclePodium)

class CrateOpeningPodiumVehicle : public CrateOpeningScene {
protected:
    CrateOpeningPodiumVehicle() : CrateOpeningScene("level5", false) {
        owned = client.managers.vehicles.GetAllVehicles().front()->Id();
        wheel->ids[5] = int32_t(owned);  // the middle item at first
        Node& podiumNode = Node::Create("Podium", &wheel->Owner());
        vehiclePodium = &podiumNode.Add<CTestVehiclePodium>();
        vehiclePodium->Wire(Node::Create("Holder", &podiumNode));
        InitScene();
    }

    std::shared_ptr<CPlayerQueuedReward> Won(EVehicleId vehicle, std::vector<SCurrency> compensation) const {
        return std::make_shared<CPlayerQueuedReward>(CPlayerQueuedRewardDto{.CurrencyCompensation = compensation,
                                                                            .Vehicle = vehicle,
                                                                            .Region = ERegion::Region1,
                                                                            .RewardVisual = ERewardVisualId::Crate,
                                                                            .SourceReward = ERewardId::VehicleBox,
                                                                            .Guid = "won"});
    }
    /// From the tap on the wheel menu to the showcase, with the loads answered at once.
    void OpenTo(std::shared_ptr<CPlayerQueuedReward> reward) {
        BuyWith(std::move(reward));
        RunWhile(ECrateOpeningState::WaitingForServer);
        RunWhile(ECrateOpeningState::Spinning);
        ASSERT_EQ(wheel->StateType(), ECrateOpeningState::Transition);
    }
    float Slider() const { return vehiclePodium->VehicleMaterials().front()->GetFloat("_DissolveSlider"); }
    float Intensity() const { return vehiclePodium->VehicleMaterials().front()->GetFloat("_SlideTextureIntensity"); }
    long Opened(std::string_view what) const { return std::ranges::count(menus.log, std::string(what)); }

    EVehicleId owned{};
    CTestVehiclePodium* vehiclePodium = nullptr;
};

TEST_F(CrateOpeningPodiumVehicle, BrowsingWaitsAFifthOfASecondAndLoadsOnlyTheVehicleInFront) {
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    EXPECT_TRUE(vehiclePodium->loads.empty() || vehiclePodium->loads.size() == 12u) << "only the preloads";
    vehiclePodium->loads.clear();
    vehiclePodium->pending.clear();
    // Five vehicles pass within the wait; the one in front at its end is the one loaded.
    for (int n = 6; n <= 10; ++n) {
        const auto& items = wheel->AllItems();
        vehiclePodium->OnMiddleItemChange(items[size_t(n)]);
        RunFrames(2);
    }
    RunSeconds(0.5f);
    EXPECT_THAT(vehiclePodium->loads, ElementsAre(EVehicleId(Item(11))));
    vehiclePodium->Arrive();
    ASSERT_NE(vehiclePodium->VehicleModel(), nullptr);
    EXPECT_EQ(vehiclePodium->LoadedVehicle(), EVehicleId(Item(11)));
    EXPECT_EQ(vehiclePodium->VehicleModel()->LocalScale(), Vec3(2));
    // The same vehicle again loads nothing.
    vehiclePodium->OnMiddleItemChange(wheel->AllItems()[10]);
    RunSeconds(0.5f);
    EXPECT_EQ(vehiclePodium->loads.size(), 1u);
}

/// A model is measured by the farthest corner of its parts from the upright through its origin, with the scales and
/// places of the nodes between them and the podium: one that reaches further than the podium allows is shown smaller,
/// browsed or won (turned by 45 degrees); one that stays within keeps its scale.
TEST_F(CrateOpeningPodiumVehicle, AModelThatReachesPastThePodiumsLimitIsShownSmaller) {
    vehiclePodium->maxVehicleReach = 1.5f;
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    vehiclePodium->Arrive();
    // A flat box of that half-length and half-width about the origin.
    const auto box = [](float x, float z) {
        Platform::MeshData data;
        data.AddQuad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, Color(1, 1, 1, 1));
        return std::make_shared<Platform::Mesh>(data);
    };
    const struct {
        std::string_view what;
        Vec3 at;
        float partScale, x, z, scale;
    } cases[] = {
        // At the podium's scale of 2 it reaches 2 * hypot(2, 1).
        {"long", {}, 1, 2, 1, 2 * 1.5f / (2 * std::hypot(2.0f, 1.0f))},
        {"short", {}, 1, 0.5f, 0.25f, 2},
        // A trailer of half its size, one out along x: from 0.5 to 1.5, and 0.25 to the side.
        {"nested", {1, 0, 0}, 0.5f, 1, 0.5f, 2 * 1.5f / (2 * std::hypot(1.5f, 0.25f))},
    };
    size_t item = 6;
    for (const auto& [what, at, partScale, x, z, scale] : cases) {
        CCrateOpeningItemBase* const shown = wheel->AllItems()[++item];
        Node& part = Node::Create("Part", vehiclePodium->Template(EVehicleId(shown->Id)).Find("Body"));
        part.SetLocalPosition(at);
        part.SetLocalScale(Vec3(partScale));
        MeshRenderer& renderer = part.Add<MeshRenderer>();
        renderer.mesh = box(x, z);
        renderer.material = vehiclePodium->shared;
        vehiclePodium->OnMiddleItemChange(shown);
        RunSeconds(0.5f);
        vehiclePodium->Arrive();
        ASSERT_EQ(vehiclePodium->LoadedVehicle(), EVehicleId(shown->Id)) << what;
        EXPECT_NEAR(vehiclePodium->VehicleModel()->LocalScale().x, scale, 1e-4) << what;
    }

    // Won, the last one stands turned on the podium, brought down just as far.
    OpenTo(Won(EVehicleId(wheel->AllItems()[item]->Id), {}));
    ASSERT_TRUE(vehiclePodium->IsFinalVehicle());
    EXPECT_NEAR(vehiclePodium->VehicleModel()->Euler().y, 45, 1e-3);
    EXPECT_NEAR(vehiclePodium->VehicleModel()->LocalScale().x, cases[2].scale, 1e-4);
}

TEST_F(CrateOpeningPodiumVehicle, BrowsingDrawsEachModelWithTheSameDissolvingCopiesThatKeepTheMaterialsLook) {
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    const auto browse = [&](size_t index) {
        vehiclePodium->OnMiddleItemChange(wheel->AllItems()[index]);
        RunSeconds(0.5f);
        vehiclePodium->Arrive();
        EXPECT_EQ(vehiclePodium->LoadedVehicle(), EVehicleId(wheel->AllItems()[index]->Id));
        return vehiclePodium->VehicleModel()->Find("Body")->Get<MeshRenderer>()->material;
    };
    const std::shared_ptr<Material> first = browse(7);
    ASSERT_NE(first, vehiclePodium->shared);
    EXPECT_EQ(first->GetColor("_Color"), vehiclePodium->shared->GetColor("_Color")) << "the body keeps its colour";
    EXPECT_EQ(vehiclePodium->VehicleModel()->Find("Lamp")->Get<MeshRenderer>()->material, vehiclePodium->glow);
    // A copy left half dissolved serves the next vehicle whole again: made once, reused on each browse.
    vehiclePodium->UpdateVehicleDissolveUniforms(0.5f, 1);
    EXPECT_EQ(browse(8), first);
    EXPECT_EQ(first->GetFloat("_DissolveSlider"), 0);
    EXPECT_EQ(first->GetFloat("_SlideTextureIntensity"), 0);
    EXPECT_EQ(browse(9), first);
    EXPECT_THAT(vehiclePodium->VehicleMaterials(), ElementsAre(first));
}

TEST_F(CrateOpeningPodiumVehicle, AnOwnedVehicleDissolvesInTwoSecondsIntoTheServersScrewsShownOnce) {
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    const std::vector<SCurrency> servers{{ECurrency::CommonScrew, 30}};
    OpenTo(Won(owned, servers));
    // The won vehicle is on the podium, turned to 45 degrees, and browsing does not replace it.
    ASSERT_NE(vehiclePodium->VehicleModel(), nullptr);
    EXPECT_EQ(vehiclePodium->LoadedVehicle(), owned);
    EXPECT_TRUE(vehiclePodium->IsFinalVehicle());
    EXPECT_NEAR(vehiclePodium->VehicleModel()->Euler().y, 45, 1e-3);
    wheel->OnMiddleItemChange(wheel->AllItems()[0]);
    EXPECT_EQ(vehiclePodium->LoadedVehicle(), owned);

    RunWhile(ECrateOpeningState::Transition);
    ASSERT_EQ(wheel->StateType(), ECrateOpeningState::Showcase);
    EXPECT_EQ(Opened(fmt::format("showcase vehicle {}", int(owned))), 0) << "the dissolve opens the showcase";
    RunSeconds(1);
    EXPECT_NEAR(Slider(), 0.5f, 0.02f);
    EXPECT_NEAR(Intensity(), 1.0f, 0.04f);
    EXPECT_EQ(Opened("showcase compensation"), 0);
    RunSeconds(1.1f);
    EXPECT_EQ(Opened("showcase compensation"), 1);
    EXPECT_GE(Slider(), 1.0f);
    RunSeconds(3);
    EXPECT_EQ(Opened("showcase compensation"), 1) << "once";

    // Only the podium's copy was written; the material that the template shares is as it was, and the lamp, which
    // the dissolve cannot stand for, keeps its own.
    const MeshRenderer& shown = *vehiclePodium->VehicleModel()->GetInChildren<MeshRenderer>();
    EXPECT_NE(shown.material, vehiclePodium->shared);
    EXPECT_EQ(vehiclePodium->shared->GetFloat("_DissolveSlider"), 0);
    EXPECT_EQ(vehiclePodium->VehicleModel()->Find("Lamp")->Get<MeshRenderer>()->material, vehiclePodium->glow);
    EXPECT_EQ(vehiclePodium->VehicleMaterials().size(), 1u);

    // Back to the wheel: the vehicle forms again over two seconds.
    wheel->ChangeState(ECrateOpeningState::Reset);
    RunSeconds(1);
    EXPECT_NEAR(Slider(), 0.5f, 0.02f);
    RunSeconds(1.1f);
    EXPECT_LE(Slider(), 0.0f);
    EXPECT_TRUE(vehiclePodium->CompensationScrews().empty());
    EXPECT_FALSE(vehiclePodium->IsFinalVehicle()) << "browsing again";
}

TEST_F(CrateOpeningPodiumVehicle, NoCompensationOrALookOnlyVisitShowsTheVehicleWithoutDissolving) {
    manager->OnGameModeEnabled(ShopCrate(ERewardId::VehicleBox));
    OpenTo(Won(owned, {}));
    RunWhile(ECrateOpeningState::Transition);
    RunSeconds(3);
    EXPECT_EQ(Opened(fmt::format("showcase vehicle {}", int(owned))), 1);
    EXPECT_EQ(Opened("showcase compensation"), 0);
    EXPECT_EQ(Slider(), 0);
}

}  // namespace
}  // namespace Brinmoor::Testing
