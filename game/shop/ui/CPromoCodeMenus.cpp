/*
 * Takes a promo code from the player, has it checked, and shows and collects what it gives. The
 * input menu sends the text through CPromoCodes::AskAbout; a refusal unfolds a notice that
 * enlarges the background, while a valid answer closes the menu and opens the claim menu with the
 * reward and the code. That menu turns the reward into display items and keeps the listed
 * currencies apart for CPromoCodes::Claim, which OnCollect calls. In the input menu noticeVisible
 * holds the notice's target state, and the notice methods compare against it before they move
 * anything.
 */
#include "game/shop/ui/CPromoCodeMenus.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CConfigRewards.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/shop/model/CPromoCodes.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Unicode.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CGameDesignKpi.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using namespace ServerData;
using OrvelEngine::CExtension::SetEnableCanvas;
using CRewardData = CBuyTransportPassRewards::CRewardData;
using EType = CBuyTransportPassRewards::ETransportPassRewardType;
using OrvelEngine::TextOrEmpty;

DEFINE_COMPONENT(CPromoCodeInputMenu)
DEFINE_COMPONENT(CPromoCodeClaimMenu)

namespace {

void OpenPromoCodeInputMenu(CMenuManagerGlobal& menus) {
    menus.OpenMenu<CPromoCodeInputMenu>(int(EGlobalMenuId::PromoCodeInput), nullptr, nullptr, false);
}

void OpenPromoCodeClaimMenu(CMenuManagerGlobal& menus, const CPromoCodeRewardDto& reward, const std::string& code) {
    // This fetches the menu without opening it: Set stores the code first and then opens the menu
    // itself, with a callback that fills it.
    if (auto* menu = menus.GetMenu<CPromoCodeClaimMenu>(int(EGlobalMenuId::PromoCodeClaim)))
        menu->Set(reward, code);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenPromoCodeInputMenu, OpenPromoCodeInputMenu)
REGISTER_MENU_OPENER(SOpenPromoCodeClaimMenu, OpenPromoCodeClaimMenu)

// --- the input

void CPromoCodeInputMenu::Construct(CServerHits& serverHits, const CRemoteConfigQuenta* remoteConfigQuenta) {
    hits = &serverHits;
    // The configuration may be null; OnFBLink then does nothing.
    remoteConfig = remoteConfigQuenta;
}

OrvelEngine::CMenuBase& CPromoCodeInputMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // The button is looked up on the notice's own node and may be missing, in which case the
    // notice is plain text without a link.
    noticeButton = invalidNotice->Owner().Get<Button>();
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    CButtonDebugger::OnClickAddListener(*applyButton, {this, &CPromoCodeInputMenu::ButtonApply});
    if (noticeButton)
        noticeButton->Clicked.Add(this, &CPromoCodeInputMenu::OnFBLink);
    // The height is taken before any notice has changed it. Both notice methods compute their
    // sizes from this value, so repeated showing does not make the background grow.
    originalBgHeight = bg->SizeDelta().y;
    // Submitting from the text field goes straight to Apply and skips the folding in ButtonApply.
    // If that code is refused too, the notice stays open and just its text changes.
    input->Submitted.Add(this, [this](const std::string& text) { Apply(text); });
    input->filter = [this](std::u32string_view text, size_t index, char32_t added) {
        return OnInputValidation(text, index, added);
    };
    SetNoticeText();
    // The notice is written again for the last refusal, so an open one follows a change of
    // language.
    if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
        language.Add(translation->OnLanguageChanged, this, [this] { SetNoticeText(); });
    return CMenuQuentaBase::Init(owner);
}

void CPromoCodeInputMenu::OnDestroy() {
    language.Stop();
    CMenuQuentaBase::OnDestroy();
}

char32_t CPromoCodeInputMenu::OnInputValidation(std::u32string_view text, size_t, char32_t added) const {
    // At the limit the filter answers 0 in place of a character; below it each character goes in
    // as upper case, so "a" becomes "A".
    if (int(text.size()) >= charLimit)
        return 0;
    return Unicode::ToUpper(added);
}

