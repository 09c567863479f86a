/// A part of a menu whose image takes the look of one A/B group: at every opening it reads a remote value and, when
/// one of its states names that value, shows that state's sprite and, where allowed, its position and size.
#pragma once

#include "engine/core/IMenuPart.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "platform/base/Math.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

class CAbTestingAdjustableImage : public Platform::Component,
                                  public OrvelEngine::IMenuPartInit,
                                  public OrvelEngine::IMenuPartOpenStart {
public:
    /// The look of one group.
    struct CAbTestState {
        std::string AbTestValue;
        std::shared_ptr<Platform::Sprite> Sprite;
        Platform::Vec2 AnchoredPosition{};
        Platform::Vec2 SizeDelta{};
        FIELDS(AbTestValue, Sprite, AnchoredPosition, SizeDelta)
    };

    void Construct(CRemoteConfigQuenta& remote) { remoteConfig = &remote; }

    void InitMenuPart() override;
    void OnMenuOpenStart() override;

    /// The value of `key` now; none while the configuration has no such value.
    std::optional<std::string> RemoteConfigValue() const;
    /// The first state whose value is the remote one, letter for letter.
    const CAbTestState* GetState() const;

private:
    void SetSpriteOnImage(const std::shared_ptr<Platform::Sprite>& sprite);
    void SetPosition(Platform::Vec2 position);
    void SetSize(Platform::Vec2 size);

    ERemoteConfigKey key = ERemoteConfigKey::None;
    bool setNativeSize = false;
    bool setAnchoredPos = false;
    bool setSize = false;
    std::vector<CAbTestState> states;
    OrvelEngine::CUiImage image;
    COMPONENT(CAbTestingAdjustableImage, Component, key, setNativeSize, setAnchoredPos, setSize, states, image)

    CRemoteConfigQuenta* remoteConfig = nullptr;
};

}  // namespace Brinmoor
