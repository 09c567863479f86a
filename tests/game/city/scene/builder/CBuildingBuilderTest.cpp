/// Build mode on a city of its own, over the real city manager of a local game and its server: what an accepted,
/// cancelled or stashed edit leaves in the grid, the building manager and the player data, and what it sends.
#include "game/city/scene/builder/CBuildingBuilder.h"

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/builder/CBuildingParticleSystem.h"
#include "game/city/scene/builder/CUiBuildingHammer.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingLoader.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/buildings/CCityBuildingScaffoldingManager.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerClient.h"
#include "game/core/model/CServerHits.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Collider.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <map>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::EBuildingRotation;
using ServerData::EBuildingVisual;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;
using ServerData::ECityBuildingVariant;

/// A one-box model for every variant of every kind, made on first use.
class CBoxModels final : public ICityBuildingModels {
public:
    CCityBuildingVariant* Load(const OrvelEngine::SBundleLink& link) override {
        const std::string name = link.Object.FileName();
        if (const auto found = templates.find(name); found != templates.end())
            return found->second;
        Node& root = Node::Create(name);
        root.SetActive(false);
        auto& model = root.Add<CCityBuildingVariant>();
        model.buildingVariant = static_cast<ECityBuildingVariant>(name.back() - '0');
        model.buildingVisual = EBuildingVisual::Visual1;
        Node& body = Node::Create("Body", &root);
        body.Add<CCityBuildingCollider>();
        body.Add<BoxCollider>().size = {1, 2, 1};
        return templates[name] = &model;
    }
    void LoadAsync(const OrvelEngine::SBundleLink& link, Callback<CCityBuildingVariant*> done) override {
        done(Load(link));
    }

private:
    std::map<std::string, CCityBuildingVariant*> templates;
};

const ServerData::CConfigStaticCityBuildingItem& KindOf(ECityBuildingId kind) {
    return *ServerData::CConfigStatic::CityBuildings().GetBuilding(kind);
}

class BuilderInTheCity : public ::Testing::StageTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.IsConnected());
        grid.InitGrid();
        manager.BuildingLoader().SetModels(&models);
        manager.UseBatcher(batcher);
        builder.Construct(&city, &client.managers.progress, nullptr, &grid, &batcher, &pools, &manager, nullptr,
                          nullptr);
        builder.Init();
        // Placed as the city's start places them, without the models' batching.
        for (const auto& record : city.BuildingsList())
            if (!record->IsInStash() && KindOf(record->Building->CityBuildingId).Type != ECityBuildingType::Vehicle)
                Place(*record->Building);
        ASSERT_TRUE(game.Settle());
    }

    /// The kind's pooled template, as the content makes it: the object, its companions and a model per variant.
    CPoolIdBuilding& Template(ECityBuildingId kind) {
        if (const auto found = templates.find(kind); found != templates.end())
            return *found->second;
        Node& node = Node::Create(fmt::format("{0}", kind), &templateRoot);
        auto& building = node.Add<CCityBuildingBase>();
        node.Add<CCityBuildingScaffoldingManager>();
        node.Add<CBuildingHammerController>();
        building.cityBuildingId = kind;
        for (int variant = 1; variant <= int(KindOf(kind).MaxVariant); ++variant)
            building.buildingData.push_back(
                {ECityBuildingVariant(variant),
                 EBuildingVisual::Visual1,
                 {1, OrvelEngine::SBundleObject::CrateFromAssetName(fmt::format("{0}{1}", kind, variant))}});
        auto& id = node.Add<CPoolIdBuilding>();
        id.poolId = kind;
        return *(templates[kind] = &id);
    }

    /// The kind's pool, made on first use.
    OrvelEngine::CPoolControllerBase& Pool(ECityBuildingId kind) {
        OrvelEngine::CPoolControllerBase& controller = *pools.CityBuildings();
        if (!controller.Find(int(kind))) {
            OrvelEngine::CPoolIdBase* const prefab = &Template(kind);
            controller.Init(std::span(&prefab, 1), false);
        }
        return controller;
    }
    CCityBuildingBase& Take(ECityBuildingId kind) { return *Pool(kind).Get<CCityBuildingBase>(int(kind), true); }

    void Place(const CPlayerDataBuilding& record) {
        CCityBuildingBase& building = Take(record.CityBuildingId);
        const ServerData::SInt2 at = record.Position2D.LocalValue;
        building.Init(manager, {at.x, 0, at.y}, record.CityBuildingVariantId, record.BuildingId, {}, {}, false);
        building.RotateBuilding(int(record.RotationY.LocalValue));
        building.RefreshBuildingData();
        if (grid.TrySetOccupiedFields(building.GridPosition(), building.Size(), building))
            manager.AddBuilding(building);
        // This city has no roads: each building keeps the connection that the server knows.
        building.SetHighwayConnection(record.IsConnectedToHighway.LocalValue);
    }

    /// A plain building that turns on its own footprint and may go into the stash.
    CCityBuildingBase* PlacedSquare() const {
        for (const auto& [corner, building] : manager.GetBuildings()) {
            const auto& kind = KindOf(building->BuildingId());
            if (building->SizeStatic().x == building->SizeStatic().y && kind.CanBeInStash &&
                (kind.Type == ECityBuildingType::Basic || kind.Type == ECityBuildingType::Economy))
                return building;
        }
        return nullptr;
    }
    /// The requests under way, a batch that waits for its delay among them.
    int Sent() {
        if (CServerClient* const client = game.Hits().ServerClient())
            client->ExecuteMultiHit();
        return game.Hits().HitsInQueue() + game.Hits().ProcessingHits();
    }
    /// The placement's easing down, after which the held building settles.
    void Settle() { RunSeconds(1.2f); }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Testing::CLocalGame game{"level30"};
    Testing::CLocalManagers client{game};
    CPlayerDataCityManager& city = client.managers.city;
    CBoxModels models;
    Node& templateRoot = []() -> Node& {
        Node& root = Node::Create("Templates");
        root.SetActive(false);
        return root;
    }();
    std::map<ECityBuildingId, CPoolIdBuilding*> templates;
    CCityGrid& grid = Make<CCityGrid>();
    CCityBuildingManager& manager = Make<CCityBuildingManager>();
    CCityBuildingBatcher& batcher = Make<CCityBuildingBatcher>();
    CPoolHolderCity& pools = [this]() -> CPoolHolderCity& {
        auto& holder = Make<CPoolHolderCity>();
        holder.pools.push_back({EPoolWrapperIdCity::CityBuildings, {}, {}});
        return holder;
    }();
    CBuildingBuilder& builder = Make<CBuildingBuilder>();
};

