/*
 * Runs a single card that sells the region packs in turn. The pack on offer is worked out from the
 * store and the highest unlocked region at each request; Set copies it into productId and fills
 * colours, title, crate, currency lines and sticker. A purchase goes through the base class, with
 * ExpectRewards naming where the currencies start and ValidatePurchaseResponseCallback crediting
 * them and playing the claim. The currency lines need a fixed order of calls, visibility before
 * amount, because a hidden line stores its amount without drawing it.
 */
#include "game/shop/ui/CShopMenuRegionPack.h"

#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CMenuParts.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CRegionPacks.h"
#include "game/shop/model/CSpecialOfferPurchase.h"
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CValueMultiplierSticker.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;

DEFINE_COMPONENT(CRegionPackCurrencyRewardVisual);
DEFINE_COMPONENT(CShopMenuRegionPack);

// --- a currency line

void CRegionPackCurrencyRewardVisual::Init() {
    // May find nothing; Set then skips the resizing.
    resizer = Owner().GetInChildren<OrvelEngine::CUiResizableTextBg>(Search::IncludeInactive);
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
}

// Hides through transparency and leaves the node active. Before Init there is no canvas group, and
// the call merely records the flag.
void CRegionPackCurrencyRewardVisual::SetVisible(bool state) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(state ? 1.0f : 0.0f);
        canvasGroup->SetBlocksRaycasts(state);
    }
    isVisible = state;
}

// The currency is stored even while the line is hidden, so Currency() answers for it, but icon and
// text stay untouched. The icon's index is the type's value less one: value 3 takes picture 2.
void CRegionPackCurrencyRewardVisual::Set(ECurrency type, int amount) {
    currency = {type, amount};
    if (!isVisible)
        return;
    // The icon's pictures follow the currencies' order, from gold on.
    if (type != ECurrency::None)
        icon->SetImage(static_cast<int>(type) - 1);
    value->SetText(CValueFormatter::FormatInt(amount));
    // Comes after the new text, whose size the background has to fit.
    if (resizer)
        resizer->Resize();
}

RectTransform& CRegionPackCurrencyRewardVisual::RectTransform() {
    return RectTransform::Of(Owner());
}

// --- the card

void CShopMenuRegionPack::Construct(CPlayerDataQueuedRewardsManager& queuedRewardsManager,
                                    CPlayerDataProgressManager& progressManager,
                                    CPlayerDataCurrencyManager& currencyManager, CGameModeManager* gameModeManager) {
    queuedRewards = &queuedRewardsManager;
    progress = &progressManager;
    currencies = &currencyManager;
    // May be null, in which case the eye button does nothing.
    gameModes = gameModeManager;
}

// Counts from 0, while regions and the title count from 1. Nothing is cached, so a change in the
// store or in progress can move the card to another pack between two calls.
int CShopMenuRegionPack::GetPackIndex() const {
    return RegionPacks::PackIndex(*storeManager, progress->HighestUnlockedRegion());
}

EProductId CShopMenuRegionPack::GetCurrentProduct() const {
    return RegionPacks::ProductByIndex(GetPackIndex());
}

// Worked out at each call rather than read from productId, so it also answers before the first
// Set.
EProductId CShopMenuRegionPack::GetId() const {
    return GetCurrentProduct();
}

void CShopMenuRegionPack::Init(CShopMenuSpecialOffersContent& content) {
    if (Node* parent = title->Owner().Parent())
        resizer = parent->Get<OrvelEngine::CUiResizableTextBg>();
    anim = Owner().Get<OrvelEngine::CTweener>();
    eyeButtonCG = &eyeButton->Owner().GetOrAdd<CanvasGroup>();
    for (const Ref<CRegionPackCurrencyRewardVisual>& visual : currencyVisuals)
        visual->Init();
    crateVisual->Init();
    eyeButton->Clicked.Add(this, &CShopMenuRegionPack::OnEye);
    eyeButtonCG->SetAlpha(1);
    eyeButtonCG->SetInteractable(true);
    eyeButtonCG->SetBlocksRaycasts(true);
    CShopMenuSpecialOfferForMoneyItem::Init(content);
    // Comes last because filling the card needs storeManager, the eye's canvas group and the
    // lines' own groups.
    Set(false);
}

