/// Build mode on a city of its own, over the real city manager of a local game and its server: what an accepted,
/// cancelled or stashed edit leaves in the grid, the building manager and the player data, and what it sends.
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/builder/CBuildingParticleSystem.h"
#include "game/city/scene/builder/CBuildingPedestalManager.h"
#include "game/city/scene/builder/CUiBuildingHammer.h"
#include "game/city/scene/builder/ranges/CBuildingRangeManager.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingLoader.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/buildings/CCityBuildingScaffoldingManager.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerClient.h"
#include "game/core/model/CServerHits.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "tests/game/city/scene/builder/BuilderInTheCity.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::EBuildingRotation;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;
using ServerData::ECityBuildingVariant;

TEST_F(BuilderInTheCity, AMoveBackToItsPlaceSendsNothingAndATurnIsSentAndKept) {
    CCityBuildingBase* const held = PlacedSquare();
    ASSERT_NE(held, nullptr);
    const int uid = held->BuildingUid();
    const Int3 corner = held->GridPosition();
    const Int2 size = held->Size();

    // Edit frees the building's own cells at once. Otherwise its old footprint would count as
    // occupied and it could not be set down where it came from.
    builder.Edit(*held);
    EXPECT_EQ(builder.ActiveState(), EBuildBuildingState::Edit);
    EXPECT_EQ(held->State(), ECityBuildingState::Moving);
    EXPECT_EQ(manager.GetBuilding(uid), nullptr) << "lifted out of the manager";
    EXPECT_TRUE(grid.IsBuildingPositionValid(corner, size)) << "and out of the grid";

    builder.AcceptEdit(nullptr);
    EXPECT_EQ(Sent(), 0) << "it stands where it stood";
    EXPECT_EQ(manager.GetBuilding(uid), held);
    EXPECT_FALSE(grid.IsBuildingPositionValid(corner, size));
    // The request is let go once the placement has eased out, so time has to pass before it is
    // checked and the next edit begins.
    Settle();
    EXPECT_EQ(builder.ActiveRequest().Building, nullptr);

    // Joining the manager again found no roads here; the server's connection stands for them.
    held->SetHighwayConnection(city.GetBuilding(uid)->Building->IsConnectedToHighway.LocalValue);
    builder.Edit(*held);
    // PlacedSquare picks a footprint with equal sides, so the turn covers the same cells and the
    // place stays valid without a move.
    held->RotateBuilding(90);
    builder.AcceptEdit(nullptr);
    EXPECT_GT(Sent(), 0);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_TRUE(game.Refusals().empty());
    Settle();
    // The snapshot comes from the server's side of the game. Looking the building up there proves
    // that the turn was stored, not merely applied to the client's local values.
    const auto snapshot = game.Reconnect();
    const auto stored =
        std::ranges::find(snapshot->City->Buildings, uid, &ServerData::CPlayerDataBuildingDto::BuildingId);
    ASSERT_NE(stored, snapshot->City->Buildings.end());
    EXPECT_EQ(stored->RotationY, EBuildingRotation::_90);
    // The server's flat position holds the grid's x and z; its y is the row, not a height.
    EXPECT_EQ(stored->Position2D, (ServerData::SInt2{corner.x, corner.z}));
}

TEST_F(BuilderInTheCity, ACancelledMovePutsTheBuildingBackExactly) {
    CCityBuildingBase* const held = PlacedSquare();
    ASSERT_NE(held, nullptr);
    const Int3 corner = held->GridPosition();
    const int rotation = held->Rotation();
    // The offset between the grid corner and the object's node is noted as well, since the turn
    // below may change it and the cancel has to restore all three values.
    const Vec3 offset = held->GeometryOffset();

    builder.Edit(*held);
    held->RotateBuilding(90);
    // The argument is a step in cells, not a target: the corner moves by -3 along x and 2 along z
    // from where it stands. The step and the turn are both local until an accept.
    held->UpdateBuildingPosition({-3, 0, 2});
    bool done = false;
    builder.CancelEdit(Unowned([&done] { done = true; }));
    // The callback and the final position are checked only after the easing has run, as the cancel
    // brings the building back over time.
    Settle();
    EXPECT_TRUE(done);
    EXPECT_EQ(held->GridPosition(), corner);
    EXPECT_EQ(held->Rotation(), rotation);
    EXPECT_EQ(held->GeometryOffset(), offset);
    // The node itself is compared too, because a right grid corner alone would not show a model
    // left at a shifted place.
    EXPECT_EQ(held->Owner().Position(), Vec3(corner) + offset);
    EXPECT_EQ(manager.GetBuilding(corner), held);
    EXPECT_EQ(Sent(), 0);
    EXPECT_EQ(builder.ActiveRequest().Building, nullptr);
}

