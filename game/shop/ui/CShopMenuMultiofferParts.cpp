/*
 * Runs the parts of a multi-offer card from set-up to payment. Init finds the card above and
 * prepares the pictures; Set then fills price, count left and rewards from the store's offer, its
 * override and the highest unlocked region. Around a purchase, ExpectRewards hands the queued
 * rewards the places where currencies start, and ValidatePurchaseResponseCallback ends by passing
 * the response to the base class. The crate part also credits the currencies itself and raises
 * waitingForSpin, which freezes its content until the game mode changes to the crate opening.
 */
#include "game/shop/ui/CShopMenuMultiofferParts.h"

#include "engine/ui/CMenuParts.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CSpecialOfferLayouts.h"
#include "game/shop/model/CSpecialOfferPurchase.h"
#include "game/shop/ui/CShopMenuSpecialMultioffer.h"
#include "game/shop/ui/CShopMenuSpecialOffersContent.h"
#include "game/shop/ui/CSpecialOfferWidgets.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "game/ui/widgets/CValueMultiplierSticker.h"
#include "platform/base/Unicode.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::TextOrEmpty;

DEFINE_COMPONENT(CShopMenuMultiofferPartBase)
DEFINE_COMPONENT(CShopMenuVehicleCrateOfferPartial)
DEFINE_COMPONENT(CShopMenuSmallScrewsOfferPartial)

// --- what both parts share

void CShopMenuMultiofferPartBase::Init(CShopMenuSpecialOffersContent& content) {
    isInWindow = true;
    CShopMenuSpecialOfferForMoneyItem::Init(content);
    // Inactive children count too, so a background that is hidden at this moment still follows
    // later SetActive calls.
    resizableTextBgs = Owner().GetAllInChildren<OrvelEngine::CUiResizableTextBg>(Search::IncludeInactive);
    // Climbs from the direct parent and stops at the nearest card. With none above, parentOffer
    // stays null, which IsHidden and AnimateClaim allow for.
    for (Node* above = Owner().Parent(); above && !parentOffer; above = above->Parent())
        parentOffer = above->Get<CShopMenuSpecialMultioffer>();
}

void CShopMenuMultiofferPartBase::SetActive(bool state) {
    CShopMenuSpecialOfferForMoneyItem::SetActive(state);
    for (OrvelEngine::CUiResizableTextBg* background : resizableTextBgs)
        background->SetEnabled(state);
}

bool CShopMenuMultiofferPartBase::ShouldBeVisible() const {
    return productId != EProductId::None && storeManager->IsSpecialOfferAvailable(productId);
}

// A part has no hidden state of its own: it takes the card's, and without a card it counts as not
// hidden.
bool CShopMenuMultiofferPartBase::IsHidden() const {
    return parentOffer && parentOffer->IsHidden();
}

// The same rule as ShouldBeVisible, but the store comes from the content, so the answer does not
// depend on storeManager being set.
bool CShopMenuMultiofferPartBase::ShouldBeInstantiated(const CShopMenuSpecialOffersContent& content) const {
    return productId != EProductId::None && content.StoreManager().IsSpecialOfferAvailable(productId);
}

void CShopMenuMultiofferPartBase::OnBuyButton() {
    if (!storeManager->IsSpecialOfferAvailable(productId))
        return;
    CShopMenuSpecialOfferForMoneyItem::OnBuyButton();
}

// An offer that the store does not return reads as 0 left.
void CShopMenuMultiofferPartBase::SetRemainingCount() {
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    const FormatArgument left[] = {offer ? offer->RemainingCount.LocalValue : 0};
    numberLeft->SetText(TextOrEmpty("Generic.AvailableCount", left));
}

// Null both without an offer and for an offer without an override. The pointer is reached through
// the store's offer, so callers use it at once and do not keep it.
const COverrideProduct* CShopMenuMultiofferPartBase::OverrideOf() const {
    const CDataSpecialOffer* offer = storeManager->GetSpecialOffer(productId);
    return offer && offer->OverrideProduct ? &*offer->OverrideProduct : nullptr;
}

// --- crates