// The tweener is enabled before it starts and stopped before it is disabled. A card without one
// simply stands still.
void CShopMenuRegionPack::PlayAnimation(bool state) {
    if (!anim)
        return;
    if (state) {
        anim->SetEnabled(true);
        anim->Tween();
    } else {
        anim->Stop();
        anim->SetEnabled(false);
    }
}

void CShopMenuRegionPack::SetActive(bool state) {
    CShopMenuSpecialOfferForMoneyItem::SetActive(state);
    // The pack may have changed while the card was inactive, so it is filled again before the
    // animation starts.
    if (state)
        Set(false);
    PlayAnimation(state);
}

bool CShopMenuRegionPack::ShouldBeVisible() const {
    return RegionPacks::IsShown(*storeManager, progress->HighestUnlockedRegion());
}

// The same rule as ShouldBeVisible, with both managers taken from the content, so it does not need
// the card's own pointers.
bool CShopMenuRegionPack::ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const {
    return RegionPacks::IsShown(content.StoreManager(), content.ProgressManager().HighestUnlockedRegion());
}

void CShopMenuRegionPack::Set(bool) {
    const EProductId current = GetCurrentProduct();
    // With no pack to offer, productId and the card's look stay as they were.
    if (current == EProductId::None)
        return;
    // Stored before the steps below, since the sticker and the rewards are looked up by productId.
    productId = current;
    SetPrice();
    // The product and its price are renewed even for a card that is not shown; its look is not.
    if (!ShouldBeVisible())
        return;
    // The next pack, once the last one's claim has played, has its eye again.
    if (!claimTween.IsActive()) {
        // Skipped while the claim runs, so a refresh in that time does not undo the eye's fade.
        eyeButtonCG->SetAlpha(1);
        eyeButtonCG->SetInteractable(true);
        eyeButtonCG->SetBlocksRaycasts(true);
    }
    SetRegionVisual();
    SetRewardsAppearance();
    SetSticker();
}

void CShopMenuRegionPack::SetSticker() {
    if (valueSticker)
        valueSticker->Set(productId);
}

void CShopMenuRegionPack::SetRegionVisual() {
    const int index = GetPackIndex();
    // Relies on the regions' values following the order of the packs from 1: index 0 gives region
    // 1 and the title number 1, index 4 gives region 5 and number 5.
    const ERegion region = static_cast<ERegion>(index + 1);
    CResources* const resources = CResources::Instance();
    // Without a config the colours and the name tag stay as they are, while the title is still
    // set.
    if (const auto config = resources ? resources->Regions().GetConfig(region) : nullptr) {
        for (const Ref<Graphic>& graphic : primaryBg)
            graphic->SetColor(config->PackColor1());
        for (const Ref<Graphic>& graphic : secondaryBg)
            graphic->SetColor(config->PackColor2());
        if (const auto sprite = config->NameTagBackground())
            regionImage->SetSprite(sprite);
    }
    const FormatArgument number[] = {index + 1};
    title->SetText(TextOrEmpty("ShopMenu.RegionPack.Title", number));
    if (resizer)
        resizer->Resize();
}

// Each line is hidden before its currency is reset, so Set just stores None and draws nothing.
// ExpectRewards relies on that None to pass over unused lines.
void CShopMenuRegionPack::ClearVisuals() {
    crateVisual->Set(ERewardId::None, ERegion::None, 0);
    for (const Ref<CRegionPackCurrencyRewardVisual>& visual : currencyVisuals) {
        visual->SetVisible(false);
        visual->Set(ECurrency::None, 0);
    }
}

void CShopMenuRegionPack::SetCurrencyRewardsAppearance(const std::vector<SCurrency>& currencyRewards) {
    for (size_t line = 0; line < currencyVisuals.size(); ++line) {
        const bool shown = line < currencyRewards.size();
        currencyVisuals[line]->SetVisible(shown);
        if (shown)
            currencyVisuals[line]->Set(currencyRewards[line]);
    }
}

