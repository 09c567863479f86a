/// What a contract pays, as a row of icons on its card: experience, league points, materials, currencies, or on a VIP
/// contract a special item whose material is drawn when it is paid. Tapping a special item opens the one pop-up of
/// the contracts menu, anchored at the icon, with every material it may turn into and its chance. The row also says
/// where each reward's fly-out starts when the contract is collected.
#pragma once

#include "engine/base/CListening.h"
#include "engine/core/IMenuPart.h"
#include "game/contracts/model/CPlayerDataContractsManager.h"
#include "game/core/camera/CInputController.h"
#include "game/core/resources/CImageData.h"
#include "game/ui/widgets/CUiSimplePool.h"
#include "platform/base/Enum.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class LayoutGroup;
class RectTransform;
class Sprite;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CContractsMenu;
class CContractsMenuRewardList;
class CPlayerDataProgressManager;

ENUM(ESpecialIcon, None = 0, Xp = 1, LeaguePoints = 2);
ENUM(EItemsCollageIndex, BuildingsUpgrade = 0, VehicleRepair = 1, EvolutionItems = 2);
ENUM(EItemsCollageBgIndex, SpecialItems = 0, EvolutionItems = 1);

/// The picture of a list of sizes, from its bundle where it has one: the size asked for, else the first there is.
std::shared_ptr<Platform::Sprite> SpriteOf(std::span<const CImageData> images, EImageSize size);

/// What one icon of the row shows; exactly one of the four is set.
struct SRewardIcon {
    std::optional<ServerData::ECurrency> Currency;
    std::optional<ServerData::EMaterialId> Material;
    std::optional<ServerData::ESpecialItemType> SpecialItemType;
    ESpecialIcon SpecialIcon = ESpecialIcon::None;
    /// The amount, or for a special item its range "1 - 3".
    std::string Value;
};

/// The icons that a contract's rewards show, in the row's order. A pure function of the rewards, so that the dispatch
/// menu and tests see the same row.
std::vector<SRewardIcon> ContractRewardIcons(ServerData::EContractType contractType,
                                             const CContractRewardsItem& rewards,
                                             ServerData::ERegion highestUnlockedRegion);

class CContractsMenuItemRewardsPoolItem final : public Platform::Component, public IUiSimplePoolObject {
public:
    void Init() override {}
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3) override {}

    void Show(const SRewardIcon& icon, CContractsMenuRewardList* rewardList);
    /// Where collect particles start for this icon.
    Platform::RectTransform& ParticleSource() const;
    const SRewardIcon& Shown() const { return shown; }
    void SetMaskable(bool state);

private:
    void OnCreate() override;
    void OnCollageClicked();

    std::shared_ptr<Platform::Sprite> xpSprite;
    std::shared_ptr<Platform::Sprite> leaguePointsSprite;
    std::vector<std::shared_ptr<Platform::Sprite>> collageItemsIcon;
    std::vector<std::shared_ptr<Platform::Sprite>> collageItemsBg;
    Platform::Ref<Platform::Image> icon;
    Platform::OptionalRef<Platform::Node> collageWrapper;
    Platform::OptionalRef<Platform::Image> collageBgImage;
    Platform::OptionalRef<Platform::Image> collageIcon;
    Platform::OptionalRef<Platform::Button> collageButtonAction;
    Platform::Ref<Platform::Text> valueText;
    Platform::OptionalRef<Platform::RectTransform> rewardListTargetPosition;
    Platform::OptionalRef<Platform::RectTransform> particleSource;
    COMPONENT(CContractsMenuItemRewardsPoolItem, Platform::Component, xpSprite, leaguePointsSprite, collageItemsIcon,
              collageItemsBg, icon, collageWrapper, collageBgImage, collageIcon, collageButtonAction, valueText,
              rewardListTargetPosition, particleSource)

    CContractsMenuRewardList* rewardList = nullptr;
    SRewardIcon shown;
};

class CContractsMenuItemRewardsPool final : public Platform::Component {
public:
    void Construct(CPlayerDataProgressManager& progressManager, Platform::Container& diContainer) {
        progress = &progressManager;
        container = &diContainer;
    }
    /// Once; `rewardList` may be null where no pop-up exists.
    void Init(CContractsMenuRewardList* rewardList);
    void SetRewards(ServerData::EContractType contractType, const CContractRewardsItem& contractRewards);
    CPlayerDataContractsManager::CRewardsParticleSource GetParticleSources() const;
    void SetMaskable(bool state);