void CPromoCodeInputMenu::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    input->SetTextWithoutNotify("");
    // The flag must be cleared after this call. SetNotice returns early when the flag already
    // matches, so clearing it first would leave the background at its enlarged height from the
    // last visit.
    SetNotice(false);
    noticeVisible = false;
}

void CPromoCodeInputMenu::MenuCloseEnd() {
    // Completing the animation runs its end callback, which leaves the notice fully shown or
    // hidden and empties the sequence.
    if (noticeSequence.IsActive())
        noticeSequence.Complete();
    // A code still waiting for the notice to fold must not be sent once the menu has closed.
    applyLater.Kill();
    CMenuQuentaBase::MenuCloseEnd();
}

void CPromoCodeInputMenu::ButtonApply() {
    // Taps are ignored while the notice moves, which also covers the wait before a delayed code
    // goes out.
    if (noticeSequence.IsActive())
        return;
    if (!noticeVisible) {
        Apply(input->Text());
        return;
    }
    // The refusal folds away first, and the code goes a moment later.
    AnimateNotice(false);
    noticeVisible = false;
    // The 0.3 seconds match the folding: the background starts to shrink at 0.1 and takes 0.2. The
    // text is read when the wait ends, so an edit made meanwhile is what gets sent.
    applyLater = Sequence(Owner()).AppendInterval(0.3f).AppendCallback({this, [this] { Apply(input->Text()); }});
}

void CPromoCodeInputMenu::Apply(const std::string& typed) {
    CPromoCodes::AskAbout(*hits, typed, {this, &CPromoCodeInputMenu::OnAnswer});
}

void CPromoCodeInputMenu::OnAnswer(const std::string& sent, const CHitGetPromoCodeInfoResponse& response) {
    // The code is kept as it was sent, not as the field reads now, because the player may have
    // typed on before the answer came. The claim must name the code that was checked.
    codeSent = sent;
    // A valid state without a reward counts as a refusal too, since the claim menu would have
    // nothing to show; this check also protects the dereference below.
    if (response.PromoCodeState != EPromoCodeState::Valid || !response.Reward) {
        ShowInvalidNotice(true, true, response.PromoCodeState);
        return;
    }
    QueuCloseThisMenu();
    if (auto* menus = dynamic_cast<CMenuManagerGlobal*>(Manager()))
        menus->Open<SOpenPromoCodeClaimMenu>(*response.Reward, codeSent);
}

void CPromoCodeInputMenu::SetNoticeText() {
    const std::string_view key = CPromoCodes::NoticeKey(invalidState);
    std::string text;
    if (const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance()) {
        // The level is passed for LowLevel alone; the texts of the other states are asked for
        // without arguments.
        const FormatArgument level[] = {CPromoCodes::eventLevel};
        text = translation
                   ->GetTextWithArguments(key, invalidState == EPromoCodeState::LowLevel
                                                   ? std::span<const FormatArgument>(level)
                                                   : std::span<const FormatArgument>())
                   .value_or(std::string());
    }
    // The bracketed words are the link to the game's social page.
    std::string marked;
    // Brackets become colour and underline tags: "Ask [here]" turns into "Ask
    // <color=#1b74e4><u>here</u></color>".
    for (const char c : text) {
        if (c == '[')
            marked += "<color=#1b74e4><u>";
        else if (c == ']')
            marked += "</u></color>";
        else
            marked += c;
    }
    invalidNoticeText->SetText(marked);
}

const std::string& CPromoCodeInputMenu::NoticeText() const {
    return invalidNoticeText->GetText();
}

void CPromoCodeInputMenu::ShowInvalidNotice(bool show, bool animate, EPromoCodeState state) {
    // None means that no new reason is given, so the last reason and its text stay.
    if (state != EPromoCodeState::None) {
        invalidState = state;
        SetNoticeText();
    }
    if (animate)
        AnimateNotice(show);
    else
        SetNotice(show);
    // The flag changes after the call, because both methods compare the wanted state with the old
    // one and would otherwise return without doing anything.
    noticeVisible = show;
}

