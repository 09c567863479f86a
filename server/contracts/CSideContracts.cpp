/*
 * Draws casual, VIP and league contracts for the free positions on the player's map and adds them
 * to the held ones. A fill first works out which positions are open, then draws a config row for
 * each, and from it the amount, material and rewards. All draws of one object come from a single
 * random sequence seeded at construction, so the order of the draws decides the outcome. The
 * state's Contracts, Progress and StoryContracts are read without a check and must be present.
 * Casual contracts leave free the places that league contracts are due, because both fills work
 * from the same list of league places.
 */
#include "server/contracts/CSideContracts.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticCasualContract.h"
#include "serverdata/config/contracts/CConfigStaticContracts.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/contracts/CConfigStaticLeagueContract.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/contracts/CConfigStaticVipContract.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/dto/Profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LocalServer {
namespace {

/// Apart from the seeds of the story's ids and of a new player's draws.
constexpr uint32_t sideContractSeeds = 0x5200'0000;

/// The contracts held take part, so that a discard, which finishes nothing, does not draw the same again.
int32_t SeedOf(const CTransportUserInfoDto& state, int64_t now) {
    // The ids are joined in the order held, so the same contracts in another order give another
    // text to hash.
    std::string held;
    for (const CContractItemDto& contract : state.Contracts->Contracts)
        held += contract.Id;
    // The sum is unsigned so that overflow wraps around instead of being undefined, and only the
    // low 32 bits of the time take part. A missing profile counts as seed 0.
    const auto seed = static_cast<uint32_t>(state.Profile ? state.Profile->GlobalSeed : 0) + sideContractSeeds +
                      static_cast<uint32_t>(CServerData::GetDeterministicHashCode(held)) +
                      static_cast<uint32_t>(state.Contracts->CompletedContractsCount) * 7919u +
                      static_cast<uint32_t>(now);
    return static_cast<int32_t>(seed);
}

// The config rows of a position whose level range takes in the player's level; empty when the
// position has no config or no row fits. The pointers lead into the table itself, so they hold
// only as long as it does.
template <class Row>
std::vector<const Row*> RowsFor(const CConfigStaticSideContractBase<Row>& table, EContractPosition position,
                                int level) {
    std::vector<const Row*> rows;
    if (const auto* config = table.PositionConfigs.Find(position))
        for (const Row& row : config->ContractConfigs)
            if (row.LevelRange.ContainsOpenEnded(level))
                rows.push_back(&row);
    return rows;
}

}  // namespace

// The seed is taken once, from the contracts held at this moment. Contracts that this object adds
// later do not reseed it, while a second object made after a fill starts from a different set of
// held contracts.
CSideContracts::CSideContracts(CTransportUserInfoDto& state, int64_t now) : state(state), random(SeedOf(state, now)) {}

bool CSideContracts::IsFinished(EStoryContract story) const {
    const std::vector<EStoryContract>& finished = state.StoryContracts->CompletedContracts;
    return std::ranges::find(finished, story) != finished.end();
}

// Contracts of every type count, so a story contract blocks its position for the side contracts
// too.
bool CSideContracts::IsTaken(EContractPosition position) const {
    return std::ranges::any_of(state.Contracts->Contracts,
                               [&](const CContractItemDto& held) { return held.ContractPosition == position; });
}

// The first story found at the position, among those that the casual requirements list, decides by
// being finished or not. A position where none of these stories takes place is open from the
// start.
bool CSideContracts::IsSiteOpen(EContractPosition position) const {
    for (const auto& [region, requirement] : CConfigStatic::CasualContracts().ContractPositionUnlockRequirements)
        for (const EStoryContract story : requirement.RequiredContracts)
            if (const CConfigStaticStoryContractItem* row = CConfigStatic::StoryContracts().GetStoryContract(story);
                row && row->Position == position)
                return IsFinished(story);
    return true;
}

