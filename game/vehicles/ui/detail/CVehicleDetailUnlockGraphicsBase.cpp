#include "game/vehicles/ui/detail/CVehicleDetailUnlockGraphicsBase.h"

#include "engine/ui/CTranslation.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;

void CVehicleDetailUnlockGraphicsBase::Init(CVehicleDetailMenu& menu, std::vector<SLocalizationData> data) {
    vehicleDetailMenu = &menu;
    localizationData = std::move(data);
}

void CVehicleDetailUnlockGraphicsBase::Set(bool animate) {
    SetLocked();
    if (!animate) {
        ShowLockGraphics();
        if (isLocked)
            SetLocalization();
        return;
    }
    if (isLocked)
        SetLocalization();
    else
        AnimateUnlock({this, [this] { ShowLockGraphics(); }});
}

void CVehicleDetailUnlockGraphicsBase::ShowLockGraphics() {
    if (lockedState)
        lockedState->SetActive(isLocked);
}

void CVehicleDetailUnlockGraphicsBase::SetLocalization() {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    if (!translation || !unlockAtText)
        return;
    for (const SLocalizationData& entry : localizationData) {
        if (!entry.HasAllRequirements || !entry.HasAllRequirements())
            continue;
        std::vector<FormatArgument> arguments(entry.OptionalLocalizationParams.begin(),
                                              entry.OptionalLocalizationParams.end());
        unlockAtText->SetText(translation->GetTextWithArguments(entry.LocalizationKey, arguments).value_or(""));
        return;
    }
}

}  // namespace Brinmoor