void CShopMenuVehicleCrateOfferPartial::Construct(CPlayerDataProgressManager& progressManager,
                                                  CPlayerDataQueuedRewardsManager& queuedRewardsManager,
                                                  CGameModeManager* gameModeManager,
                                                  CPlayerDataCurrencyManager& currencyManager) {
    progress = &progressManager;
    queuedRewards = &queuedRewardsManager;
    // May be null: OnEyeButton and ListenToGameModes check it before use.
    gameModes = gameModeManager;
    currencies = &currencyManager;
}

void CShopMenuVehicleCrateOfferPartial::Init(CShopMenuSpecialOffersContent& content) {
    for (const Ref<CCrateRewardVisual>& crate : crateRewards)
        crate->Init();
    // Set and AnimateClaim change the eyes through these groups, so an eye that lacks one gets it
    // here.
    for (const Ref<Button>& eye : eyeButtons)
        eyeButtonCGs.push_back(&eye->Owner().GetOrAdd<CanvasGroup>());
    CShopMenuMultiofferPartBase::Init(content);
    dollarsReward->Init();
    // Each handler carries its index, by which OnEyeButton finds the crate picture at the same
    // place. They are registered under this part so that Dispose can take them off together.
    for (size_t index = 0; index < eyeButtons.size(); ++index)
        eyeButtons[index]->Clicked.Add(this, [this, index] { OnEyeButton(index); });
}

// Buying the last copy can make the offer unavailable at once; the wait keeps the part on screen
// until its crate opening begins.
bool CShopMenuVehicleCrateOfferPartial::ShouldBeVisible() const {
    return waitingForSpin || CShopMenuMultiofferPartBase::ShouldBeVisible();
}

void CShopMenuVehicleCrateOfferPartial::Set(bool) {
    // A refresh during the wait would redraw the bought crates and bring back the eyes that the
    // claim fades out.
    if (waitingForSpin)
        return;
    SetPrice();
    SetRemainingCount();
    SetRewards();
    if (valueSticker)
        valueSticker->Set(productId);
    // Undoes the fade of an earlier claim, so a part with copies left offers its previews again.
    for (CanvasGroup* group : eyeButtonCGs) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
}

// Empties the pictures first, so nothing of an earlier layout stays where the new one has fewer
// rewards.
void CShopMenuVehicleCrateOfferPartial::SetRewards() {
    for (const Ref<CCrateRewardVisual>& crate : crateRewards)
        crate->Set(ERewardId::None, ERegion::None, 0);
    dollarsReward->SetVisible(false);
    dollarsReward->Set(ECurrency::None, 0, EImageSize::S_or_M, false);
    const OfferLayouts::SCratePart part =
        OfferLayouts::CratePart(productId, OverrideOf(), progress->HighestUnlockedRegion(), crateRewards.size());
    // The index into crateRewards goes unchecked: the loop counts on CratePart, which is given the
    // number of pictures, to return no more crates than that.
    for (size_t index = 0; index < part.crates.size(); ++index)
        crateRewards[index]->Set(part.crates[index].first, ERegion::None, part.crates[index].second);
    // A picture that holds no crate stands empty, without its preview: a part of one kind of crate shows one crate.
    for (size_t index = 0; index < crateRewards.size(); ++index) {
        const bool holdsCrate = crateRewards[index]->RewardId != ERewardId::None;
        crateRewards[index]->Owner().SetActive(holdsCrate);
        // Pictures may outnumber eyes: with three pictures and two eyes, index 2 switches its
        // picture alone.
        if (index < eyeButtons.size())
            eyeButtons[index]->Owner().SetActive(holdsCrate);
    }
    if (part.currency.Id != ECurrency::None) {
        dollarsReward->SetVisible(true);
        dollarsReward->Set(part.currency.Id, part.currency.Value, EImageSize::S_or_M, false);
    }
}

void CShopMenuVehicleCrateOfferPartial::OnEyeButton(size_t index) {
    // Besides empty pictures, this turns away presses during the wait. The claim fades the eyes
    // without making them non-interactable, and a preview loads the same CrateOpening mode that
    // OnGameModeChange takes as the end of the wait.
    if (!gameModes || index >= crateRewards.size() || crateRewards[index]->RewardId == ERewardId::None ||
        waitingForSpin || inputLock)
        return;
    auto data =
        std::make_shared<CGameModeDataCrateOpening>(crateRewards[index]->RewardId, progress->HighestUnlockedRegion(),
                                                    SCurrency(), Callback<ERegion>(), true, false);
    data->SetShowcaseOnly(true);
    gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(data));
}

