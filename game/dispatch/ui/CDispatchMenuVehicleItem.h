/// One card of a dispatch menu's vehicle strip. A pooled card shows many entries over its life, so everything on it is
/// rebuilt from its entry at every binding: the vehicle, what it would carry for the menu's target, and by its state
/// the two-step send, the countdown with its hard-currency speed-up, or the collect button. Sends, speed-ups and
/// collections are operations of the managers; the card shrinks while one runs and ignores taps meanwhile.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/IMenuPart.h"
#include "game/core/camera/CInputController.h"
#include "game/production/model/EDispatcherErrorState.h"
#include "game/services/model/AnalyticsFunnels.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "game/ui/widgets/CUiSimplePool.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/Tutorials.h"
#include "serverdata/config/ids/Vehicles.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace OrvelEngine {
class CTweener;
}

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class Material;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform

namespace ServerData {
struct CConfigStaticVehicleItem;
}

namespace Brinmoor {

class CCameraController;
class CDispatchMenuBaseBase;
class CDispatchMenuPoolHandler;
class CDispatchMenuVehicleItem;
class CGoToButton;
class CGoToController;
class CInputController;
class CMenuManagerGlobal;
class CMultiImage;
class CPlayerDataContractsManager;
class CPlayerDataCurrencyManager;
class CPlayerDataDispatcherDecorator;
class CPlayerDataDispatchersManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPlayerDataVehicleDecorator;
class CPlayerDataVehiclesManager;
class CPulseController;
class CUiHardCurrencyConfirmOverlay;
class CUiVehicleDurabilityDecreaseManager;
class CVehicleBrokenSticker;
class CVehicleDetailEvolutionStars;
class CVehicleUpgradeArrow;
class CVehiclesMenuButtonStateController;

/// The countdown of a trip on a card, with the live price of its speed-up; it runs only while its node is active.
class CDispatchMenuVehicleItemProgressCountdown final : public Platform::Component {
public:
    void Init(CDispatchMenuVehicleItem& card);
    void SetActive(bool state) { Owner().SetActive(state); }

private:
    void OnUpdate() override;

    Platform::OptionalRef<Platform::Slider> timeDurationSlider;
    Platform::OptionalRef<Platform::Text> timeDurationText;
    COMPONENT(CDispatchMenuVehicleItemProgressCountdown, Platform::Component, timeDurationSlider, timeDurationText)

    CDispatchMenuVehicleItem* parentVehicleItem = nullptr;
};

class CDispatchMenuVehicleItem final : public Platform::Component,
                                       public IUiSimplePoolObject,
                                       public OrvelEngine::IMenuPartOpenEnd,
                                       public OrvelEngine::IMenuPartCloseStart {
public:
    static constexpr float AnimationSpeedMultiplier = 3.0f;

    /// What an entry of the strip holds; every copy of an entry shares it, so a card and the list see one state.
    struct SEntry {
        ServerData::EMaterialId Material{};
        bool DoStateSpecificAnimation = false;
        /// Empty for a material trip.
        std::string ContractId;
        int64_t TravelTime = 0;
        bool FirstTimeUsed = true;
        bool IsRelevant = false;
        /// Null for a vehicle the player does not own.
        CPlayerDataVehicleDecorator* VehicleDecorator = nullptr;
        const ServerData::CConfigStaticVehicleItem* VehicleSeverData = nullptr;
        std::string moveTweenId;
        /// The move to the entry's new place, held back while its card plays its state animation.
        Platform::RoutineHandle DelayedPositionUpdate;
        CDispatchMenuPoolHandler* DispatchMenuPoolHandler = nullptr;
        CDispatchMenuBaseBase* ParentMenu = nullptr;

        ServerData::EVehicleId VehicleId() const;
        EVehicleState VehicleState() const;
        bool IsGoingForMaterial() const { return ContractId.empty(); }
    };

    /// One entry of the strip, a handle on its shared state.
    class CItemData final : public CUiSimplePooledScrollRectData {
    public:
        CItemData(ServerData::EMaterialId material, std::string contractId, int64_t travelTime,
                  bool doStateSpecificAnimation, const ServerData::CConfigStaticVehicleItem* vehicle,
                  CPlayerDataVehicleDecorator* decorator, CDispatchMenuPoolHandler* list, CDispatchMenuBaseBase* menu,
                  bool relevant);
        void UpdateData(ServerData::EMaterialId material, const std::string& contractId, int64_t travelTime,
                        bool doStateSpecificAnimation, const ServerData::CConfigStaticVehicleItem* vehicle,
                        CPlayerDataVehicleDecorator* decorator, bool relevant);
        void Set(IUiSimplePoolObject* view) override;
        bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const override;
        void UpdatePosition(bool animate, Platform::Vec3 position);
        /// Fades its card out, if it has one, and then gives it back to the pool.
        void ReturnAfterFade();

        SEntry& Entry() const { return *entry; }
        const std::shared_ptr<SEntry>& Shared() const { return entry; }
        CDispatchMenuVehicleItem* Card() const { return static_cast<CDispatchMenuVehicleItem*>(ActualObject); }

    private:
        std::shared_ptr<SEntry> entry;
    };

    void Construct(CInputController& inputController, CPlayerDataVehiclesManager& vehiclesManager,
                   CPlayerDataDispatchersManager& dispatchersManager, CPlayerDataMaterialsManager& materialsManager,
                   CPlayerDataContractsManager& contractsManager, CPlayerDataProgressManager& progressManager,
                   CPlayerDataCurrencyManager& currencyManager, CMenuManagerGlobal& menuManagerGlobal,
                   CCameraController* cameraController, CPulseController* pulseController,
                   CGoToController* goToController);

    // The pooled list's item.
    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3 position) override;

