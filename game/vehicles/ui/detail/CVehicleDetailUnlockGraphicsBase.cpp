/*
 * Keeps the lock state of a panel and shows it: a subclass decides isLocked in SetLocked, and Set
 * then brings the graphics and the lock text in line with it.
 */
#include "game/vehicles/ui/detail/CVehicleDetailUnlockGraphicsBase.h"

#include "engine/ui/CTranslation.h"
#include "platform/base/Format.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

void CVehicleDetailUnlockGraphicsBase::Init(CVehicleDetailMenu& menu, std::vector<SLocalizationData> data) {
    vehicleDetailMenu = &menu;
    localizationData = std::move(data);
}

void CVehicleDetailUnlockGraphicsBase::Set(bool animate) {
    // Must come first, since both branches below read the isLocked that it sets.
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
        AnimateUnlock({this, &CVehicleDetailUnlockGraphicsBase::ShowLockGraphics});
}

void CVehicleDetailUnlockGraphicsBase::ShowLockGraphics() {
    lockedState->SetActive(isLocked);
}

void CVehicleDetailUnlockGraphicsBase::SetLocalization() {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    for (const SLocalizationData& entry : localizationData) {
        // An entry with an empty condition is skipped, because calling an empty std::function
        // throws. If no entry qualifies, the text stays as it was.
        if (!entry.HasAllRequirements || !entry.HasAllRequirements())
            continue;
        std::vector<Platform::FormatArgument> arguments(entry.OptionalLocalizationParams.begin(),
                                                        entry.OptionalLocalizationParams.end());
        if (translation)
            unlockAtText->SetText(
                translation->GetTextWithArguments(entry.LocalizationKey, arguments).value_or(std::string()));
        // Stops at the first match, so the order of the entries is their priority. A key without a
        // translation gives an empty text.
        return;
    }
}

}  // namespace Brinmoor
