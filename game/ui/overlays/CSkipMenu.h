/// Asks the player to confirm throwing away what is normally free only after a wait: a contract, a live event's
/// challenge, a hyperloop run. Once the wait is over it offers one confirm button; before, it counts the wait down and
/// offers hard currency or an advert, and turns into the free offer by itself when the time is up. The caller learns
/// how the player paid; the menu spends nothing, and its answer comes at most once an opening.
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/services/model/CAdsManagerBQ.h"
#include "platform/base/Callback.h"
#include "serverdata/config/ids/Ads.h"

#include <optional>
#include <string>

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Platform

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CAdButton;
class CAdsManagerFacade;
class CMenuManagerGlobal;
class COnClickActionButton;
class CPlayerDataAdsManager;
class CPlayerDataCurrencyManager;
class CUiPriceDisplay;

struct SSkipMenuInputData {
    /// A free discard, as a hyperloop run always is.
    explicit SSkipMenuInputData(std::string freeDiscardLanguageKey)
        : FreeDiscardLanguageKey(std::move(freeDiscardLanguageKey)) {}
    SSkipMenuInputData(bool isDiscardFree, int64_t timeNeededForFreeDiscard, std::string freeDiscardLanguageKey,
                       std::string nonFreeDiscardLanguageKey, std::string confirmHardCurrencyLanguageKey,
                       ServerData::EAdType adType, ERewardedVideoSource source, int32_t discardPriceInHc)
        : IsDiscardFree(isDiscardFree),
          TimeNeededForFreeDiscard(timeNeededForFreeDiscard),
          DiscardPriceInHc(discardPriceInHc),
          FreeDiscardLanguageKey(std::move(freeDiscardLanguageKey)),
          NonFreeDiscardLanguageKey(std::move(nonFreeDiscardLanguageKey)),
          ConfirmHardCurrencyLanguageKey(std::move(confirmHardCurrencyLanguageKey)),
          AdType(adType),
          RewardedVideoSource(source) {}

    void SetDiscardFree() { IsDiscardFree = true; }
    /// The title and the free discard's button say what is thrown away; the contract's words unless set.
    SSkipMenuInputData& SetTitle(std::string titleKey, std::string confirmKey) {
        TitleLanguageKey = std::move(titleKey);
        ConfirmLanguageKey = std::move(confirmKey);
        return *this;
    }

    bool IsDiscardFree = true;
    /// From the moment of `Set`.
    int64_t TimeNeededForFreeDiscard = -1;
    int32_t DiscardPriceInHc = 0;
    std::string FreeDiscardLanguageKey;
    std::string NonFreeDiscardLanguageKey;
    /// Carried for the caller; the menu shows no confirmation of its own.
    std::string ConfirmHardCurrencyLanguageKey;
    ServerData::EAdType AdType = ServerData::EAdType::None;
    ERewardedVideoSource RewardedVideoSource = ERewardedVideoSource::None;
    std::string TitleLanguageKey = "SkipMenu.Title";
    std::string ConfirmLanguageKey = "SkipMenu.Confirm";
};

struct SSkipMenuResult {
    bool AdUsed = false;
    bool HcUsed = false;
    /// Where pictures of hard currency start; null unless it was paid.
    Platform::RectTransform* HcParticleSource = nullptr;
};

class CSkipMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    /// A paid discard this close to the free one is refused.
    static constexpr int64_t tooLateSeconds = 2;

    void Construct(CMenuManagerGlobal& menus, CPlayerDataCurrencyManager& currencies, CPlayerDataAdsManager& adsData,
                   CAdsManagerFacade& ads, const ServerData::ITimeProvider& clock);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;

    /// By the opener, as the menu opens.
    void Set(SSkipMenuInputData data, Platform::Callback<SSkipMenuResult> onSkipDone);

    void OnFreeDiscard();
    void OnHcDiscard();
    void OnAdDiscard();
    bool CanShowAd();

    int64_t RemainingTime() const;

protected:
    void MenuCloseStart() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void Repaint();
    bool TryShowSpeedupNotPossible() const;
    /// Takes the caller's answer before giving it, so that a second tap before the close pays nothing more.
    void Answer(SSkipMenuResult result);

    Platform::Ref<Platform::CanvasGroup> freeDiscardCanvasGroup;
    OrvelEngine::CUiText freeDiscardText;
    Platform::Ref<Platform::Button> confirmButton;
    Platform::OptionalRef<Platform::Button> cancelButton;
    Platform::Ref<Platform::CanvasGroup> waitingForFreeDiscardCanvasGroup;
    Platform::Ref<CUiPriceDisplay> hcPriceDisplay;
    OrvelEngine::CUiText upperText;
    OrvelEngine::CUiText bottomText;
    OrvelEngine::CUiText durationText;
    Platform::Ref<COnClickActionButton> hcButton;
    Platform::Ref<CAdButton> adButton;
    Platform::OptionalRef<Platform::Button> closeButton;
    /// Where the title and the free discard's label stand, when the menu's words follow its caller.
    Platform::OptionalRef<Platform::Text> titleLabel;
    Platform::OptionalRef<Platform::Text> confirmLabel;
    COMPONENT(CSkipMenu, CMenuQuentaBase, freeDiscardCanvasGroup, freeDiscardText, confirmButton, cancelButton,
              waitingForFreeDiscardCanvasGroup, hcPriceDisplay, upperText, bottomText, durationText, hcButton, adButton,
              closeButton, titleLabel, confirmLabel)

    std::optional<SSkipMenuInputData> inputData;
    Platform::Callback<SSkipMenuResult> onConfirm;
    int64_t totalEndTime = 0;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataAdsManager* adsManager = nullptr;
    CAdsManagerFacade* adsManagerFacade = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
};

}  // namespace Brinmoor
