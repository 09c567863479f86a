/// The large card of the vehicle detail menu, of which the menu keeps two and slides them in and out: the vehicle's
/// picture on its rarity's colour, the capacity with a slider and what the next step adds, the price of the next
/// upgrade with its button or a line that says why there is none, a side column with the transport type, name, rarity
/// and region, the reliability and evolution panels, the repair clip and the upgrade's particles. Its upgrade button
/// checks what the last shown price lacks before it asks the vehicles manager.
#pragma once

#include "engine/core/bundles/CAssetBundleBase.h"
#include "platform/base/Callback.h"
#include "platform/base/Guid.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/vehicles/CConfigStaticVehicleUpgrades.h"

#include <optional>
#include <set>
#include <string>

namespace Platform {
class Button;
class CanvasGroup;
class ClipPlayer;
class Image;
class Material;
class Node;
class ParticleSystem;
class RectTransform;
class Slider;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CBundleManagerBase;
class CTweener;
class CUiSubmenuSlider;
}  // namespace OrvelEngine

namespace ServerData {
struct CConfigStaticVehicleItem;
}

namespace Brinmoor {

class CConfigRarity;
class CConfigTransportType;
class CConfigVehicle;
class CMultiImage;
class CPlayerDataVehicleDecorator;
class CUiRarityIconWithBg;
class CVehicleBrokenSticker;
class CVehicleDetailEvolution;
class CVehicleDetailMenu;
class CVehicleDetailReliability;

/// The repair clip over the picture, with its particles once they have arrived.
class CVehicleDetailMenuAnimation final : public Platform::Component {
public:
    /// Without bundles, as in a scene alone, the clip plays without its particles.
    void Construct(OrvelEngine::CBundleManagerBase* bundleManager) { bundles = bundleManager; }
    /// Asks for the particles and hides itself.
    void Init();
    /// Asks the bundles for what of `GetBundleLinks` has not arrived and is not on its way; a request that came back
    /// empty is made again on the next call.
    void Preload();
    void SetActive(bool state);
    /// Shows itself, plays the clip and whatever particles have arrived; `onComplete` runs once, at the clip's end
    /// with false, or when it is stopped before with true.
    void PlayRepairAnim(Platform::Callback<bool> onComplete);
    /// While the clip plays: stops it and its particles, runs the completion and hides itself.
    void ForceStopAnimation();
    /// The clip's end event.
    void anim_OnAnimationComplete();
    std::vector<OrvelEngine::SBundleLink> GetBundleLinks() const { return {repairingParticlesLink}; }
    bool IsPlaying() const { return playing; }
    /// Whether the particles have arrived and their copy still stands.
    bool HasParticles() const { return particlesNode && repairingParticles; }

private:
    void ParticlesArrived(Platform::Node* particles);
    void Finish(bool forced);

    OrvelEngine::SBundleLink repairingParticlesLink;
    Platform::Ref<Platform::ClipPlayer> repairAnim;
    COMPONENT(CVehicleDetailMenuAnimation, Platform::Component, repairingParticlesLink, repairAnim)

    OrvelEngine::CBundleManagerBase* bundles = nullptr;
    Platform::ParticleSystem* repairingParticles = nullptr;
    Platform::Ref<Platform::Node> particlesNode;
    bool particlesRequested = false;
    Platform::Callback<bool> onRepairComplete;
    bool playing = false;
};

class CVehicleDetailItemTemplate final : public Platform::Component {
public:
    /// What the last shown price lacks.
    class CNotEnoughCurrencyData {
    public:
        void TryAddCurrencyAsInsufficient(ServerData::ECurrency currency, bool isShort) {
            if (!isShort)
                return;
            NotEnoughAny = true;
            NotEnoughSpecific.insert(currency);
        }
        bool NotEnoughAny = false;
        std::set<ServerData::ECurrency> NotEnoughSpecific;
    };

    /// What a tap on the upgrade button did.
    enum class EDryUpgradeResult { Broken, ExchangeOpened, NotEnoughScrews, Refused, Upgraded };
    /// Which of the two screw prices a short screw pulses: the basic one, or the second.
    enum class EScrewPrice { Basic, Secondary };

    /// The capacity text's holder moves right by this much for every digit after the first.
    static constexpr float DigitShift = 20;
    /// The upgrade button is its text's width and this much more.
    static constexpr float ButtonPadding = 125;

