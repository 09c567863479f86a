/// The two guides above a dispatch menu's vehicle strip. The state messenger is a panel with a portrait: the customer
/// with a claim button once the contract has all its material, or Vuzir explaining why nothing can be sent (every
/// dispatcher busy, no vehicle of a suitable kind, the suitable ones all on the road) with a countdown to the next
/// free dispatcher and the ways on. The hint line is one fading sentence that says what to do next.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/IMenuPart.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/base/CTweenExtensions.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Materials.h"

#include <string>

namespace OrvelEngine {
class CTweener;
}

namespace Platform {
class Animator;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace ServerData {
struct CConfigStaticWorldBuildingItem;
}

namespace Brinmoor {

class CDispatchForContractMenu;
class CDispatchMenuBaseBase;
class CHintButton;
class CMultiImage;
class CPlayerDataDispatcherDecorator;

/// Vuzir's slide in and out, with her root raised over the hint line or lowered beside it.
class CDispatchForContractVuzirAnimationController final : public Platform::Component,
                                                           public OrvelEngine::IMenuPartOpenStart,
                                                           public OrvelEngine::IMenuPartCloseStart,
                                                           public OrvelEngine::IMenuPartCloseEnd {
public:
    NESTED_ENUM(EAnimState, None = 0, Open = 1, Hide = 2);
    static constexpr float LoweredBy = 220;

    void Init();
    void PlayAnim(EAnimState state);
    void OffsetVuzirRoot(bool stayUp);
    bool IsVuzirActive() const { return currentState == EAnimState::Open; }
    EAnimState CurrentState() const { return currentState; }

    void OnMenuOpenStart() override {}
    void OnMenuCloseStart() override;
    void OnMenuCloseEnd() override { currentState = EAnimState::None; }

private:
    Platform::OptionalRef<Platform::Node> root;
    Platform::OptionalRef<Platform::CanvasGroup> group;
    COMPONENT(CDispatchForContractVuzirAnimationController, Platform::Component, root, group)

    EAnimState currentState = EAnimState::None;
    Platform::Vec2 defaultRootAnchoredPos{};
};

class CDispatchForContractStateMessenger final : public Platform::Component,
                                                 public OrvelEngine::IMenuPartOpenStart,
                                                 public OrvelEngine::IMenuPartCloseStart,
                                                 public ITweenFirstNeeded {
public:
    void Init(CDispatchMenuBaseBase& menu);
    /// The contract menu: `fully` once nothing is left to send.
    void Set(const CContractDecoratorPtr& contract, bool materialFullyTransported);
    /// The material menu.
    void Set(const ServerData::CConfigStaticWorldBuildingItem& worldBuilding);

    bool IsVuzirVisibleAboveMenu() const { return vuzirVisibleAboveMenu; }
    /// The dispatchers button wants the player's attention: one waits for collection, or every one is busy.
    bool RequestTween() const override { return shouldDispatchersButtonTween; }
    /// The dispatchers button shows, and pulses, only while it is given the attention.
    void SetTweenActive(bool active) override;
    bool IsPanelShown() const;
    bool IsClaimShown() const;
    bool IsClaimActive() const { return claimActive; }
    bool IsCountdownShown() const;
    const std::string& MessageKey() const { return messageKey; }
    Platform::RectTransform* ClaimButtonRT() const;

    void OnMenuOpenStart() override;
    void OnMenuCloseStart() override;
    void OnClaimButtonClick();
    void OnRarityDescriptionButtonClick();
    void OnLeagueLocks();
    void OpenDispatchersMenu();

private:
    bool PrepareVuzir(bool showVuzir);
    /// The rarity button pulses while it shows, until the player has pressed it once.
    void ShowRarityButton(bool state);
    void ShowPanel(bool state);
    void ShowCustomer();
    void SetInformationMessage(const char* key, bool centred);
    void SetClaimButton(bool show, bool active);
    bool IsLeagueLocked() const;
    /// Counts down to `end`, when the dispatcher whose trip is the shortest comes back.
    Platform::Routine DoNextAvailableDispatcherTimer(int64_t end);
    Platform::Routine OpenVuzirLater();

    Platform::OptionalRef<Platform::Image> portraitImage;
    Platform::OptionalRef<Platform::Node> vuzirPortrait;
    Platform::OptionalRef<Platform::CanvasGroup> customerMessageBubble;
    Platform::OptionalRef<Platform::CanvasGroup> dispatcherReadyInCg;
    Platform::OptionalRef<Platform::Text> dispatcherReadyInText;
    Platform::OptionalRef<Platform::Text> infoMessageText;
    Platform::OptionalRef<CDispatchForContractVuzirAnimationController> vuzirAnimationController;
    Platform::OptionalRef<Platform::Button> claimButton;
    Platform::OptionalRef<Platform::CanvasGroup> claimButtonCg;
    Platform::OptionalRef<CMultiImage> claimButtonMi;
    Platform::OptionalRef<Platform::Text> claimButtonText;
    Platform::OptionalRef<OrvelEngine::CTweener> claimButtonTweener;
    Platform::OptionalRef<Platform::Button> goToDispatchersButton;
    Platform::OptionalRef<Platform::CanvasGroup> goToDispatchersCg;
    Platform::OptionalRef<OrvelEngine::CTweener> goToDispatchersButtonTweener;
    Platform::OptionalRef<Platform::Button> rarityDescriptionButton;
    Platform::OptionalRef<Platform::CanvasGroup> rarityDescriptionButtonCg;
    Platform::OptionalRef<CHintButton> rarityDescriptionHintButton;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CDispatchForContractStateMessenger, Platform::Component, portraitImage, vuzirPortrait,
              customerMessageBubble, dispatcherReadyInCg, dispatcherReadyInText, infoMessageText,
              vuzirAnimationController, claimButton, claimButtonCg, claimButtonMi, claimButtonText, claimButtonTweener,
              goToDispatchersButton, goToDispatchersCg, goToDispatchersButtonTweener, rarityDescriptionButton,
              rarityDescriptionButtonCg, rarityDescriptionHintButton, canvasGroup)

