/*
 * Builds and runs a pass's reward track: a scrolling row of tiers with a free and a premium cell
 * each, a train that marks progress, and a side bar with the headline premium reward.
 * CTransportPassRewardsContent turns the adapter's reward lists into line records and hands them
 * to a pooled layout, whose lines pass them on to their two cells. A tier counts as reached by the
 * train's position, not by the token count, so the records are rebuilt whenever the train crosses
 * a tier. Claims go out through the adapter, and its change event leads back to Refresh. Construct
 * must come before Init, and Init before a cell is given data.
 */
#include "game/pass/ui/CTransportPassRewards.h"

#include "engine/base/CPlayerPrefsX.h"
#include "engine/base/CSharedRandom.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CMenuBase.h"
#include "engine/ui/CTranslation.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CPlayerDataAds.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/pass/model/TransportPassHeadlines.h"
#include "game/pass/ui/CTransportPassExtraRewards.h"
#include "game/pass/ui/CTransportPassRewardsNavigation.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/hud/CCurrenciesSidebar.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/base/Log.h"
#include "platform/base/Unicode.h"
#include "platform/motion/ClipPlayer.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;

DEFINE_COMPONENT(CEventPassReward)
DEFINE_COMPONENT(CTransportPassReward)
DEFINE_COMPONENT(CEventPassRewardsSlider)
DEFINE_COMPONENT(CTransportPassRewardsSlider)
DEFINE_COMPONENT(CEventPassSideBar)
DEFINE_COMPONENT(CTransportPassSidebar)
DEFINE_COMPONENT(CTransportPassRewardsScrollrect)
DEFINE_COMPONENT(CTransportPassRewardsLayout)
DEFINE_COMPONENT(CTransportPassRewardLine)
DEFINE_COMPONENT(CTransportPassRewardsContent)

namespace {

/// What a wait's listener belongs to.
struct SWaitOwner final : Tracked {};

// Alpha alone would leave an invisible group open to clicks, so the three settings change
// together. The crate overlay's handler relies on this when it asks claimCG whether a claim is on
// offer.
void Show(CanvasGroup& group, bool state) {
    group.SetAlpha(state ? 1.f : 0.f);
    group.SetInteractable(state);
    group.SetBlocksRaycasts(state);
}

void PlaySound(EAudioSound sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(sound);
}

using OrvelEngine::TextOrEmpty;

// Tests the id before indexing, so an undefined reward gives null. A dynamic_cast of null is null
// as well, so callers can run their type tests on the result without a check of their own.
const CRewardDataBase* RewardOf(ERewardId id) {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    return rewards.IsRewardDefined(id) ? &rewards[id] : nullptr;
}

bool IsGenerated(ERewardId id) {
    return dynamic_cast<const CRewardGenerated*>(RewardOf(id)) != nullptr;
}

const CConfigRarity* RarityConfig(ERarity rarity) {
    const CResources* const resources = CResources::Instance();
    const auto config = resources ? resources->Rarity().GetConfig(rarity) : nullptr;
    return config.get();
}

// With no config both the text and the icon are blanked rather than left alone, so a reused cell
// does not keep the rarity of the tier it showed before.
void SetRarity(ERarity rarity, Text* text, Image* icon) {
    const CConfigRarity* const config = RarityConfig(rarity);
    if (text)
        text->SetText(config ? Unicode::ToUpper(config->RarityName().value_or("")) : std::string());
    if (icon)
        icon->SetSprite(config ? config->RarityHorizontalFlag() : nullptr);
}

// The fallback covers two cases: no running game, and a key for which the remote config holds no
// value.
int RemoteVariant(ERemoteConfigKey key, int fallback) {
    if (CBaseGame::IsNull())
        return fallback;
    const std::optional<CRemoteConfigValue> value = CBaseGame::Instance()->RemoteConfig().GetValue(key);
    return value ? value->IntValue : fallback;
}

}  // namespace

// Decides which claim buttons a cell shows, where they stand and which one pulses, from the
// record, the premium state and the test variant alone. SetClaimButton, StartTweens and
// FinishUnlock each call it afresh, so they cannot disagree. Example: a reached, unclaimed, free,
// doublable cell shows both buttons; under variant 1 they are swapped and only the double button
// pulses, under variant 2 only the claim button shows and pulses, and under variant 0 both show
// and pulse in their usual places.
SPassClaimButtons PassClaimButtons(const CTransportPassRewardData& cell, bool premiumOwned, int variant) {
    SPassClaimButtons buttons;
    buttons.show = cell.Reached && !cell.ClaimedFree && !cell.ClaimedAd && (cell.IsFree || premiumOwned);
    buttons.claimEnabled = buttons.show;
    buttons.doubleEnabled = cell.CanBeDoubled && buttons.show && variant != 2;
    // Does not depend on show, so the buttons keep their places when a tier goes from claimable to
    // claimed.
    buttons.swapped = variant == 1 && cell.CanBeDoubled;
    if (buttons.show) {
        buttons.claimTween = !(variant == 1 && cell.CanBeDoubled);
        buttons.doubleTween = cell.CanBeDoubled && variant != 2;
    }
    return buttons;
}

// The cell

void CEventPassReward::Construct(CPlayerDataProgressManager& progressManager,
                                 CPlayerDataCurrencyManager& currencyManager, CPlayerDataAdsManager& adsManager,
                                 CGameModeManager& modes, CMenuManagerGlobal& globalMenus, CAdsManagerFacade* facade,
                                 CHintArrowController* hintArrows, CMainMenu* hud) {
    // These pointers are borrowed. The arrows, the main menu and the ads facade may be null and
    // are tested where they are used; progress, ads and gameModes are used without a test, so
    // Construct has to run before the cell is clicked or filled.
    arrows = hintArrows;
    mainMenu = hud;
    progress = &progressManager;
    currencies = &currencyManager;
    ads = &adsManager;
    gameModes = &modes;
    menus = &globalMenus;
    adsFacade = facade;
}

// May be called again on a pooled cell: the adapter is replaced each time, while the button
// handlers are added only once until Dispose.
void CEventPassReward::Init(ITransportPassRewardsAdapter& passAdapter) {
    adapter = &passAdapter;
    if (inited)
        return;
    inited = true;
    // The two colours are read before Set first overwrites them, so that a cell reused for an
    // unclaimed or unreached tier can be given its own look back.
    amountColor = currencyAmount->GetColor();
    tierNumberColor = tierNumber->GetColor();
    if (tierSign)
        tierSign->Init();
    claimButton->Clicked.Add(this, &CEventPassReward::OnClaim);
    if (doubleButton)
        doubleButton->Clicked.Add(this, &CEventPassReward::OnClaimDouble);
    if (crateEye)
        crateEye->Clicked.Add(this, &CEventPassReward::OpenCrateShowcase);
    if (crateOverlay)
        crateOverlay->Clicked.Add(this, [this] {
            // The overlay covers the whole crate, so one click has two meanings. An interactable
            // claimCG means the claim is on offer; during the unlock clip it is hidden, and the
            // click opens the showcase instead.
            if (claimCG->IsInteractable())
                OnClaim();
            else
                OpenCrateShowcase();
        });
    if (buildingEye)
        buildingEye->Clicked.Add(this, &CEventPassReward::OpenBuildingLive);
}

void CEventPassReward::Dispose() {
    if (!inited)
        return;
    inited = false;
    // claimButton is used unchecked, as in Init, while the other buttons are optional. Clearing
    // inited above lets a later Init subscribe again.
    claimButton->Clicked.RemoveAllOf(*this);
    for (Button* button : {doubleButton.Get(), crateEye.Get(), crateOverlay.Get(), buildingEye.Get()})
        if (button)
            button->Clicked.RemoveAllOf(*this);
}

OrvelEngine::CMenuBase* CEventPassReward::GetParentMenu() const {
    return Owner().GetInParents<OrvelEngine::CMenuBase>();
}

IPassMenuHost* CEventPassReward::Host() const {
    return dynamic_cast<IPassMenuHost*>(GetParentMenu());
}