TEST_F(BuilderInTheCity, AMoveBackToItsPlaceSendsNothingAndATurnIsSentAndKept) {
    CCityBuildingBase* const held = PlacedSquare();
    ASSERT_NE(held, nullptr);
    const int uid = held->BuildingUid();
    const Int3 corner = held->GridPosition();
    const Int2 size = held->Size();

    builder.Edit(*held);
    EXPECT_EQ(builder.ActiveState(), EBuildBuildingState::Edit);
    EXPECT_EQ(held->State(), ECityBuildingState::Moving);
    EXPECT_EQ(manager.GetBuilding(uid), nullptr) << "lifted out of the manager";
    EXPECT_TRUE(grid.IsBuildingPositionValid(corner, size)) << "and out of the grid";

    builder.AcceptEdit(nullptr);
    EXPECT_EQ(Sent(), 0) << "it stands where it stood";
    EXPECT_EQ(manager.GetBuilding(uid), held);
    EXPECT_FALSE(grid.IsBuildingPositionValid(corner, size));
    Settle();
    EXPECT_EQ(builder.ActiveRequest().Building, nullptr);

    // Joining the manager again found no roads here; the server's connection stands for them.
    held->SetHighwayConnection(city.GetBuilding(uid)->Building->IsConnectedToHighway.LocalValue);
    builder.Edit(*held);
    held->RotateBuilding(90);
    builder.AcceptEdit(nullptr);
    EXPECT_GT(Sent(), 0);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_TRUE(game.Refusals().empty());
    Settle();
    const auto snapshot = game.Reconnect();
    const auto stored =
        std::ranges::find(snapshot->City->Buildings, uid, &ServerData::CPlayerDataBuildingDto::BuildingId);
    ASSERT_NE(stored, snapshot->City->Buildings.end());
    EXPECT_EQ(stored->RotationY, EBuildingRotation::_90);
    EXPECT_EQ(stored->Position2D, (ServerData::SInt2{corner.x, corner.z}));
}

TEST_F(BuilderInTheCity, ACancelledMovePutsTheBuildingBackExactly) {
    CCityBuildingBase* const held = PlacedSquare();
    ASSERT_NE(held, nullptr);
    const Int3 corner = held->GridPosition();
    const int rotation = held->Rotation();
    const Vec3 offset = held->GeometryOffset();

    builder.Edit(*held);
    held->RotateBuilding(90);
    held->UpdateBuildingPosition({-3, 0, 2});
    bool done = false;
    builder.CancelEdit(Unowned([&done] { done = true; }));
    Settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(held->GridPosition(), corner);
    EXPECT_EQ(held->Rotation(), rotation);
    EXPECT_EQ(held->GeometryOffset(), offset);
    EXPECT_EQ(held->Owner().Position(), Vec3(corner) + offset);
    EXPECT_EQ(manager.GetBuilding(corner), held);
    EXPECT_EQ(Sent(), 0);
    EXPECT_EQ(builder.ActiveRequest().Building, nullptr);
}

