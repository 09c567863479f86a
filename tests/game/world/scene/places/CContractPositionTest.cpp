/// The world map's contract places against the real local server: a region scene registers its places as it comes
/// up, a place takes taps while a held contract stands there and hands the contract to the jump controller, and a
/// region that is unloaded and loaded again answers with its new objects.
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/world/scene/places/CWorldContractNameTagManager.h"
#include "serverdata/protocol/dto/UserInfo.h"
#include "tests/game/world/scene/WorldSceneTest.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Platform::Vec3 road{-20, 0, 0}, purifier{20, 0, 10};

void TutorialDone(CTransportUserInfoDto& state) {
    state.Progress->TutorialStates.TutorialStateGlobal = ETutorialState::Done;
}

class CContractPositionTest : public WorldSceneTest {
protected:
    CContractPositionTest() : WorldSceneTest({}, TutorialDone) {}

    // Loading again puts the places at the same points, so a tap that reached a place before an
    // unload reaches its successor after it.
    void LoadRegion1() {
        LoadRegion(ERegion::Region1,
                   {{EContractPosition::Region1_Road, road}, {EContractPosition::Region1_WaterPurifier, purifier}});
    }
    // Looks the place up afresh on each call. A reference from here is good only until its region
    // is unloaded, so ask again after a reload.
    CContractPosition& Place(EContractPosition position) {
        CContractPosition* const found = positions->FindPosition(position);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Gives an empty string when the story has no held contract. One story can run through several
    // contracts with different ids, so the id has to be asked for again after each collect.
    std::string HeldId(EStoryContract story) {
        const CContractDecoratorPtr held = client->contracts.GetStoryContract(story);
        return held ? held->Id() : std::string();
    }
    // The id is read once at the start, because after the collect the same story may answer with
    // its next contract. ASSERT needs a function that returns void, and a failure ends this helper
    // but not the test that called it.
    void Collect(EStoryContract story) {
        const std::string id = HeldId(story);
        client->Deliver(id);
        ASSERT_TRUE(client->contracts.RequestCollectContractRewards(id));
        ASSERT_TRUE(game.Settle());
    }
};

// The story moves through three held contracts: the road, then two tasks in a row at the water
// purifier. At each step the test checks which place takes taps and which id a tap hands over.
TEST_F(CContractPositionTest, PlacesTakeTapsForTheirHeldContractsThroughCollectsAndReloads) {
    LoadRegion1();
    EXPECT_TRUE(regions->IsRegionInited(ERegion::Region1));
    EXPECT_TRUE(IsTappable(Place(EContractPosition::Region1_Road))) << "the first story contract stands there";
    EXPECT_FALSE(IsTappable(Place(EContractPosition::Region1_WaterPurifier)));
    Tap(road);
    EXPECT_THAT(jumps.contracts, ElementsAre(HeldId(EStoryContract::Region1_RoadClosed)));

    Collect(EStoryContract::Region1_RoadClosed);
    EXPECT_FALSE(IsTappable(Place(EContractPosition::Region1_Road)));
    ASSERT_TRUE(IsTappable(Place(EContractPosition::Region1_WaterPurifier)));
    // The jumps pile up from tap to tap; clearing them lets the next check see just the taps that
    // follow.
    jumps.contracts.clear();
    Tap(road);
    EXPECT_THAT(jumps.contracts, IsEmpty());
    const std::string firstTask = HeldId(EStoryContract::Region1_CoalForWaterPurifier);
    Tap(purifier);
    EXPECT_THAT(jumps.contracts, ElementsAre(firstTask));

    // The next task takes the place of the one collected.
    Collect(EStoryContract::Region1_CoalForWaterPurifier);
    const std::string secondTask = HeldId(EStoryContract::Region1_CoalForWaterPurifier);
    ASSERT_NE(secondTask, firstTask);
    EXPECT_TRUE(IsTappable(Place(EContractPosition::Region1_WaterPurifier)));

    // Kept for its address alone: the object goes with its region a line later and must not be
    // read through this pointer.
    const CContractPosition* const before = &Place(EContractPosition::Region1_WaterPurifier);
    UnloadRegion(ERegion::Region1);
    EXPECT_FALSE(regions->IsRegionInited(ERegion::Region1));
    EXPECT_EQ(positions->FindPosition(EContractPosition::Region1_WaterPurifier), nullptr) << "gone with its scene";
    LoadRegion1();
    CContractPosition& after = Place(EContractPosition::Region1_WaterPurifier);
    EXPECT_NE(&after, before);
    // The name tag's lookup has to lead to the new object as well, or tags would hang on a
    // transform that went with the old scene.
    EXPECT_EQ(positions->GetContractNameTagPosition(EContractPosition::Region1_WaterPurifier),
              &after.NameTagTransform());
    jumps.contracts.clear();
    Tap(purifier);
    EXPECT_THAT(jumps.contracts, ElementsAre(secondTask));

    // Reads the contracts back from the server's side, so that the client's view is not the only
    // witness: one contract is left, the second task, at the purifier.
    const auto stored = game.Reconnect();
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->Contracts->Contracts.size(), 1u);
    EXPECT_EQ(stored->Contracts->Contracts.front().Id, secondTask);
    EXPECT_EQ(stored->Contracts->Contracts.front().ContractPosition, EContractPosition::Region1_WaterPurifier);
}