// Without a remote value the cell behaves as variant 1, in which the double button takes the claim
// button's place.
int CEventPassReward::Variant() const {
    return RemoteVariant(ERemoteConfigKey::BattlePassRewardAB, 1);
}

// The flag that the unlock clip has been seen is kept per kind of pass, told apart by the token
// type. Cells of the same pass share one key.
std::string CEventPassReward::UnlockSeenKey() const {
    const bool transport = adapter->GetTokensType() == ECurrency::TransportToken;
    return std::string(transport ? "CPlayerDataTransportPassManager" : "CPlayerDataLiveEventsManager") +
           "UnlockAnimationSeen";
}

// Fills the cell with a tier's record and may be called again for the same or another tier. The
// order matters: SetClaimButton shows the buttons, SetLockState may hide them again while the lock
// opens, and SetAppearance settles the reward's kind, on which the checkmarks depend.
void CEventPassReward::Set(const CTransportPassRewardData& record) {
    // OnRecycle switches the animation off, so a cell that is taken up again needs it back on
    // before SetLockState may play it.
    if (unlockAnimation)
        unlockAnimation->SetEnabled(true);
    data = record;
    rewardId = record.Reward;
    index = record.TierNumber;
    isFree = record.IsFree;
    canBeDoubled = record.CanBeDoubled;
    claimed = record.ClaimedFree;
    claimedAd = record.ClaimedAd;

    // Tier numbers count from 0 in the data and from 1 on the sign: tier 0 reads "1".
    tierNumber->SetText(fmt::format("{}", record.TierNumber + 1));
    tierNumber->SetColor(record.Reached ? Color::white : tierNumberColor);
    if (tierSign)
        tierSign->SetImage(record.Reached ? 1 : 0);

    SetClaimButton();
    SetLockState();
    SetAppearance();
}

void CEventPassReward::SetClaimButton() {
    claimButton->SetInteractable(true);
    const SPassClaimButtons buttons = PassClaimButtons(data, adapter->IsPremiumEnabled(), Variant());
    // Runs on each Set. StartTweens leaves a running pulse alone, so a refresh does not make the
    // button jump back to the start of its beat.
    if (buttons.show)
        StartTweens();
    else
        StopTweens();
    Show(*claimCG, buttons.claimEnabled);
    if (doubleCG)
        Show(*doubleCG, buttons.doubleEnabled);
    // The eye buttons offer a look at the reward and give way while it can be claimed.
    if (crateEye)
        crateEye->Owner().SetActive(!buttons.show);
    if (buildingEye)
        buildingEye->Owner().SetActive(!buttons.show);
    // The exchange is a toggle, so it runs only when the wanted state differs from the one in
    // force. Running it on each Set would flip the buttons back and forth.
    if (doubleButton && buttons.swapped != buttonsSwapped) {
        // The double button takes the claim button's place and the claim button moves aside.
        RectTransform& claimRect = RectTransform::Of(claimButton->Owner());
        RectTransform& doubleRect = RectTransform::Of(doubleButton->Owner());
        Vec2 claimAt = claimRect.AnchoredPosition();
        Vec2 doubleAt = doubleRect.AnchoredPosition();
        // Only the x values change hands; each button keeps its own height.
        ExchangeClaimButtons(claimAt.x, doubleAt.x);
        claimRect.SetAnchoredPosition(claimAt);
        doubleRect.SetAnchoredPosition(doubleAt);
        buttonsSwapped = buttons.swapped;
    }
}

// Swaps the two x positions with a shift of 25 to even out the buttons' places. Applied twice it
// gives back the start, which SetClaimButton needs to undo a swap. Example: claim 100 and double
// -60 become -35 and 75, and a second call makes them 100 and -60 again.
void ExchangeClaimButtons(float& claimX, float& doubleX) {
    constexpr float correction = 25.f;
    const float claimWas = claimX;
    claimX = doubleX + correction;
    doubleX = claimWas - correction;
}

void CEventPassReward::StartTweens() {
    // Calls off the stop that OnRecycle put off to the next frame. A cell that is recycled and
    // filled again within one frame thus goes on pulsing without a break.
    pendingStop.Stop();
    const SPassClaimButtons buttons = PassClaimButtons(data, adapter->IsPremiumEnabled(), Variant());
    if (claimTween && buttons.claimTween && !claimTween->IsTweening()) {
        claimTween->SetEnabled(true);
        claimTween->Tween();
    }
    if (doubleTween) {
        if (buttons.doubleTween && !claimedAd) {
            if (!doubleTween->IsTweening()) {
                doubleTween->SetEnabled(true);
                doubleTween->Tween();
            }
        } else {
            doubleTween->Stop();
        }
    }
}

// Also drops a put-off stop, so that it cannot fire later on a cell which has started to pulse
// again.
void CEventPassReward::StopTweens() {
    pendingStop.Stop();
    for (OrvelEngine::CTweener* tweener : {claimTween.Get(), doubleTween.Get()})
        if (tweener) {
            tweener->Stop();
            tweener->SetEnabled(false);
        }
}

// Sets the checkmark and the premium lock, and plays the opening of the lock once after the
// purchase. The kind read here is still that of the previous Set; SetAppearance corrects the
// checkmarks for a currency reward afterwards.
void CEventPassReward::SetLockState() {
    const bool currencyReward = kind == EKind::Currency;
    Show(*checkmark, claimed && !(currencyReward && currencyCheckmark));
    if (currencyCheckmark)
        Show(*currencyCheckmark, claimed && currencyReward);
    const std::string key = UnlockSeenKey();
    const bool premium = adapter->IsPremiumEnabled();
    // Without premium the seen flag is cleared, so the clip plays again after the next purchase,
    // such as the next season's pass.
    if (!premium && OrvelEngine::CPlayerPrefsX::GetBool(key))
        OrvelEngine::CPlayerPrefsX::SetBool(key, false);
    if (!lockedOverlay)
        return;
    // The cases with no clip to play: no premium, clip already seen, no animation, or a free cell.
    // The overlay is then simply set, but not while this cell's own clip runs, which would be cut
    // short by a refresh or by another cell that finished first and set the shared flag.
    if (!premium || OrvelEngine::CPlayerPrefsX::GetBool(key) || !unlockAnimation || isFree) {
        if (!unlocking)
            Show(*lockedOverlay, !isFree && !premium);
        return;
    }
    // Premium has just been bought: the lock springs open once, and the claim waits for it.
    // A cell out of sight opens at once: it has no clip to show.
    if (!unlocking && !IsActiveAndEnabled()) {
        FinishUnlock();
        return;
    }
    // A Set that comes while the clip runs neither restarts it nor starts a second wait.
    if (!unlocking) {
        unlocking = true;
        Show(*lockedOverlay, true);
        unlockAnimation->Play();
        unlockRun = Start(UnlockAfter(unlockAnimation->Length()));
    }
    // Repeated on each Set during the clip, because SetClaimButton has just shown the buttons
    // again.
    Show(*claimCG, false);
    if (doubleCG)
        Show(*doubleCG, false);
    claimButton->SetInteractable(false);
}

Routine CEventPassReward::UnlockAfter(float seconds) {
    co_await WaitSeconds(seconds);
    FinishUnlock();
}

// Ends the unlock, after the clip or at once for an inactive cell. The buttons are worked out from
// the current record, since the cell may have been filled with another tier while the clip ran.
void CEventPassReward::FinishUnlock() {
    unlocking = false;
    claimButton->SetInteractable(true);
    const SPassClaimButtons buttons = PassClaimButtons(data, adapter->IsPremiumEnabled(), Variant());
    Show(*claimCG, buttons.claimEnabled);
    if (doubleCG)
        Show(*doubleCG, buttons.doubleEnabled);
    OrvelEngine::CPlayerPrefsX::SetBool(UnlockSeenKey(), true);
    if (lockedOverlay)
        Show(*lockedOverlay, !isFree && !adapter->IsPremiumEnabled());
}