void CPromoCodeInputMenu::SetNotice(bool show) {
    // Visibility is set ahead of the early return, so the notice is hidden on opening even when
    // the flag already says so.
    SetEnableCanvas(*invalidNotice, show);
    if (show == noticeVisible)
        return;
    // A running animation is finished first, or its later steps would overwrite the size set
    // below.
    if (noticeSequence.IsActive())
        noticeSequence.Complete();
    const float noticeHeight = RectTransform::Of(invalidNotice->Owner()).SizeDelta().y;
    // With an original height of 400 and a notice of 120, the background becomes 520 plus
    // buttonGap when shown and exactly 400 when hidden.
    bg->SetSizeDelta(Vec2(bg->SizeDelta().x, originalBgHeight + (show ? noticeHeight + buttonGap : 0)));
}

void CPromoCodeInputMenu::AnimateNotice(bool show) {
    if (show == noticeVisible)
        return;
    // The earlier animation must end before noticeSequence is replaced, as its end callback sets
    // the canvas and empties that same field.
    if (noticeSequence.IsActive())
        noticeSequence.Complete();
    const float noticeHeight = RectTransform::Of(invalidNotice->Owner()).SizeDelta().y;
    const float width = bg->SizeDelta().x;
    noticeSequence = Sequence(Owner());
    if (show) {
        SetEnableCanvas(*invalidNotice, true);
        // The notice starts transparent while the background grows, and fades in from 0.1 seconds,
        // when there is already some room for it. Hiding runs the other way round: the fade comes
        // first and the background follows.
        invalidNotice->SetAlpha(0);
        noticeSequence.Insert(0, Tweens::SizeTo(*bg, Vec2(width, originalBgHeight + noticeHeight + buttonGap), 0.2f))
            .Insert(0.1f, Tweens::FadeTo(*invalidNotice, 1, 0.2f));
    } else {
        noticeSequence.Insert(0, Tweens::FadeTo(*invalidNotice, 0, 0.2f))
            .Insert(0.1f, Tweens::SizeTo(*bg, Vec2(width, originalBgHeight), 0.2f));
    }
    // The canvas gets its final state at the very end, so a notice being hidden stays drawn during
    // its fade. Emptying the sequence lets ButtonApply and OnFBLink react again.
    noticeSequence.OnComplete({this, [this, show] {
                                   SetEnableCanvas(*invalidNotice, show);
                                   noticeSequence = {};
                               }});
}

void CPromoCodeInputMenu::OnFBLink() {
    if (noticeSequence.IsActive() || !remoteConfig)
        return;
    // The address is a setting: only a web address opens, never a file or a program.
    OpenUrl(remoteConfig->GetString(ERemoteConfigKey::FacebookURL));
}

// --- the claim

void CPromoCodeClaimMenu::Construct(Container& container, CPlayerDataProgressManager& progressManager,
                                    CServerHits& serverHits, CPlayerDataCurrencyManager& currencyManager,
                                    CModifiedDataHandler* modifiedDataHandler,
                                    CPlayerDataQueuedRewardsManager* queuedRewardsManager,
                                    CPlayerDataPityGatchaManager* pityManager,
                                    CPlayerDataLiveEventsManager* liveEventsManager) {
    // What comes as a pointer may be absent: liveEvents is checked before use, and the other three
    // are handed on to the claim as they are.
    diContainer = &container;
    progress = &progressManager;
    hits = &serverHits;
    currencies = &currencyManager;
    modifiedData = modifiedDataHandler;
    queuedRewards = queuedRewardsManager;
    pity = pityManager;
    liveEvents = liveEventsManager;
}

OrvelEngine::CMenuBase& CPromoCodeClaimMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*collectButton, {this, &CPromoCodeClaimMenu::OnCollect});
    // The layout starts with an empty list and hidden; Fill initialises it again once there are
    // rewards.
    rewardsLayout->Init(*diContainer, rewardsData);
    rewardsLayout->SetActive(false);
    return CMenuQuentaBase::Init(owner);
}