TEST_F(BuilderInTheCity, AStashedMoveTakesOnlyTheHeldBuildingAway) {
    CCityBuildingBase* const held = PlacedSquare();
    ASSERT_NE(held, nullptr);
    CCityBuildingBase* other = nullptr;
    // There is no break, so the last building that isn't the held one is kept. Which one it is
    // doesn't matter, only that it has a corner to hover over.
    for (const auto& [corner, building] : manager.GetBuildings())
        if (building != held)
            other = building;
    ASSERT_NE(other, nullptr);
    const int uid = held->BuildingUid();
    const Int3 otherCorner = other->GridPosition();

    // Held over the other's corner, then into the stash.
    builder.Edit(*held);
    // The difference turns a target into a step: from (4, 0, 6) to (10, 0, 3) it is (6, 0, -3). A
    // held building may overlap another one, and this puts both on the same corner, so a removal
    // by cell instead of by building would take the wrong one.
    held->UpdateBuildingPosition(otherCorner - held->GridPosition());
    builder.StashEdit(nullptr);
    EXPECT_EQ(manager.GetBuilding(otherCorner), other) << "the building it hovered over stays";
    EXPECT_EQ(manager.GetBuilding(uid), nullptr);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_TRUE(game.Refusals().empty());
    // Stashing removes the object from the manager but keeps the record in the player data, marked
    // as stashed.
    ASSERT_NE(city.GetBuilding(uid), nullptr);
    EXPECT_TRUE(city.GetBuilding(uid)->IsInStash());
}