// At most one group shows at a time, and EKind::None hides all five. The kind kept here also
// steers later steps: OnClaim, ClaimReward and the checkmarks read it.
void CEventPassReward::ShowGroup(EKind shown) {
    kind = shown;
    Show(*currencyGroup, shown == EKind::Currency);
    Show(*crateGroup, shown == EKind::Crate);
    Show(*buildingGroup, shown == EKind::Building);
    Show(*vehicleGroup, shown == EKind::Vehicle);
    Show(*frameGroup, shown == EKind::Frame);
}

// Picks the group and the picture for the reward. For a constant reward the first filled list
// decides, in the order currency, buildings, vehicles, frames, and only its first entry shows. A
// missing config clears the icon instead of leaving the previous tier's picture.
void CEventPassReward::SetAppearance() {
    // Both amount labels start hidden, since only the currency branch shows them and a reused cell
    // may come from there.
    if (claimAmount)
        claimAmount->Owner().SetActive(false);
    if (doubleAmount)
        doubleAmount->Owner().SetActive(false);
    // Reset first, so that a click on a cell reused for another kind of reward cannot open the
    // building it showed before.
    building = ECityBuildingId::None;
    const CResources* const resources = CResources::Instance();
    const CRewardDataBase* const reward = RewardOf(rewardId);
    if (const auto* constant = dynamic_cast<const CRewardConstant*>(reward)) {
        if (!constant->reward.empty()) {
            ShowGroup(EKind::Currency);
            currency = constant->reward.front().currency;
            // The value depends on the highest region the player has unlocked, so it is worked out
            // again on each Set.
            currencyValue = constant->reward.front().GetCurrency(progress->HighestUnlockedRegion(), false).Value();
            currencyAmount->SetText(fmt::format("x{}", currencyValue));
            currencyAmount->SetColor(claimed ? Color(0.6f, 0.62f, 0.66f, 1) : amountColor);
            const auto config = resources ? resources->Currencies().GetConfig(currency) : nullptr;
            currencyIcon->SetSprite(config ? CImageData::GetImage(config->Images(), EImageSize::L_or_Xl) : nullptr);
            if (claimAmount && !claimed) {
                claimAmount->Owner().SetActive(true);
                claimAmount->SetText(fmt::format("x{}", currencyValue));
            }
            // The double button shows what the ad pays in total: a reward of 50 reads "x50" on the
            // claim button and "x100" here.
            if (doubleAmount && canBeDoubled && !claimed) {
                doubleAmount->Owner().SetActive(true);
                doubleAmount->SetText(fmt::format("x{}", claimedAd ? currencyValue : currencyValue * 2));
            }
            // The checkmark follows the kind, which is known only now.
            Show(*checkmark, claimed && !currencyCheckmark);
            if (currencyCheckmark)
                Show(*currencyCheckmark, claimed);
            return;
        }
        if (!constant->buildings.empty()) {
            ShowGroup(EKind::Building);
            building = constant->buildings.front().buildingId;
            const auto config = resources ? resources->CityBuildings().GetConfig(building) : nullptr;
            buildingIcon->SetSprite(config ? CImageData::GetBestImage(config->BuildingImages(), EImageSize::L_or_Xl)
                                           : nullptr);
            return;
        }
        if (!constant->vehicles.empty()) {
            ShowGroup(EKind::Vehicle);
            vehicle = constant->vehicles.front().vehicleId;
            const auto config = resources ? resources->Vehicles().GetConfig(vehicle) : nullptr;
            vehicleIcon->SetSprite(config ? CResourceLinks::LoadSprite(config->VehicleImage()) : nullptr);
            if (const CConfigStaticVehicleItem* item = CConfigStatic::Vehicles().GetVehicle(vehicle)) {
                // Shows the starting capacity for the vehicle's rarity against the most it can
                // reach, as in "20/60".
                if (vehicleCapacity)
                    vehicleCapacity->SetText(fmt::format("{}/{}",
                                                         CConfigStatic::Vehicles().GetInitialCapacity(item->Rarity),
                                                         CConfigStatic::Vehicles().GetMaxCapacity(*item)));
                SetRarity(item->Rarity, vehicleRarityText.Get(), vehicleRarityIcon.Get());
            }
            return;
        }
        if (!constant->frames.empty()) {
            ShowGroup(EKind::Frame);
            frame = constant->frames.front().frameId;
            const auto config = resources ? resources->PlayerFrames().GetConfig(frame) : nullptr;
            frameIcon->SetSprite(config ? config->Frame() : nullptr);
            if (frameTitle) {
                const std::string event = TextOrEmpty(fmt::format("LiveEvent.{0}.Name", adapter->GetEventNumber()));
                // Two lines: the event's name in capitals, then the general title of a company
                // frame.
                frameTitle->SetText(Unicode::ToUpper(event) + "\n" +
                                    TextOrEmpty("BuildingDetail.Tab.Headquarters.CompanyFrame"));
            }
            return;
        }
        ShowGroup(EKind::None);
        return;
    }
    if (dynamic_cast<const CRewardGenerated*>(reward)) {
        ShowGroup(EKind::Crate);
        const auto config = resources ? resources->Crates().GetConfig(rewardId) : nullptr;
        crateIcon->SetSprite(config ? config->CrateIcon() : nullptr);
        // A special item's box has no one rarity to show, nor has a box of several.
        const bool wanted = !dynamic_cast<const CRewardGeneratedSpecialItem*>(reward);
        const ERarity rarity = config ? config->Rarity() : ERarity::None;
        // The rarity is a set of bits. A value of 4 has one bit and gets its flag; 6 has two bits
        // and 0 has none, so for both the flag stays hidden and its old text does not matter.
        const bool single = wanted && std::has_single_bit(static_cast<unsigned>(rarity));
        if (crateRarity)
            Show(*crateRarity, single);
        if (single)
            SetRarity(rarity, crateRarityText.Get(), crateRarityIcon.Get());
        return;
    }
    // A kind that no cell can show is logged, and the cell stays empty rather than stopping the track.
    ShowGroup(EKind::None);
    // The null test comes before typeid, which throws when it is given a dereferenced null pointer
    // to a polymorphic type.
    Log::Error("Reward of type {0} not implemented", reward ? typeid(*reward).name() : "unknown");
}

// Routes a click by the kind of reward and by whether it can be claimed. Crates and vehicles go
// through the opening scene, which claims through a callback; other kinds are claimed on the spot.
// When nothing can be claimed, a crate, vehicle or building opens for viewing only.
void CEventPassReward::OnClaim() {
    // The same condition as PassClaimButtons uses for show, tested again here because the click,
    // not the button's look, decides the claim.
    const bool claimable = data.Reached && !claimed && !claimedAd && (isFree || adapter->IsPremiumEnabled());
    if (IsGenerated(rewardId)) {
        const ERegion highest = progress->HighestUnlockedRegion();
        if (claimable) {
            // The callback holds the tier and the side by value, taken at the click. The region
            // comes from the opening scene and goes on to the adapter with the claim.
            auto mode = std::make_shared<CGameModeDataCrateOpening>(
                rewardId, highest, SCurrency{},
                Callback<ERegion>(this, [this, tier = index, free = isFree](
                                            ERegion region) { ClaimOpenedTier(tier, free, region); }),
                true, false);
            gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(mode));
        } else {
            OpenCrateShowcase();
        }
        return;
    }
    if (claimable) {
        if (kind == EKind::Vehicle) {
            auto mode = std::make_shared<CGameModeDataCrateOpening>(
                vehicle, progress->HighestUnlockedRegion(),
                Action(this, [this, tier = index, free = isFree] { ClaimOpenedTier(tier, free, ERegion::None); }),
                true);
            gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(mode));
            return;
        }
        ClaimReward(false, ERegion::None);
        return;
    }
    if (kind == EKind::Vehicle) {
        // The null callback means that this visit claims nothing.
        auto mode =
            std::make_shared<CGameModeDataCrateOpening>(vehicle, progress->HighestUnlockedRegion(), nullptr, true);
        mode->SetShowcaseOnly(false);
        gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(mode));
    } else if (kind == EKind::Building) {
        OpenBuildingLive();
    }
}