void CShopMenuRegionPack::SetRewardsAppearance() {
    ClearVisuals();
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    const COverrideProduct* productOverride = offer && offer->OverrideProduct ? &*offer->OverrideProduct : nullptr;
    // Layout gets the number of currency lines on the card, along with the override, which is null
    // when the offer has none.
    const RegionPacks::SLayout layout =
        RegionPacks::Layout(productId, productOverride, progress->HighestUnlockedRegion(), currencyVisuals.size());
    if (layout.crate != ERewardId::None) {
        const auto* product = CConfigStatic::StoreSortiment().GetProduct(productId);
        // A single crate is passed with count 0, several with their number: 1 gives 0, 3 gives 3.
        // Without a product entry the region is None.
        crateVisual->Set(layout.crate, product ? product->overrideRegion : ERegion::None,
                         layout.crates > 1 ? layout.crates : 0);
    }
    // The lines come with the override's extras already added (RegionPacks::AddExtraCurrencies), so that the
    // purchase credits what the card shows.
    SetCurrencyRewardsAppearance(layout.currencies);
}

void CShopMenuRegionPack::OnEye() {
    if (!gameModes || crateVisual->RewardId == ERewardId::None || inputLock)
        return;
    // The preview uses the pack's own region, index plus one, which need not be the highest
    // unlocked one.
    auto data = std::make_shared<CGameModeDataCrateOpening>(
        crateVisual->RewardId, static_cast<ERegion>(GetPackIndex() + 1), SCurrency(), Callback<ERegion>(), true, false);
    data->SetShowcaseOnly(false);
    gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(data));
}

// Checked again at the press, because the pack may have stopped being on offer since the card was
// drawn.
void CShopMenuRegionPack::OnBuyButton() {
    if (!ShouldBeVisible())
        return;
    CShopMenuSpecialOfferForMoneyItem::OnBuyButton();
}

void CShopMenuRegionPack::ExpectRewards() {
    CCurrencyParticleSources sources;
    // Here every currency starts from the card as a whole; the credit after the purchase starts
    // from the single lines instead.
    for (const Ref<CRegionPackCurrencyRewardVisual>& visual : currencyVisuals)
        if (visual->Currency().Id != ECurrency::None)
            sources.emplace(visual->Currency().Id, CParticleSource(&RectTransform()));
    queuedRewards->SetLastSource(sources);
    queuedRewards->InsertDelay(2);
}

void CShopMenuRegionPack::ValidatePurchaseResponseCallback(const CValidatePurchaseResponse& response) {
    CreditSpecialOffer(*currencies, SpecialOfferCredit(*storeManager, GetId(), progress->HighestUnlockedRegion()),
                       [this](ECurrency currency) {
                           // Finds the visible line that shows the credited currency. One without
                           // such a line gets an empty source.
                           for (const Ref<CRegionPackCurrencyRewardVisual>& visual : currencyVisuals)
                               if (visual->IsVisible() && visual->Currency().Id == currency)
                                   return CParticleSource(&visual->RectTransform());
                           return CParticleSource();
                       });
    // Starts the claim before the base call, so that a Set during that call finds claimTween
    // active and leaves the eye alone.
    AnimateClaim();
    CShopMenuSpecialOfferForMoneyItem::ValidatePurchaseResponseCallback(response);
}

void CShopMenuRegionPack::AnimateClaim() {
    // Moves the card behind its siblings in order, which draws it on top of them during the claim.
    Owner().SetAsLastSibling();
    if (anim)
        anim->Stop();
    claimTween.Kill();
    // The eye waits 1.3, as the crate's claim does, and then fades for 0.2, so the sequence ends
    // at 1.5. Set restores the eye after that.
    claimTween = Sequence(Owner()).AppendInterval(1.3f).Append(Tweens::FadeTo(*eyeButtonCG, 0, 0.2f));
    crateVisual->AnimateClaim(1.3f, {});
}

void CShopMenuRegionPack::Dispose() {
    CShopMenuSpecialOfferForMoneyItem::Dispose();
    // Takes off the handler added in Init, so the button no longer calls into a disposed card.
    eyeButton->Clicked.RemoveAllOf(*this);
}

}  // namespace Brinmoor
