/// The menu that shows one message of the inbox: its header, its text in a scroll view and, when it carries
/// rewards, a row of them with a claim button. The claim credits the rewards the message holds, all of them, and a
/// message without rewards counts as claimed once the menu has opened on it.
#pragma once

#include "game/core/model/CPlayerDataMessages.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataCurrencyManager;

/// An entry of the reward row.
struct CMessageRewardData {
    ServerData::SCurrency reward;
};

/// One reward of the row: the currency's picture and its amount.
class CMessageMenuRewardItem final : public Platform::Component {
public:
    void Set(ServerData::SCurrency value);
    ServerData::SCurrency Reward() const { return reward; }

private:
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> amount;
    COMPONENT(CMessageMenuRewardItem, Platform::Component, icon, amount)

    ServerData::SCurrency reward;
};

/// The row of rewards: an item per reward, made from the template and reused.
class CMessageMenuRewardsPool final : public Platform::Component {
public:
    void Init(const std::vector<CMessageRewardData>& rewards);
    /// The items in use, in the order of the rewards.
    std::vector<CMessageMenuRewardItem*> ItemsInUse() const;

private:
    Platform::Ref<CMessageMenuRewardItem> itemTemplate;
    COMPONENT(CMessageMenuRewardsPool, Platform::Component, itemTemplate)

    std::vector<Platform::Ref<CMessageMenuRewardItem>> items;
    size_t inUse = 0;
};

class CMessageMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(CPlayerDataMessagesManager& messages, CPlayerDataCurrencyManager& currencies);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::Message); }

    void Set(const CPlayerDataMessages::CMessage& message);
    void OnConfirm();
    const std::string& Guid() const { return messageData.Guid; }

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
    CPlayerDataMessages::CMessage messageData;
    std::vector<CMessageRewardData> rewardsData;
    float contentPadding = 0;
    float rewardsHeight = 0;
    bool hasRewards = false;
};

}  // namespace Brinmoor
