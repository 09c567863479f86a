/// The overlay of build mode (city menu 1): the held building's picture, name and range figures, a floating tab of
/// accept, cancel, turn and stash buttons that follows the building on screen, a panel for each build state, a close
/// and a help button. It hands the player's choices to the builder and, during the placement tutorial, lets only the
/// tutorial's buttons work and shows the hand. While it is open the HUD's buttons and the other tags are hidden.
#pragma once

#include "game/city/scene/builder/CBuildBuildingMenuOperations.h"
#include "game/city/ui/SCityEditTags.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"

#include <map>
#include <vector>

namespace Platform {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

enum class EInputKeyState : int32_t;

class CBuildingBuilder;
class CCameraController;
class CCityBuildingBase;
class CCityVehicleBuildingManager;
class CFactoryNameTagManager;
class CHintButton;
class CInputController;
class CMainMenu;
class CMenuBuildBuilding;
class CMenuBuildBuildingFloatingTab;
class CMenuManagerGlobal;
class CPlayerDataProgressManager;
class CTutorialTextTooltipsPool;
class IHyperloopNameTag;
class IWasteDumpNameTags;

/// A part of the menu that follows the held building and the build state.
class IMenuBuildBuildingComponent {
public:
    virtual ~IMenuBuildBuildingComponent() = default;
    virtual void Init(CMenuBuildBuilding& menu) = 0;
    virtual void InitData(ServerData::ECityBuildingId building) = 0;
    virtual void UpdateComponent() = 0;
    virtual void ChangeState(EBuildBuildingState state) = 0;
    virtual void Release() = 0;
};

/// Keeps the menu; the rest does nothing until a part needs it.
class CMenuBuildBuildingComponent : public Platform::Component, public IMenuBuildBuildingComponent {
public:
    void Init(CMenuBuildBuilding& pMenu) override { menu = &pMenu; }
    void InitData([[maybe_unused]] ServerData::ECityBuildingId building) override {}
    void UpdateComponent() override {}
    void ChangeState([[maybe_unused]] EBuildBuildingState state) override {}
    void Release() override {}

protected:
    CMenuBuildBuilding* menu = nullptr;

    COMPONENT(CMenuBuildBuildingComponent, Platform::Component)
};

/// A button of the menu: its click reaches `OnClick` once it is initialised, and nothing after it goes.
class CMenuBuildBuildingButton : public CMenuBuildBuildingComponent {
public:
    void Init(CMenuBuildBuilding& menu) override;

protected:
    virtual void OnClick() = 0;
    void OnDestroy() override;

    Platform::Ref<Platform::Button> button;

    COMPONENT(CMenuBuildBuildingButton, CMenuBuildBuildingComponent, button)
};

/// Leaves build mode; grey and deaf during the placement tutorial.
class CMenuBuildBuildingButtonClose : public CMenuBuildBuildingButton {
public:
    void SetState(bool state);
    bool IsBlocked() const { return isBlocked; }

protected:
    void OnClick() override;

private:
    Platform::Ref<Platform::CanvasGroup> blockOverlay;
    Platform::Ref<Platform::Image> icon;
    COMPONENT(CMenuBuildBuildingButtonClose, CMenuBuildBuildingButton, blockOverlay, icon)

    bool isBlocked = false;
};

/// The hint about placing a building, or about a support building's range, while a building is held.
class CMenuBuildBuildingButtonHelp : public CMenuBuildBuildingComponent {
public:
    void Init(CMenuBuildBuilding& menu) override;
    void InitData(ServerData::ECityBuildingId building) override { heldBuilding = building; }
    void ChangeState(EBuildBuildingState state) override;

private:
    void OnDestroy() override;

    Platform::Ref<CHintButton> hintButton;
    COMPONENT(CMenuBuildBuildingButtonHelp, CMenuBuildBuildingComponent, hintButton)

    ServerData::ECityBuildingId heldBuilding = ServerData::ECityBuildingId::None;
};

/// One of the floating tab's four buttons. A blocked one shows its overlay and a grey icon.
class CMenuBuildBuildingFloatingTabButton : public Platform::Component {
public:
    void Init(CMenuBuildBuildingFloatingTab& tab);
    void SetState(bool state);
    bool IsBlocked() const { return isBlocked; }
    Platform::RectTransform& Rect() const;

protected:
    virtual void OnClick() = 0;
    /// A blocked button says nothing, unless it explains why.
    virtual void OnBlockedClick() {}
    void OnDestroy() override;

