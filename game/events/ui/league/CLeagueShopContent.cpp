/*
 * Turns the league manager's wares into a scrolling list of cards and a tap on a card into a
 * purchase. The tab makes one entry per ware, holding only the offer's guid; the pool binds a card
 * to an entry near the view, and the card looks the offer up by that guid whenever it draws or is
 * tapped. A purchase changes the league's data first, and the card is then redrawn from it, once
 * on the prediction and again on the server's response. Init must come before the list is filled,
 * since it measures the card template that all positions are worked out from. Whatever rebuilds
 * the entries has to repaint the pool afterwards, and hiding the tab stops its tweens.
 */
#include "game/events/ui/league/CLeagueShopContent.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/contracts/model/CPlayerDataStoryProgression.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/ui/league/CLeagueTiersContent.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/hud/CCurrencyDisplay.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "game/ui/menus/CUiConfirmOverlays.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/ui/widgets/CUiCountdown.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <fmt/format.h>

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
namespace CExtension = OrvelEngine::CExtension;

DEFINE_COMPONENT(CLeagueShopItem)
DEFINE_COMPONENT(CLeagueShopPool)
DEFINE_COMPONENT(CLeagueShopContent)

namespace {

using OrvelEngine::TextOrKey;

// Stays silent when there is no game instance, so callers need no check of their own.
void PlaySound(EAudioSound sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(sound);
}

void PlayFailedSound() {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClipOnFailedButtonClick();
}

}  // namespace

// Gives the card's middle, with y running down from zero into negatives. The integer division
// picks the column and the remainder the row: index 3 with a 100 by 80 card and spacing 20 is
// column 1, row 1, so x = 100 + 40 + 50 = 190 and y = -(80 + 40 + 40) = -160.
Vec2 LeagueShopPosition(int index, Vec2 size, float spacing) {
    const float column = static_cast<float>(index / 2);
    const float row = static_cast<float>(index % 2);
    return {size.x * column + spacing * (column + 1) + size.x / 2, -(size.y * row + spacing * (row + 1) + size.y / 2)};
}

// An odd count rounds up to a half-filled last column: 3 offers of width 100 with spacing 20 need
// 2 columns, 200 + 60 = 260. With no offers one spacing remains.
float LeagueShopContentWidth(int count, float width, float spacing) {
    const float columns = static_cast<float>((count + 1) / 2);
    return columns * width + (columns + 1) * spacing;
}

SLeagueShopLook LeagueShopLook(const CLeagueShopOffer& offer, ERegion region) {
    using EKind = SLeagueShopLook::EKind;
    const auto currencyLook = [](SCurrency currency) {
        return SLeagueShopLook{.Kind = EKind::Currency, .Currency = currency.Id, .Amount = currency.Value};
    };
    const auto materialLook = [](EMaterialId material, int amount) {
        return SLeagueShopLook{.Kind = EKind::Material, .Material = material, .Amount = amount};
    };
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    if (!offer.Rewards.empty()) {
        const ERewardId first = offer.Rewards.front();
        // An id missing from the config ends as Nothing here, before it is used to index the
        // rewards below.
        if (!rewards.IsRewardDefined(first))
            return {};
        // The crate is named by the reward's own id, and its amount stays 0 because a crate's card
        // shows a title instead.
        if (rewards[first].rewardVisual == ERewardVisualId::Crate)
            return {.Kind = EKind::Crate, .Crate = first};
        const CRewardConstant* constant = rewards.Get<CRewardConstant>(first);
        if (!constant)
            return {};
        // A reward's currency is drawn from the range of the player's highest region, as its claim would be.
        if (!constant->reward.empty())
            return currencyLook(constant->reward.front().GetModifiedCurrency(region, false));
        if (!constant->specialItems.empty() && !constant->specialItems.front().Materials.empty()) {
            const CSpecialItemMaterial& material = constant->specialItems.front().Materials.front();
            return materialLook(material.MaterialId, material.Count);
        }
        // An offer with reward ids ends here at the latest; its own currencies and materials are
        // not consulted as a fallback.
        return {};
    }
    if (!offer.CurrencyRewards.empty())
        return currencyLook(CConfigStatic::Regions().GetModifiedCurrency(offer.CurrencyRewards.front(), region, false));
    if (!offer.MaterialRewards.empty())
        return materialLook(offer.MaterialRewards.front().Id, offer.MaterialRewards.front().Value);
    return {};
}

// --- an offer's card