std::vector<EContractPosition> CSideContracts::OpenCasualPositions() const {
    const CConfigStaticCasualContract& casual = CConfigStatic::CasualContracts();
    std::vector<EContractPosition> open;
    if (state.Progress->Level < CConfigStaticContracts::UnlockLevelCasualContracts)
        return open;
    // The places that the league contracts are to take are kept for them.
    const bool inLeague = state.League && state.League->CurrentLeague != ELeague::None;
    // Only the current league is asked, not its lock time, so the places stay reserved after the
    // lock for as long as CurrentLeague is set.
    const std::vector<EContractPosition> league = inLeague ? LeaguePlaces() : std::vector<EContractPosition>{};
    for (const auto& [region, requirement] : casual.ContractPositionUnlockRequirements) {
        // Stopping here instead of skipping relies on the requirements being sorted by region,
        // lowest first.
        if (region > state.Progress->HighestUnlockedRegion)
            break;
        // Each finished story contract of the region leaves its place to casual contracts, up to the region's count;
        // a place that a league contract holds or is to take is passed over for the next one.
        auto room = casual.GetMaxContractsCount(region) -
                    std::ranges::count_if(state.Contracts->Contracts, [region](const CContractItemDto& held) {
                        return held.Type == EContractType::Casual && held.Region == region;
                    });
        for (const EStoryContract story : requirement.RequiredContracts) {
            // With a maximum of 3 and one casual contract held in the region, two places are
            // opened and the stories after them are not looked at.
            if (room <= 0)
                break;
            const CConfigStaticStoryContractItem* row = CConfigStatic::StoryContracts().GetStoryContract(story);
            if (row && IsFinished(story) && !IsTaken(row->Position) &&
                std::ranges::find(league, row->Position) == league.end()) {
                open.push_back(row->Position);
                --room;
            }
        }
    }
    return open;
}

// The VIP positions whose region is unlocked and whose required stories are all finished; an empty
// requirement list counts as met. Positions already occupied are listed as well, and
// FillOpenPositions passes over them.
std::vector<EContractPosition> CSideContracts::OpenVipPositions() const {
    std::vector<EContractPosition> open;
    if (state.Progress->Level < CConfigStaticVipContract::VipContractsUnlockLevel)
        return open;
    for (const auto& [position, requirement] : CConfigStatic::VipContracts().ContractPositionUnlockRequirements) {
        const CConfigStaticContractPositionItem* item =
            CConfigStatic::ContractsPositions().GetContractPosition(position);
        if (item && item->Region <= state.Progress->HighestUnlockedRegion &&
            std::ranges::all_of(requirement.RequiredContracts,
                                [this](EStoryContract story) { return IsFinished(story); }))
            open.push_back(position);
    }
    return open;
}

// The places where league contracts may go now, at most as many as the maximum less those held.
// OpenCasualPositions reserves them and FillLeaguePositions fills them; a different rule in either
// would let casual contracts take league places or leave places empty.
std::vector<EContractPosition> CSideContracts::LeaguePlaces() const {
    std::vector<EContractPosition> places;
    const ERegion highest = state.Progress->HighestUnlockedRegion;
    auto room = CConfigStatic::LeagueContracts().GetMaxContractsCount(highest, state.Progress->Level) -
                std::ranges::count(state.Contracts->Contracts, EContractType::League, &CContractItemDto::Type);
    // Places are picked in table order until the room is used up: with a maximum of 4 and 3 held,
    // only the first suitable position is returned.
    for (const auto& [position, rows] : CConfigStatic::LeagueContracts().PositionConfigs) {
        if (room <= 0)
            break;
        const CConfigStaticContractPositionItem* item =
            CConfigStatic::ContractsPositions().GetContractPosition(position);
        if (item && item->Region <= highest && IsSiteOpen(position) && !IsTaken(position)) {
            places.push_back(position);
            --room;
        }
    }
    return places;
}

// Draws again until no held contract has the id. Only held contracts are compared, so each new
// contract must be added to the state before the next one is drawn.
std::string CSideContracts::NewId() {
    std::string id;
    do
        id = CServerData::GetUidShort(random.Next(0, std::numeric_limits<int32_t>::max()));
    while (
        std::ranges::any_of(state.Contracts->Contracts, [&id](const CContractItemDto& held) { return held.Id == id; }));
    return id;
}