// The currency line is the one possible source. Without a currency the set handed over is empty,
// and the delay is inserted all the same.
void CShopMenuVehicleCrateOfferPartial::ExpectRewards() {
    CCurrencyParticleSources sources;
    if (dollarsReward->CurrencyType() != ECurrency::None)
        sources.emplace(dollarsReward->CurrencyType(), CParticleSource(&dollarsReward->RectTransform()));
    queuedRewards->SetLastSource(sources);
    queuedRewards->InsertDelay(2);
}

void CShopMenuVehicleCrateOfferPartial::ValidatePurchaseResponseCallback(const CValidatePurchaseResponse& response) {
    // The part has a single currency line, so whatever currency is credited starts from there.
    CreditSpecialOffer(*currencies, SpecialOfferCredit(*storeManager, productId, progress->HighestUnlockedRegion()),
                       [this](ECurrency) { return CParticleSource(&dollarsReward->RectTransform()); });
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::KaChingCoins);
    AnimateClaim();
    // Raised before the base call, so that a Set or ShouldBeVisible during that call already finds
    // the part waiting.
    waitingForSpin = true;
    ListenToGameModes(true);
    CShopMenuMultiofferPartBase::ValidatePurchaseResponseCallback(response);
}

void CShopMenuVehicleCrateOfferPartial::AnimateClaim() {
    if (parentOffer)
        parentOffer->Owner().SetAsLastSibling();
    // Ends a fade left from an earlier claim, so that two sequences do not drive the same groups.
    claimTween.Kill();
    claimTween = Sequence(Owner()).AppendInterval(1.3f);
    bool first = true;
    // The first fade is appended after the pause and the others join it, so all run together from
    // 1.3 to 1.5. Appended one by one, three eyes would finish at 1.9; joined from the start, they
    // would run during the pause.
    for (CanvasGroup* group : eyeButtonCGs) {
        if (std::exchange(first, false))
            claimTween.Append(Tweens::FadeTo(*group, 0, 0.2f));
        else
            claimTween.Join(Tweens::FadeTo(*group, 0, 0.2f));
    }
    // Uses the same 1.3 as the pause above, which keeps crates and eyes in step.
    for (const Ref<CCrateRewardVisual>& crate : crateRewards)
        if (crate->RewardId != ERewardId::None)
            crate->AnimateClaim(1.3f, {});
}

// Asking for the state already held does nothing, so the listener is not added twice and OnDestroy
// can call this whether or not a wait is on.
void CShopMenuVehicleCrateOfferPartial::ListenToGameModes(bool state) {
    if (!gameModes || state == listeningToModes)
        return;
    listeningToModes = state;
    if (state)
        gameModes->OnGameModeChange.AddListener(this, &CShopMenuVehicleCrateOfferPartial::OnGameModeChange);
    else
        gameModes->OnGameModeChange.RemoveListener(this, &CShopMenuVehicleCrateOfferPartial::OnGameModeChange);
}

// Other modes leave the wait as it is. The crate opening ends it, after which Set refreshes the
// part again; the listener is removed from within the event's own call.
void CShopMenuVehicleCrateOfferPartial::OnGameModeChange(EGameMode mode) {
    if (mode != EGameMode::CrateOpening)
        return;
    waitingForSpin = false;
    ListenToGameModes(false);
}

// Takes off the eye handlers but leaves the game mode listener, which goes when the crate opening
// begins or in OnDestroy.
void CShopMenuVehicleCrateOfferPartial::Dispose() {
    CShopMenuMultiofferPartBase::Dispose();
    for (const Ref<Button>& eye : eyeButtons)
        eye->Clicked.RemoveAllOf(*this);
}

