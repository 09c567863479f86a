/// The factory menu's strip of factories: every factory that the player has unlocked, in the order in which they
/// unlock, and after them the next one to come, locked. A tap on a button switches the menu to that factory; a tap on
/// the locked one says at which level it opens.
#pragma once

#include "engine/core/CSimplePool.h"
#include "engine/core/IMenuPart.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"

#include <optional>
#include <vector>

namespace Platform {
class Button;
class Image;
class Node;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CPlayerDataProgressManager;
class CUiMenuFactory;

/// A factory and the level at which it unlocks.
struct SFactoryUnlockLevels {
    ServerData::EFactoryBuildingId FactoryBuildingId = ServerData::EFactoryBuildingId::None;
    int32_t UnlockLevel = 0;
};

/// By unlock level, lowest first; the configured levels all differ.
struct CFactoryUnlockLevelsComparer {
    bool operator()(const SFactoryUnlockLevels& a, const SFactoryUnlockLevels& b) const {
        return a.UnlockLevel < b.UnlockLevel;
    }
};

/// One button of the strip, a pooled row.
class CUiMenuFactoryFactoryButton final : public Platform::Component,
                                          public OrvelEngine::ISimplePoolable,
                                          public OrvelEngine::ISimplePoolInitable {
public:
    void PoolInit() override;
    void Enable() override;
    void Disable(Platform::Action onComplete) override;

    void Init(CUiMenuFactory& menu);
    void SetData(ServerData::EFactoryBuildingId factoryId, bool isUnlocked, int unlockLevel, bool setActiveDivider);
    void SetIsSelected(bool state);
    void button_SelectFactory(Platform::Button& clicked);

    ServerData::EFactoryBuildingId FactoryId() const { return factoryId; }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsSelected() const { return isSelected; }
    int UnlockLevel() const { return unlockLevel; }

private:
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> unlockLevelText;
    Platform::Ref<Platform::Node> lockGraphics;
    Platform::Ref<Platform::Node> dividerGraphics;
    Platform::Ref<Platform::Image> nonSelectedBackgroundGraphics;
    Platform::Ref<Platform::Image> backgroundGraphics;
    Platform::Ref<Platform::Button> button;
    /// The first marks a factory that has a twin, the second the twin itself.
    std::vector<Platform::Ref<Platform::Component>> numIcons;
    COMPONENT(CUiMenuFactoryFactoryButton, Platform::Component, icon, unlockLevelText, lockGraphics, dividerGraphics,
              nonSelectedBackgroundGraphics, backgroundGraphics, button, numIcons)

    CUiMenuFactory* factoryMenu = nullptr;
    bool isUnlocked = false;
    bool isSelected = false;
    int32_t unlockLevel = 0;
    ServerData::EFactoryBuildingId factoryId = ServerData::EFactoryBuildingId::None;
};

class CUiMenuFactoryFactoryButtons final : public Platform::Component,
                                           public OrvelEngine::IMenuPartOpenStart,
                                           public OrvelEngine::IMenuPartCloseEnd {
public:
    /// Hides the template and makes the pool.
    void Init(CPlayerDataProgressManager& progressManager, CUiMenuFactory& menu);
    /// Marks the shown factory's button and scrolls it into view.
    void UpdateSelectedFactory();
    /// The unlocked factories and the next one, from the seen level.
    void Repaint();
    void OnCellSelected(CUiMenuFactoryFactoryButton& cell);
    void OnLevelChanged(int newLevel);

    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// The shown buttons, in the order in which they were taken: lowest unlock level first.
    const std::vector<CUiMenuFactoryFactoryButton*>& ShownButtons() const;
    Platform::RectTransform& Content() const;

private:
    void OnDestroy() override;

    Platform::Ref<CUiMenuFactoryFactoryButton> buttonTemplate;
    Platform::Ref<Platform::ScrollView> scrollRect;
    COMPONENT(CUiMenuFactoryFactoryButtons, Platform::Component, buttonTemplate, scrollRect)

    CPlayerDataProgressManager* playerDataProgressManager = nullptr;
    CUiMenuFactory* factoryMenu = nullptr;
    std::optional<OrvelEngine::CSimplePool<CUiMenuFactoryFactoryButton>> buttonsPool;
    CFactoryUnlockLevelsComparer factoryUnlockLevelsComparer;
};

}  // namespace Brinmoor
