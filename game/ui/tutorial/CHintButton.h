/// A menu button that pulses until the player has pressed it once. The press is kept in the player's custom flags on
/// the server, so the pulse stops for good.
#pragma once

#include "platform/base/Callback.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/CustomPlayerData.h"

namespace Platform {
class Button;
}

namespace Brinmoor {

class CPlayerDataCustomFlagsManager;

class CHintButton : public Platform::Component {
public:
    /// Without the player's flags, as on a page of the gallery, no hint is remembered as seen.
    void Construct(CPlayerDataCustomFlagsManager* flags) { customFlags = flags; }
    void Init();
    void SetId(ServerData::ECustomPlayerData value) { id = value; }
    /// The one callback; a second replaces the first.
    void AddListener(Platform::Action call) { callback = std::move(call); }
    void RemoveListener() { callback = nullptr; }
    /// Pulses while shown, until the hint has been seen.
    void SetActive(bool state);
    void StartTween();
    void StopTween();
    bool IsPulsing() const { return pulseTween.IsActive(); }

    void OnClick();

private:
    void OnDestroy() override;
    bool Seen() const;

    ServerData::ECustomPlayerData id{};
    float pulseScale = 1.1f;
    float pulseSeconds = 0.5f;
    COMPONENT(CHintButton, Platform::Component, id, pulseScale, pulseSeconds)

    CPlayerDataCustomFlagsManager* customFlags = nullptr;
    Platform::Ref<Platform::Button> btn;
    Platform::Action callback;
    Platform::Tween pulseTween;
};

}  // namespace Brinmoor