void CShopMenuVehicleCrateOfferPartial::OnDestroy() {
    // A part destroyed during the wait is still registered with the game modes, which would
    // otherwise call a dead object.
    ListenToGameModes(false);
    CShopMenuMultiofferPartBase::OnDestroy();
}

// --- screws

void CShopMenuSmallScrewsOfferPartial::Construct(CPlayerDataProgressManager& progressManager,
                                                 CPlayerDataQueuedRewardsManager& queuedRewardsManager) {
    progress = &progressManager;
    queuedRewards = &queuedRewardsManager;
}

void CShopMenuSmallScrewsOfferPartial::Init(CShopMenuSpecialOffersContent& content) {
    CShopMenuMultiofferPartBase::Init(content);
    coinsVisual->Init();
    for (const Ref<CSpecialOfferRewardVisual>& screws : screwsVisuals)
        screws->Init();
}

// Redraws at each call: this part has no crate opening to wait for, so nothing freezes it.
void CShopMenuSmallScrewsOfferPartial::Set(bool) {
    SetPrice();
    SetRemainingCount();
    SetRewardVisuals();
    SetRarity();
}

void CShopMenuSmallScrewsOfferPartial::SetRewardVisuals() {
    coinsVisual->SetVisible(false);
    for (const Ref<CSpecialOfferRewardVisual>& screws : screwsVisuals)
        screws->SetVisible(false);
    const OfferLayouts::SScrewPart part =
        OfferLayouts::ScrewPart(GetRewardId(), OverrideOf(), progress->HighestUnlockedRegion(), screwsVisuals.size());
    if (part.coins.Id != ECurrency::None) {
        coinsVisual->SetVisible(true);
        coinsVisual->Set(part.coins.Id, part.coins.Value, EImageSize::S_or_M, true);
    }
    // As with the crates, the index goes unchecked and relies on ScrewPart keeping to the number
    // of pictures it is given.
    for (size_t index = 0; index < part.screws.size(); ++index) {
        // The first screws stand out as the part's main reward.
        const bool main = index == 0;
        screwsVisuals[index]->SetVisible(true);
        // With two kinds of screws, index 0 gets the large image and false as last argument; index
        // 1 gets the small image and true, just like the coins.
        screwsVisuals[index]->Set(part.screws[index].Id, part.screws[index].Value,
                                  main ? EImageSize::L_or_Xl : EImageSize::S_or_M, !main);
    }
}

// Without resources or a config for this rarity, backgrounds and text keep the look they have.
void CShopMenuSmallScrewsOfferPartial::SetRarity() {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Rarity().GetConfig(rarity) : nullptr;
    if (!config)
        return;
    for (const Ref<Image>& background : rarityBgs) {
        Color color = config->RarityColor();
        // The rarity gives the hue, while each background keeps its own transparency.
        color.a = background->GetColor().a;
        background->SetColor(color);
    }
    rarityText->SetText(Platform::Unicode::ToUpper(config->RarityName().value_or(std::string())));
}

void CShopMenuSmallScrewsOfferPartial::ExpectRewards() {
    CCurrencyParticleSources sources;
    // Visibility is checked as well as the type because SetRewardVisuals hides unused pictures
    // without resetting their currency; one left from an earlier layout must not become a source.
    for (const Ref<CSpecialOfferRewardVisual>& screws : screwsVisuals)
        if (screws->IsVisible() && screws->CurrencyType() != ECurrency::None)
            sources.emplace(screws->CurrencyType(), CParticleSource(&screws->RectTransform()));
    if (coinsVisual->IsVisible() && coinsVisual->CurrencyType() != ECurrency::None)
        sources.emplace(coinsVisual->CurrencyType(), CParticleSource(&coinsVisual->RectTransform()));
    queuedRewards->SetLastSource(sources);
}

// Credits nothing itself, unlike the crate part: it plays the sound and leaves the rest to the
// base class.
void CShopMenuSmallScrewsOfferPartial::ValidatePurchaseResponseCallback(const CValidatePurchaseResponse& response) {
    if (CAudioController* audio = ShopUi::Audio())
        audio->PlayClip(EAudioSound::KaChingCoins);
    CShopMenuMultiofferPartBase::ValidatePurchaseResponseCallback(response);
}

}  // namespace Brinmoor
