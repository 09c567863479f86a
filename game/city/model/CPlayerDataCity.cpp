/*
 * Holds the city's values in cells that take local predictions and server values separately, and
 * reports whether the two agree. Constructors fill the cells from the snapshot, and UpdateData and
 * Sync write the side that their type argument names. Methods that apply game rules follow one
 * path: Local copies the local values into a DTO, CCityBuildingRules or CCityHallIncome works on
 * that copy, and the result is written back as local values. A new cell therefore has to be added
 * to the constructors, the update, Local, IsConsistent and Walk alike, or one of these steps will
 * pass it over.
 */
#include "game/city/model/CPlayerDataCity.h"

#include "platform/base/Log.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/rules/CCityEconomy.h"

#include <algorithm>
#include <charconv>

namespace Brinmoor {

using namespace ServerData;

namespace {

// In the DTO a negative time stands for no upgrade, while 0 is kept as a time. LocalInto does the
// reverse and writes -1 for an empty value, so a round trip through the DTO preserves both states.
std::optional<int64_t> CompletionTime(int64_t value) {
    return value < 0 ? std::nullopt : std::optional<int64_t>(value);
}

std::optional<int> ParseCell(std::string_view part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character that does not fit, so "12a" yields 12 without an
    // error; comparing the end pointer rejects it. An empty part and a number too large for int
    // are caught by the error code, and "-3" is accepted.
    if (error != std::errc() || end != part.data() + part.size())
        return std::nullopt;
    return value;
}

}  // namespace

CBuildingBonus::CBuildingBonus(const CBuildingBonusDataDto& dto, int buildingId)
    : BuildingId(buildingId),
      BoostId(dto.BoostId),
      LastChangeTime(dto.LastChangeTime),
      CurrentRewardValue(dto.CurrentRewardValue),
      EffectStrength(dto.EffectStrength),
      LastClaimTime(dto.LastClaimTime) {}

// CurrentRewardValue and LastClaimTime are not set here and start at the defaults of their cells.
CBuildingBonus::CBuildingBonus(EBuildingReward kind, double effectStrength, int buildingId, int64_t now)
    : BuildingId(buildingId), BoostId(kind), LastChangeTime(now), EffectStrength(effectStrength) {}

// BoostId and BuildingId stay as they are, so the caller must already have matched the record by
// kind, as UpdateData and ApplyLocalBonuses do.
void CBuildingBonus::Sync(const CBuildingBonusDataDto& dto, EPlayerDataType type) {
    LastChangeTime.UpdateValue(dto.LastChangeTime, type);
    CurrentRewardValue.UpdateValue(dto.CurrentRewardValue, type);
    EffectStrength.UpdateValue(dto.EffectStrength, type);
    LastClaimTime.UpdateValue(dto.LastClaimTime, type);
}

// The rule changes a plain copy, and only the local side takes the result. The server side keeps
// its last value until a server update arrives through Sync.
void CBuildingBonus::Refresh(int64_t now, int baseValue) {
    CBuildingBonusDataDto local = Local();
    CCityBuildingRules::Refresh(local, now, baseValue);
    Sync(local, EPlayerDataType::Local);
}

int CBuildingBonus::GetTemporaryReward(int64_t now, int baseValue) const {
    // The rule gets a temporary copy and nothing is synced back, so asking repeatedly leaves the
    // record as it was.
    return CCityBuildingRules::GetTemporaryReward(Local(), now, baseValue);
}

void CBuildingBonus::Claim(int64_t now) {
    CBuildingBonusDataDto local = Local();
    CCityBuildingRules::Claim(local, now);
    Sync(local, EPlayerDataType::Local);
}

// BuildingId is not part of the copy; whoever builds a record from it has to supply the id again,
// as ApplyLocalBonuses does.
CBuildingBonusDataDto CBuildingBonus::Local() const {
    return {.BoostId = BoostId,
            .LastChangeTime = LastChangeTime.LocalValue,
            .LastClaimTime = LastClaimTime.LocalValue,
            .CurrentRewardValue = CurrentRewardValue.LocalValue,
            .EffectStrength = EffectStrength.LocalValue};
}

bool CBuildingBonus::IsConsistent(bool, bool) const {
    return LastChangeTime.IsConsistent() && CurrentRewardValue.IsConsistent() && EffectStrength.IsConsistent() &&
           LastClaimTime.IsConsistent();
}

std::string CBuildingBonus::ToString() const {
    return fmt::format("{0}: {1}, {2}, {3}: {4}, {5}: {6}, {7}: {8}", "BuildingId", BuildingId, BoostId,
                       "LastChangeTime", LastChangeTime.ToString(), "CurrentRewardValue", CurrentRewardValue.ToString(),
                       "EffectStrength", EffectStrength.ToString());
}

// LastPosition2D and LastRotationY start equal to the current placement, so before the first move
// the old and the new area are the same.
CPlayerDataBuilding::CPlayerDataBuilding(const CPlayerDataBuildingDto& dto)
    : CityBuildingId(dto.CityBuildingId),
      CityBuildingVariantId(dto.CityBuildingVariantId),
      BuildingId(dto.BuildingId),
      PlayerLevelWhileBuildingUpgradeBecomesAvailable(dto.PlayerLevelWhileBuildingUpgradeBecomesAvailable),
      Position2D(dto.Position2D),
      LastPosition2D(dto.Position2D),
      RotationY(dto.RotationY),
      LastRotationY(dto.RotationY),
      Level(dto.Level),
      IsInStash(dto.IsInStash),
      IsConnectedToHighway(dto.IsConnectedToHighway),
      UpgradeCompleteTime(CompletionTime(dto.UpgradeCompleteTime)),
      Bonuses(static_cast<int>(dto.Bonusses.size()), {}) {
    // The list was created empty with the count already set from the DTO; this loop brings its
    // size up to that count.
    for (const CBuildingBonusDataDto& bonus : dto.Bonusses)
        Bonuses.Collection.emplace_back(bonus, BuildingId);
}

CPlayerDataBuilding::CPlayerDataBuilding(SInt2 position, EBuildingRotation rotation, ECityBuildingId kind,
                                         ECityBuildingVariant variant, int uid, int level,
                                         std::optional<int64_t> upgradeCompleteTime, int playerLevel, bool isInStash,
                                         bool isConnectedToHighway, int64_t now)
    : CityBuildingId(kind),
      CityBuildingVariantId(variant),
      BuildingId(uid),
      PlayerLevelWhileBuildingUpgradeBecomesAvailable(playerLevel),
      Position2D(position),
      LastPosition2D(position),
      RotationY(rotation),
      LastRotationY(rotation),
      Level(level),
      IsInStash(isInStash),
      IsConnectedToHighway(isConnectedToHighway),
      UpgradeCompleteTime(upgradeCompleteTime && *upgradeCompleteTime < 0 ? std::nullopt : upgradeCompleteTime) {
    // Local reads the cells, so this can only run once they are all initialised. Bonuses starts
    // empty with a count of 0, and ApplyLocalBonuses raises size and count together: two initial
    // records give 2 and 2.
    CPlayerDataBuildingDto local = Local();
    CCityBuildingRules::AddInitialBonuses(local, now);
    ApplyLocalBonuses(local);
}

// Leaves the ids, the variant, LastPosition2D and LastRotationY alone; the caller has to pass the
// DTO of this same building.
void CPlayerDataBuilding::UpdateData(const CPlayerDataBuildingDto& dto, EPlayerDataType type) {
    Position2D.UpdateValue(dto.Position2D, type);
    RotationY.UpdateValue(dto.RotationY, type);
    Level.UpdateValue(dto.Level, type);
    PlayerLevelWhileBuildingUpgradeBecomesAvailable.UpdateValue(dto.PlayerLevelWhileBuildingUpgradeBecomesAvailable,
                                                                type);
    UpgradeCompleteTime.UpdateValue(CompletionTime(dto.UpgradeCompleteTime), type);
    IsInStash.UpdateValue(dto.IsInStash, type);
    IsConnectedToHighway.UpdateValue(dto.IsConnectedToHighway, type);
    // The count follows the DTO even where a record finds no match below. A building with one
    // record that receives two ends with a size of 1 and a count of 2. It is also set whatever the
    // type is, unlike the cells above.
    Bonuses.ServerItemsCount = static_cast<int>(dto.Bonusses.size());
    for (const CBuildingBonusDataDto& item : dto.Bonusses) {
        const auto local = std::ranges::find(Bonuses.Collection, item.BoostId, &CBuildingBonus::BoostId);
        if (local != Bonuses.Collection.end())
            local->Sync(item, type);
    }
}

void CPlayerDataBuilding::UpdateData(SInt2 position, EBuildingRotation rotation, bool isConnectedToHighway,
                                     bool isInStash, EPlayerDataType type) {
    // The old placement must be saved before the cells below are overwritten. Only a local change
    // moves it along; a server value that merely confirms the move would otherwise replace the old
    // placement with the new one. Moving locally from (2, 3) to (5, 3) leaves LastPosition2D at
    // (2, 3).
    if (type == EPlayerDataType::Local) {
        LastPosition2D = Position2D.LocalValue;
        LastRotationY = RotationY.LocalValue;
    }
    // A building that leaves the stash covered no area before.
    if (IsInStash.LocalValue && !isInStash) {
        // Runs after the block above to override it, and before IsInStash is updated because the
        // condition needs the old flag. Taken out of the stash to (5, 3), the building has (5, 3)
        // as both its old and its new position. This applies to either type.
        LastPosition2D = position;
        LastRotationY = rotation;
    }
    Position2D.UpdateValue(position, type);
    RotationY.UpdateValue(rotation, type);
    IsConnectedToHighway.UpdateValue(isConnectedToHighway, type);
    IsInStash.UpdateValue(isInStash, type);
}

ECityBuildingType CPlayerDataBuilding::Type() const {
    const CConfigStaticCityBuildingItem* kind = CConfigStatic::CityBuildings().GetBuilding(CityBuildingId);
    // A kind missing from the configuration gives None here and a default SInt2 in Size and
    // LastSize, so callers get a value instead of a null pointer to handle.
    return kind ? kind->Type : ECityBuildingType::None;
}

SInt2 CPlayerDataBuilding::Size() const {
    const CConfigStaticCityBuildingItem* kind = CConfigStatic::CityBuildings().GetBuilding(CityBuildingId);
    return kind ? kind->GetRotatedSize(RotationY.LocalValue) : SInt2{};
}

// Belongs with LastPosition2D: the two together describe the area held before the last local
// change. Size uses the current rotation, so it cannot stand in for this after a turn.
SInt2 CPlayerDataBuilding::LastSize() const {
    const CConfigStaticCityBuildingItem* kind = CConfigStatic::CityBuildings().GetBuilding(CityBuildingId);
    return kind ? kind->GetRotatedSize(LastRotationY) : SInt2{};
}

// Hands out a reference into the vector of records. A later call that adds a record may reallocate
// the vector and leave the reference dangling, so use it before calling anything that can reach
// ApplyLocalBonuses.
CBuildingBonus& CPlayerDataBuilding::GetBonus(EBuildingReward kind, int64_t now, bool refresh) {
    CPlayerDataBuildingDto local = Local();
    CCityBuildingRules::GetBonus(local, kind, now, refresh);
    ApplyLocalBonuses(local);
    // The search result is dereferenced unchecked: this relies on the rule leaving a record of the
    // kind in the copy, which ApplyLocalBonuses has then added to the collection if it was absent.
    return *std::ranges::find(Bonuses.Collection, kind, &CBuildingBonus::BoostId);
}

int CPlayerDataBuilding::GetBonusTemporary(EBuildingReward kind, int64_t now) const {
    // Works on a temporary copy, so neither a refreshed value nor a newly made record reaches the
    // building.
    return CCityBuildingRules::GetBonusTemporary(Local(), kind, now);
}

void CPlayerDataBuilding::RefreshBonuses(int64_t now) {
    CPlayerDataBuildingDto local = Local();
    CCityBuildingRules::RefreshBonuses(local, now);
    ApplyLocalBonuses(local);
}

void CPlayerDataBuilding::UpdateBonusData(EBuildingReward kind, int percent, int64_t now) {
    CPlayerDataBuildingDto local = Local();
    CCityBuildingRules::UpdateBonusData(local, kind, percent, now);
    ApplyLocalBonuses(local);
}

CPlayerDataBuildingDto CPlayerDataBuilding::Local() const {
    CPlayerDataBuildingDto local;
    LocalInto(local);
    return local;
}

void CPlayerDataBuilding::LocalInto(CPlayerDataBuildingDto& local) const {
    // The list is moved out first because assigning a fresh DTO below would replace its buffer.
    // clear drops the records but keeps the capacity, so refilling allocates only when there are
    // more records than the buffer has held.
    std::vector<CBuildingBonusDataDto> bonuses = std::move(local.Bonusses);
    bonuses.clear();
    local = CPlayerDataBuildingDto{.Position2D = Position2D.LocalValue,
                                   .RotationY = RotationY.LocalValue,
                                   .CityBuildingId = CityBuildingId,
                                   .CityBuildingVariantId = CityBuildingVariantId,
                                   .BuildingId = BuildingId,
                                   .Level = Level.LocalValue,
                                   .PlayerLevelWhileBuildingUpgradeBecomesAvailable =
                                       PlayerLevelWhileBuildingUpgradeBecomesAvailable.LocalValue,
                                   .UpgradeCompleteTime = UpgradeCompleteTime.LocalValue.value_or(-1),
                                   .IsInStash = IsInStash.LocalValue,
                                   .IsConnectedToHighway = IsConnectedToHighway.LocalValue};
    for (const CBuildingBonus& bonus : Bonuses.Collection)
        bonuses.push_back(bonus.Local());
    // Puts the refilled buffer back, ready for reuse by the next call with the same DTO.
    local.Bonusses = std::move(bonuses);
}

// Only updates and adds: a record that is absent from the changed copy stays in the collection.
// Records are matched by kind, so a building is expected to hold at most one of each.
void CPlayerDataBuilding::ApplyLocalBonuses(const CPlayerDataBuildingDto& changed) {
    for (const CBuildingBonusDataDto& item : changed.Bonusses) {
        const auto local = std::ranges::find(Bonuses.Collection, item.BoostId, &CBuildingBonus::BoostId);
        if (local != Bonuses.Collection.end()) {
            local->Sync(item, EPlayerDataType::Local);
            continue;
        }
        // A record made by the client is made by the server at the same step.
        Bonuses.Collection.emplace_back(item, BuildingId);
        // Without this, a building with two records that gains a third would hold 3 against a
        // count of 2 until the next server update sets the count.
        ++Bonuses.ServerItemsCount;
    }
}

// LastPosition2D and LastRotationY are left out because they are plain client values with no
// server side to compare.
bool CPlayerDataBuilding::IsConsistent(bool debug, bool logErrors) const {
    return PlayerLevelWhileBuildingUpgradeBecomesAvailable.IsConsistent() && Position2D.IsConsistent() &&
           RotationY.IsConsistent() && Level.IsConsistent() && IsInStash.IsConsistent() &&
           IsConnectedToHighway.IsConsistent() && UpgradeCompleteTime.IsConsistent() &&
           Bonuses.IsConsistent(debug, logErrors);
}

CPlayerDataCityHall::CPlayerDataCityHall(const CCityHallDto& dto, ECityHallVariant variant)
    : LastClaimTime(dto.LastClaimTime),
      LastChangeTime(dto.LastChangeTime),
      LastReward(dto.LastReward),
      CurrentReward(dto.CurrentReward),
      SeriesAd(dto.SeriesAd),
      Variant(variant) {}

// Variant is not part of the DTO and keeps the value given at construction.
void CPlayerDataCityHall::UpdateData(const CCityHallDto& dto, EPlayerDataType type) {
    LastClaimTime.UpdateValue(dto.LastClaimTime, type);
    LastChangeTime.UpdateValue(dto.LastChangeTime, type);
    CurrentReward.UpdateValue(dto.CurrentReward, type);
    LastReward.UpdateValue(dto.LastReward, type);
    SeriesAd.UpdateValue(dto.SeriesAd, type);
}

void CPlayerDataCityHall::Refresh(int64_t now, int baseValue) {
    CCityHallDto local = Local();
    CCityHallIncome::Refresh(local, now, baseValue);
    ApplyLocal(local);
}

int CPlayerDataCityHall::GetRewardApproximation(int64_t now, int baseValue) const {
    // Only a temporary copy goes to the rule, so showing the running amount does not advance the
    // stored accrual.
    return CCityHallIncome::GetRewardApproximation(Local(), now, baseValue);
}

// Changes the hall despite its name: whatever the rule alters in the copy is written back before
// the reward is returned. The variant used is the argument, not the Variant member, so the caller
// has to pass the one that it means.
int CPlayerDataCityHall::GetReward(ECityHallVariant variant, int64_t now, int baseValue, bool adSeen) {
    CCityHallDto local = Local();
    const int reward = CCityHallIncome::GetReward(local, variant, now, baseValue, adSeen);
    ApplyLocal(local);
    return reward;
}

// The amount comes from the caller and is handed to the rule as it is, so it has to be settled
// before this call.
void CPlayerDataCityHall::Claim(int64_t claimTime, int reward) {
    CCityHallDto local = Local();
    CCityHallIncome::Claim(local, claimTime, reward);
    ApplyLocal(local);
}

CCityHallDto CPlayerDataCityHall::Local() const {
    return {.LastClaimTime = LastClaimTime.LocalValue,
            .LastChangeTime = LastChangeTime.LocalValue,
            .CurrentReward = CurrentReward.LocalValue,
            .LastReward = LastReward.LocalValue,
            .SeriesAd = SeriesAd.LocalValue};
}

// Writes all five cells, changed or not. The copy must therefore be a recent one from Local of the
// same hall; an older copy would undo local changes made in between.
void CPlayerDataCityHall::ApplyLocal(const CCityHallDto& changed) {
    UpdateData(changed, EPlayerDataType::Local);
}

bool CPlayerDataCityHall::IsConsistent(bool, bool) const {
    return LastClaimTime.IsConsistent() && LastChangeTime.IsConsistent() && LastReward.IsConsistent() &&
           CurrentReward.IsConsistent() && SeriesAd.IsConsistent();
}

CPlayerDataCity::CPlayerDataCity(const CPlayerDataCityDto& dto, const CDailyBuildingsDto* dailyBuildings,
                                 ECityHallVariant cityHallVariant)
    : CityHall(dto.CityHall ? *dto.CityHall : CCityHallDto(), cityHallVariant),
      Buildings(static_cast<int>(dto.Buildings.size()), {}),
      SeenBuildings(static_cast<int>(dto.SeenBuildings.size()), dto.SeenBuildings) {
    for (const CPlayerDataBuildingDto& building : dto.Buildings)
        Buildings.Collection.push_back(std::make_shared<CPlayerDataBuilding>(building));
    for (const SInt2 cell : ConvertStringToRoads(dto.RoadsString))
        Roads.Collection.insert(cell);
    // Counted from the set, not from the text, because the set drops repeated cells. "1;2;1;2"
    // gives one cell and a count of 1; a count of the pairs would be 2 and the list could not be
    // consistent.
    Roads.ServerItemsCount = static_cast<int>(Roads.Collection.size());
    // Without offers both the list and its count stay at zero, which is consistent.
    if (dailyBuildings) {
        for (const CDailyBuildingDto& offer : dailyBuildings->DailyBuildings)
            DailyBuildings.Collection.emplace_back(offer);
        DailyBuildings.ServerItemsCount = static_cast<int>(DailyBuildings.Collection.size());
    }
}

std::vector<SInt2> CPlayerDataCity::ConvertStringToRoads(std::string_view roads) {
    std::vector<std::string_view> parts;
    // The <= lets a separator at the very end produce one last empty part: "1;2;" splits into "1",
    // "2" and "". The test for empty text is needed because the same condition would otherwise
    // yield one empty part for it.
    for (size_t start = 0; !roads.empty() && start <= roads.size();) {
        // When no separator is left, find returns npos, and min turns that into the end of the
        // text.
        const size_t end = std::min(roads.find(ROADS_SEPARATOR_CHAR, start), roads.size());
        parts.push_back(roads.substr(start, end - start));
        start = end + 1;
    }
    std::vector<SInt2> cells;
    // Written as i + 1 < size because size - 1 would wrap around for an empty list. It also skips
    // an unpaired last part, such as the empty one after a trailing separator.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const std::optional<int> x = ParseCell(parts[i]);
        const std::optional<int> z = ParseCell(parts[i + 1]);
        // Skipping the whole pair keeps the later ones aligned: "1;x;3;4" logs the first pair and
        // still gives (3, 4).
        if (!x || !z) {
            Platform::Log::Error("Road cell \"{0};{1}\" is no pair of whole numbers: left out", parts[i], parts[i + 1]);
            continue;
        }
        cells.push_back({*x, *z});
    }
    return cells;
}

