/// The base of the dialogs that list what an action costs, one row per requirement (an amount of a currency or a
/// material, or a population), each with a check mark or an exclamation mark, and a confirm button that acts only
/// when every row is met. The land purchase, the vehicle evolution and repair and the warehouse upgrade derive from it
/// and put their action in `Confirm`. A row that is short helps to get what is missing: a go-to button, a watch-advert
/// button for one unit of a material, and for the population the help on the warehouse's upgrade.
#pragma once

#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Ads.h"
#include "serverdata/config/values/Amounts.h"

#include <memory>
#include <span>
#include <vector>

namespace Platform {
class CanvasGroup;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
}

namespace Brinmoor {

class CAdButton;
class CAdsManagerFacade;
class CAudioController;
class CDialogWithRequirementsBase;
class CGoToButton;
class CGoToController;
class CHintArrowController;
class CHintButton;
class CPlayerDataAdsManager;
class CPlayerDataCityManager;
class CPlayerDataCurrencyManager;
class CPlayerDataMaterialsManager;
class CResources;
class CUiMaterialWrapper;
class IHudParticles;

class CDialogRequirementRowData {
public:
    virtual ~CDialogRequirementRowData() = default;
};

class CDialogRequirementCurrencyData final : public CDialogRequirementRowData {
public:
    explicit CDialogRequirementCurrencyData(ServerData::SCurrency needed) : currency(needed) {}
    ServerData::SCurrency currency;
};

class CDialogRequirementMaterialData final : public CDialogRequirementRowData {
public:
    CDialogRequirementMaterialData(ServerData::EMaterialId id, int amount) : Id(id), Amount(amount) {}
    ServerData::EMaterialId Id;
    int32_t Amount;
};

class CDialogRequirementPopulationData final : public CDialogRequirementRowData {
public:
    explicit CDialogRequirementPopulationData(int population) : Population(population) {}
    int32_t Population;
};

/// One requirement of a dialog: what is needed, what the player has, and whether it is enough.
class CDialogRequirementRow final : public Platform::Component {
public:
    /// The advert's and the HUD's parts are there in the game; a row goes without what is not bound.
    void Construct(CPlayerDataCurrencyManager& currencies, CPlayerDataMaterialsManager& materials,
                   CPlayerDataCityManager& city, CPlayerDataAdsManager* adsData, CAdsManagerFacade* ads,
                   IHudParticles* mainMenu, CGoToController* goTo, CResources* resources);
    /// `adType` `None` hides the watch-advert button for good.
    void Init(CDialogWithRequirementsBase& parent, ServerData::EAdType adType);
    /// Null empties the row. With `animate` a changed row's marks and value give a small punch.
    void Set(std::shared_ptr<const CDialogRequirementRowData> data, bool animate);
    void Refresh() { Set(data, true); }
    void SetVisible(bool state);
    void PulseOnCheck();
    /// Flies the row's pictures from its icon to `target`; the first to arrive calls `onFirstArrival`. False for a
    /// hidden row or one of the population.
    bool AnimateFlyingItem(Platform::Node& target, Platform::Action onFirstArrival);
    void Dispose();

    bool Fulfilled = false;
    bool Visible = false;
    bool IsMaterialRequirementRow() const;
    /// Null without a watch-advert button.
    Platform::RectTransform* AdButtonRectTransform() const;

    /// The advert has been watched: one unit of the material, for free.
    void OnAdSeen();
    /// The population is short: the help on the warehouse's upgrade tells how to grow it.
    void OnPopulationHelp();

private:
    /// What a row shows of its buttons, by the kind of requirement.
    struct SRowButtons {
        bool goTo = false;
        bool ad = false;
        bool help = false;
    };

    /// Whether the text or the fulfilment changed.
    bool Fill(int owned, int needed, const std::shared_ptr<Platform::Sprite>& icon, SRowButtons buttons);
    bool FlyMaterial(const CDialogRequirementMaterialData& material, Platform::Node& target);
    bool FlyCurrency(ServerData::SCurrency currency, Platform::Node& target);
    void OnFirstArrival();
    void Punch(Platform::Node* node) const;
    /// The colour of an amount that is short.
    Platform::Color Insufficient() const;

