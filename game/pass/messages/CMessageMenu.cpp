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

void CMessageMenuRewardItem::Set(SCurrency value) {
    reward = value;
    amount->SetText(CValueFormatter::FormatInt(value.Value));
    const CResources* resources = CResources::Instance();
    const auto config = resources ? resources->Currencies().GetConfig(value.Id) : nullptr;
    icon->SetSprite(config ? CImageData::GetImage(config->Images(), EImageSize::Xs) : nullptr);
}

void CMessageMenuRewardsPool::Init(const std::vector<CMessageRewardData>& rewards) {
    itemTemplate->Owner().SetActive(false);
    while (items.size() < rewards.size()) {
        Component& made = InstantiateComponent(*itemTemplate, itemTemplate->Owner().Parent(), nullptr);
        items.emplace_back(static_cast<CMessageMenuRewardItem&>(made));
    }
    inUse = rewards.size();
    for (size_t index = 0; index < items.size(); ++index) {
        const bool used = index < inUse;
        items[index]->Owner().SetActive(used);
        if (used)
            items[index]->Set(rewards[index].reward);
    }
}

std::vector<CMessageMenuRewardItem*> CMessageMenuRewardsPool::ItemsInUse() const {
    std::vector<CMessageMenuRewardItem*> used;
    for (size_t index = 0; index < inUse; ++index)
        used.push_back(&*items[index]);
    return used;
}

// --- the menu

void CMessageMenu::Construct(CPlayerDataMessagesManager& messages, CPlayerDataCurrencyManager& currencies) {
    messagesManager = &messages;
    currencyManager = &currencies;
}

OrvelEngine::CMenuBase& CMessageMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    CButtonDebugger::OnClickAddListener(*closeButton, {this, [this] { QueuCloseThisMenu(); }});
    CButtonDebugger::OnClickAddListener(*confirmButton, {this, &CMessageMenu::OnConfirm});
    contentPadding = scrollContent->Size().y;
    rewardsHeight = RectTransform::Of(rewardsCG->Owner()).Size().y;
    rewardsPool->Init({});
    ShowGroup(*rewardsCG, false);
    return CMenuQuentaBase::Init(owner);
}

void CMessageMenu::Set(const CPlayerDataMessages::CMessage& message) {
    messageData = message;
    header->SetText(message.Header);
    content->SetText(message.Content);
    for (const Ref<Image>& image : confirmImages)
        image->SetMaterial(message.IsClaimed ? UiMaterials::Grey() : nullptr);
    hasRewards = !message.Reward.empty();
    ShowGroup(*rewardsCG, hasRewards);
    rewardsData.clear();
    for (const SCurrency& reward : message.Reward)
        rewardsData.push_back({reward});
    rewardsPool->Init(rewardsData);
    // The text lays itself out now, so that the scroll view holds all of it and, without rewards, the room of the
    // row too.
    RectTransform& text = RectTransform::Of(content->Owner());
    Layout::ForceRebuild(text);
    const float textHeight = content->PreferredSize().y;
    text.SetSize(1, textHeight);
    float height = textHeight + contentPadding;
    if (!hasRewards)
        height = std::max(height - rewardsHeight, contentPadding);
    scrollContent->SetSize(1, height);
}

void CMessageMenu::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    if (!hasRewards && !messageData.IsClaimed)
        OnConfirm();
}

void CMessageMenu::OnConfirm() {
    const CPlayerDataMessages::CMessage* held = messagesManager->GetMessage(messageData.Guid);
    if (messageData.IsClaimed || (held && held->IsClaimed)) {
        CUiSimpleTooltip::ShowMain("AnnouncementsMenu.News.AlreadyClaimed");
        return;
    }
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::CollectAnnouncements);
    // The message's own rewards are credited, every one of them, as the server pays them; the row's items only lend
    // their place to the particles.
    const std::vector<CMessageMenuRewardItem*> shown = rewardsPool->ItemsInUse();
    for (size_t index = 0; index < messageData.Reward.size(); ++index) {
        CParticleSource source;
        if (index < shown.size())
            source = CParticleSource(&RectTransform::Of(shown[index]->Owner()));
        currencyManager->AddCurrencyAmount(messageData.Reward[index], source);
    }
    const std::string guid = messageData.Guid;
    messagesManager->ClaimMessage(
        guid, {this, [guid](const ServerData::CHitClaimMessagesResponse&) { CAnalytics::ClaimMessage(guid); }});
    messageData.IsClaimed = true;
    Set(messageData);
}

void CMessageMenu::MenuCloseEnd() {
    CMenuQuentaBase::MenuCloseEnd();
    rewardsPool->Init({});
    ShowGroup(*rewardsCG, false);
}

void CMessageMenu::OnDestroy() {
    CButtonDebugger::OnClickRemoveAllListeners(*closeButton);
    CButtonDebugger::OnClickRemoveAllListeners(*confirmButton);
    CMenuQuentaBase::OnDestroy();
}

}  // namespace Brinmoor