void CLeagueShopItem::Init() {
    canvasGroup = &Owner().Require<CanvasGroup>();
    confirmOverlay->Init();
    if (remainingCountBg)
        remainingCountBg->Init();
    if (amountBg)
        amountBg->Init();
    if (buyButtonBg)
        buyButtonBg->Init();
    crateVisual->Init();
    lockedCover->Init();
    // The matching removal in OnDestroy depends on `initialized`, so a card destroyed before Init
    // does not touch a listener it never added.
    buyButton->Clicked.Add(this, &CLeagueShopItem::OnButton);
    initialized = true;
    // A new card stays hidden until the pool hands it out through OnCollect.
    CExtension::SetEnableCanvas(*canvasGroup, false);
}

void CLeagueShopItem::OnDestroy() {
    if (initialized && buyButton)
        buyButton->Clicked.RemoveAllOf(*this);
}

void CLeagueShopItem::OnCollect() {
    CExtension::SetEnableCanvas(*canvasGroup, true);
    SetActive(true);
}

void CLeagueShopItem::OnRecycle() {
    SetActive(false);
    confirmOverlay->Unset();
    // Without a guid Data() is null and both UpdateData and OnServerResponse return early, so a
    // response that comes in after recycling does not redraw the idle card.
    guid.clear();
    CExtension::SetEnableCanvas(*canvasGroup, false);
}

void CLeagueShopItem::SetLocalPosition(Vec3 position) {
    Owner().SetLocalPosition(position);
}

void CLeagueShopItem::SetActive(bool state) {
    // Keeps registering and unregistering the price strictly in pairs, however often the same
    // state is set.
    if (state == active)
        return;
    active = state;
    lockedCover->SetActive(state);
    if (state) {
        price->RegisterRefresh();
        // The balance may have changed while the price was not registered, so it is brought up to
        // date at once.
        price->Refresh();
    } else {
        price->UnregisterRefresh();
    }
}

