/// What the factories and the city's land let the player hear, which core plays.
#pragma once

#include "game/city/model/ICityPeers.h"
#include "game/production/model/IProductionPeers.h"

namespace Brinmoor {

class CAudioController;

class CProductionFeedback final : public IProductionFeedback, public ICitySounds {
public:
    /// Without the audio controller nothing is heard.
    explicit CProductionFeedback(CAudioController* audioController) : audio(audioController) {}

    void PlayBucks() override;
    void PlayNewLand() override;
    void PlayCityHallCoins() override;

private:
    CAudioController* audio = nullptr;
};

}  // namespace Brinmoor