int CSideContracts::RewardXp() {
    // 80 to 119 percent of what a contract of this level is worth.
    const float factor = static_cast<float>(random.Next(80, 120)) / 100;
    // Rounded down: a need of 50 at a factor of 0.93 gives 46.5 and so 46.
    return static_cast<int>(
        std::floor(factor * static_cast<float>(CConfigStatic::Profile().GetXpNeedPerContract(state.Progress->Level))));
}

// The parts that all side contracts share; material, travel time and rewards are left to the
// caller. The braces evaluate from left to right, so amount, id and customer are drawn in this
// order, and moving one changes what a seed yields.
CContractItemDto CSideContracts::Base(EContractType type, EContractPosition position, const SMinMax& amount) {
    const CConfigStaticContractPositionItem* item = CConfigStatic::ContractsPositions().GetContractPosition(position);
    const auto& customers = CConfigStaticCasualContract::CasualContractCustomers;
    // The upper bound is exclusive: a range of 10 to 20 gives 10 to 19. A range without width
    // takes its minimum and uses up no draw. At least one unit is asked for, since a contract with
    // nothing remaining counts as complete.
    const int units = std::max(1, amount.max > amount.min ? random.Next(amount.min, amount.max) : amount.min);
    return {.Id = NewId(),
            .Type = type,
            .Customer = customers[static_cast<size_t>(random.Next(static_cast<int>(customers.size())))],
            .Region = item ? item->Region : ERegion::None,
            .InitialMaterialAmount = units,
            .RemainingMaterialAmount = units,
            .ContractPosition = position};
}

std::optional<EMaterialId> CSideContracts::DrawMaterial(EObtainingDifficultyMaterial difficulties) {
    // A material the player can already get, of the row's difficulty or the nearest easier one.
    std::vector<const CConfigStaticMaterialItem*> materials;
    // The search goes one difficulty lower only while nothing has been found, so materials of
    // different difficulties are never mixed in one draw.
    for (EObtainingDifficultyMaterial difficulty = difficulties; materials.empty();
         difficulty = CConfigStaticMaterials::GetLowerDifficulty(difficulty)) {
        for (const CConfigStaticMaterialItem* material :
             CConfigStatic::Materials().GetMaterialsByDifficulty(difficulty))
            if (material->Region <= state.Progress->HighestUnlockedRegion &&
                material->UnlockLevel <= state.Progress->Level)
                materials.push_back(material);
        // Tested after the search, so that the lowest difficulty is still looked through; without
        // this stop the loop would not end for a player who can get none of the materials.
        if (difficulty == EObtainingDifficultyMaterial::None || difficulty == EObtainingDifficultyMaterial::Raw)
            break;
    }
    if (materials.empty())
        return std::nullopt;
    return materials[static_cast<size_t>(random.Next(static_cast<int>(materials.size())))]->MaterialId;
}

// Casual and league tables have the same kind of row, so both types are drawn here, each fitting
// row with equal chance. No contract results when no row fits or no material can be had; the
// position then stays empty.
std::optional<CContractItemDto>
CSideContracts::FromCasualRows(const CConfigStaticSideContractBase<CConfigStaticCasualContractData>& table,
                               EContractType type, EContractPosition position) {
    const std::vector<const CConfigStaticCasualContractData*> rows = RowsFor(table, position, state.Progress->Level);
    if (rows.empty())
        return std::nullopt;
    const CConfigStaticCasualContractData& row = *rows[static_cast<size_t>(random.Next(static_cast<int>(rows.size())))];
    const std::optional<EMaterialId> material = DrawMaterial(row.Materials);
    if (!material)
        return std::nullopt;
    CContractItemDto contract = Base(type, position, row.RequiredMaterialRange);
    contract.MaterialToTransport = *material;
    contract.DebugInfo = std::make_shared<CContractDebugInfoDto>(
        CContractDebugInfoDto{.CasualContractLevel = state.Progress->Level, .CasualGeneratedContractType = row.Type});
    return contract;
}