    void Set(const std::shared_ptr<SEntry>& entry);
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;
    void OnDestroyAnimated(Platform::Action onComplete);

    /// What the top panel shows: what the vehicle would carry for the target, never below 0.
    static int AmountForTransport(const SEntry& entry, CPlayerDataMaterialsManager& materials,
                                  CPlayerDataContractsManager& contracts);
    /// "+10" for a material trip, "-10" for a contract trip, "0" for nothing.
    static std::string AmountText(int amount, bool isGoingForMaterial);

    // The buttons.
    void button_ShowConfirmDispatchButton();
    void button_RequestSendVehicle();
    void button_SpeedUp();
    void button_RequestSpeedUp();
    void button_DoCollectAnimation();
    void button_OnNonRelevantVehicleClicked();

    const SEntry* Entry() const { return vehicleItemData.get(); }
    EVehicleState VehicleState() const {
        return vehicleItemData ? vehicleItemData->VehicleState() : EVehicleState::None;
    }
    int AmountOfMaterialForTransport() const { return amountOfMaterialForTransport; }
    bool IsProcessingButtonAction() const { return isProcessingButtonAction; }
    bool IsAnimating() const { return vehicleBlend.IsRunning(); }
    CPlayerDataDispatcherDecorator* Dispatcher() const;
    int64_t SecondsLeft() const;
    int64_t Now() const;
    void WriteSpeedUpPrice(int64_t secondsLeft);
    /// Lets the card take taps, or not, whatever its own state says.
    void OverrideCanvasGroupInteractable(bool state);

    /// The game-progress step of a tap on a card during the story's first trips: the first tap, or the confirmation.
    static std::optional<EFirstTimeGameProgress> FirstTripStep(ServerData::ETutorialState state,
                                                               bool isGoingForMaterial,
                                                               ServerData::EStoryContract story, bool confirmation);

private:
    /// A tap beside the card folds what it has unfolded.
    void ListenToTapsBeside();
    void DoCleanup(bool onMenuCloseStart);
    void StopCountdowns();
    void SetBaseInformation();
    void SetTopPanel(int capacity);
    void SetNotOwned();
    void SetAvailable();
    void SetAvailability();
    void SetInProgress();
    void SetReadyForCollection();
    void SetNormalSizeAndCanvas();
    void QueueAnimation(bool scaleUp, std::function<void()> onComplete);
    void TryStopVehicleAnimation();
    /// A refused send, speed-up or collection: the card at full size and its buttons free again.
    void RestoreAfterRefusal();
    Platform::Routine RunAnimations();
    void OutOfMenuItemClicked(EInputKeyState inputState);
    void SetPanel(Platform::CanvasGroup* group, bool shown);
    /// The dimming over the card.
    void SetEnableBgOverlay(bool state);
    void StopCollectButtonTween();
    int Capacity() const;
    /// The tutorial's first trips are told to the analytics as the player's first steps: the tap that offers the
    /// send and its confirmation.
    void ReportFirstTrip(bool confirmation) const;