TEST_F(BuilderInTheCity, AStashedMoveTakesOnlyTheHeldBuildingAway) {
    CCityBuildingBase* const held = PlacedSquare();
    ASSERT_NE(held, nullptr);
    CCityBuildingBase* other = nullptr;
    for (const auto& [corner, building] : manager.GetBuildings())
        if (building != held)
            other = building;
    ASSERT_NE(other, nullptr);
    const int uid = held->BuildingUid();
    const Int3 otherCorner = other->GridPosition();

    // Held over the other's corner, then into the stash.
    builder.Edit(*held);
    held->UpdateBuildingPosition(otherCorner - held->GridPosition());
    builder.StashEdit(nullptr);
    EXPECT_EQ(manager.GetBuilding(otherCorner), other) << "the building it hovered over stays";
    EXPECT_EQ(manager.GetBuilding(uid), nullptr);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_TRUE(game.Refusals().empty());
    ASSERT_NE(city.GetBuilding(uid), nullptr);
    EXPECT_TRUE(city.GetBuilding(uid)->IsInStash());
}

TEST_F(BuilderInTheCity, ABuildingTakenFromTheStashAndStashedAgainSendsNothing) {
    CCityBuildingBase* const held = PlacedSquare();
    ASSERT_NE(held, nullptr);
    const int uid = held->BuildingUid();
    builder.Edit(*held);
    builder.StashEdit(nullptr);
    ASSERT_TRUE(client.IsConsistent());

    builder.Build(uid);
    ASSERT_EQ(builder.ActiveState(), EBuildBuildingState::Edit);
    EXPECT_EQ(builder.ActiveRequest().Type, EBuilderRequestType::Stash);
    builder.StashEdit(nullptr);
    EXPECT_EQ(Sent(), 0) << "it never left the stash";
    EXPECT_TRUE(city.GetBuilding(uid)->IsInStash());
    EXPECT_EQ(builder.ActiveRequest().Building, nullptr);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_TRUE(game.Refusals().empty());
}

TEST_F(BuilderInTheCity, TheTutorialsNewBuildingStandsAtItsCellFreeWithTheClientsUid) {
    client.managers.progress.SetTutorialStateCityBuilding(ServerData::ETutorialStateCityBuilding::Started);
    const ECityBuildingId kind = ECityBuildingId::ClassicTownhouse;
    const int coins =
        client.managers.currencies.GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, EPlayerDataType::Local);
    builder.Build(kind, {});
    ASSERT_EQ(builder.ActiveState(), EBuildBuildingState::Edit);
    CCityBuildingBase* const held = builder.ActiveRequest().Building.Get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GridPosition(), CBuildingBuilder::TutorialPosition);
    ASSERT_NE(held->ActiveVariant(), nullptr);
    EXPECT_EQ(held->ActiveVariant()->BuildingVariant(), ECityBuildingVariant::A);

    // The preset's city may stand where the tutorial's first building goes: this one's grid is cleared there.
    for (int x = 0; x < held->Size().x; ++x)
        for (int z = 0; z < held->Size().y; ++z)
            if (CCityBuildingBase* const standing = grid.GetCityBuilding(held->GridPosition() + Int3(x, 0, z))) {
                grid.SetOccupiedFields(standing->GridPosition(), standing->Size(), nullptr);
                manager.RemoveBuilding(*standing);
            }
    ASSERT_TRUE(builder.IsBuildingPositionValid());
    builder.AcceptEdit(nullptr);
    const int uid = held->BuildingUid();
    EXPECT_NE(uid, 0);
    EXPECT_EQ(manager.GetBuilding(uid), held) << "under the uid that the request carries";
    ASSERT_NE(city.GetBuilding(uid), nullptr);
    EXPECT_EQ(client.managers.currencies.GetCurrencyAmount(ServerData::ECurrency::SoftCurrency, EPlayerDataType::Local),
              coins);
}

