/*
 * Builds the version line and keeps it and the frame counter up to date. CGameInfo initialises
 * both parts and follows the frame counter setting through a listener. Repaint makes
 * CUiGameVersion build its line again from the last known user id and the current sign-in service,
 * which is how changes to either reach the label.
 */
#include "game/core/scene/CGameInfo.h"

#include "engine/core/CConfigVersion.h"
#include "engine/ui/CTextChanges.h"
#include "game/core/model/CAuthToken.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/overlays/CFpsCounter.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CConfigServer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using OrvelEngine::EServerSubType;
using OrvelEngine::EServerType;

void CUiGameVersion::Init() {
    label = Owner().Get<Platform::Text>();
    RefreshText(CUserId::LastKnownUserId());
}

void CUiGameVersion::RefreshPlayerId() {
    RefreshText(CUserId::LastKnownUserId());
}

// For example, full version "1.2.3 (45)" on Android with a develop server, user id "77" and no
// service gives "1.2.3 (45)a_D 77 ", with the trailing space.
std::string CUiGameVersion::VersionText(const std::string& userId, const IAuthorizationService* service) {
    const std::shared_ptr<OrvelEngine::CConfigVersion> version = OrvelEngine::CConfigVersion::Instance();
    std::string text = version ? version->FullVersion() : "";
    // Every platform other than Android is marked "i".
    text += Platform::Services::Current().device.platform == Platform::DevicePlatform::Android ? "a" : "i";
    text += "_";
    const std::shared_ptr<CConfigServer> server = CConfigServer::Instance();
    // A missing config counts as None, which ends in the default branch and throws, as does any
    // type other than Develop and Master.
    switch (server ? server->serverType : EServerType::None) {
    case EServerType::Develop: text += "D"; break;
    case EServerType::Master: {
        text += "M";
        // There may be no game, no client or no server config yet. The approval mark is then left
        // out, and a later refresh adds it once the config is there.
        const CServerClient* client =
            CBaseGame::IsNull() ? nullptr : CBaseGame::Instance()->ServerHits().ServerClient();
        if (client && client->BuildSettings().ServerCfg &&
            client->BuildSettings().ServerCfg->SubType() == EServerSubType::Approval)
            text += "a";
        break;
    }
    default: throw std::out_of_range("serverType");
    }
    text += " " + userId + " ";
    if (service)
        text += service->GetServiceShortName();
    return text;
}

// Without a game there is no service, and the line ends after the user id.
void CUiGameVersion::RefreshText(const std::string& userId) {
    const IAuthorizationService* service =
        CBaseGame::IsNull() ? nullptr : CBaseGame::Instance()->ServerHits().AuthService();
    // The label is unset until Init has found the text; a refresh before that writes nothing.
    if (label)
        OrvelEngine::CTextChanges::Write(*label, VersionText(userId, service));
}

void CGameInfo::Init() {
    if (version)
        version->Init();
    if (fpsCounter)
        fpsCounter->Init();
    // Borrowed from the game, not owned; null when there is no game, and the frame counter then
    // stays hidden.
    settings = CBaseGame::IsNull() ? nullptr : &CBaseGame::Instance()->Settings().Others;
    // Applies the present value by hand, as the listener added below hears only of later changes.
    ShowFpsCounter(settings && settings->showFPS);
    if (settings)
        settings->OnShowFpsChanged.AddListener(this, &CGameInfo::ShowFpsCounter);
}

void CGameInfo::SetActive(bool state) {
    Owner().SetActive(state);
}

// Called from Init and by the settings' change event; without a counter it does nothing.
void CGameInfo::ShowFpsCounter(bool show) {
    if (fpsCounter)
        fpsCounter->SetActive(show);
}

void CGameInfo::OnDestroy() {
    // The settings go with the root object, which may already have gone.
    if (settings && !CBaseGame::IsNull())
        settings->OnShowFpsChanged.RemoveListener(this, &CGameInfo::ShowFpsCounter);
}

void CGameInfo::Repaint() {
    if (version)
        version->RefreshPlayerId();
}

DEFINE_COMPONENT(CUiGameVersion)
DEFINE_COMPONENT(CGameInfo)

}  // namespace Brinmoor