TEST_F(BuilderInTheCity, ABuildingTakenFromTheStashAndStashedAgainSendsNothing) {
    CCityBuildingBase* const held = PlacedSquare();
    ASSERT_NE(held, nullptr);
    const int uid = held->BuildingUid();
    // The first edit and stash only prepare the case: they give the stash a real record under this
    // uid.
    builder.Edit(*held);
    builder.StashEdit(nullptr);
    // The first stash sends a request of its own. It has to be through by now, or the count of
    // zero further down would include it.
    ASSERT_TRUE(client.IsConsistent());

    // Building by uid takes an existing record out of the stash, unlike the call with a kind,
    // which makes a new building. The request's type Stash is what tells the two apart when the
    // edit ends.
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
    // The tutorial's state must be set before Build, which reads from it where the new building
    // goes and that it costs nothing.
    client.managers.progress.SetTutorialStateCityBuilding(ServerData::ETutorialStateCityBuilding::Started);
    const ECityBuildingId kind = ECityBuildingId::ClassicTownhouse;
    // The local amount is read before the build, so the comparison at the end shows that no coins
    // were taken.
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
                // The whole footprint is freed from the standing building's own corner, not just
                // the cell that the loop hit. A building under several of these cells is therefore
                // met once, and later cells read as empty. The manager has to forget it too, or it
                // would still list a building without cells.
                grid.SetOccupiedFields(standing->GridPosition(), standing->Size(), nullptr);
                manager.RemoveBuilding(*standing);
            }
    ASSERT_TRUE(builder.IsBuildingPositionValid());
    builder.AcceptEdit(nullptr);
    const int uid = held->BuildingUid();
    // The uid is there as soon as the accept returns; the test doesn't wait for a server's answer
    // to look the building up by it.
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
    // The second argument says whether the player owns the plot. Without these masks the search
    // could offer a cell on land that the server still counts as unsold, and the build would be
    // refused.
    for (const ServerData::CConfigStaticLandForSaleItem* plot : ServerData::CConfigStatic::LandForSale().GetAll())
        grid.SetLandForSaleMask(plot->Id, client.managers.ownedLandForSale.ContainsLand(plot->Id));
    // A kind that the player may still build more of, and a free place for it.
    ECityBuildingId kind = ECityBuildingId::None;
    // No break here, so the last kind that passes is used. A price in hard currency rules a kind
    // out because the test follows soft currency only, and the count owned has to be below the
    // limit for the player's level.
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
    // The search runs before Build, on the same grid and with the unturned size; its Turned flag
    // then tells how the held building must stand for this place to fit.
    const SBuildingEmptyPosition free = CBuildingBuilder::FindEmptyPosition(grid, {0, 0, 0}, size);
    ASSERT_TRUE(free.IsValid);

    const auto coins = [&] {
        return client.managers.currencies.GetCurrencyAmount(ServerData::ECurrency::SoftCurrency,
                                                            EPlayerDataType::Local);
    };
    const int before = coins();
    // The kind may not stand in the city yet, in which case no placement has made its pool. Build
    // needs one to take the object from.
    Pool(kind);
    builder.Build(kind, {});
    ASSERT_EQ(builder.ActiveState(), EBuildBuildingState::Edit);
    EXPECT_EQ(builder.ActiveRequest().Type, EBuilderRequestType::Build);
    CCityBuildingBase* const held = builder.ActiveRequest().Building.Get();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->State(), ECityBuildingState::Moving);
    // Turned by half a circle, as every new building that fits unturned.
    EXPECT_EQ(held->Rotation(), 180);
    // The turn comes before the validity check, which has to see the swapped footprint. A 3 x 1
    // kind found as turned needs 1 x 3 cells at this corner.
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
    // The price leaves the local amount with the accept itself, before the server has been heard:
    // with 1000 coins and a price of 300, 700 are left here.
    EXPECT_EQ(coins(), before - KindOf(kind).Price.SoftCurrency);
    ASSERT_TRUE(client.IsConsistent());
    EXPECT_TRUE(game.Refusals().empty());
    // Position, kind and uid are read back from the server's state, which shows that it kept the
    // uid chosen by the client and didn't assign another.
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
    // The order matters. The effect has to be in the builder's list before the base SetUp, which
    // runs the builder's Init. The manager gets the city and the builder afterwards, when the
    // buildings stand. The effect is stopped last, or the first expectation would find it already
    // playing.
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
    // The manager is disposed of while the fixture's city and builder still exist, since it was
    // set up to react to the city's events.
    void TearDown() override { manager.Dispose(); }

    ParticleSystem* upgrade = nullptr;
};

TEST_F(LevelUpInTheCity, AClaimPlaysTheLevelUpEffectOnlyOverABuildingThatStandsInTheCity) {
    // A claim of a record with no object here, a vehicle building's, plays nothing.
    CPlayerDataBuildingDecorator* const airport = city.GetBuilding(ECityBuildingId::AirPort);
    ASSERT_NE(airport, nullptr);
    // This is the condition the first half rests on: the record exists, but the manager has no
    // object that the effect could be played over.
    ASSERT_EQ(manager.GetBuilding(airport->Building->BuildingId), nullptr);
    airport->DoLevelUp();
    // The record is levelled and the event raised by hand, in that order, so a listener already
    // sees the new level. No claim request goes through the server.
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
    // The single effect is moved to the claimed building, so its position shows which building it
    // was played for.
    EXPECT_EQ(upgrade->Owner().Position(), placed->Owner().Position());
}

/// The city's first appearance from the player data, with nothing placed before it.
class CityFromThePlayerData : public BuilderInTheCity {
protected:
    // Only the wiring of the base fixture is used, not its placing, so the manager starts empty.
    // Pools are made for all recorded kinds beforehand because the loading under test takes its
    // objects from them.
    void SetUp() override {
        Wire();
        for (const auto& record : city.BuildingsList())
            Pool(record->Building->CityBuildingId);
    }

    /// The records that the city shows: neither stashed nor a vehicle building.
    std::vector<CPlayerDataBuilding*> Shown() const {
        std::vector<CPlayerDataBuilding*> shown;
        for (const auto& record : city.BuildingsList())
            if (!record->IsInStash() && KindOf(record->Building->CityBuildingId).Type != ECityBuildingType::Vehicle)
                shown.push_back(record->Building.get());
        return shown;
    }
};