std::optional<CContractItemDto> CSideContracts::Casual(EContractPosition position) {
    std::optional<CContractItemDto> contract =
        FromCasualRows(CConfigStatic::CasualContracts(), EContractType::Casual, position);
    if (!contract)
        return std::nullopt;
    contract->TravelTime = CConfigStaticCasualContract::CasualContractTravelTimeInSecs;
    contract->Rewards.Xp = RewardXp();
    contract->Rewards.Rewards = {{ECurrency::TransportToken, CConfigStaticCasualContract::TokenPerDoneContract}};
    return contract;
}

// Unlike a casual row, a VIP row names its material, so no material is drawn.
std::optional<CContractItemDto> CSideContracts::Vip(EContractPosition position) {
    const std::vector<const CConfigStaticVipContractData*> rows =
        RowsFor(CConfigStatic::VipContracts(), position, state.Progress->Level);
    if (rows.empty())
        return std::nullopt;
    const CConfigStaticVipContractData& row = *rows[static_cast<size_t>(random.Next(static_cast<int>(rows.size())))];
    CContractItemDto contract = Base(EContractType::Vip, position, row.RequiredMaterialRange);
    contract.MaterialToTransport = row.Material;
    contract.TravelTime = CConfigStaticVipContract::VipContractTravelTimeInSecs;
    contract.Rewards.Xp = RewardXp();
    // The coins are worked out for the highest region unlocked at the draw and stored in the
    // contract, which is what a collect pays from.
    contract.Rewards.Rewards = {CConfigStatic::Regions().GetModifiedCurrency(
        {ECurrency::SoftCurrency, CConfigStaticVipContract::RewardPerContractSoftCurrency},
        state.Progress->HighestUnlockedRegion, false)};
    return contract;
}

// The reward is settled at the draw from the level, the league and the day's count at that time,
// not at the collect. Its XP comes from the league's reward, so RewardXp is not called.
std::optional<CContractItemDto> CSideContracts::League(EContractPosition position, ELeague league, int completedToday) {
    std::optional<CContractItemDto> contract =
        FromCasualRows(CConfigStatic::LeagueContracts(), EContractType::League, position);
    if (!contract)
        return std::nullopt;
    contract->TravelTime = CConfigStaticLeagueContract::ContractTravelTimeInSecs;
    const SLeagueContractReward reward =
        CConfigStaticLeagueContract::GetReward(state.Progress->Level, league, completedToday);
    contract->Rewards.Xp = reward.Xp;
    contract->Rewards.LeaguePoints = reward.LeaguePoints;
    contract->Rewards.Rewards = reward.Currencies;
    return contract;
}

std::vector<CContractItemDto> CSideContracts::FillLeaguePositions(ELeague league, int completedToday) {
    std::vector<CContractItemDto> added;
    if (league == ELeague::None)
        return added;
    // The places are listed once, before the first contract is added, and every contract of one
    // fill is given the same completedToday.
    for (const EContractPosition position : LeaguePlaces())
        if (std::optional<CContractItemDto> contract = League(position, league, completedToday)) {
            // Copied into the state first and moved into the answer second; the reverse would
            // store a contract that has been moved from.
            state.Contracts->Contracts.push_back(*contract);
            added.push_back(std::move(*contract));
        }
    return added;
}

std::vector<CContractItemDto> CSideContracts::FillOpenPositions() {
    std::vector<CContractItemDto> added;
    const auto fill = [&](const std::vector<EContractPosition>& open, auto make) {
        for (const EContractPosition position : open) {
            // The lists may name a position that is occupied, as the VIP one does, or name one
            // twice; this check keeps it to one contract per position.
            if (IsTaken(position))
                continue;
            if (std::optional<CContractItemDto> contract = (this->*make)(position)) {
                state.Contracts->Contracts.push_back(*contract);
                added.push_back(std::move(*contract));
            }
        }
    };
    // Casual positions are filled before the VIP ones are listed. Swapping the two calls would
    // change which draws of the sequence each contract gets, and which type wins a position open
    // to both.
    fill(OpenCasualPositions(), &CSideContracts::Casual);
    fill(OpenVipPositions(), &CSideContracts::Vip);
    return added;
}

}  // namespace LocalServer
