/// The presentation assets that no identifier keys: the palette of the game's texts and panels, the icons of
/// currencies, sign-in services and offer tray icons, and the shared UI materials.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "engine/core/CScriptableSingleton.h"
#include "game/core/resources/CImageData.h"
#include "platform/render/Material.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Services.h"

namespace Brinmoor {

using ServerData::ECurrency;
using ServerData::ELoginService;

/// A colour of the palette, and its text for rich-text tags.
struct SColor {
    Platform::Color Color() const { return color; }
    /// Eight upper-case hexadecimal digits: red, green, blue and alpha. Worked out once.
    const std::string& Code();

    Platform::Color color;
    FIELDS(color)

private:
    std::string code;
};

struct LeagueColors {
    SColor Dark;
    SColor Light;
    FIELDS(Dark, Light)
};

class CConfigColors : public Platform::DataAsset {
public:
    SColor& InsufficientAmount() { return insufficientAmount; }
    SColor& TemporaryDispatcherText() { return temporaryDispatcherText; }
    SColor& ContractInfoText() { return contractInfoText; }
    SColor& ContractValueText() { return contractValueText; }
    SColor& ContractMaterialBgHaveMaterial() { return contractMaterialBgHaveMaterial; }
    SColor& ContractMaterialBgMissesMaterial() { return contractMaterialBgMissesMaterial; }
    SColor& ContractBackgroundComingSoon() { return contractBackgroundComingSoon; }
    SColor& ContractRewardsBackgroundDone() { return contractRewardsBackgroundDone; }
    SColor& ContractRewardsBackgroundNotDone() { return contractRewardsBackgroundNotDone; }
    SColor& StoryContractCustomerBackground() { return storyContractCustomerBackground; }
    SColor& CasualAndVipContractCustomerBackground() { return casualContractCustomerBackground; }
    SColor& DispatchMenuVehicleCapacityText() { return vehicleCapacityText; }
    SColor& DispatchMenuVehicleWillFinishText() { return vehicleInfoWillFinishText; }
    SColor& WelcomeRewardsBgToBeCollected() { return bgToBeCollected; }
    SColor& WelcomeRewardsBgBottomPartCollected() { return bgBottomPartCollected; }
    std::vector<SColor>& TrafficEnviro() { return trafficEnviro; }
    std::vector<LeagueColors>& League() { return league; }

    SColor insufficientAmount;
    SColor temporaryDispatcherText;
    SColor contractInfoText;
    SColor contractValueText;
    SColor contractMaterialBgHaveMaterial;
    SColor contractMaterialBgMissesMaterial;
    SColor contractBackgroundComingSoon;
    SColor contractRewardsBackgroundDone;
    SColor contractRewardsBackgroundNotDone;
    SColor storyContractCustomerBackground;
    SColor casualContractCustomerBackground;
    SColor vehicleCapacityText;
    SColor vehicleInfoWillFinishText;
    SColor bgToBeCollected;
    SColor bgBottomPartCollected;
    std::vector<SColor> trafficEnviro;
    std::vector<LeagueColors> league;
    DATA_ASSET(CConfigColors, DataAsset, insufficientAmount, temporaryDispatcherText, contractInfoText,
               contractValueText, contractMaterialBgHaveMaterial, contractMaterialBgMissesMaterial,
               contractBackgroundComingSoon, contractRewardsBackgroundDone, contractRewardsBackgroundNotDone,
               storyContractCustomerBackground, casualContractCustomerBackground, vehicleCapacityText,
               vehicleInfoWillFinishText, bgToBeCollected, bgBottomPartCollected, trafficEnviro, league)
};

ENUM(EDynamicOfferTrayIcon, None = 0, Normal = 1, StarterPack = 2, HardCurrency = 3, DispatcherPack = 4,
     SoftCurrency = 5, BestSaleEpic = 6);

/// A picture for one identifier, given directly or by link.
template <class T>
struct CIdSpritePair {
    std::shared_ptr<Platform::Sprite> Sprite;
    SBundleLink SpriteLink;
    T id{};
    FIELDS(Sprite, SpriteLink, id)
};

struct CMaterialSprite : CIdSpritePair<ECurrency> {
    DERIVED_FIELDS(CMaterialSprite, CIdSpritePair<ECurrency>)
};
struct CServiceSprite : CIdSpritePair<ELoginService> {
    DERIVED_FIELDS(CServiceSprite, CIdSpritePair<ELoginService>)
};
struct CDynamicOfferTrayIcon : CIdSpritePair<EDynamicOfferTrayIcon> {
    DERIVED_FIELDS(CDynamicOfferTrayIcon, CIdSpritePair<EDynamicOfferTrayIcon>)
};

class CConfigIcons : public OrvelEngine::IIHaveBundleLinks {
public:
    /// The linked picture of the first pair of that id; null when none has it.
    std::shared_ptr<Platform::Sprite> GetSprite(ECurrency id) const;
    std::shared_ptr<Platform::Sprite> GetSprite(ELoginService id) const;
    std::shared_ptr<Platform::Sprite> GetSprite(EDynamicOfferTrayIcon id) const;

    std::vector<SBundleLink> GetBundleLinks() const override;

    std::vector<CMaterialSprite> currencies;
    std::vector<CServiceSprite> services;
    std::vector<CDynamicOfferTrayIcon> dynamicOfferTrayIcons;
    FIELDS(currencies, services, dynamicOfferTrayIcons)
};

class CConfigMaterials : public Platform::DataAsset {
public:
    /// The UI's own grey unless content gives another.
    const std::shared_ptr<Platform::Material>& UIGrayScale();

    std::shared_ptr<Platform::Material> uiGrayScale;
    DATA_ASSET(CConfigMaterials, DataAsset, uiGrayScale)
};

/// The crate opening's design settings, of which there are none yet.
class CConfigGameDesignCrateOpening : public OrvelEngine::CScriptableSingleton<CConfigGameDesignCrateOpening> {
public:
    static constexpr OrvelEngine::CAssetPathAttribute assetPath{"Configs"};

    /// Called when the root object resets; there is nothing to forget.
    void Clean() {}

    DATA_ASSET(CConfigGameDesignCrateOpening, CScriptableSingleton<CConfigGameDesignCrateOpening>)
};

}  // namespace Brinmoor