    Platform::OptionalRef<Platform::Node> nonMaterialHolder;
    Platform::OptionalRef<Platform::Image> nonMaterialIcon;
    Platform::OptionalRef<CUiMaterialWrapper> materialIconWrapper;
    Platform::Ref<Platform::Text> value;
    Platform::OptionalRef<Platform::CanvasGroup> checkmark;
    Platform::OptionalRef<Platform::CanvasGroup> exclamationMark;
    Platform::OptionalRef<Platform::CanvasGroup> buttonsCG;
    Platform::OptionalRef<CGoToButton> gotoButton;
    Platform::OptionalRef<CAdButton> adButton;
    Platform::OptionalRef<CHintButton> helpButton;
    std::shared_ptr<Platform::Sprite> populationSprite;
    COMPONENT(CDialogRequirementRow, Platform::Component, nonMaterialHolder, nonMaterialIcon, materialIconWrapper,
              value, checkmark, exclamationMark, buttonsCG, gotoButton, adButton, helpButton, populationSprite)

    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CPlayerDataCityManager* cityManager = nullptr;
    CPlayerDataAdsManager* playerDataAdsManager = nullptr;
    CAdsManagerFacade* adsManager = nullptr;
    IHudParticles* mainMenu = nullptr;
    CGoToController* gotoController = nullptr;
    CResources* resources = nullptr;
    Platform::Ref<CDialogWithRequirementsBase> parentMenu;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    std::shared_ptr<const CDialogRequirementRowData> data;
    /// Of the flight under way; the first arrival calls it once.
    Platform::Action onFirstArrival;
};

class CDialogWithRequirementsBase : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataMaterialsManager& materials, CAudioController* audio);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// More entries than rows is a programming error.
    void SetRequirements(std::span<const std::shared_ptr<const CDialogRequirementRowData>> requirements);
    void RefreshRequirements();
    /// Every visible row is met; with `animate` every unmet one pulses.
    bool CheckFulfilled(bool animate);
    /// The confirm button looks enabled or not; it stays clickable. Disabled, its picture switches and, when the button
    /// has a canvas group, the whole button (face and lip) fades as the kit's other dimmed buttons do.
    void EnableButton(bool state);
    static constexpr float DisabledAlpha = 0.4f;
    const std::vector<Platform::Ref<CDialogRequirementRow>>& Rows() const { return rows; }
    /// Points a hint arrow at the watch-advert button of every row that is short of a material; before the dialog is
    /// open, once it is.
    void PointAtAdButtonsOfRowsWithMissingMaterial(CHintArrowController& hintArrowController);
    /// Buys the material for hard currency, or for the advert just watched; the rows show what came.
    void RequestBuyMaterial(ServerData::EMaterialId materialId, int amount, CParticleSource source, bool forAd);
    void Dispose();

protected:
    /// The dialog's action, once every row is met.
    virtual void Confirm() {}
    const Platform::Ref<Platform::Button>& ConfirmButton() const { return confirmButton; }
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void OnButtonConfirm();
    void PointAtAdButtons(CHintArrowController& hintArrowController);

    Platform::OptionalRef<Platform::Button> closeButton;
    Platform::Ref<Platform::Button> confirmButton;
    std::vector<Platform::Ref<CDialogRequirementRow>> rows;
    std::vector<Platform::Ref<Platform::Image>> dividers;
    ServerData::EAdType adType = ServerData::EAdType::None;
    COMPONENT(CDialogWithRequirementsBase, CMenuQuentaBase, closeButton, confirmButton, rows, dividers, adType)

    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CAudioController* audio = nullptr;
    OrvelEngine::CMultiImageBase* confirmButtonImage = nullptr;
    Platform::CanvasGroup* confirmButtonGroup = nullptr;
    Platform::Color originalDividerColor;
    /// The arrows asked for before the dialog was open, shown once it is.
    Platform::Ref<CHintArrowController> arrowsOnOpen;
};

}  // namespace Brinmoor
