/// The warehouse and the factories of one player of the real local server, with the core managers that they stand
/// on, built from the snapshot of the last connect. Peers of features that are not built here are fakes that keep
/// what they are told.
#pragma once

#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataPeerAdapters.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/production/model/data/CPlayerDataFactories.h"
#include "game/production/model/data/CPlayerDataMaterials.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <map>
#include <set>

namespace Brinmoor::Testing {

/// Timers that wait until the test fires them.
struct CFakeTimers final : IPlayerDataTimers {
    Platform::Guid AddTimer(Platform::Action action, float delaySeconds, bool) override {
        const Platform::Guid id = Platform::Guid::New();
        timers.emplace(id, std::pair{delaySeconds, std::move(action)});
        return id;
    }
    void StopTimer(std::optional<Platform::Guid> timer) override {
        if (timer)
            timers.erase(*timer);
    }
    /// Calls every timer that is pending now.
    void FireAll() {
        auto due = std::exchange(timers, {});
        for (auto& [id, timer] : due)
            timer.second();
    }

    std::map<Platform::Guid, std::pair<float, Platform::Action>> timers;
};

/// Advert allowances from the snapshot's records.
struct CFakeAds final : IAdsAllowance {
    void MarkAdUsed(ServerData::EAdType ad) override { used.push_back(ad); }
    std::optional<int64_t> AdNextUseTime(ServerData::EAdType ad) const override {
        const auto found = nextUse.find(ad);
        return found != nextUse.end() ? std::optional(found->second) : std::nullopt;
    }
    /// The clock stands still here: a record counts as ready unless its uses are spent.
    bool IsAdUsable(ServerData::EAdType ad) const override { return nextUse.contains(ad) && !usedUp.contains(ad); }
    void SyncAds(std::span<const ServerData::CRemainingAdDto>, EPlayerDataType) override {}

    std::map<ServerData::EAdType, int64_t> nextUse;
    std::set<ServerData::EAdType> usedUp;
    std::vector<ServerData::EAdType> used;
};

struct CProductionWorld {
    explicit CProductionWorld(CLocalGame& game, SModifiedDataSections sections = {})
        : game(game), playerData(game.Snapshot()) {
        CServerHits& hits = game.Hits();
        progress.Construct(hits, currencies, modifiedData, nullptr, &peers, nullptr, nullptr);
        currencies.Construct(hits, modifiedData, progress, &peers, &peers);
        profile.Construct(hits, progress, currencies, nullptr, nullptr, nullptr);
        toRequest.Construct(hits, peers, nullptr);
        sections.materials = &materials;
        modifiedData.Construct(currencies, toRequest, sections);
        materials.Construct(hits, currencies, profile, modifiedData, &peers, nullptr, &ads, nullptr);
        factories.Construct(hits, currencies, materials, progress, modifiedData, timers, &ads, &peers, &peers, nullptr,
                            &weekendBonuses, nullptr);
    }

    void Initialize() {
        materials.Initialize();
        factories.Initialize();
    }

    /// Sends what waits in the batch and lets the answers arrive.
    bool Settle() {
        game.Hits().TryExecuteMultiHit();
        return game.Settle();
    }

    /// Every part of this world says that the server agrees with what the client shows.
    bool IsConsistent() const {
        return playerData.Materials().MaterialsOwned.IsConsistent(true, true) &&
               playerData.Factories().Factories.IsConsistent(true, true) &&
               playerData.Currencies().CurrencyItems.IsConsistent(true, true);
    }

    CLocalGame& game;
    CRecordingPeers peers;
    CFakeTimers timers;
    CFakeAds ads;
    CPlayerData playerData;
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    CPlayerDataMaterialsManager materials{playerData.Materials()};
    CPlayerDataFactoriesManager factories{playerData.Factories()};
    // The server speeds production up on the weekends that it says, so the client must know them too.
    CPlayerDataWeekendMiniEventManager weekend{playerData.WeekendMiniEvents(), game.Hits()};
    CWeekendBonusesAdapter weekendBonuses{weekend};
};

}  // namespace Brinmoor::Testing
