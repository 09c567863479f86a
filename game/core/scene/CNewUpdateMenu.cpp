/*
 * Tells the player whether a new version can be fetched yet, and opens the store or the
 * troubleshooting page on a button press. The status depends on the time passed since the server's
 * start time. Init adds the button listeners and OnDestroy takes them off again.
 */
#include "game/core/scene/CNewUpdateMenu.h"

#include "engine/core/CConfigVersion.h"
#include "engine/core/CPlatform.h"
#include "engine/ui/CTextChanges.h"
#include "engine/ui/CTranslation.h"
#include "game/core/scene/BasicMenus.h"
#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;

int CNewUpdateMenu::GetMenuId() const {
    return BasicMenus::newUpdate;
}

OrvelEngine::CMenuBase& CNewUpdateMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    updateButton->Clicked.Add(this, &CNewUpdateMenu::OnUpdateButtonClick);
    troubleshootButton->Clicked.Add(this, &CNewUpdateMenu::OnTroubleshootButtonClick);
    return CMenuBase::Init(owner);
}

bool CNewUpdateMenu::IsServerAvailable(int64_t serverStartTime, int64_t currentTime) {
    // In whole seconds this means at least the minimum: were it 10 minutes, 599 would be too early
    // and 600 enough. The product is widened to 64 bits first.
    return currentTime - serverStartTime > int64_t{minElapsedTimeMinutes} * 60 - 1;
}

void CNewUpdateMenu::SetUpdateStatusText(int64_t serverStartTime, int64_t currentTime) {
    const std::string_view key = IsServerAvailable(serverStartTime, currentTime) ? "NewUpdate.UpdateStatus.Available"
                                                                                 : "NewUpdate.UpdateStatus.InProgress";
    // A key without a translation is shown as it is, so the text is never left blank by a missing
    // entry.
    OrvelEngine::CTextChanges::Write(*updateStatusText,
                                     OrvelEngine::CTranslation::Instance()->GetText(key).value_or(std::string(key)));
}

void CNewUpdateMenu::OnUpdateButtonClick() {
    const std::shared_ptr<OrvelEngine::CConfigVersion> version = OrvelEngine::CConfigVersion::Instance();
    if (!version)
        return;
    // Without a store address for this platform the press does nothing.
    if (const std::optional<std::string> store =
            OrvelEngine::COrvelEngine::GetStoreURL(version->BundleId(), version->BundleId(), version->BundleId()))
        OpenUrl(*store);
}

void CNewUpdateMenu::OnTroubleshootButtonClick() {
    OpenUrl(troubleshootingUrl);
}

void CNewUpdateMenu::OnDestroy() {
    // The buttons may be destroyed before the menu, so each is tested first.
    if (updateButton)
        updateButton->Clicked.RemoveAllOf(*this);
    if (troubleshootButton)
        troubleshootButton->Clicked.RemoveAllOf(*this);
    CMenuBase::OnDestroy();
}

DEFINE_COMPONENT(CNewUpdateMenu)

}  // namespace Brinmoor
