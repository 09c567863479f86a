/// The small label in a corner of the screen: the build's version, the platform, the server type, the player's id and
/// the sign-in service, with the frame counter.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Platform {
class Text;
}

namespace Brinmoor {

class CFpsCounter;
struct CSettingsDataOther;
class IAuthorizationService;

/// Writes the version line.
class CUiGameVersion final : public Platform::Component {
public:
    void Init();
    void RefreshPlayerId();
    /// "1.2.3 (45)a_Ma" for an approval server, then the user id and the sign-in service's short name.
    static std::string VersionText(const std::string& userId, const IAuthorizationService* service);

private:
    void RefreshText(const std::string& userId);

    COMPONENT(CUiGameVersion, Platform::Component)

    Platform::Ref<Platform::Text> label;
};

class CGameInfo final : public Platform::Component {
public:
    /// The frame counter shows while the setting says so.
    void Init();
    void Repaint();
    void ShowFpsCounter(bool show);
    void SetActive(bool state);

private:
    void OnDestroy() override;

    Platform::Ref<CUiGameVersion> version;
    Platform::OptionalRef<CFpsCounter> fpsCounter;
    COMPONENT(CGameInfo, Platform::Component, version, fpsCounter)

    CSettingsDataOther* settings = nullptr;
};

}  // namespace Brinmoor