    void Init(CVehicleDetailMenu& menu);
    /// The repair clip's particles, asked for again where they have not come.
    void PreloadRepairParticles() { repairAnim->Preload(); }
    void SetData(ServerData::EVehicleId vehicleId, bool vehicleDetailChanged, bool animateOnMovement,
                 bool animateEvolve);
    void ShowTemplate(bool state);
    void OnDeactivate();
    void OnCertainMenusClosed(bool fromEvolutionMenu);
    void OnBuyMissingCurrency();
    void OnVehicleRepair();
    void OnVehicleEvolve();
    void PulseEvolveButton();
    void UpdateVehicleData();
    void PlayUpgradeParticles();
    void TweenUpgradeButton(bool state);
    /// Forced, the sticker just goes; otherwise it plays its repaired pop.
    void OnRepairingComplete(bool forceStopAnimation);

    /// The upgrade button.
    EDryUpgradeResult DryUpgrade();
    /// The soft-currency price: the exchange for the whole price when the coins are short.
    void ExchangeCurrency();

    /// Where the capacity's holder stands for a capacity of that many digits, from where it stood for one digit.
    static float CapacityHolderX(float initialX, int digits) { return initialX + float(digits - 1) * DigitShift; }
    /// The basic screw is common up to rare rarity, uncommon above; uncommon is thus the second screw only of an
    /// uncommon vehicle.
    static EScrewPrice PulsedPrice(ServerData::ECurrency shortScrew, ServerData::ECurrency basicScrew);

    Platform::RectTransform* UpgradeButtonTransform() const;
    CVehicleDetailReliability& Reliability() const { return *vehicleDetailReliability; }
    const CNotEnoughCurrencyData& NotEnoughCurrency() const { return notEnoughCurrency; }
    const ServerData::CConfigStaticVehicleUpgradeItem& NextVehicleUpgradeData() const { return nextVehicleUpgradeData; }
    /// Whether the upgrade area shows, rather than the information line.
    bool UpgradeAreaShown() const;
    std::string InformationText() const;
    bool IsShown() const;

private:
    bool SetVehicleState(int current, int max);
    void SetVehicleData(int current, int max, bool vehicleDetailChanged, bool animate);
    void SetSideColumn(bool animate);
    int UpgradeIndicatorRange() const;
    void SetUpgradeIndicator(int range, int max);
    void UpdateUpgradeIndicator(bool isFullyUpgraded, int max, float value);
    void SetVehicleUpgradeData(bool animate);
    void SetPrice(Platform::Text& text, int amount, ServerData::ECurrency currency);
    void PulseShortScrew(ServerData::ECurrency currency);
    void FlyScrews(ServerData::SCurrency price);
    void OnScrewArrived(Platform::Guid emission);
    void OpenExchange();
    void PlaySound(int sound) const;
    void PlayButtonClick() const;
    void PlayFailedClick() const;
    int NonEvolvedMax() const;
    int EvolvedMax() const;
    /// The presentation records of the vehicle shown, its rarity and its transport type; null without them.
    std::shared_ptr<CConfigVehicle> vehicleLocalCfg() const;
    std::shared_ptr<CConfigRarity> rarityLocalCfg() const;
    std::shared_ptr<CConfigTransportType> transportTypeLocalCfg() const;

