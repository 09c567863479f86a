/// The overlay of a road edit (city menu 2): while it is open the road builder runs, two tabs switch between drawing
/// and erasing roads, a line says what the pointer does, and buttons accept, cancel or undo the edit. During the road
/// tutorial it lets only what the tutorial's step allows work, and a hand and an arrow guide the player. The HUD's
/// buttons are hidden while it is open.
#pragma once

#include "game/city/scene/roads/CBuildRoadMenuOperations.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/city/ui/SCityEditTags.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "platform/motion/Tween.h"

#include <map>
#include <vector>

namespace Platform {
class Button;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

enum class EInputKeyState : int32_t;

class CBuildRoadMenu;
class CCityVehicleBuildingManager;
class CFactoryNameTagManager;
class CBuildRoadTabManager;
class CInputController;
class CMainMenu;
class CMultiImage;
class CPlayerDataProgressManager;
class CTutorialTextTooltipsPool;
class IWasteDumpNameTags;

/// One tab: the road edit's state that it chooses, and its look, selected (0) or not (1).
class CBuildRoadTab final : public Platform::Component {
public:
    void Init(CBuildRoadTabManager& manager);
    /// The selected tab's button takes no click.
    void SetState(bool selected);
    void SetInteractable(bool enabled);
    void OnButtonClick();
    ERoadBuilderState State() const { return state; }
    bool IsSelected() const { return selected; }

private:
    void OnDestroy() override;

    ERoadBuilderState state = ERoadBuilderState::Building;
    Platform::Ref<Platform::Button> button;
    Platform::Ref<CMultiImage> image;
    COMPONENT(CBuildRoadTab, Platform::Component, state, button, image)

    CBuildRoadTabManager* manager = nullptr;
    bool selected = false;
    bool interactable = true;
};

/// The draw and erase tabs below it.
class CBuildRoadTabManager final : public Platform::Component {
public:
    void Init(CBuildRoadMenu& menu);
    void UpdateTabs(ERoadBuilderState state);
    void ResetTabs() { UpdateTabs(ERoadBuilderState::Building); }
    void OnTabClick(ERoadBuilderState state);
    void SetInteractable(bool enabled);
    const CBuildRoadTab* Tab(ERoadBuilderState state) const;

private:
    COMPONENT(CBuildRoadTabManager, Platform::Component)

    std::map<ERoadBuilderState, CBuildRoadTab*> tabs;
    CBuildRoadMenu* menu = nullptr;
};

/// A switch of two places: a slider that slides across between the build and the destroy panel.
class CBuildRoadSwitch final : public Platform::Component {
public:
    static constexpr float SliderMoveDistance = 200.0f;
    static constexpr float SliderMoveTime = 0.3f;

    void Init();
    void ResetSwitch();
    /// Ignored while the slider moves; `onComplete` once it has arrived.
    void OnSwitchButtonClick(ERoadBuilderState state, Platform::Action onComplete);
    bool IsInProgress() const { return inProgress; }

private:
    Platform::Ref<Platform::Node> buildCanvas;
    Platform::Ref<Platform::Node> destroyCanvas;
    Platform::Ref<Platform::RectTransform> slider;
    COMPONENT(CBuildRoadSwitch, Platform::Component, buildCanvas, destroyCanvas, slider)

    bool inProgress = false;
    float buildPosition = 0;
    float destroyPosition = 0;
    Platform::Tween move;
};

class CBuildRoadMenu final : public CMenuQuentaBase {
public:
    /// The panel that shows in one state of the road tutorial.
    struct CTutorialData {
        EBuilRoadTutorialState State = EBuilRoadTutorialState::None;
        Platform::Ref<Platform::Node> Panel;
        FIELDS(State, Panel)
    };

    void Construct(CMainMenu& pMainMenu, CRoadBuilder& pRoadBuilder, CMenuManagerCity& pMenuManagerCity,
                   CPlayerDataProgressManager& pProgressManager, CInputController& pInputController,
                   CTutorialTextTooltipsPool* pTooltipsPool, CFactoryNameTagManager* pFactoryNameTags = nullptr,
                   CCityVehicleBuildingManager* pVehicleBuildings = nullptr, IWasteDumpNameTags* pWasteTags = nullptr);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(ECityMenuId::BuildRoads); }
    /// Not before the city-building tutorial is done; then the key cancels the edit.
    bool CanBeClosedByEscape() const override;

    void OnAcceptButtonClick();
    void OnCancelButtonClick();
    void OnUndoButtonClick();
    void ChangeBuildState(ERoadBuilderState state);
    /// By the road tutorial.
    void SetTutorialState(EBuilRoadTutorialState state);

    EBuilRoadTutorialState TutorialState() const { return tutorialState; }

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void MenuCloseEnd() override;
    void OnDestroy() override;

private:
    void OnPointerChange(EInputKeyState keyState);
    void ListenToPointer(bool state);
    void ShowHand(float delay);
    void SetButtons(bool accept, bool others);
    /// The edit is over: the menu closes, and the buildings menu opens in its place.
    void Leave();

    Platform::Ref<Platform::Button> cancelButton;
    Platform::Ref<Platform::Button> acceptButton;
    Platform::Ref<Platform::Button> undoButton;
    Platform::Ref<Platform::Text> labelInfo;
    Platform::Ref<CBuildRoadTabManager> tabManager;
    std::vector<CTutorialData> tutorialData;
    COMPONENT(CBuildRoadMenu, CMenuQuentaBase, cancelButton, acceptButton, undoButton, labelInfo, tabManager,
              tutorialData)

    std::map<EBuilRoadTutorialState, Platform::Node*> tutorialPanels;
    EBuilRoadTutorialState tutorialState = EBuilRoadTutorialState::None;
    CMainMenu* mainMenu = nullptr;
    CRoadBuilder* roadBuilder = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CTutorialTextTooltipsPool* tooltipsPool = nullptr;
    SCityEditTags editTags;
    CInputController* inputController = nullptr;
    Platform::RectTransform* acceptRect = nullptr;
    bool inProgress = false;
    bool listeningToPointer = false;
};

}  // namespace Brinmoor
