/*
 * Shows a message and pays out its rewards. The opener hands the message to Set, which keeps a
 * copy, fills the reward row and sizes the scroll view from measurements that Init took
 * beforehand. OnConfirm, run by the button or by MenuOpenEnd for a message without rewards,
 * credits the currencies, sends the claim and calls Set again to show the claimed state. The
 * copy's claimed flag and the manager's own record together keep a message from being paid twice.
 */
#include "game/pass/messages/CMessageMenu.h"

#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::SCurrency;

DEFINE_COMPONENT(CMessageMenuRewardItem)
DEFINE_COMPONENT(CMessageMenuRewardsPool)
DEFINE_COMPONENT(CMessageMenu)

namespace {

// The callback holds its own copy of the message, so it does not depend on how long the caller's
// lives.
void OpenMessageMenu(CMenuManagerGlobal& menus, const CPlayerDataMessages::CMessage& message) {
    menus.OpenMenu<CMessageMenu>(int(EGlobalMenuId::Message), Unowned([message](CMessageMenu* menu) {
                                     if (menu)
                                         menu->Set(message);
                                 }));
}

void ShowGroup(CanvasGroup& group, bool shown) {
    group.SetAlpha(shown ? 1.f : 0.f);
    group.SetInteractable(shown);
    group.SetBlocksRaycasts(shown);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenMessageMenu, OpenMessageMenu)

// --- a reward of the row

void CMessageMenuRewardItem::Init() {
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    layoutElement = &Owner().GetOrAdd<LayoutElement>();
    // A new item starts out as a recycled one, hidden and out of the layout, until the pool
    // collects it.
    OnRecycle();
}

void CMessageMenuRewardItem::Set(const CMessageRewardData& entry) {
    reward = entry.reward;
    amount->SetText(CValueFormatter::FormatInt(reward.Value));
    const CResources* resources = CResources::Instance();
    // Without a config for the currency the picture is cleared, so a reused item does not keep the
    // one of its previous reward.
    const auto config = resources ? resources->Currencies().GetConfig(reward.Id) : nullptr;
    icon->SetSprite(config ? CImageData::GetImage(config->Images(), EImageSize::Xs) : nullptr);
}

void CMessageMenuRewardItem::OnCollect() {
    ShowGroup(*canvasGroup, true);
    layoutElement->SetIgnoreLayout(false);
}

void CMessageMenuRewardItem::OnRecycle() {
    ShowGroup(*canvasGroup, false);
    // Transparency alone would leave a gap, since a hidden item still takes up room in a layout
    // group unless the layout ignores it.
    layoutElement->SetIgnoreLayout(true);
}

RectTransform& CMessageMenuRewardItem::GetTransform() {
    return RectTransform::Of(Owner());
}

// Looks among the items in use only; null means that the reward has no item now or that the pool
// has no list yet.
CMessageMenuRewardItem* CMessageMenuRewardsPool::ItemShowing(int index) const {
    if (!GetPoolList())
        return nullptr;
    for (const std::shared_ptr<CPoolItem>& item : *GetPoolList())
        if (!item->Available && item->ActualIndex == index)
            return static_cast<CMessageMenuRewardItem*>(item->PooledObject);
    return nullptr;
}

// --- the menu

void CMessageMenu::Construct(CPlayerDataMessagesManager& messages, CPlayerDataCurrencyManager& currencies,
                             Container& container) {
    messagesManager = &messages;
    currencyManager = &currencies;
    diContainer = &container;
}

OrvelEngine::CMenuBase& CMessageMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    CButtonDebugger::OnClickAddListener(*confirmButton, {this, &CMessageMenu::OnConfirm});
    // Both sizes are read before any message is shown, because Set overwrites the scroll content's
    // height and a later reading would include a message's text.
    contentPadding = scrollContent->Size().y;
    rewardsHeight = RectTransform::Of(rewardsCG->Owner()).Size().y;
    rewardsData.clear();
    rewardsPool->Init(*diContainer, rewardsData);
    ShowGroup(*rewardsCG, false);
    return CMenuQuentaBase::Init(owner);
}