    CDispatchMenuBaseBase* menu = nullptr;
    CContractDecoratorPtr activeContract;
    const ServerData::CConfigStaticWorldBuildingItem* activeWorldBuilding = nullptr;
    Platform::RoutineHandle nextDispatcherAvailableCountdown;
    std::string messageKey;
    float defaultInfoMessageTextSizeY = 0;
    bool animateVuzirOnMenuOpen = false;
    bool vuzirVisibleAboveMenu = false;
    bool shouldDispatchersButtonTween = false;
    bool claimActive = false;
    /// On from the menu's showing a contract to the start of its closing.
    OrvelEngine::CListening listeningToLeague;
};

/// One sentence under the guide that says what to do next; a new text fades the old one out first, the same text
/// again leaves it be.
class CDispatchMenuPlayerHints final : public Platform::Component, public OrvelEngine::IMenuPartCloseStart {
public:
    void Init();
    void Hide();
    void SetPlayerHasToWaitForVehiclesInContract();
    /// Every dispatcher is on the road or waits for its load to be collected.
    void SetPlayerHasNoFreeDispatcher();
    void SetPlayerHasNotEnoughMaterial(ServerData::EMaterialId material);
    void SetPlayerHasToSentMaterialForContract(ServerData::EMaterialId material);
    void SetPlayerIsGoingForMaterial(ServerData::EMaterialId material);
    void OnMenuCloseStart() override { Animate(false); }

    const std::string& ShownKey() const { return shownKey; }
    bool IsShown() const { return shown; }

private:
    void SetToShow(const char* key, ServerData::EMaterialId material);
    void Animate(bool show);
    Platform::Routine Swap(std::string text);
    void StopFades();

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Text> infoText;
    COMPONENT(CDispatchMenuPlayerHints, Platform::Component, canvasGroup, infoText)

    std::string shownKey;
    std::string localizedContent;
    Platform::RoutineHandle swapping;
    bool shown = false;
    /// The line shows its text or is on its way there; off once it is told to fade out.
    bool rising = false;
};

}  // namespace Brinmoor
