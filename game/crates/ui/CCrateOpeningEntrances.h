/// The ways into the crate opening from the rest of the game: a welcome vehicle and a story's final vehicle are shown
/// on the podium and in their film and claimed from their showcase; a story goal's crate opens on its wheel, where the
/// player picks the region it is drawn for before it is claimed. It lives in the base scene and attaches itself to the
/// screens that the welcome rewards and the contracts ask, so that their stand-ins stop handing vehicles over unseen.
#pragma once

#include "game/core/ui/ports/CContractsScreens.h"
#include "game/core/ui/ports/CDailyRewardScreens.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"

#include <memory>

namespace Brinmoor {

class CGameModeDataCrateOpening;
class CGameModeManager;

class CCrateOpeningEntrances final : public Platform::Component,
                                     public Platform::IInitializable,
                                     public Platform::IDisposable,
                                     public IWelcomeVehicleShowcase,
                                     public IStoryRewardShowcase {
public:
    void Construct(CGameModeManager& pModes, CDailyRewardScreens* pWelcome, CContractsScreens* pContracts);
    void Initialize() override;
    void Dispose() override;

    void LoadCrateOpening(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                          Platform::Action onCollect) override;
    void ShowFinalRewardVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion region,
                                Platform::Action claimed) override;
    void ShowStoryProgressionCrate(ServerData::ERewardId reward, ServerData::ERegion region,
                                   Platform::Callback<ServerData::ERegion> claim) override;

    /// What each way in hands the mode; the tests read it without a mode change.
    static std::shared_ptr<CGameModeDataCrateOpening>
    WelcomeVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion region, Platform::Action onCollect);
    static std::shared_ptr<CGameModeDataCrateOpening>
    FinalRewardVehicle(ServerData::EVehicleId vehicle, ServerData::ERegion region, Platform::Action claimed);
    static std::shared_ptr<CGameModeDataCrateOpening>
    StoryProgressionCrate(ServerData::ERewardId reward, ServerData::ERegion region,
                          Platform::Callback<ServerData::ERegion> claim);

private:
    COMPONENT(CCrateOpeningEntrances, Platform::Component)

    CGameModeManager* modes = nullptr;
    CDailyRewardScreens* welcome = nullptr;
    CContractsScreens* contracts = nullptr;
};

}  // namespace Brinmoor
