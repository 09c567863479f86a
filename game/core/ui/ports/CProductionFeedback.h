/// What the factories, the city's land and the waste let the player hear and see, which core shows.
#pragma once

#include "game/city/model/ICityPeers.h"
#include "game/production/model/IProductionPeers.h"
#include "game/world/model/CPlayerDataWasteDumps.h"

namespace Brinmoor {

class CAudioController;

class CProductionFeedback final : public IProductionFeedback, public ICitySounds, public IWasteFeedback {
public:
    /// Without the audio controller nothing is heard.
    explicit CProductionFeedback(CAudioController* audioController) : audio(audioController) {}

    void PlayBucks() override;
    void PlayNewLand() override;
    void PlayCityHallCoins() override;
    void ShowWarehouseFull() override;
    void PlayCurrencySound(ServerData::ECurrency currency) override;

private:
    CAudioController* audio = nullptr;
};

}  // namespace Brinmoor