// Plays the effects for the reward and hands the claim to the adapter. For a currency the
// particles start from its icon, for other kinds from the whole cell.
void CEventPassReward::ClaimReward(bool isDouble, ERegion region) {
    if (kind == EKind::Currency) {
        if (currency == ECurrency::HardCurrency)
            PlaySound(EAudioSound::Bucks);
        else if (currency == ECurrency::SoftKey)
            PlaySound(EAudioSound::Keys);
        else if (currency == ECurrency::SoftCurrency)
            PlaySound(EAudioSound::Coins);
        // Plays on top of the sound for the single currency, and alone for a currency that has
        // none of its own above.
        PlaySound(EAudioSound::KaChingCoins);
    }
    // A frame has no counter to fly to: the side bar shows it coming in.
    if (kind == EKind::Frame && mainMenu)
        mainMenu->CurrenciesSidebar().RunFrame(frame, RectTransform::Of(Owner()));
    Node& source = kind == EKind::Currency ? currencyIcon->Owner() : Owner();
    adapter->ClaimTierReward(index, isFree, isDouble, region, CParticleSource(&RectTransform::Of(source)), {});
}

void CEventPassReward::ClaimOpenedTier(int tier, bool free, ERegion region) {
    // The track lends its cells to whichever tiers scroll into view, so by now this one may show another tier: the
    // claim is the tier that the crate opening was opened for, which pays nothing here but through the opening.
    adapter->ClaimTierReward(tier, free, false, region, CParticleSource(&RectTransform::Of(Owner())), {});
}

// Claims the doubled reward after a rewarded ad. With no ad left or no ads facade it only plays
// the decline sound and shows a tooltip.
void CEventPassReward::OnClaimDouble() {
    if (!ads->AnyAdRemains(EAdType::TransportPassDoubleReward) || !adsFacade) {
        PlaySound(EAudioSound::ButtonDecline);
        CUiSimpleTooltip::ShowMain("Ads.Depleted");
        return;
    }
    IPassMenuHost* const host = Host();
    // The host hears of the start before the ad is asked for, and both callbacks report the end,
    // so a failed ad also brings the menu out of its waiting state.
    if (host)
        host->OnAdStarted();
    adsFacade->TryPlayAd(EAdUnit::Rewarded,
                         Action(this,
                                [this] {
                                    // On success the claim comes before OnAdFinished, so the host
                                    // hears of the end with the claim already made.
                                    ClaimReward(true, ERegion::None);
                                    if (IPassMenuHost* const menu = Host())
                                        menu->OnAdFinished();
                                }),
                         Action(this,
                                [this] {
                                    if (IPassMenuHost* const menu = Host())
                                        menu->OnAdFinished();
                                }),
                         adapter->AdSource());
}

void CEventPassReward::OpenCrateShowcase() {
    // No callback is passed and the mode is marked showcase only, so looking into the crate claims
    // nothing.
    auto mode = std::make_shared<CGameModeDataCrateOpening>(rewardId, progress->HighestUnlockedRegion(), SCurrency{},
                                                            nullptr, true, false);
    mode->SetShowcaseOnly(true);
    gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(mode));
}

void CEventPassReward::OpenBuildingLive() {
    if (building != ECityBuildingId::None)
        gameModes->LoadGameMode(EGameMode::BuildingLive, std::make_shared<CGameModeDataBuildingLive>(building));
}

// Called as the line goes back to the pool, often just before the same cell is filled again for
// the same tier. The pulse is therefore not cut at once but one frame later, unless the menu is
// closed or missing or the cell is inactive.
void CEventPassReward::OnRecycle() {
    const bool tweening = (claimTween && claimTween->IsTweening()) || (doubleTween && doubleTween->IsTweening());
    if (tweening) {
        const OrvelEngine::CMenuBase* const menu = GetParentMenu();
        if (!menu || menu->MenuState() == OrvelEngine::EMenuState::Closed || !IsActiveAndEnabled())
            StopTweens();
        else
            pendingStop = Start([](CEventPassReward* self) -> Routine {
                co_await NextFrame();
                self->StopTweens();
            }(this));
    }
    // Ends a running punch before the cell is lent out again, so that the next tier's chest does
    // not start in the middle of it.
    punch.Complete();
    if (unlockAnimation)
        unlockAnimation->SetEnabled(false);
}

// Two punches of 0.5 seconds run one after the other, so the whole takes one second. A call during
// a running punch first completes the old one, so that the scales do not add up.
void CEventPassReward::PunchChest() {
    punch.Complete();
    Node& chest = crateIcon->Owner();
    Sequence sequence(chest);
    sequence.Append(Tweens::PunchScale(chest, Vec3(0.1f, 0.1f, 0), 0.5f, {.vibrato = 0, .elasticity = 0}));
    sequence.Append(Tweens::PunchScale(chest, Vec3(0.1f, 0.1f, 0), 0.5f, {.vibrato = 0, .elasticity = 0}));
    punch = sequence;
}

// The double button is tried only if the claim button gets no arrow. Under variant 1 a doublable
// cell pulses only on the double button, so the arrow ends up there.
bool CEventPassReward::ShowHintArrow() {
    // Only a button that pulses within the list's view is pointed at.
    return PointAt(*claimButton, claimTween.Get()) || (doubleButton && PointAt(*doubleButton, doubleTween.Get()));
}

// Returns false, and shows nothing, when there is no arrow controller, no host with a track, no
// pulse, or the button lies outside the list's visible width.
bool CEventPassReward::PointAt(Button& button, const OrvelEngine::CTweener* tween) {
    IPassMenuHost* const host = Host();
    CTransportPassRewardsContent* const content = host ? host->RewardsContent() : nullptr;
    if (!arrows || !content || !tween || !tween->IsTweening())
        return false;
    const std::array<Vec3, 4> corners = content->RewardsLayoutTransform().WorldCorners();
    // Corners 1 and 2 serve as the left and right edge. They are measured once, while the button's
    // position is read again at each test, so the test follows the button as the list scrolls.
    const float left = corners[1].x;
    const float right = corners[2].x;
    Node& target = button.Owner();
    const auto inView = [&target, left, right] {
        const float x = target.Position().x;
        return x >= left && x <= right;
    };
    if (!inView())
        return false;
    // The arrow goes as soon as the button leaves the view.
    arrows->ShowAt(target, EArrowDirection::Down, 0, -1, -1, [inView] { return !inView(); });
    return true;
}

OrvelEngine::CMenuBase* CTransportPassReward::GetParentMenu() const {
    return CEventPassReward::GetParentMenu();
}

// The train

void CEventPassRewardsSlider::Init(ScrollView& scrollView, float levelWidth, float startingOffset,
                                   ITransportPassRewardsAdapter& passAdapter) {
    // The train's x is offset plus position times tierWidth. With an offset of 150 and tiers 200
    // wide, position 3 stands at 750.
    scroll = &scrollView;
    tierWidth = levelWidth;
    offset = startingOffset;
    adapter = &passAdapter;
    // Removed before it is added, so that a second Init does not make one click count twice.
    skipButton->Clicked.RemoveAllOf(*this);
    skipButton->Clicked.Add(this, &CEventPassRewardsSlider::OnSkipClicked);
}

void CEventPassRewardsSlider::OnDestroy() {
    listening.Stop();
    positionTween.Kill();
}

int CEventPassRewardsSlider::Tiers() const {
    return adapter ? static_cast<int>(adapter->GetFreeRewards().size()) : 0;
}

// On the last tier, or beyond it, the train stops half a tier further on. With 30 tiers, index 28
// stays 28, 29 becomes 29.5 and 70 becomes 70.5.
float TrainStop(float index, int tiers) {
    return index >= tiers - 1 ? index + 0.5f : index;
}

// Whole tiers are compared, because TrainStop may add a half. A train standing at 29.5 is already
// at tier 29 and does not set off for it again.
bool TrainRides(float index, float heading) {
    return std::floor(index) != std::floor(heading);
}

