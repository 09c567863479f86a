/*
 * Writes the translation of a key into the text and then activates the owner node; a key with no
 * translation is shown as it stands.
 */
#include "game/ui/widgets/CUiExpiredOverlay.h"

#include "engine/ui/CTranslation.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiExpiredOverlay)

void CUiExpiredOverlay::Enable(std::string_view langKey) {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    const std::optional<std::string> value = translation ? translation->GetText(langKey) : std::nullopt;
    text->SetText(value ? *value : std::string(langKey));
    Owner().SetActive(true);
}

}  // namespace Brinmoor
