/// The warehouse's upgrade: the room now and after the next level, what that level asks (population, coins and
/// special items) and the league's bonus to the room. Confirming upgrades at once, counts the room up while what was
/// paid flies into the warehouse, and sends the upgrade; at the last level the dialog says that nothing is left.
#pragma once

#include "game/ui/dialogs/CDialogWithRequirementsBase.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"

namespace Platform {
class Button;
class CanvasGroup;
class Node;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CHintArrowController;
class CPlayerDataLeagueManager;
class CPlayerDataProfileManager;
class CUiTextEmptySpace;

/// The line of the room that the player's league adds.
class CWarehouseUpgradeLeagueBonus final : public Platform::Component {
public:
    void Construct(CPlayerDataLeagueManager* league) { leagueManager = league; }
    /// Shows the bonus; whether the current league adds any room.
    bool Set();

private:
    Platform::Ref<Platform::Text> value;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CWarehouseUpgradeLeagueBonus, Platform::Component, value, canvasGroup)

    CPlayerDataLeagueManager* leagueManager = nullptr;
};

class CWarehouseUpgradeDialog final : public CDialogWithRequirementsBase {
public:
    static constexpr float ButtonSeconds = 0.35f;
    static constexpr float CountSeconds = 1.5f;

    void Construct(CPlayerDataProfileManager& profileManager, CPlayerDataMaterialsManager& materialsManager,
                   CHintArrowController* hintArrows) {
        profile = &profileManager;
        materials = &materialsManager;
        arrows = hintArrows;
    }

    int GetMenuId() const override;
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;

    /// An arrow points at the confirm button, now or once the dialog has opened.
    void HighlightUpgradeButton();
    /// Shows the levels' rows afresh; with `animate` the upgrade's animation runs instead.
    void Set(bool animate, bool pulseRows);

    bool MaxLevelReached() const { return maxLevelReached; }

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void MenuCloseEnd() override;
    void Confirm() override;

private:
    void SetRequirementsOfNextLevel(bool pulseRows);
    void SetMaximum();
    void PlaceLeagueBonus();
    Platform::Routine UpgradeAnimation();
    /// Ends an animation under way at once, with the button at its full size and nothing that it would start.
    void StopUpgradeAnimation();

    Platform::Ref<Platform::Text> currentCapacity;
    Platform::Ref<Platform::Text> nextCapacity;
    Platform::Ref<Platform::Node> capacityPanel;
    Platform::Ref<Platform::CanvasGroup> capacitiesCG;
    Platform::Ref<Platform::CanvasGroup> maxReachedCG;
    Platform::Ref<Platform::Node> warehouseIcon;
    Platform::OptionalRef<Platform::CanvasGroup> emptySpace;
    Platform::OptionalRef<Platform::ParticleSystem> upgradeParticles;
    Platform::OptionalRef<CWarehouseUpgradeLeagueBonus> leagueBonus;
    COMPONENT(CWarehouseUpgradeDialog, CDialogWithRequirementsBase, currentCapacity, nextCapacity, capacityPanel,
              capacitiesCG, maxReachedCG, warehouseIcon, emptySpace, upgradeParticles, leagueBonus)

    CPlayerDataProfileManager* profile = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CHintArrowController* arrows = nullptr;
    Platform::Tween upgradeAnimTween;
    Platform::Tween hideButtonTween;
    Platform::RoutineHandle upgradeAnimation;
    Platform::Vec2 capacityPanelSidePosition{};
    bool maxLevelReached = false;
    bool upgradeAnimationRunning = false;
    bool highlightUpgrade = false;
    bool firstItemArrived = false;
};

}  // namespace Brinmoor