// Places the train without a ride. Only the initial placing adds the half tier of TrainStop; other
// callers get the exact position they ask for.
void CEventPassRewardsSlider::SetPosition(float index, bool initializing) {
    const int n = Tiers();
    currentPosition = initializing ? TrainStop(index, n) : index;
    RectTransform& rect = *train;
    rect.SetAnchoredPosition({offset + currentPosition * tierWidth, rect.AnchoredPosition().y});
    RefreshPosition();
    UpdateSkipButton();
    // On a track of 30 tiers the line shows up to position 29, so it is gone once the train has
    // taken its last stop at 29.5.
    if (touchLine)
        Show(*touchLine, currentPosition <= n - 1);
}

// Rides to a tier, in 1 second, or in 5 when the train leaves the track, whatever the distance.
// The callback runs when the whole part of the position changes.
void CEventPassRewardsSlider::AnimatePosition(float index, Action onLevelCrossed, bool trainLeft) {
    // During a ride the new goal is compared with the old goal, not with the place reached so far.
    // Refresh can thus be called over and over in mid-ride without starting the ride anew.
    if (!TrainRides(index, IsAnimationRunning() ? heading : currentPosition))
        return;
    PlaySound(EAudioSound::TrainMoveFoward);
    if (trainLeft && touchLine)
        Show(*touchLine, false);
    const float target = TrainStop(index, Tiers());
    heading = target;
    positionTween.Kill();
    UpdateSkipButton();
    // Shared, because the step callback captures by value and has to remember the last tier from
    // one step to the next.
    auto lastWhole = std::make_shared<int>(static_cast<int>(std::floor(currentPosition)));
    positionTween = Tweens::To(
                        *this, [this] { return currentPosition; },
                        [this, lastWhole, onLevelCrossed](float value) {
                            RectTransform& rect = *train;
                            // Must be set before onLevelCrossed runs: the track's callback
                            // rebuilds its records from CurrentPosition.
                            currentPosition = value;
                            rect.SetAnchoredPosition({offset + value * tierWidth, rect.AnchoredPosition().y});
                            RefreshPosition();
                            const int whole = static_cast<int>(std::floor(value));
                            // One call per step is enough even if a slow frame jumps from 3.9 to
                            // 6.1, because the callback rebuilds the whole track for the new
                            // position.
                            if (whole != *lastWhole) {
                                *lastWhole = whole;
                                if (onLevelCrossed)
                                    onLevelCrossed();
                            }
                        },
                        target, trainLeft ? 5.f : 1.f)
                        .SetEase(trainLeft ? Ease::InSine : Ease::Linear)
                        .OnComplete({this, [this] {
                                         // The handle is cleared before the listeners run, so that
                                         // they do not find the finished ride still held here.
                                         positionTween = {};
                                         UpdateSkipButton();
                                         OnAnimationComplete.Invoke();
                                     }});
}

// Must run after a move of the train and after a scroll of the list, since the glow's width
// depends on both. OnMove then tells the navigation.
void CEventPassRewardsSlider::RefreshPosition() {
    if (glow && scroll && scroll->content) {
        // The glow runs from the track's start to the train, wherever the list is scrolled.
        RectTransform& content = *scroll->content;
        const float contentX = content.AnchoredPosition().x - content.Pivot().x * content.Size().x;
        const Vec2 size = glow->SizeDelta();
        // Example with offset 150 and width 200: scrolled so that contentX is -400, position 3
        // gives 150 - 400 + 600 = 350. Position 1 gives -50, which is cut to 0 because the train
        // is off to the left.
        glow->SetSizeDelta({std::max(0.f, offset + contentX + currentPosition * tierWidth), size.y});
    }
    OnMove.Invoke();
}

void CEventPassRewardsSlider::SetActive(bool state) {
    if (state == active)
        return;
    active = state;
    // The old subscription goes first in both directions, so switching on leaves exactly one and
    // switching off leaves none.
    listening.Stop();
    if (state && currencies && adapter) {
        listening.Add(currencies->OnChangeSpecificOf(adapter->GetTokensType()), this,
                      [this](int, CParticleSource) { UpdateSkipButton(); });
        UpdateSkipButton();
    }
}

void CEventPassRewardsSlider::UpdateSkipButton() {
    if (!adapter)
        return;
    // Rounded to the nearest tier, so the button goes while the train is still pulling in. With 30
    // tiers it shows at 28.4, which rounds to 28, and is hidden from 28.5 on.
    const bool shown = std::lround(currentPosition) < Tiers() - 1 && adapter->SellsTiers();
    Show(*skipCG, shown);
    skipPrice->SetText(fmt::format("{}", adapter->TierUnlockHardCurrencyPrice()));
}

// Clicks during a ride are ignored, so that a second skip cannot be bought before the train shows
// the first.
void CEventPassRewardsSlider::OnSkipClicked() {
    if (IsAnimationRunning() || !menus || !adapter)
        return;
    menus->TryOpenHardCurrencyConfirmMenu(
        Action(this, [this] { OnSkipTier(); }),
        [this] { return static_cast<int32_t>(adapter->TierUnlockHardCurrencyPrice()); }, {},
        "TransportPassMenu.SkipTierConfirmation");
}

void CEventPassRewardsSlider::OnSkipTier() {
    // The live event's menu, which skips its own tiers, comes with the live event.
    if (IPassMenuHost* const host = Owner().GetInParents<IPassMenuHost>())
        host->SkipTier(RectTransform::Of(skipButton->Owner()));
}

void CTransportPassRewardsSlider::OnSkipTier() {
    if (IPassMenuHost* const host = Owner().GetInParents<IPassMenuHost>())
        host->SkipTier(RectTransform::Of(SkipButton().Owner()));
}

// The side bar

void CEventPassSideBar::Init(ITransportPassRewardsAdapter& passAdapter, IPassMenuHost* host) {
    adapter = &passAdapter;
    menuHost = host;
    buyButton->Clicked.RemoveAllOf(*this);
    buyButton->Clicked.Add(this, &CEventPassSideBar::OnBuy);
}

void CEventPassSideBar::Dispose() {
    if (buyButton)
        buyButton->Clicked.RemoveAllOf(*this);
}

// Does nothing before Init, which also covers GetReward: it uses the adapter unchecked and is
// reached through here.
void CEventPassSideBar::Refresh() {
    if (!adapter)
        return;
    SetReward();
    if (valueSticker)
        valueSticker->SetText(
            TextOrEmpty(fmt::format("TransportPassMenu.Value.{}", EnumName(adapter->GetPremiumProduct()))));
    // The offer to buy goes away once premium is owned.
    Show(*buyCG, !adapter->IsPremiumEnabled());
}

void CEventPassSideBar::SetActive(bool state) {
    if (state)
        Refresh();
}

ERewardId CEventPassSideBar::GetReward() const {
    return HeadlinePremiumReward(adapter->GetPremiumRewards());
}

void CEventPassSideBar::OnBuy() {
    if (menuHost)
        menuHost->OnBuy();
}

