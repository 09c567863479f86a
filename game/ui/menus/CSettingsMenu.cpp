/*
 * Runs the settings menu from set-up to closing. `Init` binds and starts the rows and then wires
 * the buttons; each opening has the rows reload the stored values, and the start of each closing
 * has them write their values back. Input ends later than the write-back, at `MenuCloseEnd`. The
 * small component at the end serves the developers' buttons and shares no state with the menu.
 */
#include "game/ui/menus/CSettingsMenu.h"

#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/model/CServerHits.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CSceneManager.h"
#include "game/ui/menus/CLanguageSettingsElement.h"
#include "game/ui/menus/CSettingsElements.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;

OrvelEngine::CMenuBase& CSettingsMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // `Bind` must come before `Init`: a row reaches the settings through pointers that are null
    // until then. `game` and `playerData` are used unchecked in this method, so `Construct` must
    // have supplied both.
    for (const Ref<CSettingsElementBase>& element : elements) {
        element->Bind(game->Settings(), game->SettingsTarget());
        element->Init();
    }
    playerId->SetText(playerData->Profile().PlayerId);
    CMenuQuentaBase::Init(owner);
    CButtonDebugger::OnClickAddListener(*closeButton, {this, &CSettingsMenu::OnButtonClose});
    CButtonDebugger::OnClickAddListener(*copyIdButton, {this, &CSettingsMenu::CopyID});
    if (privacyPolicy)
        CButtonDebugger::OnClickAddListener(*privacyPolicy, {this, &CSettingsMenu::OnPrivacyPolicy});
    if (termsOfService)
        CButtonDebugger::OnClickAddListener(*termsOfService, {this, &CSettingsMenu::OnTermsOfService});
    // The search takes in inactive nodes, so a part that starts hidden is initialised too. It runs
    // last, when the rows and the menu itself are already set up.
    for (ISettingsMenuPart* part : Owner().GetAllInChildren<ISettingsMenuPart>(Search::IncludeInactive))
        part->Init();
    return *this;
}

void CSettingsMenu::MenuOpenStart() {
    SetElementsActive(true);
    for (const Ref<CSettingsElementBase>& element : elements) {
        // Reloading comes first, so that a row shows the stored value before the player can move
        // it.
        element->Refresh();
        element->OnMenuOpenStart();  // the sliders take input from here on
    }
    CMenuQuentaBase::MenuOpenStart();
}

void CSettingsMenu::MenuCloseStart() {
    // Written back before the base class begins to close and before the dropdowns are switched
    // off.
    ApplyAll();
    CMenuQuentaBase::MenuCloseStart();
    SetElementsActive(false);
}

void CSettingsMenu::SetElementsActive(bool state) {
    // The cast gives null for every other kind of row, which is left as it is.
    for (const Ref<CSettingsElementBase>& element : elements)
        if (auto* const language = element.As<CLanguageSettingsElement>())
            language->SetElementsActive(state);
}

void CSettingsMenu::MenuCloseEnd() {
    for (const Ref<CSettingsElementBase>& element : elements)
        element->OnMenuCloseEnd();
    CMenuQuentaBase::MenuCloseEnd();
}

void CSettingsMenu::ApplyAll() {
    // With three rows the calls get false, false, true, so the one save comes after every row has
    // written. An empty list saves nothing.
    for (size_t i = 0; i < elements.size(); ++i)
        elements[i]->Apply(i + 1 == elements.size());
}

void CSettingsMenu::CopyID() {
    const std::string& id = playerData->Profile().PlayerId;
    SetClipboardText(id);
    CUiSimpleTooltip::ShowMain("SettingsMenu.Main.CopyIdTooltip", std::array{FormatArgument(id)});
}

void CSettingsMenu::OpenPage(ServerData::ERemoteConfigKey key) const {
    // A missing configuration counts as an empty address. `OpenUrl` is then not tried, and the
    // player gets the same tooltip as when the browser refuses.
    const std::string address = remoteConfig ? remoteConfig->GetString(key) : std::string();
    if (address.empty() || !OpenUrl(address))
        CUiSimpleTooltip::ShowMain("SettingsMenu.Main.PageUnavailable");
}

DEFINE_COMPONENT(CSettingsMenu)
DEFINE_COMPONENT(CSettingsInternalErrorButton)

void CSettingsInternalErrorButton::OnCreate() {
    // Either button may be left unassigned in the scene; the other still works.
    if (errorButton)
        CButtonDebugger::OnClickAddListener(*errorButton, {this, &CSettingsInternalErrorButton::button_Error});
    if (memDebugButton)
        CButtonDebugger::OnClickAddListener(*memDebugButton, {this, &CSettingsInternalErrorButton::button_MemDebug});
}

void CSettingsInternalErrorButton::OnDestroy() {
    // Walks over pointers to the two references, so that one block serves both. Without the
    // removal, a button that outlives this component would still hold its handler.
    for (const Ref<Button>* button : {&errorButton, &memDebugButton})
        if (*button)
            (*button)->Clicked.RemoveAllOf(*this);
}

void CSettingsInternalErrorButton::button_Error() {
    if (hits)
        hits->Hit(ServerData::CHitInternalErrorRequest{}, false).Go();
}

void CSettingsInternalErrorButton::button_MemDebug() {
    // Without a running game there is no scene manager to ask, and the tap does nothing.
    if (CBaseGame* const game = CBaseGame::Instance())
        game->SceneManager().LoadMemDebug();
}

}  // namespace Brinmoor
