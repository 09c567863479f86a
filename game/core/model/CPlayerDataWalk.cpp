/*
 * Checks the cells of four parts of the player data through CWalk and returns whether all of them
 * are consistent. The chains of && stop at the first cell that fails, so the order of the calls
 * decides which one is reported. The two dictionary parts hand Entries a check for a single
 * entry's value, and Entries sees to the count.
 */
#include "game/core/model/CPlayerDataWalk.h"

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"

namespace Brinmoor {

// The quoted names serve only the log. A cell is checked only if it is listed here, so a new one
// has to be added by hand.
bool Walk(const CWalk& walk, const CPlayerDataProgress& part) {
    constexpr std::string_view owner = "CPlayerDataProgress";
    return walk.Cell("Level", part.Level, owner) && walk.Cell("LastSeenLevel", part.LastSeenLevel, owner) &&
           walk.Cell("AllCratesOpenedByKeyCount", part.AllCratesOpenedByKeyCount, owner) &&
           walk.Cell("AllVehicleUpgradesCount", part.AllVehicleUpgradesCount, owner) &&
           walk.Cell("AllBuildingUpgradesCount", part.AllBuildingUpgradesCount, owner) &&
           walk.Cell("Xp", part.Xp, owner) && walk.Cell("HighestUnlockedRegion", part.HighestUnlockedRegion, owner) &&
           walk.Cell("LastRegionSeen", part.LastRegionSeen, owner) && walk.Cell("RateUsSeen", part.RateUsSeen, owner) &&
           walk.Cell("AllClearedSpecialOffers", part.AllClearedSpecialOffers, owner);
}

bool Walk(const CWalk& walk, const CPlayerDataProfile& part) {
    constexpr std::string_view owner = "CPlayerDataProfile";
    return walk.Cell("Name", part.Name, owner) && walk.Cell("WarehouseLevel", part.WarehouseLevel, owner) &&
           walk.Cell("SaveProgressDone", part.SaveProgressDone, owner) &&
           walk.Cell("SaveProgressSeenAt", part.SaveProgressSeenAt, owner) &&
           walk.Cell("CompanyIcon", part.CompanyIcon, owner) &&
           walk.Cell("CompanyIconFrame", part.CompanyIconFrame, owner);
}

bool Walk(const CWalk& walk, const CPlayerDataCurrencies& part) {
    // Each entry's cell has the same name, so its own text, in the form [key, value], is passed as
    // the owner and tells the log which currency failed.
    return walk.Entries(
        "CurrencyItems", part.CurrencyItems, "CPlayerDataCurrencies",
        [&walk](const CDataInt& value, const std::string& entry) { return walk.Cell("Value", value, entry); });
}

bool Walk(const CWalk& walk, const CPlayerDataCustomFlags& part) {
    return walk.Entries(
        "Data", part.Data, "CPlayerDataCustomFlags", [&walk](const CCustomFlagValue& value, const std::string&) {
            // A failing flag's own line names this record and the cell, not the flag's key.
            constexpr std::string_view record = "CCustomPlayerDataValue";
            return walk.Cell("BoolValue", value.BoolValue, record) && walk.Cell("IntValue", value.IntValue, record);
        });
}

}  // namespace Brinmoor
