/// The button at the left end of a dispatch menu's vehicle strip that offers what stops the player from sending: more
/// dispatchers when every one is busy, more vehicles when only vehicles the player lacks would suit, or more of the
/// material when the contract wants more than the warehouse holds.
#pragma once

#include "engine/core/IMenuPart.h"
#include "game/core/base/CTweenExtensions.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Materials.h"

#include <vector>

namespace OrvelEngine {
class CTweener;
}

namespace Platform {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CDispatchMenuAdButton;
class CDispatchMenuBaseBase;
class CDispatchMenuPoolHandler;
class CMultiImage;

/// The dispatcher offer, with one portrait or several.
class CDispatchMenuAdButtonDispatchers final : public Platform::Component {
public:
    /// Where the inner button stands, and how far it may grow with its text, for one dispatcher or several.
    struct SButtonPosition {
        bool SingleDispatcherPosition = false;
        Platform::Vec2 MinSize{};
        Platform::Vec2 MaxSize{};
        Platform::Vec2 AnchoredPosition{};
        FIELDS(SingleDispatcherPosition, MinSize, MaxSize, AnchoredPosition)
    };
    /// Jacob's advert icon sits at the left of the button's text.
    static constexpr float AdvertTextMargin = 30;

    void Init(CDispatchMenuAdButton& owner) { dispatchMenuAdButton = &owner; }
    void Repaint(const std::vector<ServerData::EDispatcher>& dispatchers);
    void OnClick();
    void SetActive(bool state) { Owner().SetActive(state); }

private:
    bool SetSingleDispatcher(ServerData::EDispatcher dispatcher, Platform::Image* icon, Platform::Text* name);
    void PlaceButton(bool single, bool advertIcon);

    Platform::OptionalRef<Platform::Node> singleDispatcherGraphics;
    Platform::OptionalRef<Platform::Node> multipleDispatchersGraphics;
    Platform::OptionalRef<Platform::Image> singleDispatcherIcon;
    Platform::OptionalRef<Platform::Text> singleDispatcherName;
    std::vector<Platform::Ref<Platform::Image>> multipleDispatcherIcons;
    Platform::OptionalRef<Platform::Node> buttonAdIcon;
    Platform::OptionalRef<Platform::Node> buttonRectTransform;
    Platform::OptionalRef<Platform::Text> buttonText;
    /// 1 affordable, 0 not.
    Platform::OptionalRef<CMultiImage> buttonMi;
    /// 0 one dispatcher, 1 several.
    Platform::OptionalRef<CMultiImage> bgMi;
    /// [0] for one dispatcher, [1] for several.
    std::vector<SButtonPosition> buttonPositions;
    COMPONENT(CDispatchMenuAdButtonDispatchers, Platform::Component, singleDispatcherGraphics,
              multipleDispatchersGraphics, singleDispatcherIcon, singleDispatcherName, multipleDispatcherIcons,
              buttonAdIcon, buttonRectTransform, buttonText, buttonMi, bgMi, buttonPositions)

    CDispatchMenuAdButton* dispatchMenuAdButton = nullptr;
    std::vector<ServerData::EDispatcher> activeDispatchers;
    bool affordable = false;
};

/// The vehicle offer, which asks for attention while it shows.
class CDispatchMenuAdButtonVehicles final : public Platform::Component,
                                            public ITweenFirstNeeded,
                                            public OrvelEngine::IMenuPartCloseStart {
public:
    void SetActive(bool state);
    bool RequestTween() const override { return shouldTween; }
    void SetTweenActive(bool active) override;
    void OnMenuCloseStart() override;

private:
    Platform::OptionalRef<Platform::Node> wrapper;
    Platform::OptionalRef<OrvelEngine::CTweener> buttonTweener;
    COMPONENT(CDispatchMenuAdButtonVehicles, Platform::Component, wrapper, buttonTweener)

    bool shouldTween = false;
};

class CDispatchMenuAdButton final : public Platform::Component {
public:
    NESTED_ENUM(EAdButtonState, None = 0, Dispatcher = 1, Vehicle = 2, Material = 3);
    /// Where a look puts the info image.
    struct CIconData {
        EAdButtonState type = EAdButtonState::None;
        Platform::Vec2 position{};
        Platform::Vec2 size{};
        FIELDS(type, position, size)
    };

    void Init(CDispatchMenuBaseBase& menu, CDispatchMenuPoolHandler& list);
    /// `forceHideButton` for a contract that needs no more material.
    void Refresh(bool forceHideButton);
    void EnableButton(bool state);
    void DoPulse();
    void DoGoTo();

    /// Whether the player can take `dispatcher` now: Jacob for his advert, the others for their in-game price.
    bool CanAfford(ServerData::EDispatcher dispatcher) const;
    bool IsVisible() const { return isVisible; }
    EAdButtonState CurrentState() const { return currentState; }
    CDispatchMenuBaseBase* ParentMenu() const { return parentMenu; }
    CDispatchMenuAdButtonVehicles* VehiclesLook() const { return vehiclesAdButton.Get(); }

protected:
    void OnDestroy() override;

private:
    void ShowOnly(EAdButtonState state);
    /// Puts the info image where `iconData` says for `state`; without an entry it stays and an error is logged.
    void PlaceInfoImage(EAdButtonState state);

    Platform::OptionalRef<Platform::Node> materialGraphics;
    Platform::Ref<Platform::Button> adButton;
    Platform::Ref<Platform::CanvasGroup> adButtonCg;
    Platform::OptionalRef<Platform::Image> adButtonInfoImage;
    Platform::OptionalRef<Platform::Text> adText;
    Platform::OptionalRef<CDispatchMenuAdButtonDispatchers> dispatchersAdButton;
    Platform::OptionalRef<CDispatchMenuAdButtonVehicles> vehiclesAdButton;
    std::vector<CIconData> iconData;
    /// What a press tints and sinks, the face of each look: [0] material, [1] vehicles, [2] dispatchers.
    std::vector<Platform::Ref<Platform::Graphic>> tintButtonGraphics;
    COMPONENT(CDispatchMenuAdButton, Platform::Component, materialGraphics, adButton, adButtonCg, adButtonInfoImage,
              adText, dispatchersAdButton, vehiclesAdButton, iconData, tintButtonGraphics)

    CDispatchMenuBaseBase* parentMenu = nullptr;
    CDispatchMenuPoolHandler* poolHandler = nullptr;
    ServerData::EMaterialId missingMaterial{};
    int missingMaterialAmount = 0;
    EAdButtonState currentState = EAdButtonState::None;
    bool isVisible = false;
};

}  // namespace Brinmoor
