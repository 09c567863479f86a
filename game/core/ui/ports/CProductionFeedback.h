/// What the factories let the player hear, which core plays.
#pragma once

#include "game/production/model/IProductionPeers.h"

namespace Brinmoor {

class CAudioController;

class CProductionFeedback final : public IProductionFeedback {
public:
    /// Without the audio controller nothing is heard.
    explicit CProductionFeedback(CAudioController* audioController) : audio(audioController) {}

    void PlayBucks() override;

private:
    CAudioController* audio = nullptr;
};

}  // namespace Brinmoor