// Shows the headline reward in one of three images: buildings and vehicles in the main icon,
// frames and currencies in the currency icon, crates in the box icon. Currency is looked at last
// here but first in a cell, so a reward that holds both a building and a currency shows the
// building here and the currency in the track.
void CTransportPassSidebar::SetReward() {
    const CResources* const resources = CResources::Instance();
    std::shared_ptr<Sprite> iconSprite;
    std::shared_ptr<Sprite> boxSprite;
    std::shared_ptr<Sprite> currencySprite;
    const ERewardId id = GetReward();
    const CRewardDataBase* const reward = RewardOf(id);
    if (const auto* constant = dynamic_cast<const CRewardConstant*>(reward)) {
        if (!constant->buildings.empty()) {
            const auto config =
                resources ? resources->CityBuildings().GetConfig(constant->buildings.front().buildingId) : nullptr;
            iconSprite = config ? CImageData::GetBestImage(config->BuildingImages(), EImageSize::L_or_Xl) : nullptr;
        } else if (!constant->vehicles.empty()) {
            const auto config =
                resources ? resources->Vehicles().GetConfig(constant->vehicles.front().vehicleId) : nullptr;
            iconSprite = config ? CResourceLinks::LoadSprite(config->VehicleImage()) : nullptr;
        } else if (!constant->frames.empty()) {
            // The live event pass ends on a company frame, which stands where a currency would.
            const auto config =
                resources ? resources->PlayerFrames().GetConfig(constant->frames.front().frameId) : nullptr;
            currencySprite = config ? config->Frame() : nullptr;
        } else if (!constant->reward.empty()) {
            const auto config =
                resources ? resources->Currencies().GetConfig(constant->reward.front().currency) : nullptr;
            currencySprite = config ? CImageData::GetImage(config->Images(), EImageSize::L_or_Xl) : nullptr;
        }
    } else if (dynamic_cast<const CRewardGeneratedVehicle*>(reward) ||
               dynamic_cast<const CRewardGeneratedScrew*>(reward)) {
        const auto config = resources ? resources->Crates().GetConfig(id) : nullptr;
        boxSprite = config ? config->CrateIcon() : nullptr;
    } else if (id != ERewardId::None) {
        Log::Error("Unknown reward");
    }
    // Only the picture in use shows.
    const auto set = [](Image& image, std::shared_ptr<Sprite> sprite) {
        // The alpha has to be set first, because the move on the next line empties the pointer it
        // tests.
        image.SetAlpha(sprite ? 1.f : 0.f);
        image.SetSprite(std::move(sprite));
    };
    set(*icon, std::move(iconSprite));
    set(*boxIcon, std::move(boxSprite));
    set(*currencyIcon, std::move(currencySprite));
}

// The scroll view

void CTransportPassRewardsScrollrect::OnInitializeDrag(PointerEvent& event) {
    // The base class handles the event first. The listeners then hear of the touch, upon which the
    // track stops its automatic scrolling and leaves the list to the player.
    ScrollView::OnInitializeDrag(event);
    DragMayBegin.Invoke();
}

void CTransportPassRewardsScrollrect::OnDestroy() {
    DragMayBegin.RemoveAllListeners();
}

// A line

void CTransportPassRewardLine::Construct(CPlayerDataTransportPassManager& pass, CPlayerDataLiveEventsManager* events) {
    transportPass = &pass;
    liveEvents = events;
}

// The line stays invisible until the pool hands it out through OnCollect. Its cells get the live
// event's adapter only if the line is marked for it and the manager exists; otherwise they use the
// transport pass, which must have been set by Construct.
void CTransportPassRewardLine::Init() {
    canvasGroup = &Owner().Require<CanvasGroup>();
    Show(*canvasGroup, false);
    ITransportPassRewardsAdapter& adapter = liveEvent && liveEvents ? *liveEvents : *transportPass;
    freeReward->Init(adapter);
    premiumReward->Init(adapter);
}

void CTransportPassRewardLine::OnCollect() {
    Show(*canvasGroup, true);
}

void CTransportPassRewardLine::OnRecycle() {
    Show(*canvasGroup, false);
    // The cells are told as well, so that they can wind down their pulses and punches.
    freeReward->OnRecycle();
    premiumReward->OnRecycle();
}

void CTransportPassRewardLine::Set(const CTransportPassLineData& line) {
    freeReward->Set(line.free);
    premiumReward->Set(line.premium);
}

RectTransform& CTransportPassRewardLine::GetTransform() {
    return RectTransform::Of(Owner());
}

// Both cells are asked before the results are joined. Writing the calls on either side of || would
// skip the premium cell whenever the free one got its arrow.
bool CTransportPassRewardLine::ShowHintArrows() {
    const bool free = freeReward->ShowHintArrow();
    const bool premium = premiumReward->ShowHintArrow();
    return free || premium;
}

bool CTransportPassRewardLine::ShowHintArrow(bool premium) {
    return premium ? premiumReward->ShowHintArrow() : freeReward->ShowHintArrow();
}

// The track

void CTransportPassRewardsContent::Construct(CPlayerDataTransportPassManager& pass,
                                             CPlayerDataCurrencyManager& currencyManager, Container& container) {
    rewardsAdapter = &pass;
    currencies = &currencyManager;
    diContainer = &container;
}

void CTransportPassRewardsContent::Init(CTabMenuBase& parentMenu) {
    IPassMenuHost* const host = dynamic_cast<IPassMenuHost*>(&parentMenu);
    rewardsLayoutTransform = &RectTransform::Of(rewardsLayout->Owner());
    if (navigation)
        navigation->Init(*this);
    sideBar->Init(*rewardsAdapter, host);
    // Asks the layout to prefer the pooled line that already shows the tier. A refresh then fills
    // a cell with its own tier again, and running pulses and unlock clips stay where they belong.
    rewardsLayout->SetPreferenceFunction([](const CTransportPassLineData& line, const auto& item) {
        const auto* shown = dynamic_cast<const CTransportPassRewardLine*>(item.PooledObject);
        return shown && shown->FreeReward().Index() == line.free.TierNumber;
    });
    // Comes before the train is placed, so the reached marks are only provisional. SetActive calls
    // Refresh, which builds them again from the train's position.
    SetData(true);
    rewardsLayout->PreloadInstances(10);
    ScrollView* const scroll = rewardsLayout->ScrollRect();
    if (scroll) {
        // Scrolling moves the content under the glow, so the train's view of it has to be worked
        // out again.
        scroll->Changed.Add(this, [this](Vec2) { Synchronize(); });
        if (auto* drag = dynamic_cast<CTransportPassRewardsScrollrect*>(scroll))
            drag->DragMayBegin.AddListener(this, [this] { autoscrollTween.Kill(); });
    }
    GridLayout* const grid = rewardsLayout->GridGroup();
    const float cell = grid ? grid->cellSize.x : 0;
    const float left = grid ? static_cast<float>(grid->padding.left) : 0;
    // The offset is the middle of the first cell: with cells of 200 and a left padding of 50,
    // position 0 lies at 150.
    if (scroll)
        train->Init(*scroll, cell, cell * 0.5f + left, *rewardsAdapter);
    // Added before SetPosition, so that the navigation also hears of the train's first placing.
    if (navigation)
        train->OnMove.AddListener(this, [this] { navigation->SetVisibility(); });
    // Once the rewards are claimed the train stands far beyond the track: 30 lines give 70.
    // Refresh uses the same formula, so a train that has already left is not sent off again.
    train->SetPosition(AllRewardsClaimed() ? static_cast<float>(rewardsData.size() * 2 + 10)
                                           : static_cast<float>(GetCurrentTier()),
                       true);
    // The panel past the track skips the tiers through the menu that holds it.
    if (extraRewards && host)
        extraRewards->Init(*rewardsAdapter, [host](RectTransform& button) { host->SkipTier(button); });
    // Without extra tiers the empty panel and the tunnel's end stand past the track's end.
    if (rewardsAdapter->ExtraRewards().empty() && grid) {
        // The grid and the layout shrink by the same 300. GetNormalizedPositionFromTier reads the
        // layout's padding, so a mismatch would make scroll targets miss their tiers.
        grid->padding.right -= 300;
        Padding padding = rewardsLayout->Padding();
        padding.right -= 300;
        rewardsLayout->SetPadding(padding);
        RectTransform* const panel = extraRewards ? &RectTransform::Of(extraRewards->Owner()) : nullptr;
        for (RectTransform* rect : {panel, tunnelBottom.Get()})
            if (rect)
                rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(300, 0));
    }
    inited = true;
    CTabContent::Init(parentMenu);
}