std::vector<ECityBuildingId> CPlayerDataCity::GetAllBuildingIds() const {
    std::vector<ECityBuildingId> kinds;
    // Searching the result itself keeps the order of first appearance without a second container,
    // at a cost of buildings times distinct kinds.
    for (const auto& building : Buildings.Collection)
        if (std::ranges::find(kinds, building->CityBuildingId) == kinds.end())
            kinds.push_back(building->CityBuildingId);
    return kinds;
}

// Stops at the first part that disagrees. Population is not compared.
bool CPlayerDataCity::IsConsistent(bool debug, bool logErrors) const {
    return CityHall.IsConsistent(debug, logErrors) && Buildings.IsConsistent(debug, logErrors) &&
           Roads.IsConsistent(debug, logErrors) && SeenBuildings.IsConsistent(debug, logErrors) &&
           DailyBuildings.IsConsistent(debug, logErrors);
}

namespace {

// The chain ends at the first cell for which walk.Cell returns false, and that result travels up
// through the building to the city. The cells match those in IsConsistent, so the two have to
// change together.
bool Walk(const CWalk& walk, const CBuildingBonus& bonus) {
    const std::string owner = bonus.ToString();
    return walk.Cell("LastChangeTime", bonus.LastChangeTime, owner) &&
           walk.Cell("CurrentRewardValue", bonus.CurrentRewardValue, owner) &&
           walk.Cell("EffectStrength", bonus.EffectStrength, owner) &&
           walk.Cell("LastClaimTime", bonus.LastClaimTime, owner);
}

// The records are walked before the list's own cell, so a failing record ends the walk under its
// own name and not under that of the list.
bool Walk(const CWalk& walk, const CPlayerDataBuilding& building) {
    const std::string owner = fmt::format("CPlayerDataBuilding {0} {1}", building.BuildingId, building.CityBuildingId);
    return walk.Cell("PlayerLevelWhileBuildingUpgradeBecomesAvailable",
                     building.PlayerLevelWhileBuildingUpgradeBecomesAvailable, owner) &&
           walk.Cell("Position2D", building.Position2D, owner) && walk.Cell("RotationY", building.RotationY, owner) &&
           walk.Cell("Level", building.Level, owner) && walk.Cell("IsInStash", building.IsInStash, owner) &&
           walk.Cell("IsConnectedToHighway", building.IsConnectedToHighway, owner) &&
           walk.Cell("UpgradeCompleteTime", building.UpgradeCompleteTime, owner) &&
           std::ranges::all_of(building.Bonuses.Collection,
                               [&walk](const CBuildingBonus& bonus) { return Walk(walk, bonus); }) &&
           walk.Cell("Bonuses", building.Bonuses, owner);
}

}  // namespace