TEST_F(BuilderInTheCity, ANewBuildingIsPaidForAndKeptByTheServerUnderTheClientsUid) {
    // The grid as the server's ground: its roads, and the plots still for sale.
    for (const ServerData::SInt2 road : city.Roads())
        grid.TryBuildAndSet({road.x, 0, road.y});
    for (const ServerData::CConfigStaticLandForSaleItem* plot : ServerData::CConfigStatic::LandForSale().GetAll())
        grid.SetLandForSaleMask(plot->Id, client.managers.ownedLandForSale.ContainsLand(plot->Id));
    // A kind that the player may still build more of, and a free place for it.
    ECityBuildingId kind = ECityBuildingId::None;
    for (const ServerData::CConfigStaticCityBuildingItem* item :
         ServerData::CConfigStatic::CityBuildings().GetAllBuildings())
        if (item->Type != ECityBuildingType::Vehicle && item->Type != ECityBuildingType::Inventory &&
            item->Price.HardCurrency == 0 &&
            int(city.GetBuildingsById(item->Id).size()) <
                ServerData::CConfigStatic::CityBuildingsLevel().GetBuildingCountOnLevel(
                    item->Id, client.managers.progress.Level()))
            kind = item->Id;
    ASSERT_NE(kind, ECityBuildingId::None);
    const Int2 size{KindOf(kind).Size.x, KindOf(kind).Size.y};
    const SBuildingEmptyPosition free = CBuildingBuilder::FindEmptyPosition(grid, {0, 0, 0}, size);
    ASSERT_TRUE(free.IsValid);

    const auto coins = [&] {
        return client.managers.currencies.GetCurrencyAmount(ServerData::ECurrency::SoftCurrency,
                                                            EPlayerDataType::Local);
    };
    const int before = coins();
    Pool(kind);
    builder.Build(kind, {});
    ASSERT_EQ(builder.ActiveState(), EBuildBuildingState::Edit);
    EXPECT_EQ(builder.ActiveRequest().Type, EBuilderRequestType::Build);
    CCityBuildingBase* const held = builder.ActiveRequest().Building.Get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->State(), ECityBuildingState::Moving);
    // Turned by half a circle, as every new building that fits unturned.
    EXPECT_EQ(held->Rotation(), 180);
    if (free.Turned)
        held->RotateBuilding(90);
    held->UpdateBuildingPosition(free.Position - held->GridPosition());
    ASSERT_TRUE(builder.IsBuildingPositionValid());
    // Found beside one of the player's roads, which all reach the highway; this city has no road network to say so.
    held->SetHighwayConnection(true);
    builder.AcceptEdit(nullptr);

    const int uid = held->BuildingUid();
    EXPECT_NE(uid, 0);
    EXPECT_EQ(manager.GetBuilding(uid), held) << "it joined the manager under the uid that the request carries";
    EXPECT_EQ(coins(), before - KindOf(kind).Price.SoftCurrency);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_TRUE(game.Refusals().empty());
    const auto snapshot = game.Reconnect();
    const auto stored =
        std::ranges::find(snapshot->City->Buildings, uid, &ServerData::CPlayerDataBuildingDto::BuildingId);
    ASSERT_NE(stored, snapshot->City->Buildings.end());
    EXPECT_EQ(stored->Position2D, (ServerData::SInt2{free.Position.x, free.Position.z}));
    EXPECT_EQ(stored->CityBuildingId, kind);
}

/// The builder's level-up effect, which the building manager plays over a claimed building of the city.
class LevelUpInTheCity : public BuilderInTheCity {
protected:
    void SetUp() override {
        Node& node = Node::Create("Upgrade", &builder.Owner());
        auto& effect = node.Add<CBuildingParticleSystem>();
        effect.type = EBuildingParticleType::Upgrade;
        upgrade = &node.Add<ParticleSystem>();
        builder.particleSystems.push_back(effect);
        BuilderInTheCity::SetUp();
        manager.Construct(city, client.managers.progress, &builder);
        manager.Init();
        upgrade->Stop();  // it plays as it wakes
    }
    void TearDown() override { manager.Dispose(); }

    ParticleSystem* upgrade = nullptr;
};

TEST_F(LevelUpInTheCity, AClaimPlaysTheLevelUpEffectOnlyOverABuildingThatStandsInTheCity) {
    // A claim of a record with no object here, a vehicle building's, plays nothing.
    CPlayerDataBuildingDecorator* const airport = city.GetBuilding(ECityBuildingId::AirPort);
    ASSERT_NE(airport, nullptr);
    ASSERT_EQ(manager.GetBuilding(airport->Building->BuildingId), nullptr);
    airport->DoLevelUp();
    city.OnBuildingLevelUpClaim.Invoke(*airport);
    EXPECT_FALSE(upgrade->IsPlaying());

    CCityBuildingBase* const placed = PlacedSquare();
    ASSERT_NE(placed, nullptr);
    CPlayerDataBuildingDecorator& record = *city.GetBuilding(placed->BuildingUid());
    {
        // The test's models are of the first stage only, so the next stage is logged as missing.
        const ::Testing::LogCapture log;
        record.DoLevelUp();
        city.OnBuildingLevelUpClaim.Invoke(record);
    }
    EXPECT_TRUE(upgrade->IsPlaying());
    EXPECT_EQ(upgrade->Owner().Position(), placed->Owner().Position());
}

}  // namespace
}  // namespace Brinmoor