// Undoes the subscriptions of Init and SetActive, and does nothing unless Init has finished. The
// adapter's listener is removed only if it is still attached.
void CTransportPassRewardsContent::Dispose() {
    if (!inited)
        return;
    inited = false;
    if (ScrollView* const scroll = rewardsLayout ? rewardsLayout->ScrollRect() : nullptr) {
        scroll->Changed.RemoveAllOf(*this);
        if (auto* drag = dynamic_cast<CTransportPassRewardsScrollrect*>(scroll))
            drag->DragMayBegin.RemoveAllListeners();
    }
    if (listening)
        rewardsAdapter->OnChangeRemoveListener(changeListener);
    listening = false;
    if (train)
        train->OnMove.RemoveListenersOf(*this);
    if (navigation)
        navigation->Dispose();
}

ScrollView* CTransportPassRewardsContent::Scroll() const {
    return rewardsLayout ? rewardsLayout->ScrollRect() : nullptr;
}

// Finds the next special tier to the right of the view and returns it counted from 1, or the last
// line but one's number plus one's fallback, lines - 1, if there is none ahead.
int CTransportPassRewardsContent::GetNextSpecialTier(float focusOffset) const {
    const int lines = static_cast<int>(rewardsData.size());
    Platform::ScrollView* const scroll = Scroll();
    const float view = scroll ? scroll->HorizontalNormalizedPosition() : 0;
    // At the left end no interval matches, because no clamped position lies below 0. The search
    // then starts at the second line.
    int first = 1;
    for (int i = 2; i <= lines - 1; ++i)
        if (GetNormalizedPositionFromTier(i - 1 + focusOffset) < view &&
            view <= GetNormalizedPositionFromTier(i + focusOffset)) {
            first = i;
            break;
        }
    // Example: a view between the positions of tiers 4 and 5 gives first = 5, so the search begins
    // at index 5, the sixth line, and returns 6 if that line is special.
    for (int j = first; j < lines; ++j)
        if (rewardsData[j].TemplateTypeIndex % 3 > 0)
            return j + 1;
    return lines - 1;
}

// Rebuilds the line records from the adapter's two lists and hands them to the layout. Pointers
// into the old records end here. On the first call the layout is then switched off until the tab
// is opened.
void CTransportPassRewardsContent::SetData(bool init) {
    rewardsData.clear();
    const std::vector<CTransportPassItem>& free = rewardsAdapter->GetFreeRewards();
    const std::vector<CTransportPassItem>& premium = rewardsAdapter->GetPremiumRewards();
    const float reached = train ? train->CurrentPosition() : 0.f;
    const auto cell = [reached](const CTransportPassItem& item, int tier, bool isFree) {
        CTransportPassRewardData record;
        record.Guid = item.Guid;
        record.TierNumber = tier;
        record.Reward = item.Rewards.empty() ? ERewardId::None : item.Rewards.front();
        // At train position 3.4, tiers 0 to 3 are reached and tier 4 is not. Cells thus light up
        // as the train passes them, not as soon as the tokens arrive.
        record.Reached = reached >= static_cast<float>(tier);
        // A claim through an ad counts as claimed too, so the cells can test this one flag for
        // their checkmark.
        record.ClaimedFree = item.IsClaimedAd || item.IsClaimedFree;
        record.ClaimedAd = item.IsClaimedAd;
        record.IsFree = isFree;
        record.CanBeDoubled = item.CanBeDoubled;
        return record;
    };
    rewardsData.reserve(free.size());
    for (int tier = 0; tier < static_cast<int>(free.size()); ++tier) {
        // A premium track shorter than the free one, or a free-only special tier, is a fault of the season's data:
        // it is logged and the tier skipped, so that the rest of the track still shows.
        if (tier >= static_cast<int>(premium.size())) {
            Log::Error("The pass's premium track has no tier {0}", tier);
            continue;
        }
        const CTransportPassItem& f = free[tier];
        const CTransportPassItem& p = premium[tier];
        if (f.IsSpecial && !p.IsSpecial) {
            Log::Error("Undefined template");
            continue;
        }
        CTransportPassLineData line;
        line.free = cell(f, tier, true);
        line.premium = cell(p, tier, false);
        // 0 is a plain line, 1 a line whose free and premium cells are both special, 2 one with
        // only the premium cell special. GetNextSpecialTier looks for the values above 0.
        line.TemplateTypeIndex = f.IsSpecial ? 1 : p.IsSpecial ? 2 : 0;
        rewardsData.push_back(std::move(line));
    }
    rewardsLayout->Init(*diContainer, rewardsData);
    if (init)
        rewardsLayout->SetActive(false);
}

// Brings the whole tab up to date. The records are built first for the train's present place, then
// again at each tier it crosses, so newly won tiers open one by one during the ride.
void CTransportPassRewardsContent::Refresh() {
    SetData(false);
    const Action crossed(this, [this] { SetData(false); });
    if (AllRewardsClaimed())
        train->AnimatePosition(static_cast<float>(rewardsData.size() * 2 + 10), crossed, true);
    else
        train->AnimatePosition(static_cast<float>(GetCurrentTier()), crossed, false);
    // The train may stay where it is while the sale ends, at the event's lock.
    train->UpdateSkipButton();
    if (extraRewards)
        extraRewards->Set();
    sideBar->Refresh();
}

// Whole steps only: 250 tokens at 100 a step give tier 2. The result stays within the track, and
// the inner max keeps the upper bound at 0 for an empty one, since clamp needs bounds in order.
// The step must not be 0.
int CTransportPassRewardsContent::GetCurrentTier() const {
    const int tokens = currencies->GetCurrencyAmount(rewardsAdapter->GetTokensType(), EPlayerDataType::Local);
    const int lines = static_cast<int>(rewardsAdapter->GetFreeRewards().size());
    return std::clamp(tokens / rewardsAdapter->NormalRewardStep(), 0, std::max(lines - 1, 0));
}

// Only the free track is asked, so unclaimed premium rewards do not hold the train back. An empty
// list counts as claimed.
bool CTransportPassRewardsContent::AllRewardsClaimed() const {
    return std::ranges::all_of(rewardsAdapter->GetFreeRewards(),
                               [](const CTransportPassItem& item) { return item.IsClaimedFree; });
}

void CTransportPassRewardsContent::SetActive(bool state) {
    train->SetActive(state);
    // The listening flag keeps repeated calls from adding the listener twice, and the stored
    // listener is the one that is removed again.
    if (state && !listening) {
        changeListener = OrvelEngine::CEvent<>::Listener(this, &CTransportPassRewardsContent::OnDataChanged);
        rewardsAdapter->OnChangeAddListener(changeListener);
        listening = true;
    } else if (!state && listening) {
        rewardsAdapter->OnChangeRemoveListener(changeListener);
        listening = false;
    }
    CTabContent::SetActive(state);
    rewardsLayout->SetActive(state);
    sideBar->SetActive(state);
    if (extraRewards)
        extraRewards->SetActive(state);
    if (rewardsMask)
        rewardsMask->SetEnabled(state);
    if (state) {
        // Refresh comes before the scroll, because the target is worked out from the records it
        // builds.
        Refresh();
        ScrollTo(GetNormalizedPositionFromTier(static_cast<float>(GetCurrentTier() + 1)), {});
    } else {
        chestPunchTween.Kill();
    }
}

// Catches up on changes that OnDataChanged passed over while the object was inactive.
void CTransportPassRewardsContent::OnEnable() {
    if (IsActive)
        OnDataChanged();
}

void CTransportPassRewardsContent::OnDataChanged() {
    if (Owner().IsActive())
        Refresh();
}

void CTransportPassRewardsContent::Synchronize() {
    train->RefreshPosition();
}

