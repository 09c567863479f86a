/// The two lists of the upgrade tab: what the next upgrade of the building asks, one row per requirement (a currency,
/// a material, the player's level, another building's level) with the way to what is short; and what the building
/// gives now and after it, one row per reward.
#pragma once

#include "engine/core/CSimplePool.h"
#include "platform/base/OrderedMap.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/city/CityBuildingRequirements.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/config/values/SBuildingUpgradeReward.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CAdButton;
class CGoToButton;
class CMenuBuildingDetail;
class CPlayerDataBuildingDecorator;

using CUpgradeRequirement = std::shared_ptr<const ServerData::ICityBuildingUpgradeCurrency>;

/// What the building's next upgrade asks, in the order of the configuration, for the level that the tab shows
/// (`ActiveLevelOnFrontend`); none at the last level or without requirements. A material requirement that finds no
/// material is left out; the others ask in order, each barred from what the ones before it came to, as the upgrade
/// charges them.
std::optional<std::vector<CUpgradeRequirement>> UpgradeRequirements(const CPlayerDataBuildingDecorator& building);
/// The same for a kind, by the seed of the upgrade to `seed.buildingLevel`.
std::optional<std::vector<CUpgradeRequirement>> UpgradeRequirements(ServerData::ECityBuildingId kind,
                                                                    const ServerData::SBuildingUpgradeSeed& seed);

/// The seed of the rows' draws for the level that the tab shows.
ServerData::SBuildingUpgradeSeed RowSeed(const CPlayerDataBuildingDecorator& building);

/// The material and amount that a row of a material requirement shows, the materials of the rows above it barred;
/// `None` and 0 for a requirement of another kind.
ServerData::SMaterial RowMaterial(const ServerData::ICityBuildingUpgradeCurrency& requirement,
                                  const ServerData::SBuildingUpgradeSeed& seed,
                                  const OrvelEngine::OrderedSet<ServerData::EMaterialId>& excludedMaterials);

/// One requirement of the upgrade: its icon and amounts, a tick or a warning, and while it is short a go-to (and
/// for a special item an advert for one unit).
class CMenuBuildingDetailReqirmentsRow final : public Platform::Component,
                                               public OrvelEngine::ISimplePoolable,
                                               public OrvelEngine::ISimplePoolInitable {
public:
    void PoolInit() override;
    void Enable() override;
    void Disable(Platform::Action onComplete) override;
    /// The first time the row is handed out.
    void Init(CMenuBuildingDetail& menu);
    /// Shows the requirement; `excludedMaterials` are those of the rows above it.
    void Repaint(CUpgradeRequirement requirement,
                 const OrvelEngine::OrderedSet<ServerData::EMaterialId>& excludedMaterials);
    /// `None` for a requirement of another kind or one that finds no material.
    ServerData::EMaterialId CurrentMaterial() const;
    int RequiredAmount() const;
    bool IsTaskCompletable() const;
    void TryPulseIfIsNotCompletable();
    /// Points a hint arrow at the advert of a special item that is short.
    bool TryPointAtAdButton();
    void StartOpeningAnimation(int index);
    /// The label, as shown.
    std::string LabelText() const;
    bool IsGoToShown() const;
    const CUpgradeRequirement& CurrentRequirement() const { return currentRequirement; }

private:
    void OnUpdate() override;
    void RepaintStatic();
    void RepaintDynamic();
    void OnStockChanged();
    void OnAdSeen();
    void KillTweens();

    Platform::Ref<Platform::Image> hexaBgImage;
    Platform::OptionalRef<Platform::Image> hexaBgImageSpecialItem;
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> label;
    Platform::Ref<Platform::Node> statusIconPositive;
    Platform::Ref<Platform::Node> statusIconNegative;
    std::shared_ptr<Platform::Sprite> xpSprite;
    Platform::Ref<CGoToButton> goToButtonScript;
    Platform::OptionalRef<CAdButton> adButton;
    COMPONENT(CMenuBuildingDetailReqirmentsRow, Platform::Component, hexaBgImage, hexaBgImageSpecialItem, icon, label,
              statusIconPositive, statusIconNegative, xpSprite, goToButtonScript, adButton)

    CMenuBuildingDetail* detailMenu = nullptr;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    CUpgradeRequirement currentRequirement;
    OrvelEngine::OrderedSet<ServerData::EMaterialId> materialRequirementsOnPreviousRows;
    ServerData::SMaterial currentMaterial;
    Platform::Color metColor;
    /// Of the last paint, so that an unchanged frame writes nothing.
    std::optional<bool> shownCompletable;
    Platform::Tween fade;
    Platform::Tween scale;
    Platform::Tween pulse;
};

