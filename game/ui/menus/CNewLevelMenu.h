/// The level-up menu: the level reached, its rewards, and, in the instance that has the list, what the level unlocks.
/// Claiming grants the rewards, with pictures flying from the reward icons, and closes the menu. It opens only through
/// the level-up locker, and the back key does not close it.
#pragma once

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "game/core/ui/CMenuUnderlay.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/motion/Tween.h"

#include <map>
#include <optional>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class LayoutElement;
class ScrollView;
class Sprite;
class Text;
}  // namespace Platform

namespace Brinmoor {

/// One thing that a level unlocks.
struct CLevelUnlockData {
    NESTED_ENUM(EUnlockType, None = 0, Region = 1, Building = 2, Material = 3, Factory = 4, Evolution = 5);

    EUnlockType Type = EUnlockType::None;
    /// The region, building, material or factory.
    int Id = 0;
    /// How many of the building become available.
    int Value = 0;

    /// Which of the list's item templates shows it.
    int TemplateIndex() const;
    bool operator==(const CLevelUnlockData&) const = default;
};

/// One reward of the level: a currency or keys with their picture, a material, or the shared layer of the evolution
/// parts or of the other special items.
class CLevelUpRewardVisual final : public Platform::Component {
public:
    NESTED_ENUM(ERewardType, None = 0, SoftCurrency = 1, HardCurrency = 2, NormalKeys = 3, GoldenKeys = 4,
                CommonScrews = 5, UncommonScrews = 6, RareScrews = 7, EpicScrews = 8, LegendaryScrews = 9);

    void Init();
    void Set(ERewardType type, int amount);
    void SetMaterial(ServerData::EMaterialId id, int amount);
    void SetEvolution(int amount);
    void SetSpecial(int amount);
    void Hide();
    int Amount() const { return amount; }

private:
    void ShowAmount(int value);

    Platform::Ref<Platform::CanvasGroup> evolutionCG;
    std::vector<Platform::Ref<Platform::Image>> evolutionImages;
    Platform::Ref<Platform::CanvasGroup> specialCG;
    Platform::Ref<Platform::Image> iconImage;
    /// The pictures of the reward types, in their order from `SoftCurrency`.
    std::vector<std::shared_ptr<Platform::Sprite>> rewardSprites;
    Platform::Ref<Platform::Text> amountText;
    COMPONENT(CLevelUpRewardVisual, Component, evolutionCG, evolutionImages, specialCG, iconImage, rewardSprites,
              amountText)

    int amount = 0;
};

/// One item of the list of unlocks.
class CLevelUpUnlockVisual final : public Platform::Component {
public:
    void Set(const CLevelUnlockData& data);
    void SetShown(bool state);

private:
    Platform::OptionalRef<Platform::Text> typeText;
    Platform::OptionalRef<Platform::Text> title;
    Platform::Ref<Platform::Image> icon;
    Platform::OptionalRef<Platform::Text> buildingCount;
    Platform::OptionalRef<Platform::CanvasGroup> buildingCountCG;
    std::shared_ptr<Platform::Sprite> evolutionImage;
    COMPONENT(CLevelUpUnlockVisual, Component, typeText, title, icon, buildingCount, buildingCountCG, evolutionImage)

    std::optional<Platform::Vec2> originalIconSize;
};

/// The list of unlocks: an item from its template for each unlock, in a row that scrolls; items are kept for reuse.
class CLevelUpUnlocksPool final : public Platform::Component {
public:
    void Init();
    void Show(const std::vector<CLevelUnlockData>& unlocks);
    void SetVisible(bool state);
    /// Animates the row back to its first item.
    void ScrollToStart(float seconds);
    /// The items shown now, in order.
    std::vector<CLevelUpUnlockVisual*> Shown() const;

private:
    Platform::Ref<Platform::ScrollView> scrollView;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    /// By the template index of `CLevelUnlockData`.
    std::vector<Platform::Ref<CLevelUpUnlockVisual>> templates;
    COMPONENT(CLevelUpUnlocksPool, Component, scrollView, canvasGroup, templates)

    /// With the template index of each.
    std::vector<std::pair<int, Platform::Ref<CLevelUpUnlockVisual>>> shown;
    std::map<int, std::vector<Platform::Ref<CLevelUpUnlockVisual>>> free;
};

class CNewLevelMenu final : public CMenuQuentaBase, public CMenuUnderlay::IUnderlayMenu {
public:
    static constexpr float unlocksScrollSeconds = 0.1f;

    void Construct(CPlayerDataProgressManager& progressManager) { progress = &progressManager; }

    static std::vector<CLevelUnlockData> GetUnlocksForLevel(int level);

    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override;
    bool CanBeClosedByEscape() const override { return false; }

    /// Fills the menu for `level` and opens it; `onClaim` runs once, when the player claims.
    void Set(int level, Platform::Action onClaim);
    void OnClaim();
    bool Active() const { return active; }
    int CurrentLevel() const { return currentLevel; }

protected:
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;

private:
    void SetRewards(int level);
    int SetMaterialReward(std::size_t firstVisual, const std::vector<ServerData::CMaterialLevelReward>& materials);
    void SetUnlocks(int level);

    Platform::Ref<Platform::Button> claimButton;
    Platform::Ref<Platform::Node> rewardsContainer;
    bool hasUnlocks = false;
    Platform::Ref<Platform::Text> levelNumber;
    Platform::OptionalRef<CLevelUpUnlocksPool> unlocksPool;
    COMPONENT(CNewLevelMenu, CMenuQuentaBase, claimButton, rewardsContainer, hasUnlocks, levelNumber, unlocksPool)

    CPlayerDataProgressManager* progress = nullptr;
    std::vector<Platform::Ref<CLevelUpRewardVisual>> rewardVisuals;
    Platform::Tween claimButtonTween;
    std::vector<CLevelUnlockData> unlockData;
    std::map<ServerData::ECurrency, CParticleSource> currencyParticleStarts;
    std::vector<CLevelUpParticleSource> materialParticleStarts;
    bool active = false;
    int currentLevel = 0;
    bool finished = false;
    Platform::Action onClaim;
};

}  // namespace Brinmoor
