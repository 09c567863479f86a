/// The upgrade tab of the building's window: what the next upgrade asks and what the building gives, a bar from its
/// first look to its last, and the buttons that start, speed up or claim the upgrade, or, while every builder is busy
/// elsewhere, the panel that leads to the building office. The rules (builders, durations, prices) are the city
/// manager's; the tab reads them and calls the window, which sends.
#pragma once

#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/city/ui/upgrade/CMenuBuildingDetailRows.h"
#include "game/ui/widgets/CUiPriceDisplay.h"
#include "serverdata/config/ids/WeekendEvents.h"

namespace Platform {
class Slider;
}

namespace Brinmoor {

class CCameraController;
class CInputController;
class CMenuBuildingDetailTabUpgrade;
class CPlayerDataWeekendMiniEventManager;
class CUiWeekendMiniBoostPercentage;
class CUiWeekendMiniBoostTextColor;
class CUiHardCurrencyConfirmOverlay;

/// Where and how large a level bar's picture stands for one kind of building.
struct SIconResizeData {
    ServerData::ECityBuildingId BuildingId{};
    Platform::Vec2 AnchoredPosition{0, 0};
    Platform::Vec2 SizeDelta{0, 0};
    FIELDS(BuildingId, AnchoredPosition, SizeDelta)
};

/// The building's first look, an arrow and its last look, over a bar of its level out of the last.
class CMenuBuildingDetailVisualsFillBar final : public Platform::Component {
public:
    void Init(CMenuBuildingDetail& menu) { detailMenu = &menu; }
    void Repaint();
    void KillTweens();

private:
    void PopIn(Platform::Node& node, float delay, Platform::Tween& tween);

    Platform::Ref<Platform::Text> maxLevel;
    Platform::Ref<Platform::Slider> fillLine;
    Platform::Ref<Platform::Image> buildingIconBase;
    Platform::Ref<Platform::Image> buildingIconFinal;
    Platform::Ref<Platform::Node> arrowIconRectTransform;
    SIconResizeData baseDefaultResizeData;
    std::vector<SIconResizeData> baseResizeData;
    SIconResizeData defaultResizeData;
    std::vector<SIconResizeData> resizeData;
    COMPONENT(CMenuBuildingDetailVisualsFillBar, Platform::Component, maxLevel, fillLine, buildingIconBase,
              buildingIconFinal, arrowIconRectTransform, baseDefaultResizeData, baseResizeData, defaultResizeData,
              resizeData)

    CMenuBuildingDetail* detailMenu = nullptr;
    Platform::Tween baseTween;
    Platform::Tween arrowTween;
    Platform::Tween finalTween;
};

/// Starts the upgrade, and while it runs counts it down in its place.
class CMenuBuildingDetailUpgradeButton final : public Platform::Component {
public:
    void Init(CMenuBuildingDetail& menu, CMenuBuildingDetailTabUpgrade& tab,
              CPlayerDataWeekendMiniEventManager* weekend);
    void Repaint();
    void button_Upgrade();
    void Pulse();
    bool IsCountdownShown() const;

private:
    void OnUpdate() override;
    /// Shows the button in its place and lets it take touches, or hides it from both while the countdown stands there.
    void SetTakesPlace(bool state);

    Platform::Ref<Platform::Node> countdownWrapper;
    Platform::Ref<Platform::Text> countdown;
    Platform::Ref<Platform::Slider> fillBar;
    Platform::Ref<Platform::Image> upgradeButton;
    Platform::Ref<Platform::Text> upgradeDuration;
    Platform::OptionalRef<Platform::Node> resizableTextBg;
    /// Paints the duration orange while the weekend's bonus that it names shortens it.
    Platform::OptionalRef<CUiWeekendMiniBoostTextColor> weekendMiniEventTextColor;
    /// The building weekend's cut of the time, shown beside the button while both are there: outside the button's
    /// group, so that the dimmed look of a refused upgrade leaves it whole.
    Platform::OptionalRef<CUiWeekendMiniBoostPercentage> rushBadge;
    COMPONENT(CMenuBuildingDetailUpgradeButton, Platform::Component, countdownWrapper, countdown, fillBar,
              upgradeButton, upgradeDuration, resizableTextBg, weekendMiniEventTextColor, rushBadge)

    CMenuBuildingDetail* detailMenu = nullptr;
    CMenuBuildingDetailTabUpgrade* buildingDetailTabUpgrade = nullptr;
    Platform::Tween pulseTween;
    /// What the last frame wrote, so that a frame that changes nothing writes nothing.
    int64_t shownSeconds = -1;
    std::optional<bool> shownEnabled;
};

/// Completes the upgrade, or the running one, for gold, once the confirmation in its place is tapped.
class CMenuBuildingDetailSpeedupButton final : public Platform::Component {
public:
    void Init(CMenuBuildingDetail& menu, CMenuBuildingDetailTabUpgrade& tab, CInputController& input,
              CCameraController* camera);
    void Repaint();
    void button_Upgrade();
    void Pulse();
    /// Until the running upgrade's end, else the next level's whole time.
    int GetUpgradeDuration() const;
    int Price() const;
    bool HaveCurrencyForSpeedup() const;
    void HideConfirmImmediately();

private:
    void OnUpdate() override;
    bool SpeedupAvailable() const;

