#include "tests/game/crates/scene/CrateOpeningScene.h"

#include "game/core/ui/CGameModeSignals.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor::Testing {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CTestHolder)
DEFINE_COMPONENT(CTestPodium)
DEFINE_COMPONENT(CTestAnimator)
DEFINE_COMPONENT(CTestWheel)
DEFINE_COMPONENT(CTestManager)

void CTestWheel::Build() {
    wheelRoot = &Node::Create("Turntable", &Owner());
    itemHolderTemplate = &Node::Create("Pedestal", wheelRoot.Get());
    itemHolderTemplate->Add<CTestHolder>();
    poolHolder = &Node::Create("Pool", &Owner());
}

std::vector<CCrateOpeningItemBase*> CTestWheel::GetInitWheelItems() {
    // Destroys the items of an earlier call, so pointers from that call must no longer be used.
    items.clear();
    std::vector<CCrateOpeningItemBase*> list;
    for (const int32_t id : ids) {
        // Id 7001 gets a node "Item7001" below the pool, while id 0 gets a null model.
        Node* const model = id == 0 ? nullptr : &Node::Create(fmt::format("Item{}", id), poolHolder.Get());
        items.push_back(std::make_unique<CTestItem>(id, ERarity::Common, model, poolHolder.Get()));
        // The list only borrows: `items` owns each object on the heap, so its growth leaves these
        // pointers valid.
        list.push_back(items.back().get());
    }
    return list;
}

void CTestWheel::ShowInMenu(CCrateOpeningItemBase* item) {
    // The stand-in items are no vehicles, unless a test puts a real one in front.
    ICrateOpeningMenus* const menus = Manager().Menus();
    if (item && menus && type == ECrateOpeningType::Vehicle &&
        ServerData::CConfigStatic::Vehicles().GetVehicle(ServerData::EVehicleId(item->Id)))
        menus->UpdateWheelVehicle(ServerData::EVehicleId(item->Id));
}

std::vector<int32_t> CTestWheel::PedestalIds() const {
    std::vector<int32_t> shown;
    // A pedestal that was released, or never given a reward, reads as -1.
    for (int k = 0; k < ItemCount; ++k)
        shown.push_back(Holder(k).rewardId);
    return shown;
}

CrateOpeningScene::CrateOpeningScene(std::string preset, bool standInParts) : game(std::move(preset)) {
    root = &Node::Create("CrateOpening");
    manager = &root->Add<CTestManager>();
    manager->Construct(client.crateOpening, client.managers.progress, client.managers.currencies,
                       client.managers.vehicles, client.managers.queuedRewards, nullptr, &menus, &showcase, nullptr);
    manager->SetCurves(Curve::Constant(1), Curve::Constant(1));
    std::vector<int32_t> ids;
    // Gives the ids 7001 to 7012, one for each pedestal.
    for (int n = 1; n <= 12; ++n)
        ids.push_back(Item(n));
    wheel = &AddWheel(ECrateOpeningType::Vehicle, ids);
    // `podium` stays null on this path, so such a test must not read it.
    if (!standInParts)
        return;
    podium = &Node::Create("Podium", &wheel->Owner()).Add<CTestPodium>();
    // The animator writes into the menus' log, so a test can check where "explode" falls among the
    // menu calls.
    Node::Create("Animator", &wheel->Owner()).Add<CTestAnimator>().log = &menus.log;
}

CTestWheel& CrateOpeningScene::AddWheel(ECrateOpeningType type, std::vector<int32_t> ids) {
    CTestWheel& added = Node::Create(fmt::format("Wheel{}", EnumName(type)), root).Add<CTestWheel>();
    added.type = type;
    added.ids = std::move(ids);
    added.Build();
    return added;
}

void CrateOpeningScene::RunWhile(ECrateOpeningState state, float seconds) {
    // At 60 frames a second, 0.5 seconds allow at most 30 frames. The state is checked before each
    // frame, so nothing runs if the first wheel is already in another one. Running out of time is
    // not reported: the caller has to check the state afterwards.
    for (int frame = 0; frame < int(seconds * 60) && wheel->StateType() == state; ++frame)
        RunFrames(1);
}

void CrateOpeningScene::InitScene() {
    manager->Init();
}

std::shared_ptr<CGameModeDataCrateOpening> CrateOpeningScene::ShopCrate(ERewardId crate) {
    return std::make_shared<CGameModeDataCrateOpening>(crate, ERegion::Region1, SCurrency(), nullptr, true, false);
}

std::shared_ptr<CPlayerQueuedReward> CrateOpeningScene::Revealed(EVehicleId vehicle, ERewardId crate,
                                                                 std::string guid) {
    return std::make_shared<CPlayerQueuedReward>(CPlayerQueuedRewardDto{.Vehicle = vehicle,
                                                                        .Region = ERegion::Region1,
                                                                        .RewardVisual = ERewardVisualId::Crate,
                                                                        .SourceReward = crate,
                                                                        .Guid = std::move(guid)});
}

void CrateOpeningScene::BuyWith(std::shared_ptr<CPlayerQueuedReward> reward) {
    // The click has to precede the signal, as the reward answers the purchase.
    manager->OnBuyButtonClick();
    manager->OnSignalReceived(CGameModeSignalQueuedReward(std::move(reward)));
}

}  // namespace Brinmoor::Testing