class CMenuBuildingDetailReqirmentsRows final : public Platform::Component {
public:
    void Init(CMenuBuildingDetail& menu);
    /// None shows the fully upgraded look and no rows.
    void Repaint(const std::optional<std::vector<CUpgradeRequirement>>& requirements);
    void StartOpeningAnimation();
    /// Also with no rows.
    bool AllRequirementsAreCompletable() const;
    void PulseWithNonCompletableRows();
    void DoPointAtAdButtonOfMissingMaterial();
    const std::vector<CMenuBuildingDetailReqirmentsRow*>& Rows() const { return used; }

private:
    void ReturnAll();

    Platform::Ref<CMenuBuildingDetailReqirmentsRow> rowTemplate;
    Platform::Ref<Platform::Node> fullyUpgradedGraphics;
    COMPONENT(CMenuBuildingDetailReqirmentsRows, Platform::Component, rowTemplate, fullyUpgradedGraphics)

    CMenuBuildingDetail* detailMenu = nullptr;
    std::unique_ptr<OrvelEngine::CSimplePool<CMenuBuildingDetailReqirmentsRow>> rowsPool;
    std::vector<CMenuBuildingDetailReqirmentsRow*> used;
};

/// The look of one kind of reward: its picture, and what stands before and after its numbers.
struct CVisualRewardData {
    ServerData::EBuildingReward id{};
    std::shared_ptr<Platform::Sprite> sprite;
    std::string prefixCharacter;
    std::string postfixCharacter;
    FIELDS(id, sprite, prefixCharacter, postfixCharacter)
};

class CMenuBuildingDetailTabUpgradeRewardRows;

/// One reward: now and after the upgrade, with an arrow between; at the last level the value alone.
class CMenuBuildingDetailTabUpgradeRewardRow final : public Platform::Component,
                                                     public OrvelEngine::ISimplePoolable,
                                                     public OrvelEngine::ISimplePoolInitable {
public:
    void PoolInit() override;
    void Enable() override;
    void Disable(Platform::Action onComplete) override;
    void Init(CMenuBuildingDetailTabUpgradeRewardRows& rows) { rowsController = &rows; }
    void Repaint(const ServerData::SBuildingUpgradeReward& reward,
                 const ServerData::SBuildingUpgradeReward* nextLevelReward);
    void StartOpeningAnimation(int index);

private:
    void KillTweens();

    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> label;
    Platform::Ref<Platform::Text> currentRewardText;
    Platform::Ref<Platform::Text> currentRewardLastLevelText;
    Platform::Ref<Platform::Text> nextLevelRewardText;
    Platform::OptionalRef<Platform::Text> incomePerHour;
    Platform::Ref<Platform::Node> arrowIcon;
    Platform::OptionalRef<Platform::Node> per24HourLabel;
    COMPONENT(CMenuBuildingDetailTabUpgradeRewardRow, Platform::Component, icon, label, currentRewardText,
              currentRewardLastLevelText, nextLevelRewardText, incomePerHour, arrowIcon, per24HourLabel)

    CMenuBuildingDetailTabUpgradeRewardRows* rowsController = nullptr;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    std::optional<Platform::Color> lastLevelColor;
    Platform::Tween fade;
    Platform::Tween scale;
};

class CMenuBuildingDetailTabUpgradeRewardRows final : public Platform::Component {
public:
    void Init(CMenuBuildingDetail& menu);
    /// The rewards of the building's level, each beside the one at the same place of the next level's, when given.
    void Repaint(std::span<const ServerData::SBuildingUpgradeReward> rewards,
                 const std::vector<ServerData::SBuildingUpgradeReward>* nextLevelRewards);
    void StartOpeningAnimation();
    /// Null, with an error, for a reward without its look.
    const CVisualRewardData* GetVisualData(ServerData::EBuildingReward id) const;
    const std::vector<CMenuBuildingDetailTabUpgradeRewardRow*>& Rows() const { return used; }
    const std::vector<CVisualRewardData>& RewardIcons() const { return rewardIcons; }

private:
    Platform::Ref<CMenuBuildingDetailTabUpgradeRewardRow> rowTemplate;
    std::vector<CVisualRewardData> rewardIcons;
    COMPONENT(CMenuBuildingDetailTabUpgradeRewardRows, Platform::Component, rowTemplate, rewardIcons)

    CMenuBuildingDetail* detailMenu = nullptr;
    std::unique_ptr<OrvelEngine::CSimplePool<CMenuBuildingDetailTabUpgradeRewardRow>> rows;
    std::vector<CMenuBuildingDetailTabUpgradeRewardRow*> used;
};

}  // namespace Brinmoor