TEST_F(CityFromThePlayerData, ACityOfStashedAndVehicleBuildingsAloneLoadsAtOnce) {
    // Only the local value is changed, which is what Shown and the loading read; the server isn't
    // told.
    for (CPlayerDataBuilding* record : Shown())
        record->IsInStash.LocalValue = true;
    ASSERT_TRUE(Shown().empty());
    ASSERT_FALSE(city.IsCityLoaded());
    // A routine runs up to its first wait when started. Being done right after Start, with no
    // frame run in between, means that it never waited.
    const Platform::RoutineHandle loading = builder.Start(builder.BuildBuildingsServer());
    EXPECT_TRUE(loading.IsDone()) << "nothing to wait for";
    EXPECT_TRUE(city.IsCityLoaded());
    EXPECT_TRUE(manager.GetBuildings().empty());
}

TEST_F(CityFromThePlayerData, LoadsFinishingLastFirstPlaceEveryBuildingAndOnlyThenLoadTheCity) {
    const std::vector<CPlayerDataBuilding*> shown = Shown();
    // With a single load, last first and first first would be the same order, so several buildings
    // and at least two loads held at once are required.
    ASSERT_GE(shown.size(), 3u);
    models.holdLoads = true;
    builder.Start(builder.BuildBuildingsServer());
    ASSERT_GE(models.Waiting(), 2u);
    while (models.Waiting() > 0) {
        // Time passes before each load is finished, giving the routine a chance to end too early.
        // With loads A, B and C held, they finish as C, B, A, and the city must still count as not
        // loaded while A alone is missing.
        RunSeconds(0.15f);
        EXPECT_FALSE(city.IsCityLoaded()) << models.Waiting() << " loads still to come";
        models.FinishLast();
    }
    RunSeconds(0.15f);
    EXPECT_TRUE(city.IsCityLoaded());
    for (const CPlayerDataBuilding* record : shown) {
        const CCityBuildingBase* const building = manager.GetBuilding(record->BuildingId);
        ASSERT_NE(building, nullptr) << record->BuildingId;
        const ServerData::SInt2 at = record->Position2D.LocalValue;
        EXPECT_EQ(building->GridPosition(), (Int3{at.x, 0, at.y}));
        // The grid and the manager are filled separately, so both are asked for the same building.
        EXPECT_EQ(grid.GetCityBuilding(building->GridPosition()), building);
    }
}

TEST_F(CityFromThePlayerData, AFootprintOffTheGridIsSkippedAndStillCounted) {
    const std::vector<CPlayerDataBuilding*> shown = Shown();
    ASSERT_GE(shown.size(), 2u);
    CPlayerDataBuilding& outside = *shown.front();
    // The front record is moved far off the grid while the others keep their places, so the test
    // shows both the skip and that the rest goes on.
    outside.Position2D.LocalValue = {400, 400};
    // The capture must be alive before the loading starts, as it collects the error that the
    // skipped building logs.
    const ::Testing::LogCapture log;
    builder.Start(builder.BuildBuildingsServer());
    RunSeconds(0.3f);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], testing::HasSubstr("outside the grid"));
    // The skipped building has to count as finished. If it didn't, the number of buildings waited
    // for would never be reached and the city would stay unloaded.
    EXPECT_TRUE(city.IsCityLoaded());
    EXPECT_EQ(manager.GetBuilding(outside.BuildingId), nullptr);
    for (const CPlayerDataBuilding* record : shown)
        if (record != &outside)
            EXPECT_NE(manager.GetBuilding(record->BuildingId), nullptr) << record->BuildingId;
}

/// Build mode with its columns under the held building, from the city's pool of small markers.
class PedestalsInTheCity : public BuilderInTheCity {
protected:
    // The manager of the columns and the pool with their template come before the base SetUp,
    // because that one runs the builder's Init.
    void SetUp() override {
        pedestals.Construct(&grid, &pools);
        Node& column = Node::Create("Pedestal", &templateRoot);
        column.Add<MeshRenderer>();
        column.Add<CBuildingPedestal>();
        auto& id = column.Add<CPoolIdOthers>();
        id.poolId = EPoolOthers::BuildingPedestal;
        OrvelEngine::CPoolIdBase* const prefab = &id;
        pools.Others()->Init(std::span(&prefab, 1), false);
        BuilderInTheCity::SetUp();
    }