    Platform::Ref<Platform::Image> buttonImage;
    Platform::Ref<Platform::Text> priceText;
    Platform::Ref<Platform::Text> speedUpText;
    Platform::Ref<Platform::Node> textBg;
    Platform::Ref<CUiHardCurrencyConfirmOverlay> hardCurrencyConfirm;
    COMPONENT(CMenuBuildingDetailSpeedupButton, Platform::Component, buttonImage, priceText, speedUpText, textBg,
              hardCurrencyConfirm)

    CMenuBuildingDetail* detailMenu = nullptr;
    CMenuBuildingDetailTabUpgrade* upgradeTab = nullptr;
    Platform::Tween pulseTween;
    int shownPrice = -1;
    std::optional<bool> shownEnabled;
    std::optional<bool> shownAffordable;
    CShortPriceLook priceLook;
};

/// Every builder is busy: says how many there are, and leads to the building office.
class CMenuBuildingDetailMaxBuilderLimit final : public Platform::Component {
public:
    void Init(CMenuBuildingDetail& menu);
    void Repaint();
    void SetStaticScaleOnGoToButton(bool state);
    bool IsShown() const;

private:
    Platform::Ref<Platform::Node> maxBuilderLimitReachedGraphics;
    Platform::Ref<Platform::Text> maxBuilderLimitText;
    Platform::Ref<CGoToButton> goToButton;
    COMPONENT(CMenuBuildingDetailMaxBuilderLimit, Platform::Component, maxBuilderLimitReachedGraphics,
              maxBuilderLimitText, goToButton)

    CMenuBuildingDetail* detailMenu = nullptr;
};

class CMenuBuildingDetailTabUpgrade final : public CMenuBuildingDetailTab,
                                            public OrvelEngine::IMenuPartOpenStart,
                                            public OrvelEngine::IMenuPartOpenEnd,
                                            public OrvelEngine::IMenuPartCloseEnd {
public:
    /// The weekend's events are there in the game; without them no bonus shows.
    void Construct(CInputController& input, CCameraController* camera,
                   CPlayerDataWeekendMiniEventManager* weekendMiniEvents) {
        inputController = &input;
        cameraController = camera;
        weekendMiniEventManager = weekendMiniEvents;
    }
    void Init(CMenuBuildingDetail& menu) override;
    void Repaint() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseEnd() override;

    void HighlightUpgradeButtons();
    void HighlightSpeedUpButton();
    void PointAtAdButtonOfMissingMaterial() { requiermentRows->DoPointAtAdButtonOfMissingMaterial(); }
    bool AllRequirementsAreCompletable() const { return requiermentRows->AllRequirementsAreCompletable(); }
    void PulseWithNonCompletableRequirementRows() { requiermentRows->PulseWithNonCompletableRows(); }
    void button_ClaimUpgrade();
    /// The debugging buttons stay hidden.
    void RefreshDebugButtonsVisibility();

    const std::shared_ptr<Platform::Sprite>& EnabledButtonSprite() const { return enabledButtonSprite; }
    const std::shared_ptr<Platform::Sprite>& DisabledButtonSprite() const { return disabledButtonSprite; }
    CMenuBuildingDetailReqirmentsRows& RequirementRows() const { return *requiermentRows; }
    CMenuBuildingDetailTabUpgradeRewardRows& RewardRows() const { return *rewardRows; }
    CMenuBuildingDetailUpgradeButton& UpgradeButton() const { return *upgradeButton; }
    CMenuBuildingDetailSpeedupButton& SpeedupButton() const { return *speedupButton; }
    CMenuBuildingDetailMaxBuilderLimit& MaxBuilderLimit() const { return *maxBuilderLimitGraphics; }
    bool IsClaimShown() const;

private:
    std::shared_ptr<Platform::Sprite> enabledButtonSprite;
    std::shared_ptr<Platform::Sprite> disabledButtonSprite;
    Platform::Ref<CMenuBuildingDetailReqirmentsRows> requiermentRows;
    Platform::Ref<CMenuBuildingDetailTabUpgradeRewardRows> rewardRows;
    Platform::Ref<CMenuBuildingDetailVisualsFillBar> visualsFillBar;
    Platform::Ref<CMenuBuildingDetailUpgradeButton> upgradeButton;
    Platform::Ref<CMenuBuildingDetailSpeedupButton> speedupButton;
    Platform::Ref<CMenuBuildingDetailMaxBuilderLimit> maxBuilderLimitGraphics;
    Platform::Ref<Platform::Button> claimUpgradeButton;
    Platform::OptionalRef<Platform::Node> debugButtonParent;
    Platform::OptionalRef<Platform::Node> buildingsPermitBonus;
    COMPONENT(CMenuBuildingDetailTabUpgrade, CMenuBuildingDetailTab, enabledButtonSprite, disabledButtonSprite,
              requiermentRows, rewardRows, visualsFillBar, upgradeButton, speedupButton, maxBuilderLimitGraphics,
              claimUpgradeButton, debugButtonParent, buildingsPermitBonus)

    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    CPlayerDataWeekendMiniEventManager* weekendMiniEventManager = nullptr;
};

}  // namespace Brinmoor