void CPromoCodeClaimMenu::OnDestroy() {
    // The layout is released before the base class tears down, and is checked because it may
    // already be gone.
    if (rewardsLayout)
        rewardsLayout->Dispose();
    CMenuQuentaBase::OnDestroy();
}

void CPromoCodeClaimMenu::Set(const CPromoCodeRewardDto& reward, std::string promoCode) {
    code = std::move(promoCode);
    // Copied: the answer that holds the reward is gone by the time the menu opens.
    auto* menus = dynamic_cast<CMenuManagerGlobal*>(Manager());
    if (!menus)
        return;
    menus->OpenMenu<CPromoCodeClaimMenu>(int(EGlobalMenuId::PromoCodeClaim),
                                         {this, [this, reward](CPromoCodeClaimMenu*) { Fill(reward); }}, nullptr, true);
}

void CPromoCodeClaimMenu::Fill(const CPromoCodeRewardDto& reward) {
    // The menu object serves one code after another, so both lists are emptied; otherwise the last
    // code's currencies would be claimed again.
    rewardsData.clear();
    currenciesToClaim.clear();
    // An id that ItemOf cannot turn into an item is left out, and the remaining rewards still
    // show.
    for (const ERewardId id : reward.RewardIds)
        if (std::optional<CRewardData> item = ItemOf(id))
            CBuyTransportPassRewards::AddMerged(rewardsData, std::move(*item), false);
    for (const SCurrency& currency : reward.Currencies) {
        CBuyTransportPassRewards::AddMerged(rewardsData, CurrencyItem(currency), false);
        // Each currency goes two ways: merged into the items on show, and unmerged into the list
        // that OnCollect passes on. Currencies found through a reward id are shown but do not
        // enter that list.
        currenciesToClaim.push_back(currency);
    }
    // Sorting waits until both loops are done, because it also marks the last item, and an item
    // added later would make that mark wrong.
    CBuyTransportPassRewards::SortAndMarkLast(rewardsData);
    rewardsLayout->Init(*diContainer, rewardsData);
    rewardsLayout->SetActive(true);
}

// The sort key comes from the currency's KPI value, so items of different kinds can be ordered by
// one number. A missing configuration leaves the item without a picture but with its amount.
CRewardData CPromoCodeClaimMenu::CurrencyItem(const SCurrency& currency) const {
    CRewardData item;
    item.Amount = currency.Value;
    item.RewardType = EType::ByKpi;
    item.SortKey = CGameDesignKpi::GetKpi(currency.Id, currency.Value, 1);
    const CResources* resources = CResources::Instance();
    // The event token has no fixed picture: it takes that of the running live event, and when the
    // table has no entry for the event, the transport token's unit image is used.
    if (currency.Id == ECurrency::EventToken) {
        const ELiveEvent active = liveEvents ? liveEvents->ActiveLiveEvent() : ELiveEvent::None;
        const auto token = std::ranges::find(eventTokens, active, &SPromoEventToken::liveEvent);
        if (token != eventTokens.end()) {
            item.Sprite = token->token;
            return item;
        }
        const auto transport = resources ? resources->Currencies().GetConfig(ECurrency::TransportToken) : nullptr;
        item.Sprite = transport ? CImageData::GetImage(transport->UnitImages(), EImageSize::S_or_M) : nullptr;
        return item;
    }
    const auto config = resources ? resources->Currencies().GetConfig(currency.Id) : nullptr;
    item.Sprite = config ? CImageData::GetImage(config->Images(), EImageSize::L_or_Xl) : nullptr;
    return item;
}