    /// Frames of build mode, over which the held building glides to its place.
    void Frames() {
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            builder.Tick();
        }
    }

    int Count(EBuildingPedestalState state) const {
        return int(std::ranges::count(pedestals.Pedestals(), state, &CBuildingPedestal::State));
    }

    // Base members are built first, so the builder already exists when its node is used as the
    // parent here.
    CBuildingPedestalManager& pedestals = Make<CBuildingPedestalManager>(&builder.Owner());
};

TEST_F(PedestalsInTheCity, OneCellOverARoadRaisesTheColumnsOneRedAndTheRestGreen) {
    ECityBuildingId kind = ECityBuildingId::None;
    // The first oblong kind is taken as a stand-by, and a 2 by 3 one replaces it whenever it turns
    // up. Unequal sides matter, as swapped axes would go unnoticed on a square.
    for (const ServerData::CConfigStaticCityBuildingItem* item :
         ServerData::CConfigStatic::CityBuildings().GetAllBuildings())
        if (item->Type != ECityBuildingType::Vehicle && item->Size.x != item->Size.y &&
            (kind == ECityBuildingId::None || (item->Size.x == 2 && item->Size.y == 3)))
            kind = item->Id;
    ASSERT_NE(kind, ECityBuildingId::None) << "a kind of 2 by 3, or another oblong";
    Pool(kind);
    builder.Build(kind, {});
    CCityBuildingBase* const held = builder.ActiveRequest().Building.Get();
    ASSERT_NE(held, nullptr);
    const Int2 size = held->Size();
    // A free place with a free column of cells beside it, where the road goes.
    std::optional<Int3> free;
    for (int x = -10; x < 20 && !free; ++x)
        for (int z = -20; z < 0 && !free; ++z)
            if (grid.IsBuildingPositionValid({x, 0, z}, {size.x + 1, size.y}))
                free = Int3{x, 0, z};
    ASSERT_TRUE(free);
    held->UpdateBuildingPosition(*free - held->GridPosition());
    Frames();
    const int cells = size.x * size.y;
    ASSERT_EQ(int(pedestals.Pedestals().size()), cells);
    EXPECT_EQ(Count(EBuildingPedestalState::Green), cells);
    // On a valid place the columns exist and are green but stay hidden; they show up only once a
    // cell is blocked.
    EXPECT_FALSE(pedestals.IsVisible());

    // A 2 by 3 building at (0, 0, -20) covers x 0 and 1, so the road goes to (2, 0, -20). One step
    // along x makes it cover x 1 and 2: one of its six cells is over the road, which gives one red
    // column and five green.
    ASSERT_TRUE(grid.TryBuildAndSet(*free + Int3{size.x, 0, 0}));
    held->UpdateBuildingPosition({1, 0, 0});
    Frames();
    EXPECT_TRUE(pedestals.IsVisible());
    EXPECT_EQ(Count(EBuildingPedestalState::Red), 1);
    EXPECT_EQ(Count(EBuildingPedestalState::Green), cells - 1);
    const Int3 road = *free + Int3{size.x, 0, 0};
    // The comparison works both ways: the column over the road must be red, and no other column
    // may be.
    for (const CBuildingPedestal* column : pedestals.Pedestals())
        EXPECT_EQ(column->State() == EBuildingPedestalState::Red, column->WorldPosition() == road);

    // The road stays; only the building steps off it, so the colours have to follow from the new
    // cells.
    held->UpdateBuildingPosition({-1, 0, 0});
    Frames();
    EXPECT_FALSE(pedestals.IsVisible());
    EXPECT_EQ(Count(EBuildingPedestalState::Green), cells);

    builder.CancelEdit(nullptr);
    // Cancelling ends the edit, and the change to View leaves build mode; the columns are expected
    // back in the pool after both.
    builder.ChangeState(EBuildBuildingState::View);
    EXPECT_TRUE(pedestals.Pedestals().empty()) << "back in the pool";
    EXPECT_FALSE(pedestals.IsVisible());
}