// A held contract whose place the region's scene lacks has no tag, and the missing place is logged by its name.
TEST_F(CContractPositionTest, AContractsTagStandsOnItsPlaceAndAPlaceMissingFromTheSceneIsLogged) {
    auto& tags = Platform::Node::Create("Tags").Add<CUiNameTagManagerWorld>();
    auto& contractTags = Platform::Node::Create("ContractTags").Add<CWorldContractNameTagManager>();
    contractTags.Construct(tags, *regions, *positions, client->contracts, modeController, nullptr, menus, nullptr);
    // Inside this test the name means the contract's id and hides the point of the same name;
    // LoadRegion1 still uses the point.
    const std::string road = HeldId(EStoryContract::Region1_RoadClosed);
    ASSERT_FALSE(road.empty());

    // The region comes up with the purifier alone, while the player's contract belongs on the
    // road.
    LoadRegion(ERegion::Region1, {{EContractPosition::Region1_WaterPurifier, purifier}});
    {
        // The block ends the capture before the region is reloaded, so the list holds what was
        // logged during this one lookup.
        const ::Testing::LogCapture log;
        EXPECT_EQ(contractTags.GetNameTagContractData(road), std::nullopt);
        EXPECT_THAT(log.Errors(), ElementsAre("Region1_Road is not defined"));
    }
    // The reload brings in both places, and the same contract id that had no tag now gets one.
    UnloadRegion(ERegion::Region1);
    LoadRegion1();
    const std::optional<CNameTagDataContract> data = contractTags.GetNameTagContractData(road);
    ASSERT_NE(data, std::nullopt);
    // The tag stands at the place's name tag transform, which need not be the position of the
    // place itself.
    EXPECT_EQ(data->WorldPosition, Place(EContractPosition::Region1_Road).NameTagTransform().Position());
}

/// A level-12 player whose first casual contract stands where the first other contract does.
void SharedPlace(CTransportUserInfoDto& state) {
    auto& held = state.Contracts->Contracts;
    const auto casual = std::ranges::find(held, EContractType::Casual, &CContractItemDto::Type);
    const auto other =
        std::ranges::find_if(held, [](const auto& contract) { return contract.Type != EContractType::Casual; });
    // Both searches have to succeed before the iterators are read; a failed ASSERT leaves the
    // function here.
    ASSERT_NE(casual, held.end());
    ASSERT_NE(other, held.end());
    casual->ContractPosition = other->ContractPosition;
    // The region is copied along with the place, so that the contract's two fields keep naming the
    // same spot on the map.
    casual->Region = other->Region;
}

class CSharedPlaceTest : public WorldSceneTest {
protected:
    CSharedPlaceTest() : WorldSceneTest("level12", SharedPlace) {}
};

TEST_F(CSharedPlaceTest, APlaceStaysTappableWhileAnotherHeldContractStandsThere) {
    const auto all = client->contracts.GetAllContracts();
    // The count takes in the casual contract itself, so 2 means that exactly one other held
    // contract shares its place.
    const auto sharesItsPlace = [&all](const CContractDecoratorPtr& held) {
        return held->Contract->Type == EContractType::Casual &&
               std::ranges::count(all, held->Contract->ContractPosition, [](const CContractDecoratorPtr& any) {
                   return any->Contract->ContractPosition;
               }) == 2;
    };
    const auto casual = std::ranges::find_if(all, sharesItsPlace);
    ASSERT_NE(casual, all.end());
    // The id and the place are copied out now, because the skip below takes the contract out of
    // the client's list.
    const std::string discarded = (*casual)->Id();
    const EContractPosition shared = (*casual)->Contract->ContractPosition;
    LoadRegion((*casual)->Contract->Region, {{shared, {0, 0, 0}}});
    const CContractPosition* const place = positions->FindPosition(shared);
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(IsTappable(*place));

    // The place is checked twice, right after the request and again once the game has settled, so
    // that neither step may switch off its taps while the other contract is there.
    ASSERT_TRUE(client->contracts.RequestContractSkip(discarded, false, true));
    EXPECT_EQ(client->contracts.GetContract(discarded, true), nullptr);
    EXPECT_TRUE(IsTappable(*place)) << "the other contract still stands there";
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(IsTappable(*place));
    Tap({0, 0, 0});
    // The tap hands over one contract: not the discarded one, but one that stands at the same
    // place.
    ASSERT_EQ(jumps.contracts.size(), 1u);
    EXPECT_NE(jumps.contracts.front(), discarded);
    EXPECT_EQ(client->contracts.GetContract(jumps.contracts.front())->Contract->ContractPosition, shared);
}

}  // namespace
}  // namespace Brinmoor::Testing