// One item stands for the whole reward: a constant reward is tried for currency, then for
// buildings, then for vehicles, and the first entry of the first list that is not empty is shown.
// The result is empty for an undefined id or for a reward that fits none of the cases.
std::optional<CRewardData> CPromoCodeClaimMenu::ItemOf(ERewardId id) const {
    const CConfigStaticRewards& rewards = CConfigStatic::Rewards();
    if (!rewards.IsRewardDefined(id)) {
        Log::Error("Unknown reward type");
        return std::nullopt;
    }
    const CResources* resources = CResources::Instance();
    const CRewardDataBase& reward = rewards[id];
    if (const auto* constant = dynamic_cast<const CRewardConstant*>(&reward)) {
        if (!constant->reward.empty()) {
            const SCurrencyReward& first = constant->reward.front();
            // The amount depends on the player's progress: it is worked out for the highest region
            // unlocked so far.
            return CurrencyItem({first.currency, first.GetCurrency(progress->HighestUnlockedRegion(), false).Value()});
        }
        CRewardData item;
        item.Amount = 1;
        if (!constant->buildings.empty()) {
            item.RewardType = EType::Building;
            if (const auto config =
                    resources ? resources->CityBuildings().GetConfig(constant->buildings.front().buildingId) : nullptr)
                item.Sprite = CImageData::GetBestImage(config->BuildingImages(), EImageSize::S_or_M);
            return item;
        }
        if (!constant->vehicles.empty()) {
            item.RewardType = EType::Vehicle;
            const EVehicleId vehicleId = constant->vehicles.front().vehicleId;
            if (const auto* vehicle = CConfigStatic::Vehicles().GetVehicle(vehicleId))
                item.SortKey = float(int(vehicle->Rarity) + 3);
            // The vehicle's own picture, from its bundle, not its kind's icon.
            if (const auto config = resources ? resources->Vehicles().GetConfig(vehicleId) : nullptr)
                item.Sprite = CResourceLinks::LoadSprite(config->VehicleImage());
            return item;
        }
    } else if (dynamic_cast<const CRewardGenerated*>(&reward)) {
        CRewardData item;
        item.Amount = 1;
        item.RewardType = EType::ByKpi;
        // A generated reward has no fixed contents to show, so the item is the crate itself,
        // ordered by the KPI value of one such crate.
        item.SortKey = CGameDesignKpi::GetKpi(id, 1);
        if (const auto config = resources ? resources->Crates().GetConfig(id) : nullptr)
            item.Sprite = config->CrateIcon();
        return item;
    }
    // This is reached by a constant reward with all three lists empty, and by any other reward
    // class.
    Log::Error("Unknown reward type");
    return std::nullopt;
}

void CPromoCodeClaimMenu::OnCollect() {
    // A tap counts just while the menu is fully open, so one during the opening or closing
    // animation claims nothing.
    if (MenuState() != OrvelEngine::EMenuState::Opened)
        return;
    QueuCloseThisMenu();
    // The code and the currencies go along with the layout's rect as the source of the particles.
    // The callback captures nothing of the menu, since the answer may come after it has closed.
    CPromoCodes::Claim({.hits = *hits,
                        .currencies = *currencies,
                        .modifiedData = modifiedData,
                        .queuedRewards = queuedRewards,
                        .pity = pity},
                       code, currenciesToClaim, CParticleSource(&RectTransform::Of(rewardsLayout->Owner())),
                       {this, [](EPromoCodeState state) {
                            // The menu has gone: the refusal shows as a tooltip, where the page's link cannot be
                            // tapped, so its words stand plain.
                            const FormatArgument level[] = {CPromoCodes::eventLevel};
                            std::string text =
                                TextOrEmpty(CPromoCodes::NoticeKey(state), state == EPromoCodeState::LowLevel
                                                                               ? std::span<const FormatArgument>(level)
                                                                               : std::span<const FormatArgument>());
                            // "Ask [here]" becomes "Ask here"; the input menu turns the same
                            // brackets into link tags.
                            std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
                            if (CUiSimpleTooltip* tooltip = CUiSimpleTooltip::Main())
                                tooltip->Show(text);
                        }});
}

void CPromoCodeClaimMenu::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    // The rewards are hidden once the closing has ended, so they stay on view until then, and the
    // next opening shows nothing old before Fill has run.
    rewardsLayout->SetActive(false);
}

}  // namespace Brinmoor
