/*
 * Runs what the reward showcases share: the claim, back and info buttons, the price label and the
 * animations around opening and closing. `Construct` supplies the managers, `Init` wires the
 * buttons, and `InitData` hands over the request to present. Claim and back share the
 * `isProcessing` lock, so a press on one blocks both until the claim's second callback or the next
 * `InitData` clears it. The back key goes through the same two click handlers.
 */
#include "game/crates/ui/CMenuShowcaseBase.h"

#include "engine/core/CExtension.h"
#include "engine/core/tweens/CTweener.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/crates/scene/CCrateOpeningManager.h"
#include "game/crates/ui/CCrateOpeningBuyCanvas.h"
#include "game/services/model/CAnalytics.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/CShopMenuItemBase.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiSmallWidgets.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/shop/CInAppPricer.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;

void CMenuShowcaseBase::Construct(CCrateOpeningManager& manager, CPlayerDataProgressManager& progress,
                                  CPlayerDataStoreManager* store, CInAppPricer* pricer,
                                  CPlayerDataWeekendMiniEventManager* weekendEvent, CBaseGame* game) {
    // The two references are required, and a claim uses the crate manager without a check. The
    // pointers may be null; `UpdatePrice` tests the store, the pricer and the game before using
    // them.
    crateOpeningManager = &manager;
    progressManager = &progress;
    storeManager = store;
    inAppPricer = pricer;
    weekendMiniEvent = weekendEvent;
    baseGame = game;
}

OrvelEngine::CMenuBase& CMenuShowcaseBase::Init(OrvelEngine::CMenuManagerBase& owner) {
    // A showcase must have a claim canvas, a money text and a claim button, which are used here
    // unchecked. The rarity, info and back parts are optional.
    claimCanvas->Init();
    if (rarity)
        rarity->Init();
    if (buttonInfo) {
        buttonInfo->Init();
        buttonInfo->AddListener({this, &CMenuShowcaseBase::OnInfoButtonClick});
    }
    moneyText.Init();
    // The compensation's showcase names a rarity on each of its cards, and none of its own.
    if (rarityText.text)
        rarityText.Init();
    CButtonDebugger::OnClickAddListener(*claimButton, {this, &CMenuShowcaseBase::OnClaimButtonClick});
    if (backButton)
        CButtonDebugger::OnClickAddListener(*backButton, {this, &CMenuShowcaseBase::OnBackButtonClick});
    return CMenuQuentaBase::Init(owner);
}

void CMenuShowcaseBase::OnDestroy() {
    CMenuQuentaBase::OnDestroy();
    // Each removal has to name the same object and method as the matching call in `Init`.
    if (claimButton)
        CButtonDebugger::OnClickRemoveListener(*claimButton, {this, &CMenuShowcaseBase::OnClaimButtonClick});
    if (backButton)
        CButtonDebugger::OnClickRemoveListener(*backButton, {this, &CMenuShowcaseBase::OnBackButtonClick});
    if (buttonInfo)
        buttonInfo->RemoveListener();
}

void CMenuShowcaseBase::InitData(std::shared_ptr<CGameModeDataCrateOpening> data) {
    // The lock of the last claim or back press is lifted here, so the same menu can be used for
    // another reward. This happens even for null data, which otherwise leaves the screen as it
    // was.
    isProcessing = false;
    requestData = std::move(data);
    if (!requestData)
        return;
    claimCanvas->InitData(*requestData);
    // Without a vehicle product the money text is not touched and keeps its last value.
    if (requestData->VehicleProduct != EProductId::None)
        UpdatePrice(*requestData);
    // Set in both directions, because a reused menu may still show the back button of the request
    // before.
    if (backCanvas)
        SetEnableCanvas(*backCanvas, requestData->ShowcaseOnly || requestData->BackButtonShowcaseEnabled);
}

