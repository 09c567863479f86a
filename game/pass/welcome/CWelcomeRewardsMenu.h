/// The welcome week: a strip of the seven days' rewards, each claimed, today's or still locked, and a large preview of
/// today's reward with one button. The button claims; the preview then fades the claimed reward out and the next
/// day's in with a note that it opens tomorrow, and the button turns into an OK that closes the menu. A vehicle is
/// claimed in the crate opening, and the preview goes on once the player is back. The back key leaves it open.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/bundles/CAssetBundleBase.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "game/pass/model/CPlayerDataDailyRewards.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/ids/Vehicles.h"

#include <memory>
#include <vector>

namespace OrvelEngine {
class CTweener;
}

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CGameModeManager;
class CPlayerDataDailyRewardsManager;
class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CPlayerDataRefreshUserManager;
class CWelcomeRewardsMenu;
class ISceneLoader;
enum class EGameMode;

/// One day of the strip.
class CWelcomeRewardsMenuItemBase : public Platform::Component {
public:
    virtual void Init(int day, ServerData::ERewardId rewardId, bool isClaimed, CWelcomeRewardsMenu& menu);
    virtual void OnMenuOpen();
    virtual void SetReward(ServerData::ERewardId reward);
    /// Once: the day's reward is the one to collect today.
    void SetToBeCollected();
    void SetFinished(bool finished);
    bool IsFinished() const { return finished; }

protected:
    CWelcomeRewardsMenu* welcomeRewardsMenu = nullptr;
    int day = 0;

private:
    Platform::Ref<Platform::Image> bgImage;
    Platform::Ref<Platform::RectTransform> innerBgRT;
    Platform::Ref<Platform::Image> bottomBgImage;
    Platform::Ref<Platform::Image> rewardImage;
    Platform::Ref<Platform::CanvasGroup> rewardDoneCg;
    Platform::OptionalRef<Platform::Text> rewardValue;
    Platform::Ref<Platform::Text> dayText;
    Platform::Color bgToBeCollected{0.95f, 0.65f, 0.18f, 1};
    Platform::Color bgBottomPartCollected{0.18f, 0.57f, 0.29f, 1};
    /// The colour that the day's text takes once the day is claimed.
    Platform::Color dayTextMaterialFinished{1, 1, 1, 1};
    COMPONENT(CWelcomeRewardsMenuItemBase, Component, bgImage, innerBgRT, bottomBgImage, rewardImage, rewardDoneCg,
              rewardValue, dayText, bgToBeCollected, bgBottomPartCollected, dayTextMaterialFinished)

    Platform::Color defaultBgImageColor{1, 1, 1, 1};
    Platform::Vec2 restSize{0};
    Platform::Tween doneFade;
    bool wasSetToBeCollected = false;
    bool finished = false;
};

class CWelcomeRewardsMenuItemCurrency final : public CWelcomeRewardsMenuItemBase {
    COMPONENT(CWelcomeRewardsMenuItemCurrency, CWelcomeRewardsMenuItemBase)
};

class CWelcomeRewardsMenuItemVehicle final : public CWelcomeRewardsMenuItemBase {
public:
    void OnMenuOpen() override;
    void SetReward(ServerData::ERewardId reward) override;

private:
    Platform::Ref<Platform::Text> vehicleName;
    Platform::OptionalRef<Platform::Image> rarityIcon;
    COMPONENT(CWelcomeRewardsMenuItemVehicle, CWelcomeRewardsMenuItemBase, vehicleName, rarityIcon)

    ServerData::EVehicleId vehicleId{};
};

class CWelcomeRewardsMenuItemBuilding final : public CWelcomeRewardsMenuItemBase {
public:
    void OnMenuOpen() override;
    void SetReward(ServerData::ERewardId reward) override;

private:
    Platform::Ref<Platform::Text> buildingName;
    Platform::OptionalRef<Platform::Text> populationBoost;
    Platform::OptionalRef<Platform::Text> areaRange;
    COMPONENT(CWelcomeRewardsMenuItemBuilding, CWelcomeRewardsMenuItemBase, buildingName, populationBoost, areaRange)

    ServerData::ECityBuildingId buildingId{};
};

/// Today's reward, large, and the one button.
class CWelcomeRewardsMenuPreview final : public Platform::Component {
public:
    void Init(CWelcomeRewardsMenu& menu, CPlayerDataDailyRewardsManager& dailyRewardsManager,
              CGameModeManager& gameModeManager, CPlayerDataProfileManager& profileManager);
    void OnMenuOpenStart();
    void OnMenuCloseStart();
    void Set(bool onDailyReset);
    void OnClick();
    Platform::RectTransform& RewardImageRect() const;
    bool RewardClaimed() const { return rewardClaimed; }
    bool IsProcessingButtonAction() const { return isProcessingButtonAction; }

private:
    void OnDestroy() override;
    void SetReward();
    void SetButton();
    void ClaimAndFadeOutReward(Platform::Action onComplete);
    void FadeInNewReward(bool afterCrateOpening, bool showOpensTomorrow);
    void OnGameModeChanged(EGameMode mode);
    void StopListening();
    /// The picture at its own size, made smaller to fit the place that the preview has for it.
    void NativeSizeWithin();
    Platform::Routine CloseAfterLastDay();
    /// Fades `group` to `alpha` from `at`, rising by `rise` units on the way.
    void AddFade(Platform::Sequence& sequence, float at, Platform::CanvasGroup& group, float alpha, float rise);

