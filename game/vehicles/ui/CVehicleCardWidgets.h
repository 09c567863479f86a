/// The small widgets that every vehicle card carries, in the vehicles menu and in the dispatch menus alike: the
/// sticker of a broken vehicle, the button that says what the player can do with the vehicle next, the pulsing arrow
/// of an affordable upgrade, the strip of evolution stars, and the toast with the reliability a trip costs.
#pragma once

#include "engine/core/CSimplePool.h"
#include "engine/core/IMenuPart.h"
#include "game/vehicles/ui/evolution/CVehicleDetailEvolutionStars.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Vehicles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CMenuManagerGlobal;
class CMultiImage;
class CPlayerDataProgressManager;
class CPlayerDataVehicleDecorator;
class CPlayerDataVehiclesManager;

/// Marks a broken vehicle with a pulsing sticker, and pops it away once the vehicle is repaired.
class CVehicleBrokenSticker final : public Platform::Component, public OrvelEngine::IMenuPartCloseStart {
public:
    /// Finds its pulse on its own object. Its image is that object's too: showing, hiding and scaling the object
    /// is what shows, hides and scales the picture.
    void Init();
    /// Shown and pulsing for a broken vehicle, hidden otherwise; a repaired pop under way stops.
    void SetActive(bool isBroken);
    void OnRepairComplete() { AnimateOnRepairComplete(); }
    void OnMenuCloseStart() override { SetActive(false); }
    bool IsShown() const;
    bool IsPopping() const { return onRepairCompleteSequence.IsActive(); }

private:
    /// Grows a little, shrinks away and hides.
    void AnimateOnRepairComplete();

    /// Its own object's unless the template names another.
    Platform::OptionalRef<OrvelEngine::CTweener> pulseTweener;
    COMPONENT(CVehicleBrokenSticker, Platform::Component, pulseTweener)

    Platform::Sequence onRepairCompleteSequence;
};

/// One of the two looks of the button: its label and its node.
class CVehiclesMenuButtonStateBase : public Platform::Component {
public:
    void SetActive(bool state) { Owner().SetActive(state); }
    Platform::Text* Label() const { return text.Get(); }

protected:
    Platform::OptionalRef<Platform::Text> text;
    COMPONENT(CVehiclesMenuButtonStateBase, Platform::Component, text)
};

/// Upgrade, evolve or repair, with a background that says whether the player can pay for it now.
class CVehiclesMenuButtonStateUpgrade final : public CVehiclesMenuButtonStateBase {
public:
    static constexpr const char* localizationKeyRepair = "VehicleMenu.Repair";
    static constexpr const char* localizationKeyUpgrade = "General.Upgrade";
    static constexpr const char* localizationKeyEvolve = "VehicleDetail.Evolution.Evolve";

    void Show(std::string_view key, int icon, bool affordable);
    Platform::RectTransform* ArrowTarget() const;

private:
    Platform::OptionalRef<CMultiImage> multiImage;
    Platform::OptionalRef<CMultiImage> iconMultiImage;
    Platform::OptionalRef<Platform::Node> arrowTarget;
    COMPONENT(CVehiclesMenuButtonStateUpgrade, CVehiclesMenuButtonStateBase, multiImage, iconMultiImage, arrowTarget)
};

/// Only a look: the vehicle is at its best, or the player does not own it.
class CVehiclesMenuButtonStateInfo final : public CVehiclesMenuButtonStateBase {
public:
    static constexpr const char* localizationKey = "General.Info";
    void Show();

private:
    COMPONENT(CVehiclesMenuButtonStateInfo, CVehiclesMenuButtonStateBase)
};

/// What a vehicle's button shows: the upgrade look with its text, icon and background, or the info look.
struct SVehicleButtonLook {
    bool Upgrade = false;
    /// Of the upgrade look: the text's key, the icon (0 upgrade, 1 evolve) and the background (1 when payable now).
    std::string_view Key;
    int Icon = 0;
    int Background = 0;
    bool operator==(const SVehicleButtonLook& other) const = default;
};

/// Which of the two looks a vehicle's button shows. Where it has a button of its own (the dispatch menus' tag), a tap
/// opens the vehicle's detail.
class CVehiclesMenuButtonStateController final : public Platform::Component {
public:
    /// Repair for a broken vehicle; upgrade, or evolve once its evolution is open and no upgrade is payable, below the
    /// full capacity; info for a vehicle at its best or not owned.
    static SVehicleButtonLook LookFor(const CPlayerDataVehiclesManager& vehicles,
                                      const CPlayerDataVehicleDecorator* decorator, bool isFullyUpgraded);