void CMessageMenu::Set(const CPlayerDataMessages::CMessage& message) {
    messageData = message;
    header->SetText(message.Header);
    content->SetText(message.Content);
    // The null material takes the grey off again when an unclaimed message follows a claimed one.
    for (const Ref<Image>& image : confirmImages)
        image->SetMaterial(message.IsClaimed ? UiMaterials::Grey() : nullptr);
    hasRewards = !message.Reward.empty();
    ShowGroup(*rewardsCG, hasRewards);
    rewardsData.clear();
    for (const SCurrency& reward : message.Reward) {
        CMessageRewardData entry;
        entry.reward = reward;
        rewardsData.push_back(entry);
    }
    rewardsPool->Init(*diContainer, rewardsData);
    rewardsPool->SetActive(hasRewards);
    if (ScrollView* const row = rewardsPool->ScrollRect())
        row->SetHorizontalNormalizedPosition(0);
    // The text lays itself out now, so that the scroll view holds all of it and, without rewards, the room of the
    // row too.
    RectTransform& text = RectTransform::Of(content->Owner());
    Layout::ForceRebuild(text);
    const float textHeight = content->PreferredSize().y;
    text.SetSize(1, textHeight);
    float height = textHeight + contentPadding;
    // With a text of 300, a padding of 200 and a row of 120, the height is 500 with rewards and
    // 380 without. A text of 50 without rewards would give 130, so the padding's 200 is kept as
    // the least height.
    if (!hasRewards)
        height = std::max(height - rewardsHeight, contentPadding);
    scrollContent->SetSize(1, height);
}

void CMessageMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    // With nothing to collect, opening is enough to claim; the flag keeps a message that was
    // already claimed from raising the tooltip here.
    if (!hasRewards && !messageData.IsClaimed)
        OnConfirm();
}

void CMessageMenu::OnConfirm() {
    // The menu's copy can be older than the manager's record, so either one being claimed stops
    // the payout. A message that the manager no longer finds is judged by the copy alone.
    const CPlayerDataMessages::CMessage* held = messagesManager->GetMessage(messageData.Guid);
    if (messageData.IsClaimed || (held && held->IsClaimed)) {
        CUiSimpleTooltip::ShowMain("AnnouncementsMenu.News.AlreadyClaimed");
        return;
    }
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::CollectAnnouncements);
    // The message's own rewards are credited, every one of them, as the server pays them, also those scrolled out of
    // the row's view; the items in view only lend their place to the particles.
    for (size_t index = 0; index < messageData.Reward.size(); ++index) {
        CParticleSource source;
        // Set filled the row in the order of the message's rewards, so the same index finds the
        // matching item; a reward without one keeps the default source.
        if (CMessageMenuRewardItem* shown = rewardsPool->ItemShowing(static_cast<int>(index)))
            source = CParticleSource(&shown->GetTransform());
        currencyManager->AddCurrencyAmount(messageData.Reward[index], source);
    }
    const std::string guid = messageData.Guid;
    messagesManager->ClaimMessage(
        guid, {this, [guid](const ServerData::CHitClaimMessagesResponse&) { CAnalytics::ClaimMessage(guid); }});
    // Set at once, not in the response's callback, so that a second tap meanwhile ends at the
    // check above.
    messageData.IsClaimed = true;
    // Shown again with the button grey, the row stays where the player scrolled it.
    ScrollView* const row = rewardsPool->ScrollRect();
    // Read before Set, which moves the row back to 0.
    const float scrolled = row ? row->NormalizedPosition().x : 0.f;
    Set(messageData);
    if (row)
        row->SetHorizontalNormalizedPosition(scrolled);
}

void CMessageMenu::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    rewardsPool->SetActive(false);
    ShowGroup(*rewardsCG, false);
}

void CMessageMenu::OnDestroy() {
    CButtonDebugger::OnClickRemoveAllListeners(*closeButton);
    CButtonDebugger::OnClickRemoveAllListeners(*confirmButton);
    CMenuQuentaBase::OnDestroy();
}

}  // namespace Brinmoor