void CLeagueShopItem::SetFade(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

RectTransform& CLeagueShopItem::Rect() const {
    return RectTransform::Of(Owner());
}

const CLeagueShopOffer* CLeagueShopItem::Data() const {
    return guid.empty() ? nullptr : FindLeagueShopOffer(*leagueManager, guid);
}

// Construct must have run, since four of the managers are dereferenced here. The others are passed
// on as pointers, and materials, story progression and challenges may be null.
SLeagueShopPeers CLeagueShopItem::Peers() const {
    return {.hits = *hits,
            .league = *leagueManager,
            .currencies = *currencyManager,
            .progress = *progressManager,
            .queuedRewards = queuedRewardsManager,
            .materials = materialsManager,
            .storyProgression = storyProgressionManager,
            .challenges = challengesManager};
}

void CLeagueShopItem::Set(const std::string& shown) {
    // The confirmation buys whatever guid the card holds when it is accepted, so one left open for
    // the previous offer must go before the guid changes.
    confirmOverlay->Unset();
    // `shown` may be this card's own guid, as in the redraw after a purchase; the assignment then
    // changes nothing.
    guid = shown;
    const CLeagueShopOffer* offer = Data();
    if (!offer)
        return;
    ShowLook(LeagueShopLook(*offer, progressManager->HighestUnlockedRegion()));

    const bool soldOut = offer->RemainingCharges < 1;
    price->SetPrice(offer->Price);
    if (buyButtonBg)
        buyButtonBg->Resize();
    remainingCount->SetText(TextOrKey("Generic.AvailableCount", offer->RemainingCharges));
    if (remainingCountBg)
        remainingCountBg->Resize();

    // Kept for OnButton and for the pointing arrows, which read this flag instead of asking the
    // league again; it is as fresh as the last Set.
    locked = IsLeagueShopOfferLocked(*leagueManager, *offer);
    // A locked offer keeps its button, under the lock's veil, even when nothing of it is left.
    CExtension::SetEnableCanvas(*purchasedCG, soldOut && !locked);
    // The exact opposite of the condition for the purchased mark, so one of the two is shown and
    // not both: 0 left and unlocked gives the mark, 0 left and locked gives the button.
    CExtension::SetEnableCanvas(*buyButtonCG, !soldOut || locked);
    CExtension::SetEnableCanvas(*lockedOverlay, locked);
    if (locked) {
        lockedText->SetText(TextOrKey("LeagueMenu.Shop.LeagueLocked",
                                      TextOrKey(fmt::format("League.{0}.Title", int(offer->UnlockLeague)))));
        lockedCover->Set(offer->UnlockLeague);
    }
}

// Sets every group on each call, both on and off, because a pooled card still carries the look of
// its previous offer. For Nothing all of them are hidden and the title is emptied.
void CLeagueShopItem::ShowLook(const SLeagueShopLook& look) {
    using EKind = SLeagueShopLook::EKind;
    const bool crate = look.Kind == EKind::Crate;
    CExtension::SetEnableCanvas(*titleCg, crate);
    CExtension::SetEnableCanvas(*crateVisualCg, crate);
    CExtension::SetEnableCanvas(*amountCg, look.Kind == EKind::Currency || look.Kind == EKind::Material);
    currencyIcon->SetVisible(look.Kind == EKind::Currency);
    materialWrapper->SetActive(look.Kind == EKind::Material);
    title->SetText(crate ? TextOrKey(fmt::format("Crate.{0}.Name", int(look.Crate))) : std::string());
    if (crate)
        crateVisual->Set(look.Crate, ERegion::None, 0);
    if (look.Kind == EKind::Currency || look.Kind == EKind::Material) {
        amount->SetText(fmt::format("x{0}", look.Amount));
        if (amountBg)
            amountBg->Resize();
    }
    if (look.Kind == EKind::Currency)
        currencyIcon->SetImage(int(look.Currency) - 1);
    if (look.Kind == EKind::Material) {
        materialWrapper->Set(look.Material);
        materialWrapper->SetAlpha(1);
    }
}

void CLeagueShopItem::OnButton() {
    const CLeagueShopOffer* offer = Data();
    // The offer is looked up again at the tap, since the data may have changed after the card was
    // drawn. These cases are ignored silently; only a lack of coins gets a tooltip and a sound.
    if (!offer || locked || offer->RemainingCharges < 1)
        return;
    if (!price->HasEnough()) {
        CUiSimpleTooltip::ShowMain("Generic.NotEnoughLeagueCoins");
        PlayFailedSound();
        return;
    }
    if (offer->Rewards.empty()) {
        // Nothing is bought yet: the purchase waits for the confirmation. The region is None
        // because no crate is opened on this path.
        confirmOverlay->Set(Unowned([this] { UpdateData(ERegion::None); }), ECurrency::LeagueCoin, offer->Price.Value);
        return;
    }
    const SLeagueShopLook look = LeagueShopLook(*offer, progressManager->HighestUnlockedRegion());
    if (look.Kind == SLeagueShopLook::EKind::Crate)
        BuyCrates(*offer, look.Crate);
    // Another reward is shown, but not sold here.
}

void CLeagueShopItem::BuyCrates(const CLeagueShopOffer& offer, ERewardId crate) {
    if (!gameModeManager)
        return;
    // Each crate opened buys one purchase of the offer, in the region that the opening shows. The openings outlive
    // this card, which may show another offer by then, so they reach the managers themselves.
    const SLeagueShopPeers peers = Peers();
    CGameModeDataCrateOpening::CRequests requests;
    // Worked out once, after OnButton has found a charge left and the price covered. If it comes
    // to 3, three requests are queued and the count is shown; a single request shows none.
    const int paidFor = LeagueShopPurchasesPaidFor(peers.league, peers.currencies, &offer);
    for (int left = 0; left < paidFor; ++left)
        requests.push_back(std::make_shared<CCrateOpeningRequest>(
            crate, offer.Price,
            Callback<ERegion>{&peers.league,
                              [peers, bought = offer.Guid](ERegion region) {
                                  // Each opening makes its own purchase when it calls back, so a
                                  // later one can still be refused, and then no sound plays. The
                                  // guid is copied because the offer's data may be replaced in the
                                  // meantime.
                                  if (BuyLeagueShopOffer(peers, bought, region) == ELeagueShopRefusal::None)
                                      PlaySound(EAudioSound::LeagueBuy);
                              }},
            false));
    const bool countShown = requests.size() > 1;
    gameModeManager->LoadGameMode(EGameMode::CrateOpening,
                                  std::make_shared<CGameModeDataCrateOpening>(progressManager->HighestUnlockedRegion(),
                                                                              std::move(requests), countShown));
}

void CLeagueShopItem::UpdateData(ERegion region) {
    if (guid.empty())
        return;
    const ELeagueShopRefusal refusal =
        BuyLeagueShopOffer(Peers(), guid, region, CParticleSource(&Rect()), {this, &CLeagueShopItem::OnServerResponse});
    // A refusal leaves the card as it was drawn, without a sound.
    if (refusal != ELeagueShopRefusal::None)
        return;
    PlaySound(EAudioSound::LeagueBuy);
    // Redraws from the predicted data without waiting for the server, so using the last charge
    // swaps the button for the purchased mark at once.
    Set(guid);
}

void CLeagueShopItem::OnServerResponse([[maybe_unused]] const CHitBuyFromLeagueShopResponse& response) {
    // The league's data has taken the offer's new values in place.
    if (!guid.empty())
        Set(guid);
}

// --- an offer's entry

void CLeagueShopData::Set(IUiSimplePoolObject* view) {
    // A null view means that the entry has no card to fill; the base is told in either case. The
    // cast relies on the pool handing out only CLeagueShopItem cards.
    if (view)
        static_cast<CLeagueShopItem*>(view)->Set(guid);
    CUiOpeningPooledScrollRectData::Set(view);
}

bool CLeagueShopData::ShouldBeVisible(Vec3 min, Vec3 max) const {
    // With the view starting at x = 480, a card at 300 shows, as 300 + 195 = 495, and one at 280
    // does not, as it reaches only 475. The half sizes are fixed, so a template wider than 390 or
    // higher than 300 would vanish with its edge still in view.
    return Position.x + visibleHalfWidth > min.x && Position.x - visibleHalfWidth < max.x &&
           Position.y + visibleHalfHeight > min.y && Position.y - visibleHalfHeight < max.y;
}

void CLeagueShopData::ShowFade(float alpha) {
    // Needs a bound card, as Card() is null for an entry away from the view.
    Card()->SetFade(alpha);
}

// --- the tab

std::string CLeagueShopContent::CountdownText(int64_t secondsLeft) {
    const std::string time =
        OrvelEngine::SOrvelTimeSpan(secondsLeft, OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts).GetTime();
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    // Falls back to the bare time when there is no translation object or it has no text for the
    // key.
    return translation ? translation->GetText("LeagueMenu.Shop.RefreshCountdown", time).value_or(time) : time;
}

void CLeagueShopContent::Init(CTabMenuBase& menu) {
    parentMenu = &menu;
    // Drops an earlier subscription first, so a repeated Init does not rebuild the list twice per
    // new day.
    listening.Stop();
    listening.Add(refreshUserManager->OnNewDataLoaded, this, &CLeagueShopContent::OnNewDayLoaded);
    // SetData reads this size; filling the list before it is known would place the cards as if
    // they had no width or height.
    itemSize = RectTransform::Of(pool->Template->Owner()).GetRect().size;
    pool->Init(poolData, *diContainer, 5);
    coinsDisplay->Init(*currencyManager);
    countdown->Init([](int64_t left) { return CountdownText(left); }, {}, {});
    CLeagueMenuContentBase::Init(menu);
}

void CLeagueShopContent::Dispose() {
    // OnDestroy calls this too, so after an explicit Dispose the second call does nothing.
    if (std::exchange(disposed, true))
        return;
    listening.Stop();
    pointTween.Kill();
    CancelOpenAnimation();
}

bool CLeagueShopContent::MenuOpened() const {
    return parentMenu && parentMenu->MenuState() == OrvelEngine::EMenuState::Opened;
}

void CLeagueShopContent::SetActive(bool state) {
    CLeagueMenuContentBase::SetActive(state);
    scrollRect->SetEnabled(state);
    pool->SetActive(state);
    if (!state) {
        countdown->SetEnabled(false);
        // Otherwise the slide would finish on a hidden tab and its completion would still put up
        // arrows.
        pointTween.Kill();
        CancelOpenAnimation();
        return;
    }
    SetCountdown();
    SetData();
    pool->Repaint();
    // Switching tabs in an open menu brings no MenuOpenStart or MenuOpenEnd, so the animation runs
    // from here. While the menu is still opening, it is left to those two.
    if (MenuOpened()) {
        PrimeOpenAnimation();
        RunOpenAnimation();
    }
}

void CLeagueShopContent::MenuOpenStart() {
    if (IsActive)
        PrimeOpenAnimation();
}

void CLeagueShopContent::MenuOpenEnd() {
    if (IsActive)
        RunOpenAnimation();
}

void CLeagueShopContent::OnNewDayLoaded() {
    // The new day's assortment replaces the offers that the entries hold.
    if (IsActive) {
        // Activating an already active tab serves as a full refresh: new expiration time, new
        // entries and the opening animation.
        SetActive(true);
        return;
    }
    // A hidden tab only rebuilds its entries; its countdown gets the new time when the tab is next
    // activated.
    SetData();
    pool->Repaint();
}

void CLeagueShopContent::SetCountdown() {
    countdown->SetTargetTime(leagueManager->ShopExpirationTime());
    countdown->SetEnabled(true);
}

Vec3 CLeagueShopContent::PositionByIndex(int index) const {
    const Vec2 at = LeagueShopPosition(index, itemSize, spacing);
    return {at.x, at.y, 0};
}

void CLeagueShopContent::SetData() {
    // The order matters: the tweens refer to the entries and bound cards are released through
    // them, so both must be dealt with before the entries are cleared.
    CancelOpenAnimation();
    for (CLeagueShopData& entry : poolData)
        if (entry.ActualObject)
            entry.Destroy();
    poolData.clear();
    const auto& wares = leagueManager->ShopWares();
    // The entries hold tweens of themselves, so they never move once made.
    poolData.reserve(wares.size());
    for (size_t i = 0; i < wares.size(); ++i) {
        CLeagueShopData& entry = poolData.emplace_back(wares[i].Guid);
        entry.SetPosition(PositionByIndex(static_cast<int>(i)));
    }
    RectTransform& content = RectTransform::Of(scrollRect->content->Owner());
    // Only the width follows the number of offers; the height keeps its value.
    content.SetSizeDelta(
        Vec2(LeagueShopContentWidth(static_cast<int>(wares.size()), itemSize.x, spacing), content.SizeDelta().y));
    // Returns to the start of the list without telling the scroll listeners, which is why both
    // callers repaint the pool themselves.
    scrollRect->SetNormalizedPositionWithoutNotify({0, 0});
}

void CLeagueShopContent::PrimeOpenAnimation() {
    for (CLeagueShopData& entry : poolData)
        entry.PrimeOpenAnimation();
}

void CLeagueShopContent::RunOpenAnimation() {
    for (size_t i = 0; i < poolData.size(); ++i)
        poolData[i].RunOpenAnimation(*this, static_cast<int>(i));
}

void CLeagueShopContent::CancelOpenAnimation() {
    for (CLeagueShopData& entry : poolData)
        entry.CancelOpenAnimation();
}

float CLeagueShopContent::PointScrollTarget(EMaterialId material) const {
    // Also keeps the division below from dividing by zero.
    if (poolData.empty())
        return 0;
    size_t first = 0;
    for (size_t i = 0; i < poolData.size(); ++i) {
        const CLeagueShopOffer* offer = FindLeagueShopOffer(*leagueManager, poolData[i].guid);
        if (!offer || IsLeagueShopOfferLocked(*leagueManager, *offer))
            continue;
        if (material != EMaterialId::None && !offer->ContainsSpecialItem(material, 0))
            continue;
        first = i;
        break;
    }
    // With 10 entries and the first match at index 4 this gives 4 / 10 * 0.5 = 0.2, and the result
    // stays below 0.5. Without a match `first` is still 0 and the list slides to its start.
    return static_cast<float>(first) / static_cast<float>(poolData.size()) * 0.5f;
}

void CLeagueShopContent::PointAtItems(EMaterialId material) {
    // Ends a slide still under way, so that its completion does not point at the material asked
    // for earlier.
    pointTween.Kill();
    pointTween = Tweens::ScrollTo(*scrollRect, {PointScrollTarget(material), 0}, pointScrollSeconds)
                     .OnComplete({this, [this, material] { PointAtCards(material); }});
}

void CLeagueShopContent::PointAtCards(EMaterialId material) {
    // Binds cards for the place the slide ended at; entries without a card are passed over below.
    pool->Repaint();
    if (!hintArrowController)
        return;
    for (const CLeagueShopData& entry : poolData) {
        CLeagueShopItem* card = entry.Card();
        if (!card || card->Locked())
            continue;
        const CLeagueShopOffer* offer = card->Data();
        if (!offer || (material != EMaterialId::None && !offer->ContainsSpecialItem(material, 0)))
            continue;
        hintArrowController->ShowAt(card->Owner(), EArrowDirection::UpLeft, card->Rect().GetRect().size.y / 2);
        // A material gets one arrow, on its first matching card, while None goes on through the
        // remaining bound cards.
        if (material != EMaterialId::None)
            return;
    }
}

}  // namespace Brinmoor