    Platform::Ref<Platform::Button> confirmButton;
    Platform::Ref<Platform::Text> confirmButtonText;
    Platform::Ref<Platform::CanvasGroup> buttonCg;
    Platform::OptionalRef<OrvelEngine::CTweener> confirmButtonTweener;
    Platform::Ref<Platform::Image> rewardImage;
    Platform::Ref<Platform::Text> rewardName;
    Platform::Ref<Platform::Node> rewardValueBgObject;
    Platform::Ref<Platform::Text> rewardValueText;
    Platform::Ref<Platform::CanvasGroup> rewardImageCg;
    Platform::Ref<Platform::CanvasGroup> rewardNameCg;
    Platform::Ref<Platform::RectTransform> opensTomorrowRT;
    Platform::Ref<Platform::CanvasGroup> opensTomorrowCg;
    COMPONENT(CWelcomeRewardsMenuPreview, Component, confirmButton, confirmButtonText, buttonCg, confirmButtonTweener,
              rewardImage, rewardName, rewardValueBgObject, rewardValueText, rewardImageCg, rewardNameCg,
              opensTomorrowRT, opensTomorrowCg)

    CWelcomeRewardsMenu* welcomeRewardsMenu = nullptr;
    CPlayerDataDailyRewardsManager* playerDataDailyRewardsManager = nullptr;
    CPlayerDataProfileManager* playerDataProfileManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    bool rewardClaimed = false;
    bool isProcessingButtonAction = false;
    bool listeningToModes = false;
    /// The picture's place as the template has it.
    Platform::Vec2 pictureBox{0};
    Platform::Sequence fadeOutSequence;
    Platform::Sequence fadeInSequence;
};

class CWelcomeRewardsMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    struct CMenuItem {
        ServerData::ERewardId Id{};
        Platform::Ref<CWelcomeRewardsMenuItemBase> item;
        FIELDS(Id, item)
    };

    void Construct(CGameModeManager& modes, CPlayerDataDailyRewardsManager& dailyRewards,
                   CPlayerDataProfileManager& profile, CPlayerDataProgressManager& progress,
                   CPlayerDataRefreshUserManager& refreshUser, ISceneLoader* scenes);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(EGlobalMenuId::WelcomeRewards); }
    bool CanBeClosedByEscape() const override { return false; }

    void ClaimReward();
    void SetRewardToBeCollectedOnAnimationDone();
    void CloseThisMenu() { QueuCloseThisMenu(); }
    std::shared_ptr<Platform::Sprite> GetCurrencySprite(ServerData::ECurrency currency) const;
    std::shared_ptr<Platform::Sprite> GetVehicleSprite(ServerData::EVehicleId vehicle) const;
    std::shared_ptr<Platform::Sprite> GetBuildingSprite() const;
    /// The reward's first currency as this player gets it, or none.
    std::optional<ServerData::SCurrency> CurrencyOf(ServerData::ERewardId reward) const;

    CPlayerDataProgressManager* PlayerDataProgressManager = nullptr;
    EDailyRewardState RewardState = EDailyRewardState::WaitingForPlayerAction;
    const CWelcomeRewardsMenuPreview& Preview() const { return *preview; }
    CWelcomeRewardsMenuItemBase& Item(int index) const { return *items.at(index).item; }
    size_t ItemCount() const { return items.size(); }

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;

private:
    void OnDestroy() override;
    void OnMenuOpen(bool onDailyReset);
    /// Out of sight, with its veil, while the crate opening shows a welcome vehicle; back for the next mode.
    void OnLoadingStart(EGameMode mode);

    std::vector<CMenuItem> items;
    Platform::Ref<CWelcomeRewardsMenuPreview> preview;
    OrvelEngine::SBundleLink buildingRewardBundleLink;
    COMPONENT(CWelcomeRewardsMenu, CMenuQuentaBase, items, preview, buildingRewardBundleLink)

    CGameModeManager* gameModes = nullptr;
    CPlayerDataDailyRewardsManager* dailyRewardsManager = nullptr;
    CPlayerDataProfileManager* profileManager = nullptr;
    CPlayerDataRefreshUserManager* refreshUserManager = nullptr;
    ISceneLoader* sceneLoader = nullptr;
    bool listeningToRefresh = false;
    bool hiddenForCrate = false;
};

}  // namespace Brinmoor
