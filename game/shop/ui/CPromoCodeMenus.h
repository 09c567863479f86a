/// The two menus of a promo code: the input, which asks the server what a typed code gives and shows why one is
/// refused, and the claim, which lists the rewards of a valid code and collects them.
#pragma once

#include "engine/base/CListening.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/pass/ui/CBuyTransportPassRewards.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/protocol/messages/Shop.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
class Sprite;
class Text;
class TextInput;
}  // namespace Platform

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataCurrencyManager;
class CPlayerDataLiveEventsManager;
class CPlayerDataPityGatchaManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CRemoteConfigQuenta;
class CServerHits;

class CPromoCodeInputMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// The room between the notice and the buttons as the notice opens.
    static constexpr float buttonGap = 30;

    void Construct(CServerHits& serverHits, const CRemoteConfigQuenta* remoteConfigQuenta);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::PromoCodeInput); }

    void ButtonApply();
    void Apply(const std::string& code);
    void ShowInvalidNotice(bool show, bool animate, ServerData::EPromoCodeState state);
    /// The field's filter: nothing past `charLimit` characters, the rest in upper case.
    char32_t OnInputValidation(std::u32string_view text, size_t index, char32_t added) const;

    const std::string& CodeSent() const { return codeSent; }
    const std::string& NoticeText() const;
    bool IsNoticeVisible() const { return noticeVisible; }
    bool IsNoticeAnimating() const { return noticeSequence.IsActive(); }

protected:
    void MenuOpenStart() override;
    void MenuCloseEnd() override;

private:
    void OnDestroy() override;
    void OnAnswer(const std::string& sent, const ServerData::CHitGetPromoCodeInfoResponse& response);
    void SetNoticeText();
    void SetNotice(bool show);
    void AnimateNotice(bool show);
    void OnFBLink();

    Platform::Ref<Platform::Button> closeButton;
    Platform::Ref<Platform::Button> applyButton;
    Platform::Ref<Platform::CanvasGroup> invalidNotice;
    Platform::Ref<Platform::Text> invalidNoticeText;
    Platform::Ref<Platform::RectTransform> bg;
    Platform::Ref<Platform::TextInput> input;
    int charLimit = 12;
    COMPONENT(CPromoCodeInputMenu, CMenuQuentaBase, closeButton, applyButton, invalidNotice, invalidNoticeText, bg,
              input, charLimit)

    CServerHits* hits = nullptr;
    const CRemoteConfigQuenta* remoteConfig = nullptr;
    Platform::Button* noticeButton = nullptr;
    float originalBgHeight = 0;
    Platform::Sequence noticeSequence;
    /// The code that goes once the notice has folded away.
    Platform::Sequence applyLater;
    bool noticeVisible = true;
    ServerData::EPromoCodeState invalidState = ServerData::EPromoCodeState::Invalid;
    std::string codeSent;
    OrvelEngine::CListening language;
};

/// A live event's token picture, for the event tokens that a code gives.
struct SPromoEventToken {
    ServerData::ELiveEvent liveEvent{};
    std::shared_ptr<Platform::Sprite> token;
    FIELDS(liveEvent, token)
};

class CPromoCodeClaimMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    void Construct(Platform::Container& container, CPlayerDataProgressManager& progressManager, CServerHits& serverHits,
                   CPlayerDataCurrencyManager& currencyManager, CModifiedDataHandler* modifiedDataHandler,
                   CPlayerDataQueuedRewardsManager* queuedRewardsManager, CPlayerDataPityGatchaManager* pityManager,
                   CPlayerDataLiveEventsManager* liveEventsManager);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::PromoCodeClaim); }
    /// The rewards must be collected: the back key leaves the menu open.
    bool CanBeClosedByEscape() const override { return false; }

    /// Opens the menu through its manager with the rewards of `reward`.
    void Set(const ServerData::CPromoCodeRewardDto& reward, std::string code);
    void OnCollect();

    const std::vector<CBuyTransportPassRewards::CRewardData>& RewardsData() const { return rewardsData; }

protected:
    void MenuCloseEnd() override;

private:
    void Fill(const ServerData::CPromoCodeRewardDto& reward);
    std::optional<CBuyTransportPassRewards::CRewardData> ItemOf(ServerData::ERewardId reward) const;
    CBuyTransportPassRewards::CRewardData CurrencyItem(const ServerData::SCurrency& currency) const;
    void OnDestroy() override;

    Platform::Ref<Platform::Button> collectButton;
    Platform::Ref<CBuyTransportPassRewardsLayout> rewardsLayout;
    std::vector<SPromoEventToken> eventTokens;
    COMPONENT(CPromoCodeClaimMenu, CMenuQuentaBase, collectButton, rewardsLayout, eventTokens)

    Platform::Container* diContainer = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CModifiedDataHandler* modifiedData = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    CPlayerDataPityGatchaManager* pity = nullptr;
    CPlayerDataLiveEventsManager* liveEvents = nullptr;
    std::string code;
    std::vector<CBuyTransportPassRewards::CRewardData> rewardsData;
    std::vector<ServerData::SCurrency> currenciesToClaim;
};

}  // namespace Brinmoor
