/*
 * Checks the cells of a player's data for consistency and stops at the first one that fails.
 * ValidateObject makes one CWalk that carries the two logging switches and hands it to a Walk
 * overload for each part, chosen by the part's type. Each overload names its cells and passes them
 * to the CWalk, which logs, tests and reports them. The data is only read, so the outcome is the
 * returned bool and the log lines. A new part needs its own overload and a call in ValidateObject.
 */
#include "game/core/model/CPlayerDataProperties.h"

#include "game/core/model/CPlayerData.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "platform/base/Log.h"

namespace Brinmoor {

namespace {

/// One walk; `owner` is the text form of the object whose members are being checked.
class CWalk {
public:
    CWalk(bool debug, bool logErrors) : debug(debug), logErrors(logErrors) {}

    // Both switches also go on to the cell's own check. The error line names the member, its text
    // and the owner, so a bad Level reads "Inconsistent player data on Level ... in
    // CPlayerDataProgress".
    template <class T>
    bool Cell(std::string_view member, const T& cell, std::string_view owner) const {
        Debug(member, cell.ToString());
        // The call goes through the interface, so it also compiles for a cell type whose own
        // override is not public.
        if (static_cast<const IPlayerIsConsistent&>(cell).IsConsistent(debug, logErrors))
            return true;
        Inconsistent(member, cell.ToString(), owner);
        return false;
    }

    /// A dictionary cell: each entry's value by `checkValue`, then the count.
    template <class Collection, class CheckValue>
    bool Entries(std::string_view member, const Collection& collection, std::string_view owner,
                 CheckValue checkValue) const {
        Debug(member, collection.ToString());
        // The first bad entry ends the loop. An empty collection skips it, and the count alone
        // decides.
        for (const auto& [key, value] : collection.Collection)
            if (!checkValue(value, fmt::format("[{0}, {1}]", key, TextOf(value))))
                return Failed(member, collection, owner);
        return collection.IsCollectionCountValid() || Failed(member, collection, owner);
    }

private:
    template <class Value>
    static std::string TextOf(const Value& value) {
        // Decided at compile time: a value type without ToString would not compile in the first
        // branch, so it gets the fixed text.
        if constexpr (requires { value.ToString(); })
            return value.ToString();
        else
            return "CCustomPlayerDataValue";
    }

    void Debug(std::string_view member, const std::string& text) const {
        if (debug)
            Platform::Log::Info("ValidateObject - property '{0}' {1}", member, text);
    }

    void Inconsistent(std::string_view member, const std::string& text, std::string_view owner) const {
        if (logErrors)
            Platform::Log::Error("Inconsistent player data on {0} {1} in {2}", member, text, owner);
    }

    /// The element that failed has written its own line; a wrong count adds one.
    template <class Collection>
    bool Failed(std::string_view member, const Collection& collection, std::string_view owner) const {
        if (!collection.IsCollectionCountValid())
            Inconsistent(member, collection.ToString(), owner);
        return false;
    }

    bool debug;
    bool logErrors;
};

bool Walk(const CWalk& walk, const CPlayerDataProgress& part) {
    constexpr std::string_view owner = "CPlayerDataProgress";
    // The chain ends at the first false: if Level fails, LastSeenLevel is neither logged nor
    // tested, and the parts after this one are not walked either.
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

// The entry text serves as the owner of the cell, so an error on Value shows which currency it
// belongs to, in the form [key, value].
bool Walk(const CWalk& walk, const CPlayerDataCurrencies& part) {
    return walk.Entries(
        "CurrencyItems", part.CurrencyItems, "CPlayerDataCurrencies",
        [&walk](const CDataInt& value, const std::string& entry) { return walk.Cell("Value", value, entry); });
}

// Both cells of an entry must pass. Their error lines carry the fixed record name, as the entry
// text is not used here.
bool Walk(const CWalk& walk, const CPlayerDataCustomFlags& part) {
    return walk.Entries(
        "Data", part.Data, "CPlayerDataCustomFlags", [&walk](const CCustomFlagValue& value, const std::string&) {
            constexpr std::string_view record = "CCustomPlayerDataValue";
            return walk.Cell("BoolValue", value.BoolValue, record) && walk.Cell("IntValue", value.IntValue, record);
        });
}

bool Walk(const CWalk& walk, const CPlayerDataAds& part) {
    return walk.Entries("AdsDb", part.AdsDb, "CPlayerDataAds", [&walk](const CRemainingAds& value, const std::string&) {
        constexpr std::string_view record = "CRemainingAds";
        return walk.Cell("NextUseTime", value.NextUseTime, record) &&
               walk.Cell("RemainingUses", value.RemainingUses, record);
    });
}

}  // namespace

// True only if every walked cell and the count of every walked dictionary pass. False tells of the
// first failure, not of all of them. With logErrors off, CWalk writes no error line and the return
// value alone shows the failure.
bool CPlayerDataProperties::ValidateObject(const CPlayerData& targetObject, bool debug, bool logErrors) {
    const CWalk walk(debug, logErrors);
    // In the root's order; the reward queue is the server's alone and is not walked, and messages hold no cells.
    // TODO(contracts): the parts of the other features, in the root's order, as they are added to it.
    return Walk(walk, targetObject.Progress()) && Walk(walk, targetObject.Profile()) &&
           Walk(walk, targetObject.Currencies()) && Walk(walk, targetObject.CustomData()) &&
           Walk(walk, targetObject.Ads());
}

}  // namespace Brinmoor