    // The vehicle.
    Platform::Ref<Platform::Image> vehicleBackground;
    Platform::Ref<Platform::Image> vehicleImage;
    Platform::Ref<CVehicleBrokenSticker> brokenSticker;
    /// The background of a boosted vehicle; a shine of the UI's own unless the template gives one.
    std::shared_ptr<Platform::Material> boostedMaterial;
    Platform::Ref<CVehicleDetailMenuAnimation> repairAnim;
    Platform::OptionalRef<Platform::ParticleSystem> upgradeVehicleParticles;
    Platform::Ref<Platform::Button> vehicleLiveDetailButton;
    // The capacity.
    Platform::Ref<Platform::Slider> capacitySlider;
    Platform::Ref<Platform::Node> fillAreaRT;
    Platform::Ref<Platform::Node> capacityTextHolderRT;
    Platform::Ref<Platform::Text> currentVehicleCapacity;
    Platform::Ref<Platform::Text> maxVehicleCapacity;
    Platform::Ref<Platform::Node> upgradeIndicatorHolderRT;
    Platform::Ref<Platform::Node> upgradeIndicatorSliderRT;
    Platform::Ref<Platform::CanvasGroup> upgradeIndicatorSliderCg;
    Platform::Ref<Platform::Text> upgradeIndicatorValue;
    // The price.
    Platform::Ref<Platform::Text> softCurrencyUpgradeValue;
    Platform::Ref<Platform::Text> commonScrewUpgradeValue;
    Platform::Ref<Platform::Text> secondaryScrewUpgradeValue;
    Platform::Ref<Platform::Node> softCurrencyAmountWindowRT;
    Platform::Ref<Platform::Node> commonScrewsAmountWindowRT;
    Platform::Ref<Platform::Node> secondaryScrewsAmountWindowRT;
    Platform::Ref<CMultiImage> basicTierScrewIcon;
    Platform::Ref<CMultiImage> upperTierScrewIcon;
    Platform::Ref<Platform::CanvasGroup> secondaryScrewCg;
    /// The second screw's amount, a group of its own inside the second screw's.
    Platform::Ref<Platform::CanvasGroup> secondaryScrewTextCg;
    Platform::Ref<Platform::Button> softCurrencyButton;
    // The upgrade.
    Platform::Ref<Platform::Button> upgradeButton;
    Platform::Ref<Platform::Text> upgradeButtonText;
    Platform::Ref<CMultiImage> upgradeButtonMi;
    Platform::OptionalRef<OrvelEngine::CTweener> upgradeButtonTweener;
    Platform::Ref<Platform::CanvasGroup> upgradeAreaCg;
    /// The prices inside the upgrade area, shown and hidden with it.
    Platform::Ref<Platform::CanvasGroup> upgradeAreaTextsCg;
    Platform::Ref<Platform::Text> informationTableText;
    Platform::Ref<Platform::CanvasGroup> informationTableTextCg;
    // The side column.
    Platform::Ref<Platform::Image> tabVehicleIcon;
    Platform::Ref<Platform::Text> tabVehicleName;
    Platform::OptionalRef<CUiRarityIconWithBg> rarityIcon;
    Platform::Ref<Platform::Text> rarityText;
    Platform::Ref<Platform::Text> regionNumberIcon;
    // The panels.
    Platform::Ref<CVehicleDetailReliability> vehicleDetailReliability;
    /// Absent only where a scene has no evolution for its vehicles.
    Platform::OptionalRef<CVehicleDetailEvolution> vehicleDetailEvolution;
    /// Keeps the capacity slider off while the menu is closed; the card joins the menu after its parts were found.
    Platform::OptionalRef<OrvelEngine::CUiSubmenuSlider> sliderDisabler;
    COMPONENT(CVehicleDetailItemTemplate, Platform::Component, vehicleBackground, vehicleImage, brokenSticker,
              boostedMaterial, repairAnim, upgradeVehicleParticles, vehicleLiveDetailButton, capacitySlider, fillAreaRT,
              capacityTextHolderRT, currentVehicleCapacity, maxVehicleCapacity, upgradeIndicatorHolderRT,
              upgradeIndicatorSliderRT, upgradeIndicatorSliderCg, upgradeIndicatorValue, softCurrencyUpgradeValue,
              commonScrewUpgradeValue, secondaryScrewUpgradeValue, softCurrencyAmountWindowRT,
              commonScrewsAmountWindowRT, secondaryScrewsAmountWindowRT, basicTierScrewIcon, upperTierScrewIcon,
              secondaryScrewCg, secondaryScrewTextCg, softCurrencyButton, upgradeButton, upgradeButtonText,
              upgradeButtonMi, upgradeButtonTweener, upgradeAreaCg, upgradeAreaTextsCg, informationTableText,
              informationTableTextCg, tabVehicleIcon, tabVehicleName, rarityIcon, rarityText, regionNumberIcon,
              vehicleDetailReliability, vehicleDetailEvolution, sliderDisabler)

    CVehicleDetailMenu* vehicleDetailMenu = nullptr;
    CPlayerDataVehicleDecorator* playerVehicleData = nullptr;
    const ServerData::CConfigStaticVehicleItem* vehicleStaticData = nullptr;
    Platform::CanvasGroup* templateCg = nullptr;
    ServerData::CConfigStaticVehicleUpgradeItem nextVehicleUpgradeData;
    CNotEnoughCurrencyData notEnoughCurrency;
    float initialUpgradeIndicatorWidth = 0;
    Platform::Vec2 initialPositionForCapacity{};
    Platform::Tween vehiclePulseTween;
    int previousNumberOfDigitsInCurrentCapacity = 1;
    bool vehicleEvolved = false;
    bool blocked = false;
};

}  // namespace Brinmoor
