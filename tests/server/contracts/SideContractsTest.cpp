/// Where the server puts casual and league contracts: on the site of a finished story contract that no held contract
/// stands on, so that every place on the map carries one tag.
#include "server/contracts/CSideContracts.h"
#include "server/player/CNewPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace LocalServer {
namespace {

using enum EContractPosition;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t now = 1'700'000'000;

std::vector<std::pair<EContractType, EContractPosition>> Placed(const std::vector<CContractItemDto>& contracts) {
    std::vector<std::pair<EContractType, EContractPosition>> placed;
    for (const CContractItemDto& contract : contracts)
        placed.emplace_back(contract.Type, contract.ContractPosition);
    return placed;
}

/// A player of level 30 in the first region who has finished the transloading story contract and holds the business
/// park's, which stands on the place that a casual contract takes once it is finished.
class SideContracts : public testing::Test {
protected:
    SideContracts() {
        state.Progress->Level = 30;
        state.Progress->HighestUnlockedRegion = ERegion::Region1;
        state.StoryContracts->CompletedContracts = {EStoryContract::Region1_CompletionTransloading};
        CContractItemDto story{.Id = "business-park",
                               .Type = EContractType::Story,
                               .Region = ERegion::Region1,
                               .ContractPosition = Region1_CompletionBusinessParkPosition};
        story.ContractStoryContext.Story = EStoryContract::Region1_CompletionBusinessPark;
        state.Contracts->Contracts = {story};
    }

    void Finish(EStoryContract story) {
        state.StoryContracts->CompletedContracts.push_back(story);
        std::erase_if(state.Contracts->Contracts, [story](const CContractItemDto& held) {
            return held.Type == EContractType::Story && held.ContractStoryContext.Story == story;
        });
    }

    std::vector<std::pair<EContractType, EContractPosition>> FillBoth() {
        std::vector<CContractItemDto> added = CSideContracts(state, now).FillOpenPositions();
        for (CContractItemDto& league : CSideContracts(state, now).FillLeaguePositions(ELeague::Wood1, 0))
            added.push_back(std::move(league));
        return Placed(added);
    }

    CTransportUserInfoDto state = *CNewPlayer::Make({.id = 1, .publicUid = "a"}, 0, now);
};

TEST_F(SideContracts, TakeOnlyTheFreeSitesOfFinishedStoryContracts) {
    using EContractType::Casual, EContractType::League;
    // The business park's site is held by its story contract and the factory's is still to be built on: the one
    // open site goes to a casual contract, and no league contract stands beside it.
    EXPECT_THAT(FillBoth(), ElementsAre(std::pair(Casual, Region1_CompletionTransloadingPosition)));

    Finish(EStoryContract::Region1_CompletionBusinessPark);
    EXPECT_THAT(FillBoth(), ElementsAre(std::pair(Casual, Region1_CompletionBusinessParkPosition)));

    // The region allows two casual contracts: the third site is left to the league.
    Finish(EStoryContract::Region1_GenericFactory);
    EXPECT_THAT(FillBoth(), ElementsAre(std::pair(League, Region1_GenericFactoryPosition)));
    EXPECT_THAT(FillBoth(), IsEmpty());

    std::set<EContractPosition> positions;
    for (const CContractItemDto& held : state.Contracts->Contracts)
        EXPECT_TRUE(positions.insert(held.ContractPosition).second) << EnumName(held.ContractPosition);
}

}  // namespace
}  // namespace LocalServer