/// Build mode with its range aids: the outlines come from the city's pool of small markers.
class RangesInTheCity : public BuilderInTheCity {
protected:
    // As with other aids of build mode, the manager and its outline template have to be ready
    // before the base SetUp runs the builder's Init.
    void SetUp() override {
        ranges.Construct(&pools, &manager, nullptr);
        Node& box = Node::Create("Outline", &templateRoot);
        box.Add<CBuildingOutline>();
        auto& id = box.Add<CPoolIdOthers>();
        id.poolId = EPoolOthers::BuildingOutline;
        OrvelEngine::CPoolIdBase* const prefab = &id;
        pools.Others()->Init(std::span(&prefab, 1), false);
        BuilderInTheCity::SetUp();
    }

    /// Past the aids' refresh time.
    void Refresh() {
        for (int frame = 0; frame < 8; ++frame) {
            RunFrames(1);
            builder.Tick();
        }
    }

    CBuildingRangeManager& ranges = Make<CBuildingRangeManager>(&builder.Owner());
};

TEST_F(RangesInTheCity, ASupportBuildingThatLosesItsRoadLosesItsOutline) {
    CCityBuildingBase* support = nullptr;
    CCityBuildingBase* earner = nullptr;
    // The last match of each sort is kept. A support building needs a range above zero to have an
    // area at all, and the earner a population reward, so that there is something to boost.
    for (const auto& [corner, building] : manager.GetBuildings()) {
        const ECityBuildingType type = KindOf(building->BuildingId()).Type;
        if (type == ECityBuildingType::Support &&
            CBuildingRangeManager::GetRewardValue(building->BuildingId(), building->Level(),
                                                  ServerData::EBuildingReward::BoostAreaRange) > 0)
            support = building;
        else if (type == ECityBuildingType::Economy &&
                 CBuildingRangeManager::GetRewardValue(building->BuildingId(), building->Level(),
                                                       ServerData::EBuildingReward::Population) > 0)
            earner = building;
    }
    ASSERT_NE(support, nullptr);
    ASSERT_NE(earner, nullptr);
    // The connection is forced on first, so that its loss later is the only change between the two
    // checks.
    support->SetHighwayConnection(true);
    builder.Edit(*earner);
    // Held right beside the support building, within its area.
    earner->UpdateBuildingPosition(support->GridPosition() + Int3{support->Size().x, 0, 0} - earner->GridPosition());
    Refresh();
    EXPECT_TRUE(ranges.Collisions().contains(support->GridPosition()));

    // The held building isn't moved this time, so the aids must notice the lost road by their
    // timed refresh alone.
    support->SetHighwayConnection(false);
    Refresh();
    EXPECT_FALSE(ranges.Collisions().contains(support->GridPosition())) << "it boosts nothing now";
}

/// A press on a placed building, under a camera over the city, with the city's hammer widget.
class HammerInTheCity : public BuilderInTheCity {
protected:
    void SetUp() override {
        Node& box = Node::Create("HammerOutline", &templateRoot);
        box.Add<CBuildingOutline>();
        auto& id = box.Add<CPoolIdOthers>();
        id.poolId = EPoolOthers::HammerOutline;
        OrvelEngine::CPoolIdBase* const prefab = &id;
        pools.Others()->Init(std::span(&prefab, 1), false);
        BuilderInTheCity::SetUp();
        // The size fixes what the pointer's pixels mean: (640, 360) is the centre, and the travel
        // test turns fractions into pixels with the same 1280 by 720.
        Screen::Current().SetSize({1280, 720});
        holder.SetPosition({0, 40, -40});
        holder.LookAt({0, 0, -10});
        cameraController.gameCamera = camera;
        cameraController.rootTransform = rig;
        cameraController.rootSecondary = rig;
        cameraController.holderTransform = holder;
        cameraController.Construct(input, nullptr, nullptr, nullptr, nullptr);
        hammer.Construct(&cameraController);
        hammer.Initialize();
        // The manager is constructed once more, now with the input, the camera and the hammer
        // widget, all of which have been set up above.
        manager.Construct(city, client.managers.progress, &builder, nullptr, &input, nullptr, &batcher, nullptr,
                          nullptr, nullptr, &cameraController, nullptr, nullptr, &hammer);
        // The pointer reaches the input with the next frame.
        Input::Current().FeedPointer({640, 360});
        RunFrames(2);
        held = PlacedSquare();
        ASSERT_NE(held, nullptr);
        // The controller is the one that the kind's template carries, so each pooled building
        // brings its own.
        press = held->Owner().Get<CBuildingHammerController>();
        ASSERT_NE(press, nullptr);
    }

