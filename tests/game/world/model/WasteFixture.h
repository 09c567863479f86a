/// The waste's managers on the core's fixture: the profile and the materials that the waste pays into, and the day's
/// dumps and containers as a test gives them.
#pragma once

#include "game/core/model/CPlayerDataProfile.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/world/model/CPlayerDataWasteContainers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Brinmoor::Testing {

/// The container advert's side of the game: uses without limit and free containers, unless the test says otherwise.
struct CFakeContainerPeers final : IWasteContainerPeers {
    std::optional<int> ContainerAdRemainingUses() const override { return remainingUses; }
    void MarkContainerAdUsed() override { ++adsUsed; }
    bool ContainersCanBeFree() const override { return canBeFree; }
    std::string_view GameModeName() const override { return "City"; }

    std::optional<int> remainingUses = -1;
    bool canBeFree = true;
    int adsUsed = 0;
};

class WasteFixture : public PlayerDataTest {
protected:
    explicit WasteFixture(int64_t now) {
        SetNow(now);
        profile.Construct(hits, progress, currencies, nullptr, nullptr, nullptr);
        modifiedData.Construct(currencies, toRequest, {.materials = &materials});
        materials.Construct(hits, currencies, profile, modifiedData, &peers, nullptr, nullptr, nullptr);
        materials.Initialize();
    }

    /// The server's clock, in seconds.
    void SetNow(int64_t seconds) {
        hits.ServerTime().OnTimestampReceived(seconds * 1000);
        hits.ServerTime().Update();
    }

    /// The day's dumps. A test that follows the claims gives the feedback that they tell; the core's peers then hear
    /// of them too, as the challenges and the story do.
    void StartDumps(std::vector<ServerData::CWasteDumpDto> rewards, IWasteFeedback* feedback = nullptr) {
        dumpsDto.Rewards = std::move(rewards);
        dumpsData = std::make_unique<CPlayerDataWasteDumps>(&dumpsDto);
        dumps = std::make_unique<CPlayerDataWasteDumpsManager>(*dumpsData);
        dumps->Construct({.hits = hits,
                          .currencies = currencies,
                          .materials = materials,
                          .modifiedDataHandler = modifiedData,
                          .progress = progress,
                          .challenges = feedback ? &peers : nullptr,
                          .storyProgression = feedback ? &peers : nullptr,
                          .feedback = feedback});
        dumps->Initialize();
    }

    /// The day's containers.
    void StartContainers(std::vector<ServerData::CWasteContainerDto> queue) {
        containersDto.Containers = std::move(queue);
        containersData = std::make_unique<CPlayerDataWasteContainers>(&containersDto);
        containers = std::make_unique<CPlayerDataWasteContainersManager>(*containersData);
        containers->Construct({.hits = hits,
                               .currencies = currencies,
                               .materials = materials,
                               .modifiedDataHandler = modifiedData,
                               .progress = progress,
                               .peers = containerPeers});
        containers->Initialize();
    }

    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataMaterialsManager materials{playerData.Materials()};
    CFakeContainerPeers containerPeers;
    ServerData::CWasteDumpsDto dumpsDto;
    std::unique_ptr<CPlayerDataWasteDumps> dumpsData;
    std::unique_ptr<CPlayerDataWasteDumpsManager> dumps;
    ServerData::CWasteContainersDto containersDto;
    std::unique_ptr<CPlayerDataWasteContainers> containersData;
    std::unique_ptr<CPlayerDataWasteContainersManager> containers;
};

}  // namespace Brinmoor::Testing
