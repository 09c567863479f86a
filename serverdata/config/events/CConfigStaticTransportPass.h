/// The transport pass, the game's season pass: its constants, and the presets from which the server composes a season.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/events/CTransportPassItem.h"
#include "serverdata/config/ids/TransportPass.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ServerData {

/// A reward that is pinned to one tier.
struct CTransportPassSpecialReward {
    int Index = 0;
    std::vector<ERewardId> Rewards;
    bool ShowInCarousel = false;
    bool CanBeDoubled = false;
};

struct CTransportPassSpecialRewards {
    std::vector<CTransportPassSpecialReward> SpecialRewards;

    /// The one pinned to this tier, if any is.
    const CTransportPassSpecialReward* Get(int index) const;
};

struct CTransportPassSpecialRewardsSet {
    CTransportPassSpecialRewards Free;
    CTransportPassSpecialRewards Premium;
};

struct CTransportPassFirstPremiumReward {
    ETransportPassFirstPremiumRewardId FirstPremiumRewardId{};
    ERewardId RewardId{};
    /// -1 for no limit.
    int MayBuyCount = 0;
    int UnlockLevel = 0;
};

/// One preset.
struct CConfigStaticTransportPassContent {
    int UnlockLevel = 0;
    ETransportPassPreset PassPreset{};
    CTransportPassSpecialRewardsSet SpecialRewardsSet;
    std::vector<CTransportPassItem> TransportPassItemsFree;
    std::vector<CTransportPassItem> TransportPassItemsPremium;
    /// For the steps after the last tier.
    std::vector<ERewardId> extraRewards;

    // Copies, for the server to use up while it composes a season.
    std::vector<CTransportPassItem> GetFreeItems() const { return TransportPassItemsFree; }
    std::vector<CTransportPassItem> GetPremiumItems() const { return TransportPassItemsPremium; }
    std::span<const ERewardId> GetExtraRewards() const { return extraRewards; }
};

class CConfigStaticTransportPassPresets {
public:
    void Add(const CConfigStaticTransportPassContent& passContent) { db.Add(passContent.PassPreset, passContent); }
    const CConfigStaticTransportPassContent* GetPreset(ETransportPassPreset preset) const { return db.Find(preset); }

private:
    OrderedMap<ETransportPassPreset, CConfigStaticTransportPassContent> db;
};

class CConfigStaticTransportPassBase {
public:
    struct SPassContents {
        const CConfigStaticTransportPassContent* content = nullptr;
        /// Its place in the order of presets.
        int index = 0;
    };

    /// The order in which presets follow each other from season to season.
    std::span<const ETransportPassPreset> GetPresetsOrder() const { return presetsOrder; }
    std::span<const CTransportPassFirstPremiumReward> FinalRewards() const { return finalRewards; }
    const CConfigStaticTransportPassPresets& Presets() const { return transportPassPresets; }

    /// The next preset that the level allows. `currentPassIndex` is -1 before the first season. Logs an error and
    /// gives no content when the level allows none.
    SPassContents GetPassContents(int playerLevel, int currentPassIndex) const;

protected:
    void AddPresetToOrder(ETransportPassPreset preset) { presetsOrder.push_back(preset); }
    void AddFirstPremiumReward(const CTransportPassFirstPremiumReward& reward) { finalRewards.push_back(reward); }
    void AddPass(const CConfigStaticTransportPassContent& passContent) { transportPassPresets.Add(passContent); }

private:
    SPassContents FirstOpenPreset(int playerLevel, int64_t fromIndex) const;

    std::vector<ETransportPassPreset> presetsOrder;
    std::vector<CTransportPassFirstPremiumReward> finalRewards;
    CConfigStaticTransportPassPresets transportPassPresets;
};

class CConfigStaticTransportPass : public CConfigStaticTransportPassBase {
public:
    static constexpr int UnlockLevelTransportPass = 8;
    /// The tiers of a season.
    static constexpr int TransportPassCount = 35;
    static constexpr int TransportPassExtraRewardsCount = 5;
    // Tokens from one tier to the next, and from one extra reward to the next.
    static constexpr int TransportPassRewardStep = 250;
    static constexpr int TransportPassExtraRewardStep = 1000;
    // The prices of skipping such a step.
    static constexpr int TierUnlockHardCurrencyCost = 40;
    static constexpr int ExtraTierUnlockHardCurrencyCost = 160;
    /// The tokens that come with the premium pass's bonus product while the remote configuration names none.
    static constexpr int DefaultPremiumBonusTokens = 2000;
    /// The premium purchase pops up by itself again only after more than this many seconds (two days).
    static constexpr int64_t TransportPassPopUpInterval = 172800;
    /// Those tokens by the remote configuration's value, which the device reports to the server: never more than
    /// the game's own, and never fewer than none, so that a device cannot name its own bonus.
    static int PremiumBonusTokens(std::optional<int32_t> remote) {
        return std::clamp(remote.value_or(DefaultPremiumBonusTokens), 0, DefaultPremiumBonusTokens);
    }

    CConfigStaticTransportPass();

private:
    void InitPresetsOrder();
    void InitFirstPremiumRewards();
    void AddVehiclePassPreset();
    void AddVehicleScrewsPreset();
    void AddVehicleSpecialItemsPreset();
};

}  // namespace ServerData
