/// The menu that shows one message of the inbox: its header, its text in a scroll view and, when it carries
/// rewards, a row of them with a claim button. The claim credits the rewards the message holds, all of them, and a
/// message without rewards counts as claimed once the menu has opened on it.
#pragma once

#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/ui/widgets/CUiPooledLayout.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Container;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataCurrencyManager;

/// An entry of the reward row.
class CMessageRewardData : public CUiPoolData {
public:
    ServerData::SCurrency reward;
};

/// One reward of the row: the currency's picture and its amount.
class CMessageMenuRewardItem final : public Platform::Component, public IUiPooledLayoutObject<CMessageRewardData> {
public:
    void Init() override;
    void Set(const CMessageRewardData& entry) override;
    void OnCollect() override;
    void OnRecycle() override;
    Platform::RectTransform& GetTransform() override;
    ServerData::SCurrency Reward() const { return reward; }

private:
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> amount;
    COMPONENT(CMessageMenuRewardItem, Platform::Component, icon, amount)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::LayoutElement* layoutElement = nullptr;
    ServerData::SCurrency reward;
};

/// The row of rewards, a pooled list that scrolls sideways when the message holds more than it has room for: only
/// the rewards in view have items.
class CMessageMenuRewardsPool final : public CUiPooledLayout<CMessageRewardData> {
public:
    /// The item that shows the reward at `index`, while it is in view.
    CMessageMenuRewardItem* ItemShowing(int index) const;

private:
    COMPONENT(CMessageMenuRewardsPool, CUiPooledLayout<CMessageRewardData>)
};

class CMessageMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataMessagesManager& messages, CPlayerDataCurrencyManager& currencies,
                   Platform::Container& container);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::Message); }

    void Set(const CPlayerDataMessages::CMessage& message);
    void OnConfirm();
    const std::string& Guid() const { return messageData.Guid; }
    const CMessageMenuRewardsPool& RewardsPool() const { return *rewardsPool; }

protected:
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;

private:
    void OnDestroy() override;

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Text> header;
    Platform::Ref<Platform::Text> content;
    Platform::Ref<Platform::RectTransform> scrollContent;
    Platform::Ref<Platform::Button> confirmButton;
    /// What greys out once the message is claimed: the button's face and lip.
    std::vector<Platform::Ref<Platform::Image>> confirmImages;
    Platform::Ref<Platform::CanvasGroup> rewardsCG;
    Platform::Ref<CMessageMenuRewardsPool> rewardsPool;
    COMPONENT(CMessageMenu, CMenuQuentaBase, closeButton, header, content, scrollContent, confirmButton, confirmImages,
              rewardsCG, rewardsPool)

    CPlayerDataMessagesManager* messagesManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    Platform::Container* diContainer = nullptr;
    CPlayerDataMessages::CMessage messageData;
    std::vector<CMessageRewardData> rewardsData;
    float contentPadding = 0;
    float rewardsHeight = 0;
    bool hasRewards = false;
};

}  // namespace Brinmoor