    const std::vector<CContractsMenuItemRewardsPoolItem*>& Icons() const { return inUse; }
    Platform::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }

private:
    Platform::OptionalRef<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<CContractsMenuItemRewardsPoolItem> itemTemplate;
    COMPONENT(CContractsMenuItemRewardsPool, Platform::Component, canvasGroup, itemTemplate)

    CPlayerDataProgressManager* progress = nullptr;
    Platform::Container* container = nullptr;
    CContractsMenuRewardList* rewardList = nullptr;
    CUiSimplePool<CContractsMenuItemRewardsPoolItem> pool;
    std::vector<CContractsMenuItemRewardsPoolItem*> inUse;
    bool inited = false;
};

/// One row of the pop-up: a material the special item may turn into, and its chance.
class CContractsMenuRewardListTemplate final : public Platform::Component, public IUiSimplePoolObject {
public:
    void Init() override {}
    void OnCollect() override { Owner().SetActive(true); }
    void OnRecycle() override { Owner().SetActive(false); }
    void SetLocalPosition(Platform::Vec3) override {}
    void Show(ServerData::EMaterialId material, int chance, bool lastRow);

private:
    Platform::Ref<Platform::Text> materialName;
    Platform::Ref<Platform::Text> dropChance;
    Platform::OptionalRef<Platform::Node> separator;
    Platform::OptionalRef<Platform::Image> materialGraphics;
    COMPONENT(CContractsMenuRewardListTemplate, Platform::Component, materialName, dropChance, separator,
              materialGraphics)
};

class CContractsMenuRewardList final : public Platform::Component, public OrvelEngine::IMenuPartCloseStart {
public:
    void Construct(Platform::Container& diContainer) { container = &diContainer; }
    /// Without an input controller only `Close` closes it.
    void Init(CInputController* inputController, CContractsMenu& menu);
    /// Opens at `targetPosition` for the materials of `itemsType`; nothing when it is open there already.
    void Show(Platform::RectTransform& targetPosition, ServerData::ESpecialItemType itemsType);
    void Close();
    void OnMenuCloseStart() override;

    bool IsVisible() const { return isVisible; }
    const std::string& Title() const;
    int RowCount() const { return static_cast<int>(rows.size()); }

    /// The chance of each of `count` materials, in whole percent.
    static int Chance(int count) { return count > 0 ? 100 / count : 0; }
    /// The materials that a special item may turn into.
    static std::vector<ServerData::EMaterialId> MaterialsOf(ServerData::ESpecialItemType itemsType);

    static constexpr float scaleSeconds = 0.3f;

private:
    /// A release anywhere, or the back key, while it stands open.
    void OnKey(EInputKeyState state);
    /// Back under its own parent, out of sight and out of the way of taps.
    void Cleanup();
    /// The rows are laid out while the pop-up is still invisible, and shown once they stand.
    Platform::Routine RebuildLayout();

    Platform::Ref<CContractsMenuRewardListTemplate> rowTemplate;
    Platform::Ref<Platform::Node> wrapper;
    Platform::Ref<Platform::Text> titleText;
    Platform::OptionalRef<Platform::Node> clickBlocker;
    Platform::OptionalRef<Platform::CanvasGroup> canvasGroup;
    Platform::OptionalRef<Platform::LayoutGroup> verticalLayoutGroup;
    COMPONENT(CContractsMenuRewardList, Platform::Component, rowTemplate, wrapper, titleText, clickBlocker, canvasGroup,
              verticalLayoutGroup)

    CContractsMenu* contractsMenu = nullptr;
    CInputController* input = nullptr;
    Platform::Container* container = nullptr;
    CUiSimplePool<CContractsMenuRewardListTemplate> pool;
    std::vector<CContractsMenuRewardListTemplate*> rows;
    Platform::RectTransform* targetPosition = nullptr;
    Platform::Node* defaultParent = nullptr;
    Platform::RoutineHandle layoutRebuild;
    bool isVisible = false;
    /// On while it is open.
    OrvelEngine::CListening keys;
    /// From the start of the menu's closing to the next opening of the pop-up.
    bool menuIsClosing = false;
};

}  // namespace Brinmoor