    CMenuBuildBuildingFloatingTab* floatingTab = nullptr;

private:
    void Clicked();

    Platform::Ref<Platform::CanvasGroup> blockOverlay;
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Button> button;
    COMPONENT(CMenuBuildBuildingFloatingTabButton, Platform::Component, blockOverlay, icon, button)

    bool isBlocked = false;
};

class CMenuBuildBuildingFloatingTabButtonAccept final : public CMenuBuildBuildingFloatingTabButton {
protected:
    void OnClick() override;
    void OnBlockedClick() override;
    COMPONENT(CMenuBuildBuildingFloatingTabButtonAccept, CMenuBuildBuildingFloatingTabButton)
};

class CMenuBuildBuildingFloatingTabButtonCancel final : public CMenuBuildBuildingFloatingTabButton {
protected:
    void OnClick() override;
    COMPONENT(CMenuBuildBuildingFloatingTabButtonCancel, CMenuBuildBuildingFloatingTabButton)
};

class CMenuBuildBuildingFloatingTabButtonRotate final : public CMenuBuildBuildingFloatingTabButton {
protected:
    void OnClick() override;
    COMPONENT(CMenuBuildBuildingFloatingTabButtonRotate, CMenuBuildBuildingFloatingTabButton)
};

class CMenuBuildBuildingFloatingTabButtonStash final : public CMenuBuildBuildingFloatingTabButton {
protected:
    void OnClick() override;
    void OnBlockedClick() override;
    COMPONENT(CMenuBuildBuildingFloatingTabButtonStash, CMenuBuildBuildingFloatingTabButton)
};

/// The four buttons in front of the held building, towards the camera; shown while a building is held.
class CMenuBuildBuildingFloatingTab : public CMenuBuildBuildingComponent {
public:
    static constexpr float FadeSeconds = 0.5f;

    void Init(CMenuBuildBuilding& menu) override;
    void InitData(ServerData::ECityBuildingId building) override;
    void UpdateComponent() override;
    void ChangeState(EBuildBuildingState state) override;
    void SetTutorial(EBuildingBuilderTutorialState state);
    /// During `Edit`, only while no tutorial step holds the buttons.
    void UpdateAcceptButton(bool state);
    Platform::RectTransform* GetAcceptButtonRectTransform() const;

    /// Shown, and so taking the buttons' taps.
    bool IsActive() const { return isActive; }
    CMenuBuildBuilding& Menu() const { return *menu; }
    EBuildingBuilderTutorialState TutorialState() const { return tutorialState; }

private:
    void SetVisible(bool state);

    Platform::Ref<CMenuBuildBuildingFloatingTabButtonAccept> acceptButton;
    Platform::Ref<CMenuBuildBuildingFloatingTabButtonCancel> cancelButton;
    Platform::Ref<CMenuBuildBuildingFloatingTabButtonRotate> rotateButton;
    Platform::Ref<CMenuBuildBuildingFloatingTabButtonStash> stashButton;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    COMPONENT(CMenuBuildBuildingFloatingTab, CMenuBuildBuildingComponent, acceptButton, cancelButton, rotateButton,
              stashButton, canvasGroup)

    bool isActive = false;
    Platform::Tween fade;
    Platform::Ref<CCityBuildingBase> building;
    float offset = 0;
    EBuildingBuilderTutorialState tutorialState = EBuildingBuilderTutorialState::None;
};

/// One figure of the held building: the reward it gives and the bonus that its place adds.
class CMenuBuildBuildingInfoRow : public Platform::Component {
public:
    static constexpr float NumberWidth = 20.0f;

    void Init();
    void SetCount(int count, int bonus, ServerData::ECityBuildingType type);
    ServerData::EBuildingReward Reward() const { return reward; }
    /// The decimal digits beyond the first: 0 below 1.
    static int ExtraDigits(int value);

private:
    ServerData::EBuildingReward reward{};
    Platform::Ref<Platform::Text> countText;
    Platform::Ref<Platform::Text> bonusText;
    COMPONENT(CMenuBuildBuildingInfoRow, Platform::Component, reward, countText, bonusText)