// Gives the scroll value from 0 to 1 that centres the point after the given number of lines. It
// returns 0 when there is nothing to scroll, which also avoids a division by zero. Example: 30
// lines, view 1100, content 6100 and paddings of 50 leave 5000 to scroll. Tier 15 lies at 50 +
// 3000 = 3050, less half the view 2500, so the result is 0.5. Tier 1 would come out negative and
// is clamped to 0.
float CTransportPassRewardsContent::GetNormalizedPositionFromTier(float tier) const {
    ScrollView* const scroll = rewardsLayout->ScrollRect();
    if (!scroll || !scroll->content || rewardsData.empty())
        return 0;
    const RectTransform& view = RectTransform::Of(scroll->Owner());
    const float viewWidth = view.Size().x;
    const float contentWidth = scroll->content->Size().x;
    const float scrollable = contentWidth - viewWidth;
    if (scrollable <= 0)
        return 0;
    const float left = static_cast<float>(rewardsLayout->Padding().left);
    const float right = static_cast<float>(rewardsLayout->Padding().right);
    const float lines = static_cast<float>(rewardsData.size());
    const float from = left / scrollable;
    // The same as (contentWidth - right) / scrollable, the right end of the last line.
    const float to = (viewWidth - right) / scrollable + 1;
    return std::clamp(from + (to - from) * (tier / lines) - 0.5f * viewWidth / scrollable, 0.f, 1.f);
}

void CTransportPassRewardsContent::ScrollTo(float position, Action onComplete) {
    // Only one automatic scroll runs at a time; the new one starts from wherever the list stands
    // now. Without a scroll view the function returns and onComplete is not called.
    autoscrollTween.Kill();
    ScrollView* const scroll = rewardsLayout->ScrollRect();
    if (!scroll)
        return;
    const float from = scroll->HorizontalNormalizedPosition();
    autoscrollTween = Tweens::Run(*this, 0.5f, [this, scroll, from, position](float progress) {
                          scroll->SetHorizontalNormalizedPosition(from + (position - from) * progress);
                          Synchronize();
                      }).OnComplete({this, [this, onComplete] {
                                         // Cleared before onComplete, which may start another
                                         // scroll. Clearing it afterwards would lose the new
                                         // scroll's handle.
                                         autoscrollTween = {};
                                         if (onComplete)
                                             onComplete();
                                     }});
}

// Counts from 1, unlike LineShowing: tier 1 is the first record. The pointer is good only until
// the next SetData.
const CTransportPassLineData* CTransportPassRewardsContent::GetDataOnTier(int tier) const {
    return tier >= 1 && tier <= static_cast<int>(rewardsData.size()) ? &rewardsData[tier - 1] : nullptr;
}

// Lists the pooled lines that currently show a tier. Free ones are left out because they still
// carry the data of their last use.
std::vector<CTransportPassRewardLine*> CTransportPassRewardsContent::LinesInUse() const {
    std::vector<CTransportPassRewardLine*> lines;
    if (const auto& pool = rewardsLayout->GetPoolList())
        for (const auto& item : *pool)
            if (!item->Available)
                if (auto* line = dynamic_cast<CTransportPassRewardLine*>(item->PooledObject))
                    lines.push_back(line);
    return lines;
}

// Takes the tier counted from 0. A tier that is scrolled out of view may have no line, so callers
// scroll there first and cope with null.
CTransportPassRewardLine* CTransportPassRewardsContent::LineShowing(int index) const {
    for (CTransportPassRewardLine* line : LinesInUse())
        if (line->FreeReward().Index() == index)
            return line;
    return nullptr;
}

// Scrolls to the first tier, in track order, with a reward that an ad can still double, and points
// at it. In a tier with two such cells the free one wins.
void CTransportPassRewardsContent::ShowGoToOnFirstAd() {
    for (int i = 0; i < static_cast<int>(rewardsData.size()); ++i) {
        const CTransportPassLineData& line = rewardsData[i];
        const auto open = [](const CTransportPassRewardData& cell) {
            return cell.CanBeDoubled && cell.Reached && !cell.ClaimedAd && !cell.ClaimedFree;
        };
        const bool freeCell = open(line.free);
        const bool premiumCell = !freeCell && rewardsAdapter->IsPremiumEnabled() && open(line.premium);
        if (!freeCell && !premiumCell)
            continue;
        const int tier = line.free.TierNumber;
        // The arrow waits for the scroll's end, because the line may not exist before and PointAt
        // refuses a button outside the view.
        ScrollTo(GetNormalizedPositionFromTier(static_cast<float>(tier)), Action(this, [this, tier, premiumCell] {
                     if (CTransportPassRewardLine* shown = LineShowing(tier))
                         shown->ShowHintArrow(premiumCell);
                 }));
        return;
    }
}

// Points at rewards once the delay is over and the train stands still, so that cells opened by the
// ride are counted too. A new call drops a delay that is still running. An empty list stands for
// whatever can be claimed.
void CTransportPassRewardsContent::ShowGoToOnRewards(float delay, std::vector<ERewardId> rewards) {
    goToActionDelay.Stop();
    if (delay > 0) {
        goToActionDelay = Start(GoToAfter(delay, std::move(rewards)));
        return;
    }
    if (!train->IsAnimationRunning()) {
        PointAtRewards(rewards);
        return;
    }
    // The wait belongs to an owner of its own, which it lets go of as it runs.
    auto owner = std::make_shared<SWaitOwner>();
    train->OnAnimationComplete.AddListener(owner.get(), [this, owner, rewards] {
        const std::shared_ptr<SWaitOwner> keep = owner;
        const std::vector<ERewardId> shown = rewards;
        train->OnAnimationComplete.RemoveListenersOf(*keep);
        PointAtRewards(shown);
    });
}

// The list is taken by value, so that it lives in the coroutine's frame throughout the wait.
Routine CTransportPassRewardsContent::GoToAfter(float seconds, std::vector<ERewardId> rewards) {
    co_await WaitSeconds(seconds);
    // Cleared before the call below, which begins by stopping goToActionDelay and would otherwise
    // stop the very routine that is running.
    goToActionDelay = {};
    ShowGoToOnRewards(0, std::move(rewards));
}

// With an empty list it points at the claimable cells in view, or says that there are none.
// Otherwise it scrolls to the first tier holding one of the rewards unclaimed, and does nothing if
// no tier does. Premium cells count only when premium is owned.
void CTransportPassRewardsContent::PointAtRewards(const std::vector<ERewardId>& rewards) {
    if (rewards.empty()) {
        bool shown = false;
        // The call stands left of ||, so each line gets its turn even after one has shown an
        // arrow.
        for (CTransportPassRewardLine* line : LinesInUse())
            shown = line->ShowHintArrows() || shown;
        if (!shown)
            CUiSimpleTooltip::ShowMain("TransportPassMenu.Rewards.NoRewardToClaim");
        return;
    }
    const auto wanted = [&rewards](const CTransportPassRewardData& cell) {
        return std::ranges::find(rewards, cell.Reward) != rewards.end() && !cell.ClaimedFree && !cell.ClaimedAd;
    };
    const auto line = std::ranges::find_if(rewardsData, [&](const CTransportPassLineData& each) {
        return wanted(each.free) || (rewardsAdapter->IsPremiumEnabled() && wanted(each.premium));
    });
    if (line == rewardsData.end())
        return;
    // The search does not ask whether the tier is reached. For one that is not, the list still
    // scrolls there, but no arrow appears, since its button does not pulse.
    ScrollTo(GetNormalizedPositionFromTier(static_cast<float>(line->free.TierNumber)), Action(this, [this, rewards] {
                 for (CTransportPassRewardLine* shown : LinesInUse()) {
                     if (std::ranges::find(rewards, shown->FreeReward().RewardId()) != rewards.end())
                         shown->ShowHintArrow(false);
                     if (std::ranges::find(rewards, shown->PremiumReward().RewardId()) != rewards.end())
                         shown->ShowHintArrow(true);
                 }
             }));
}

void CTransportPassRewardsContent::ScrollToEndAndPunchFreeReward() {
    ScrollTo(1, {});
    chestPunchTween.Kill();
    // The wait of 0.6 seconds outlasts the scroll of 0.5, so the last line is in place when the
    // chest is looked up. Closing the tab kills the wait.
    chestPunchTween = Tweens::Wait(*this, 0.6f).OnComplete({this, [this] {
                                                                chestPunchTween = {};
                                                                const int last =
                                                                    static_cast<int>(rewardsData.size()) - 1;
                                                                if (CTransportPassRewardLine* line = LineShowing(last))
                                                                    line->FreeReward().PunchChest();
                                                            }});
}

}  // namespace Brinmoor
