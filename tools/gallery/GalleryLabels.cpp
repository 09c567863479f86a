#include "tools/gallery/GalleryLabels.h"

#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"

namespace Tools {

using Brinmoor::CButtonDebugger;
using ServerData::EChallengeDifficulty;

DEFINE_COMPONENT(CGalleryDifficulty)
DEFINE_COMPONENT(CGalleryExpiry)
DEFINE_COMPONENT(CGalleryWorth)

void CGalleryDifficulty::OnStart() {
    label->Init();
    label->Repaint(EChallengeDifficulty::Easy);
    CButtonDebugger::OnClickAddListener(*next, {this, &CGalleryDifficulty::Next});
}

void CGalleryDifficulty::Next() {
    const EChallengeDifficulty shown = label->CurrentDifficulty();
    label->Repaint(shown == EChallengeDifficulty::Hard ? EChallengeDifficulty::Easy
                                                       : EChallengeDifficulty(int(shown) + 1));
}

void CGalleryExpiry::OnStart() {
    overlay->Disable();
    CButtonDebugger::OnClickAddListener(*toggle, {this, &CGalleryExpiry::Toggle});
}

void CGalleryExpiry::Toggle() {
    if (overlay->Owner().IsActiveSelf())
        overlay->Disable();
    else
        overlay->Enable("Gallery.Labels.Expired");
}

void CGalleryWorth::OnStart() {
    sticker->Init();
    sticker->Set(product);
}

}  // namespace Tools