// Visits the hall's cells directly, then each building through the overload above, and the counted
// lists last. all_of stops at the first building that fails, so later buildings and lists are not
// visited in that case.
bool Walk(const CWalk& walk, const CPlayerDataCity& part) {
    constexpr std::string_view owner = "CPlayerDataCity";
    constexpr std::string_view hallOwner = "CPlayerDataCityHall";
    const CPlayerDataCityHall& hall = part.CityHall;
    return walk.Cell("LastClaimTime", hall.LastClaimTime, hallOwner) &&
           walk.Cell("LastChangeTime", hall.LastChangeTime, hallOwner) &&
           walk.Cell("LastReward", hall.LastReward, hallOwner) &&
           walk.Cell("CurrentReward", hall.CurrentReward, hallOwner) &&
           walk.Cell("SeriesAd", hall.SeriesAd, hallOwner) &&
           std::ranges::all_of(part.Buildings.Collection,
                               [&walk](const auto& building) { return Walk(walk, *building); }) &&
           walk.Cell("Buildings", part.Buildings, owner) && walk.Cell("Roads", part.Roads, owner) &&
           walk.Cell("SeenBuildings", part.SeenBuildings, owner) &&
           walk.Cell("DailyBuildings", part.DailyBuildings, owner);
}

}  // namespace Brinmoor
