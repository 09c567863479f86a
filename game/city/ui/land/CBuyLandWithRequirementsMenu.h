/// The purchase of a plot of land: the plot's size, and what the next plot costs (coins, then three materials), one
/// row each. Confirming pays, adds the plot, offers its neighbours and sends the purchase.
#pragma once

#include "game/ui/dialogs/CDialogWithRequirementsBase.h"
#include "serverdata/config/ids/City.h"

namespace Platform {
class Text;
}

namespace Brinmoor {

class CHintArrowController;
class CLandForSaleManager;
class CPlayerDataOwnedLandForSaleManager;

class CBuyLandWithRequirementsMenu final : public CDialogWithRequirementsBase {
public:
    /// Without the plots' objects, as in a test of the dialog alone, the plots are not shown again.
    void Construct(CPlayerDataOwnedLandForSaleManager& pOwnedLand, CPlayerDataCurrencyManager& pCurrencies,
                   CLandForSaleManager* pLandForSale, CHintArrowController* pHintArrows) {
        ownedLand = &pOwnedLand;
        currencies = &pCurrencies;
        landForSale = pLandForSale;
        hintArrows = pHintArrows;
    }

    int GetMenuId() const override;
    /// The plot that the dialog offers.
    void Set(ServerData::ELandForSale id);
    /// Shows the size and the price's rows afresh.
    void SetAppearance();
    /// The go-to to free land calls this once the dialog is open on its plot. With `watchAd` at the watch-advert
    /// buttons of the materials that are short; otherwise at the confirm button.
    void ShowHintArrow(bool watchAd);
    /// Rows changed while the dialog was open, shown once the shop closes.
    bool IsDataDirty() const { return dirtyData; }
    std::string AreaText() const;

protected:
    void MenuOpenStart() override;
    void MenuCloseEnd() override;
    void OnOtherMenuClosed(OrvelEngine::CMenuBase& closedMenu) override;
    void Confirm() override;
    void OnDestroy() override;

private:
    void Buy();
    void StartListening();
    void StopListening();
    void OnCurrencyChange() { dirtyData = true; }

    Platform::Ref<Platform::Text> area;
    COMPONENT(CBuyLandWithRequirementsMenu, CDialogWithRequirementsBase, area)

    ServerData::ELandForSale currentId = ServerData::ELandForSale::None;
    bool dirtyData = false;
    bool isListening = false;
    CPlayerDataOwnedLandForSaleManager* ownedLand = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CLandForSaleManager* landForSale = nullptr;
    CHintArrowController* hintArrows = nullptr;
};

}  // namespace Brinmoor