    Platform::OptionalRef<Platform::Text> vehicleName;
    Platform::OptionalRef<Platform::Image> vehicleIcon;
    Platform::OptionalRef<Platform::Image> vehicleImage;
    Platform::OptionalRef<Platform::Image> backgroundColor;
    Platform::OptionalRef<CVehicleUpgradeArrow> vehicleUpgradeArrow;
    Platform::OptionalRef<CVehicleDetailEvolutionStars> evolutionStars;
    Platform::OptionalRef<CVehiclesMenuButtonStateController> vehicleInfoButtonController;
    Platform::OptionalRef<Platform::CanvasGroup> vehicleInfoCg;
    Platform::OptionalRef<Platform::Text> capacityText;
    Platform::OptionalRef<Platform::Image> materialIcon;
    Platform::OptionalRef<Platform::CanvasGroup> inProgressCg;
    Platform::OptionalRef<Platform::CanvasGroup> speedUpButtonCg;
    Platform::OptionalRef<Platform::Button> speedUpButton;
    Platform::OptionalRef<Platform::Text> speedUpPriceText1;
    Platform::OptionalRef<CUiHardCurrencyConfirmOverlay> confirmSpeedupGraphics;
    Platform::OptionalRef<CDispatchMenuVehicleItemProgressCountdown> inProgressCountdown;
    Platform::OptionalRef<Platform::CanvasGroup> collectBgCg;
    Platform::OptionalRef<Platform::Image> materialImage;
    Platform::OptionalRef<Platform::Text> materialCollectAmountText;
    Platform::OptionalRef<CMultiImage> collectButtonMi;
    Platform::OptionalRef<Platform::Button> collectButton;
    Platform::OptionalRef<OrvelEngine::CTweener> collectButtonTweener;
    Platform::OptionalRef<Platform::Text> unavailableText;
    Platform::OptionalRef<CVehicleBrokenSticker> brokenSticker;
    Platform::OptionalRef<Platform::Node> unavailableObj;
    Platform::OptionalRef<Platform::CanvasGroup> goToButtonCg;
    Platform::OptionalRef<CGoToButton> goToButtonScript;
    Platform::OptionalRef<Platform::Node> notOwnedGraphics;
    Platform::OptionalRef<Platform::Node> onTheRoadText;
    Platform::OptionalRef<CDispatchMenuVehicleItemProgressCountdown> inProgressCountdownOnTheRoad;
    Platform::OptionalRef<Platform::Button> nonRelevantVehicleButton;
    Platform::OptionalRef<Platform::Image> bgOverlay;
    Platform::OptionalRef<Platform::CanvasGroup> confirmDispatchBgCv;
    Platform::OptionalRef<Platform::Button> confirmDispatchButton;
    Platform::OptionalRef<Platform::Text> confirmDispatchButtonText;
    Platform::Ref<Platform::Button> mainButton;
    Platform::OptionalRef<Platform::Node> durabilityDecreaseAnimStartPos;
    Platform::OptionalRef<Platform::Node> itemClickArea;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CDispatchMenuVehicleItem, Platform::Component, vehicleName, vehicleIcon, vehicleImage, backgroundColor,
              vehicleUpgradeArrow, evolutionStars, vehicleInfoButtonController, vehicleInfoCg, capacityText,
              materialIcon, inProgressCg, speedUpButtonCg, speedUpButton, speedUpPriceText1, confirmSpeedupGraphics,
              inProgressCountdown, collectBgCg, materialImage, materialCollectAmountText, collectButtonMi,
              collectButton, collectButtonTweener, unavailableText, brokenSticker, unavailableObj, goToButtonCg,
              goToButtonScript, notOwnedGraphics, onTheRoadText, inProgressCountdownOnTheRoad, nonRelevantVehicleButton,
              bgOverlay, confirmDispatchBgCv, confirmDispatchButton, confirmDispatchButtonText, mainButton,
              durabilityDecreaseAnimStartPos, itemClickArea, canvasGroup)

    CInputController* input = nullptr;
    CPlayerDataVehiclesManager* vehicles = nullptr;
    CPlayerDataDispatchersManager* dispatchers = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataContractsManager* contracts = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CMenuManagerGlobal* menus = nullptr;
    CCameraController* camera = nullptr;
    CPulseController* pulse = nullptr;
    CGoToController* goTo = nullptr;

    CDispatchMenuBaseBase* parentMenu = nullptr;
    std::deque<std::pair<bool, std::function<void()>>> animationQueue;
    Platform::RoutineHandle vehicleBlend;
    bool startedEmittingParticles = false;
    bool isProcessingButtonAction = false;
    /// On while the card is shown.
    OrvelEngine::CListening listening;
    int amountOfMaterialForTransport = 0;
    CShortPriceLook speedUpPriceLook;
    std::shared_ptr<SEntry> vehicleItemData;
    /// The boosted vehicles' background: a band of light across the rarity's colour.
    std::shared_ptr<Platform::Material> boostedMaterial;
};

}  // namespace Brinmoor