    /// The menu manager may be null for a controller without a button of its own.
    void Init(CPlayerDataVehiclesManager& vehiclesManager, CMenuManagerGlobal* menuManagerGlobal);
    /// What the own button does for a vehicle that the player does not own, which has no detail to open: the card
    /// says why. Without it the button takes no taps then.
    void SetClickWithoutVehicle(Platform::Action action) { clickWithoutVehicle = std::move(action); }
    void SetActive(bool state);
    /// Ignored while the controller is hidden.
    void ShowCorrectButton(const CPlayerDataVehicleDecorator* decorator, bool isFullyUpgraded);
    /// The dispatch menus mark the state texts' scale as static.
    void SetTextsScaleStatic(bool state);
    bool IsUpgradeShown() const;
    Platform::RectTransform* UpgradeButtonRectTransform() const { return upgradeButton->ArrowTarget(); }

    bool HasOwnButton() const { return button && menus; }

private:
    void OnClick();
    /// The look shown takes the own button's presses.
    void TargetShownState(Platform::Component& state);

    Platform::Ref<CVehiclesMenuButtonStateUpgrade> upgradeButton;
    Platform::Ref<CVehiclesMenuButtonStateInfo> infoButton;
    Platform::OptionalRef<Platform::Button> button;
    COMPONENT(CVehiclesMenuButtonStateController, Platform::Component, upgradeButton, infoButton, button)

    CPlayerDataVehiclesManager* vehicles = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    Platform::Action clickWithoutVehicle;
    const CPlayerDataVehicleDecorator* currentVehicle = nullptr;
    ServerData::EVehicleId currentVehicleId = ServerData::EVehicleId::None;
    bool isActive = true;
};

/// The arrow over an owned vehicle whose next upgrade the player can afford now.
class CVehicleUpgradeArrow final : public Platform::Component, public OrvelEngine::IMenuPartCloseStart {
public:
    /// Owned, the vehicle-upgrade tutorial done, the upgrade payable, not broken and its evolution not open.
    static bool ShouldShow(const CPlayerDataVehiclesManager& vehicles, const CPlayerDataProgressManager& progress,
                           ServerData::EVehicleId id);

    void Init(CPlayerDataVehiclesManager& vehiclesManager, CPlayerDataProgressManager& progressManager);
    void Set(ServerData::EVehicleId id);
    void Enable(bool state);
    void Cleanup();
    void OnMenuCloseStart() override { Cleanup(); }
    bool IsShown() const { return Owner().IsActiveSelf(); }
    OrvelEngine::CTweener* UpgradeArrowTweener() const { return upgradeArrowTweener.Get(); }

private:
    Platform::OptionalRef<OrvelEngine::CTweener> upgradeArrowTweener;
    COMPONENT(CVehicleUpgradeArrow, Platform::Component, upgradeArrowTweener)

    CPlayerDataVehiclesManager* vehicles = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
};

/// One toast: the reliability that a trip costs, rising over the card it was sent from and fading away.
class CUiVehicleDurabilityDecreaseTemplate final : public Platform::Component,
                                                   public OrvelEngine::ISimplePoolable,
                                                   public OrvelEngine::ISimplePoolInitable {
public:
    void PoolInit() override;
    void Enable() override { Owner().SetActive(true); }
    void Disable(Platform::Action onComplete) override;
    void DoShowDurabilityDecrease(Platform::RectTransform& target, float yOffset, double decrease,
                                  Platform::Action onComplete);
    /// Switches the toast's group at once for a duration of about 0, and fades it otherwise.
    void DoFade(float endValue, float duration);
    const Platform::Text* Text() const { return durabilityDecreaseText.Get(); }

private:
    Platform::Routine Rise(float yOffset, Platform::Action onComplete);

    Platform::Ref<Platform::Text> durabilityDecreaseText;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CUiVehicleDurabilityDecreaseTemplate, Platform::Component, durabilityDecreaseText, canvasGroup)
};

/// The toasts that rise over the dispatch menus' cards, two made up front and reused. The world scene holds them,
/// on a canvas over its menus, and its installer initialises them.
class CUiVehicleDurabilityDecreaseManager final : public Platform::Component, public Platform::IInitializable {
public:
    static constexpr int PreCreated = 2;

    /// "-1,25%": the amount in hundredths, with a comma as the decimal separator.
    static std::string FormatDecrease(double decrease);
    void Initialize() override;
    void DoShowDurabilityDecrease(double value, Platform::RectTransform& target);
    const OrvelEngine::CSimplePool<CUiVehicleDurabilityDecreaseTemplate>* Pool() const {
        return pool ? &*pool : nullptr;
    }

private:
    float animationYOffset = 50;
    /// The toast that the pool copies.
    Platform::Ref<CUiVehicleDurabilityDecreaseTemplate> toastTemplate;
    COMPONENT(CUiVehicleDurabilityDecreaseManager, Platform::Component, animationYOffset, toastTemplate)

    std::optional<OrvelEngine::CSimplePool<CUiVehicleDurabilityDecreaseTemplate>> pool;
};

}  // namespace Brinmoor