    Platform::Vec2 countDefaultSize{};
    Platform::Vec2 bonusDefaultSize{};
};

/// The held building's picture and name, and a row for each of its figures.
class CMenuBuildBuildingInfo : public CMenuBuildBuildingComponent {
public:
    void Init(CMenuBuildBuilding& menu) override;
    void InitData(ServerData::ECityBuildingId building) override;
    /// The card describes the held building, so it shows only while one is held: a cancel or an accept takes it away.
    void ChangeState(EBuildBuildingState state) override;
    void UpdateInfo(ServerData::EBuildingReward reward, int count, int bonus, ServerData::ECityBuildingType type);

private:
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<Platform::Text> nameLabel;
    std::vector<Platform::Ref<CMenuBuildBuildingInfoRow>> rowList;
    COMPONENT(CMenuBuildBuildingInfo, CMenuBuildBuildingComponent, icon, nameLabel, rowList)

    std::map<ServerData::EBuildingReward, CMenuBuildBuildingInfoRow*> rows;
};

/// A panel shown in one build state: it rises into place and sinks away below its own height.
class CMenuBuildBuildingState : public CMenuBuildBuildingComponent {
public:
    static constexpr float MoveSeconds = 0.3f;

    void Init(CMenuBuildBuilding& menu) override;
    void ChangeState(EBuildBuildingState state) override;
    bool IsShown() const { return isActive; }

private:
    EBuildBuildingState state = EBuildBuildingState::None;
    COMPONENT(CMenuBuildBuildingState, CMenuBuildBuildingComponent, state)

    Platform::Tween move;
    bool isActive = false;
    Platform::Vec3 origin{};
    Platform::Vec3 target{};
};

class CMenuBuildBuilding final : public CMenuQuentaBase {
public:
    void Construct(CBuildingBuilder& buildingBuilder, CMainMenu& mainMenu, CPlayerDataProgressManager& progress,
                   CMenuManagerGlobal& menuManagerGlobal, CInputController& inputController,
                   CCameraController& cameraController, CFactoryNameTagManager* factoryNameTags,
                   CCityVehicleBuildingManager* vehicleBuildings, CTutorialTextTooltipsPool* tooltips,
                   IHyperloopNameTag* hyperloop = nullptr, IWasteDumpNameTags* wasteTags = nullptr);
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    int GetMenuId() const override { return int(ECityMenuId::BuildBuilding); }

    // What build mode tells the menu, through the operations that the menu registers.
    void InitData(const SBuildingBuilderRequest& request);
    void ChangeState(EBuildBuildingState state);
    void UpdateAcceptButton(bool state);
    void UpdateInfo(ServerData::EBuildingReward reward, int count, int bonus, ServerData::ECityBuildingType type);
    void SetTutorial(EBuildingBuilderTutorialState state);
    /// Where tooltips about placing point.
    Platform::RectTransform* GetAcceptButtonRectTransform() const;

    void AcceptEdit();
    void CancelEdit();
    void Stash();
    void Rotate();
    /// Leaves build mode.
    void Cancel();
    void ShowHelp();
    /// Only after the city-building tutorial; the key then leaves build mode.
    bool CanBeClosedByEscape() const override;

    CBuildingBuilder& Builder() const { return *builder; }
    CCameraController& CameraController() const { return *cameraController; }
    const Platform::Canvas* MenuCanvas() const { return canvas; }
    /// The building that the builder holds, while it holds one.
    CCityBuildingBase* HeldBuilding() const;
    bool IsCityBuildingTutorialDone() const;

protected:
    void MenuOpenStart() override;
    void MenuCloseStart() override;
    void OnLateUpdate() override;

private:
    void ShowHand(float delay);
    void ListenToTutorialInput(bool state);
    void OnPointerKey(EInputKeyState state);
    void OnBuildingPositionChange(Platform::Int3 position);

    Platform::Ref<CMenuBuildBuildingFloatingTab> floatingTab;
    Platform::Ref<CMenuBuildBuildingInfo> info;
    Platform::Ref<CMenuBuildBuildingButtonClose> closeButton;
    COMPONENT(CMenuBuildBuilding, CMenuQuentaBase, floatingTab, info, closeButton)

    std::vector<IMenuBuildBuildingComponent*> components;
    const Platform::Canvas* canvas = nullptr;
    CBuildingBuilder* builder = nullptr;
    CMainMenu* hud = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CMenuManagerGlobal* globalMenus = nullptr;
    CInputController* input = nullptr;
    CCameraController* cameraController = nullptr;
    SCityEditTags editTags;
    CTutorialTextTooltipsPool* tutorialTooltips = nullptr;
    IHyperloopNameTag* hyperloopNameTag = nullptr;
    bool listeningToTutorialInput = false;
    bool leavingBuildMode = false;
};

}  // namespace Brinmoor
