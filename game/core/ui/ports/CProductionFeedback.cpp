#include "game/core/ui/ports/CProductionFeedback.h"

#include "game/core/resources/CAudioController.h"

namespace Brinmoor {

void CProductionFeedback::PlayBucks() {
    if (audio)
        audio->PlayClip(EAudioSound::Bucks);
}

}  // namespace Brinmoor