void CMenuShowcaseBase::UpdatePrice(const CGameModeDataCrateOpening& data) {
    if (!inAppPricer || !baseGame)
        return;
    std::string label;
    const CDataSpecialOffer* const offer = storeManager ? storeManager->GetSpecialOffer(data.VehicleProduct) : nullptr;
    // An offer without an override product takes the other branch and is priced like the plain
    // vehicle product.
    if (offer && offer->OverrideProduct) {
        // An offer of the player's own is sold under the store id of its price.
        const std::optional<std::string> storeId = inAppPricer->GetPrice(offer->OverrideProduct->ProductId);
        CShopMenuItemBase::TryGetStoreProductPriceString(storeId.value_or(std::string()), baseGame->Purchasing(),
                                                         label);
    } else {
        CShopMenuItemBase::TryGetStoreProductPriceString(data.VehicleProduct, *inAppPricer, baseGame->Purchasing(),
                                                         label);
    }
    moneyText.SetValue(label);  // the failure's text too, when the store does not know the price
}

void CMenuShowcaseBase::OnClaimButtonClick() {
    if (isProcessing)
        return;
    // Set before the manager is called: if the second callback ran within that call, setting the
    // flag afterwards would undo its reset and leave the buttons locked.
    isProcessing = true;
    // The comparison depends on the order of the enum: states up to and including `TrainClaimed`
    // are reported, later ones are not.
    if (progressManager && progressManager->TutorialState() <= ETutorialState::TrainClaimed)
        CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickCollect);
    // The first callback leaves the lock on, so a menu that is closing takes no more presses. The
    // second lifts it, so the player can press again.
    crateOpeningManager->OnClaimButtonClick({this, [this] { QueuCloseThisMenu(); }},
                                            {this, [this] { isProcessing = false; }});
}

void CMenuShowcaseBase::OnBackButtonClick() {
    if (isProcessing)
        return;
    // Nothing in this path lifts the lock again; it holds until the next `InitData`.
    isProcessing = true;
    crateOpeningManager->OnCancelButtonClick();
    QueuCloseThisMenu();
}

// Asking this question also performs the press, so call it for a real back key and not as a mere
// test. The `const_cast` below is needed because the handlers change the menu.
bool CMenuShowcaseBase::CanBeClosedByEscape() const {
    if (!CMenuQuentaBase::CanBeClosedByEscape() || isProcessing)
        return false;
    // The back key does what the screen offers: back where there is a back button, else the claim.
    auto& self = const_cast<CMenuShowcaseBase&>(*this);
    // This condition must match the one in `InitData` that shows the back canvas, or the key would
    // do something other than the screen offers. With no request the key claims.
    if (requestData && (requestData->ShowcaseOnly || requestData->BackButtonShowcaseEnabled))
        self.OnBackButtonClick();
    else
        self.OnClaimButtonClick();
    return true;
}

bool CMenuShowcaseBase::IsBackShown() const {
    // Reads the canvas itself and not the request, so a partly faded back button counts as shown.
    return backCanvas && backCanvas->Alpha() > 0;
}

RectTransform* CMenuShowcaseBase::BackButton() const {
    return backButton ? backButton->Owner().Get<RectTransform>() : nullptr;
}

const CConfigRarity* CMenuShowcaseBase::GetRarityConfig(ERarity value) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Rarity().GetConfig(value) : nullptr;
    // Null when there are no resources or no config for the rarity, so callers have to check. The
    // pointer passes on no ownership.
    return config.get();
}

void CMenuShowcaseBase::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    if (claimTween)
        claimTween->Tween();
    if (buttonInfo)
        buttonInfo->StartTween();
}

void CMenuShowcaseBase::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    if (buttonInfo)
        buttonInfo->StopTween();
}

void CMenuShowcaseBase::MenuCloseEnd() {
    // The claim label and its tween last until the menu has finished closing, so they do not
    // vanish during the animation; the info button's tween stops as closing starts.
    claimCanvas->Release();
    if (claimTween)
        claimTween->Stop();
    CMenuQuentaBase::MenuCloseEnd();
}

}  // namespace Brinmoor