    bool Lifted() const {
        return builder.ActiveState() == EBuildBuildingState::Edit && builder.ActiveRequest().Building == held;
    }

    // Members are initialised in the order they are declared: the rig, then the holder under it,
    // then the camera under the holder. Moving one of these lines up would use a node before it
    // exists.
    Node& rig = Node::Create("Rig");
    Node& holder = Node::Create("Holder", &rig);
    Camera& camera = Node::Create("Camera", &holder).Add<Camera>();
    CCameraController& cameraController = rig.Add<CCameraController>();
    CInputController& input = Make<CInputController>();
    CUiBuildingHammer& hammer = Make<CUiBuildingHammer>();
    CCityBuildingBase* held = nullptr;
    CBuildingHammerController* press = nullptr;
};

TEST_F(HammerInTheCity, AStillPressLiftsTheBuildingAfterItsTime) {
    press->StartHammerAnimation(EBuildingHammerState::Base);
    EXPECT_TRUE(hammer.IsShown());
    EXPECT_EQ(hammer.ShownState(), EBuildingHammerState::Base);
    // The two waits bracket the press time: nothing is lifted at 0.7 seconds, and the building is
    // up by 0.9.
    RunSeconds(0.7f);
    EXPECT_FALSE(Lifted());
    EXPECT_TRUE(press->IsHammerAnimation());
    RunSeconds(0.2f);
    EXPECT_TRUE(Lifted());
    EXPECT_FALSE(press->IsHammerAnimation());
    EXPECT_FALSE(hammer.IsShown());
}

TEST_F(HammerInTheCity, APointerThatTravelsBeyondAFiftiethOfTheScreenSquaredEndsThePress) {
    // Travel as fractions of the screen: the hold ends past 5 percent along an axis.
    const struct {
        // The travel counts as a length over both axes. (0.04, 0.04) gives 0.0016 + 0.0016 =
        // 0.0032, more than 0.05 squared = 0.0025, so it ends the press although neither axis
        // alone would; 0.045 gives 0.002025 and holds.
        Vec2 travel;
        bool ends;
    } cases[] = {{{0.04f, 0}, false}, {{0, 0.045f}, false}, {{0.06f, 0}, true}, {{0.04f, 0.04f}, true}};
    for (const auto& c : cases) {
        Input::Current().FeedPointer({640, 360});
        RunFrames(1);
        press->StartHammerAnimation(EBuildingHammerState::Base);
        RunSeconds(0.3f);
        // Each axis is scaled by its own side of the screen: 0.06 across is 76.8 pixels, and 0.045
        // along the height is 32.4.
        Input::Current().FeedPointer(Vec2{640, 360} + c.travel * Vec2{1280, 720});
        RunFrames(2);
        EXPECT_EQ(press->IsHammerAnimation(), !c.ends) << c.travel.x << "," << c.travel.y;
        EXPECT_EQ(hammer.IsShown(), !c.ends);
        // Together with the 0.3 seconds before the move this goes past the press time, so a press
        // that still holds has lifted the building by now.
        RunSeconds(0.6f);
        EXPECT_EQ(Lifted(), !c.ends) << "an ended press never lifts";
        // A lifted building is put back and build mode left, because the next case presses the
        // same building from the start.
        if (Lifted()) {
            builder.CancelEdit(nullptr);
            builder.ChangeState(EBuildBuildingState::View);
            Settle();
        }
    }
}

TEST_F(HammerInTheCity, ABuildingThatMayNotMoveShowsTheErrorLookForAsLongAsThePressLasts) {
    press->StartHammerAnimation(EBuildingHammerState::Error);
    EXPECT_EQ(hammer.ShownState(), EBuildingHammerState::Error);
    // Three seconds are well past the time after which a Base press lifts, so the Error look is
    // shown to have no such end.
    RunSeconds(3);
    EXPECT_TRUE(press->IsHammerAnimation());
    EXPECT_TRUE(hammer.IsShown());
    EXPECT_EQ(hammer.ShownState(), EBuildingHammerState::Error);
    EXPECT_FALSE(Lifted());
}

}  // namespace
}  // namespace Brinmoor
