/*
 * Runs the menu of build mode. Requests from outside come in through the openers, which fetch the
 * menu and pass the call on. The menu hands InitData and ChangeState to every part found among its
 * children, while figures, the accept state and tutorial steps go to particular parts. Clicks
 * travel the other way, from a button to the menu and on to the builder, whose callbacks put it
 * back to View. The builder's active request tells which building is held, so it has to be set
 * before InitData. Opening hides the HUD buttons and tags, closing shows them again.
 */
#include "game/city/ui/build/CMenuBuildBuilding.h"

#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/builder/CBuildingBuilderTutorial.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/core/ui/IHyperloopNameTag.h"
#include "game/ui/hud/CMainMenu.h"
#include "game/ui/tutorial/CHintButton.h"
#include "game/ui/tutorial/CTutorialTextTooltip.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;

DEFINE_COMPONENT(CMenuBuildBuildingComponent)
DEFINE_COMPONENT(CMenuBuildBuildingButtonClose)
DEFINE_COMPONENT(CMenuBuildBuildingButtonHelp)
DEFINE_COMPONENT(CMenuBuildBuildingFloatingTabButtonAccept)
DEFINE_COMPONENT(CMenuBuildBuildingFloatingTabButtonCancel)
DEFINE_COMPONENT(CMenuBuildBuildingFloatingTabButtonRotate)
DEFINE_COMPONENT(CMenuBuildBuildingFloatingTabButtonStash)
DEFINE_COMPONENT(CMenuBuildBuildingFloatingTab)
DEFINE_COMPONENT(CMenuBuildBuildingInfoRow)
DEFINE_COMPONENT(CMenuBuildBuildingInfo)
DEFINE_COMPONENT(CMenuBuildBuildingState)
DEFINE_COMPONENT(CMenuBuildBuilding)

namespace {

constexpr Color EnabledIcon{1, 1, 1, 1};
constexpr Color BlockedIcon{0.55f, 0.55f, 0.55f, 1};

// Without a running game the sound is dropped, so the handlers can call this untested.
void PlaySound(EAudioSound sound) {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(sound);
}

bool IsSupport(ECityBuildingId building) {
    const auto* config = CConfigStatic::CityBuildings().GetBuilding(building);
    return config && config->Type == ECityBuildingType::Support;
}

/// The camera's forward along the ground.
Vec3 GroundForward(CCameraController& camera) {
    // Flattened and scaled back to length 1, so that a distance multiplied by it is a true
    // distance on the ground. A camera looking straight down leaves no length to divide by, and +z
    // stands in.
    Vec3 forward = camera.GetCameraForwardRay().direction;
    forward.y = 0;
    const float length = glm::length(forward);
    return length > 0 ? forward / length : Vec3{0, 0, 1};
}

/// The menu, made on its first use; null where the city has none.
CMenuBuildBuilding* Menu(CMenuManagerCity& menus) {
    return menus.GetMenu<CMenuBuildBuilding>(int(ECityMenuId::BuildBuilding));
}

// Args is deduced twice, from the method and from the arguments, and both must agree exactly: a
// method taking a bool needs a bool, not an int. The result tells whether there was a menu to
// call.
template <class... Args>
bool Tell(CMenuManagerCity& menus, void (CMenuBuildBuilding::*method)(Args...), Args... args) {
    CMenuBuildBuilding* const menu = Menu(menus);
    if (menu)
        (menu->*method)(args...);
    return menu != nullptr;
}

// Written out because Tell can't take it: the method gives Args as a const reference and the
// argument gives it as a plain value, so the deduction would conflict.
bool InitDataOf(CMenuManagerCity& menus, const SBuildingBuilderRequest& request) {
    CMenuBuildBuilding* const menu = Menu(menus);
    if (menu)
        menu->InitData(request);
    return menu != nullptr;
}

bool ChangeStateOf(CMenuManagerCity& menus, EBuildBuildingState state) {
    return Tell(menus, &CMenuBuildBuilding::ChangeState, state);
}

bool AcceptButtonOf(CMenuManagerCity& menus, bool state) {
    return Tell(menus, &CMenuBuildBuilding::UpdateAcceptButton, state);
}

bool UpdateInfoOf(CMenuManagerCity& menus, ServerData::EBuildingReward reward, int count, int bonus,
                  ECityBuildingType type) {
    return Tell(menus, &CMenuBuildBuilding::UpdateInfo, reward, count, bonus, type);
}

// The pointer belongs to the menu's button; null means there is no menu, no floating tab or no
// accept button.
RectTransform* AcceptButtonRectOf(CMenuManagerCity& menus) {
    const CMenuBuildBuilding* const menu = Menu(menus);
    return menu ? menu->GetAcceptButtonRectTransform() : nullptr;
}

bool SetTutorialOf(CMenuManagerCity& menus, EBuildingBuilderTutorialState state) {
    return Tell(menus, &CMenuBuildBuilding::SetTutorial, state);
}

}  // namespace

REGISTER_MENU_OPENER(SBuildBuildingMenuInitData, InitDataOf)
REGISTER_MENU_OPENER(SBuildBuildingMenuChangeState, ChangeStateOf)
REGISTER_MENU_OPENER(SBuildBuildingMenuAcceptButton, AcceptButtonOf)
REGISTER_MENU_OPENER(SBuildBuildingMenuUpdateInfo, UpdateInfoOf)
REGISTER_MENU_OPENER(SBuildBuildingMenuSetTutorial, SetTutorialOf)
REGISTER_MENU_OPENER(SBuildBuildingMenuAcceptButtonRect, AcceptButtonRectOf)

// --- buttons

void CMenuBuildBuildingButton::Init(CMenuBuildBuilding& pMenu) {
    CMenuBuildBuildingComponent::Init(pMenu);
    button->Clicked.Add(this, &CMenuBuildBuildingButton::OnClick);
}

void CMenuBuildBuildingButton::OnDestroy() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

// The parameter means enabled and is stored inverted. A blocked close button swallows the click
// silently, whereas the floating tab's buttons pass theirs to OnBlockedClick.
void CMenuBuildBuildingButtonClose::SetState(bool state) {
    isBlocked = !state;
    blockOverlay->SetAlpha(isBlocked ? 1.f : 0.f);
    icon->SetColor(isBlocked ? BlockedIcon : EnabledIcon);
}

void CMenuBuildBuildingButtonClose::OnClick() {
    if (!isBlocked)
        menu->Cancel();
}

void CMenuBuildBuildingButtonHelp::Init(CMenuBuildBuilding& pMenu) {
    CMenuBuildBuildingComponent::Init(pMenu);
    hintButton->Init();
    hintButton->AddListener({this, [this] { menu->ShowHelp(); }});
    hintButton->SetActive(false);
}

void CMenuBuildBuildingButtonHelp::ChangeState(EBuildBuildingState state) {
    if (state != EBuildBuildingState::Edit) {
        hintButton->SetActive(false);
        return;
    }
    // Chosen anew each time Edit begins, because support buildings and the others have separate
    // flags for a hint already seen. The id is set before the button is shown.
    hintButton->SetId(IsSupport(heldBuilding) ? ServerData::ECustomPlayerData::SupportBuildingHintSeen
                                              : ServerData::ECustomPlayerData::CityBuildingHintSeen);
    hintButton->SetActive(true);
}

void CMenuBuildBuildingButtonHelp::OnDestroy() {
    if (hintButton)
        hintButton->RemoveListener();
}

void CMenuBuildBuildingFloatingTabButton::Init(CMenuBuildBuildingFloatingTab& tab) {
    floatingTab = &tab;
    button->Clicked.Add(this, &CMenuBuildBuildingFloatingTabButton::Clicked);
}

void CMenuBuildBuildingFloatingTabButton::OnDestroy() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

void CMenuBuildBuildingFloatingTabButton::SetState(bool state) {
    isBlocked = !state;
    blockOverlay->SetAlpha(isBlocked ? 1.f : 0.f);
    icon->SetColor(isBlocked ? BlockedIcon : EnabledIcon);
}

RectTransform& CMenuBuildBuildingFloatingTabButton::Rect() const {
    return Owner().GetOrAdd<RectTransform>();
}

void CMenuBuildBuildingFloatingTabButton::Clicked() {
    // A hidden or fading tab takes no action.
    if (!floatingTab || !floatingTab->IsActive())
        return;
    // Being blocked doesn't make a button dead: accept and stash answer with a tooltip that gives
    // the player an error text.
    if (isBlocked)
        OnBlockedClick();
    else
        OnClick();
}

void CMenuBuildBuildingFloatingTabButtonAccept::OnClick() {
    floatingTab->Menu().AcceptEdit();
}

void CMenuBuildBuildingFloatingTabButtonAccept::OnBlockedClick() {
    CUiSimpleTooltip::ShowMain("BuildBuildingMenu.Error");
}

void CMenuBuildBuildingFloatingTabButtonCancel::OnClick() {
    floatingTab->Menu().CancelEdit();
    PlaySound(EAudioSound::BuildCancel);
}

void CMenuBuildBuildingFloatingTabButtonRotate::OnClick() {
    floatingTab->Menu().Rotate();
    PlaySound(EAudioSound::BuildRotate);
}

void CMenuBuildBuildingFloatingTabButtonStash::OnClick() {
    floatingTab->Menu().Stash();
    PlaySound(EAudioSound::BuildStash);
}

void CMenuBuildBuildingFloatingTabButtonStash::OnBlockedClick() {
    CUiSimpleTooltip::ShowMain("BuildBuildingMenu.StashError");
}

// --- the floating tab

void CMenuBuildBuildingFloatingTab::Init(CMenuBuildBuilding& pMenu) {
    CMenuBuildBuildingComponent::Init(pMenu);
    acceptButton->Init(*this);
    cancelButton->Init(*this);
    rotateButton->Init(*this);
    stashButton->Init(*this);
    // The same condition that a finished fade-out leaves behind. With isActive false, the first
    // change to Edit counts as a change and shows the tab.
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    Owner().SetActive(false);
    isActive = false;
}

void CMenuBuildBuildingFloatingTab::InitData(ECityBuildingId buildingId) {
    building = menu->HeldBuilding();
    const Int2 size = building ? building->SizeStatic() : Int2{1, 1};
    // Distance from the building's centre at which the tab stands, the longer side plus one: a 2
    // by 3 building gives 4, and no building counts as 1 by 1 and gives 2.
    offset = static_cast<float>(std::max(size.x, size.y)) + 1.0f;
    // Opens these buttons whatever a tutorial has blocked, so a tutorial step has to be set after
    // InitData for its blocks to hold.
    acceptButton->SetState(true);
    cancelButton->SetState(true);
    rotateButton->SetState(true);
    const auto* config = CConfigStatic::CityBuildings().GetBuilding(buildingId);
    // A building that is only now being built can't go into the stash, even if its config allows
    // it. An id without config blocks the button too.
    const bool isNew = menu->Builder().ActiveRequest().Type == EBuilderRequestType::Build;
    stashButton->SetState(config && config->CanBeInStash && !isNew);
}

void CMenuBuildBuildingFloatingTab::ChangeState(EBuildBuildingState state) {
    SetVisible(state == EBuildBuildingState::Edit);
}

void CMenuBuildBuildingFloatingTab::SetVisible(bool state) {
    if (state == isActive)
        return;
    // Set before the fade, so that Clicked refuses further clicks from the moment hiding starts,
    // while the tab can still be seen.
    isActive = state;
    fade.Kill();
    if (state)
        Owner().SetActive(true);
    // Changed at once rather than at the end of the fade, so a vanishing tab doesn't hold pointer
    // input back from what lies behind it.
    canvasGroup->SetBlocksRaycasts(state);
    // A hidden tab leaves the canvas altogether once it has faded out.
    fade = Tweens::FadeTo(*canvasGroup, state ? 1.f : 0.f, FadeSeconds).OnComplete({this, [this, state] {
                                                                                        Owner().SetActive(state);
                                                                                    }});
}

void CMenuBuildBuildingFloatingTab::UpdateComponent() {
    if (!isActive || !building)
        return;
    CCameraController& camera = menu->CameraController();
    // Moves from the centre towards the camera along the ground: with the centre at (10, 0, 10), a
    // forward of (0, 0, 1) and an offset of 4, the point is (10, 0, 6). Worked out on every
    // update, so the tab follows both the camera and the building.
    const Vec3 point = building->CenterPosition() - offset * GroundForward(camera);
    if (const Canvas* canvas = menu->MenuCanvas())
        Owner().SetLocalPosition(camera.ConvertWorldToScreenLocal(point, *canvas));
}

void CMenuBuildBuildingFloatingTab::SetTutorial(EBuildingBuilderTutorialState state) {
    tutorialState = state;
    using enum EBuildingBuilderTutorialState;
    // None opens accept and cancel, Building leaves only accept open of the two, and any other
    // step blocks both. Rotating stays open throughout.
    acceptButton->SetState(state == None || state == Building);
    cancelButton->SetState(state == None);
    rotateButton->SetState(true);
    // Asks for the present block as well, so that setting None doesn't open a stash button that
    // InitData closed. This line can only close the button or leave it as it is; InitData is what
    // opens it.
    stashButton->SetState(state == None && !stashButton->IsBlocked());
}

void CMenuBuildBuildingFloatingTab::UpdateAcceptButton(bool state) {
    // During a tutorial the step alone decides about the accept button, and reports from outside
    // are dropped. Otherwise a report could open it in the Moving step, before the building is
    // where it should go.
    if (tutorialState == EBuildingBuilderTutorialState::None)
        acceptButton->SetState(state);
}

RectTransform* CMenuBuildBuildingFloatingTab::GetAcceptButtonRectTransform() const {
    return acceptButton ? &acceptButton->Rect() : nullptr;
}

// --- the figures

int CMenuBuildBuildingInfoRow::ExtraDigits(int value) {
    // Digits beyond the first: 7 gives 0, 42 gives 1 and 100 gives 2. Values below 1 are caught
    // first, because a logarithm has no usable result for them.
    return value < 1 ? 0 : static_cast<int>(std::floor(std::log10(static_cast<double>(value))));
}

void CMenuBuildBuildingInfoRow::Init() {
    // Has to run before the first SetCount, which computes both widths from these sizes and would
    // otherwise start from whatever the fields hold.
    countDefaultSize = countText->Owner().GetOrAdd<RectTransform>().SizeDelta();
    bonusDefaultSize = bonusText->Owner().GetOrAdd<RectTransform>().SizeDelta();
}

void CMenuBuildBuildingInfoRow::SetCount(int count, int bonus, ECityBuildingType type) {
    RectTransform& countRect = countText->Owner().GetOrAdd<RectTransform>();
    RectTransform& bonusRect = bonusText->Owner().GetOrAdd<RectTransform>();
    countRect.SetSizeDelta({countDefaultSize.x + ExtraDigits(count) * NumberWidth, countDefaultSize.y});
    // The extra one makes room for the plus sign: a bonus of 7 widens the text by one NumberWidth,
    // a bonus of 15 by two.
    bonusRect.SetSizeDelta({bonusDefaultSize.x + (ExtraDigits(bonus) + 1) * NumberWidth, bonusDefaultSize.y});
    // A support building gives no figure of its own, only its bonus to those around it.
    countText->SetText(type == ECityBuildingType::Support ? std::string() : std::to_string(count));
    bonusText->SetText("+" + std::to_string(bonus));
}

void CMenuBuildBuildingInfo::Init(CMenuBuildBuilding& pMenu) {
    CMenuBuildBuildingComponent::Init(pMenu);
    for (const Ref<CMenuBuildBuildingInfoRow>& row : rowList) {
        row->Init();
        // Rows are found by their reward, so a second row for the same reward would replace the
        // first here and get no figures.
        rows[row->Reward()] = row.Get();
    }
}

void CMenuBuildBuildingInfo::InitData(ECityBuildingId building) {
    // When the resources or the building's config are missing, the icon keeps its former sprite; a
    // missing translation, in contrast, empties the name.
    if (const CResources* resources = CResources::Instance())
        if (const std::shared_ptr<CConfigCityBuilding> config = resources->CityBuildings().GetConfig(building))
            icon->SetSprite(CImageData::GetBestImage(config->BuildingImages(), EImageSize::L_or_Xl));
    nameLabel->SetText(CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::CityBuildingName, building)
                           .value_or(std::string()));
    const auto* config = CConfigStatic::CityBuildings().GetBuilding(building);
    const ECityBuildingType type = config ? config->Type : ECityBuildingType::None;
    // Clears the former building's figures, which would otherwise stay in each row until
    // UpdateInfo reaches it. For a support building the count becomes an empty text, for others 0.
    for (const auto& [reward, row] : rows)
        row->SetCount(0, 0, type);
}

void CMenuBuildBuildingInfo::ChangeState(EBuildBuildingState state) {
    Owner().SetActive(state == EBuildBuildingState::Edit);
}

void CMenuBuildBuildingInfo::UpdateInfo(ServerData::EBuildingReward reward, int count, int bonus,
                                        ECityBuildingType type) {
    // A reward without a row is ignored, so callers may report figures that this panel doesn't
    // show.
    if (const auto found = rows.find(reward); found != rows.end())
        found->second->SetCount(count, bonus, type);
}

// --- the state panels

void CMenuBuildBuildingState::Init(CMenuBuildBuilding& pMenu) {
    CMenuBuildBuildingComponent::Init(pMenu);
    // Read before the panel is moved: this is its place when shown. The hidden place lies below by
    // its height plus 50, so a panel 200 high waits 250 lower.
    origin = Owner().LocalPosition();
    const float height = Owner().GetOrAdd<RectTransform>().SizeDelta().y;
    target = origin - Vec3{0, height + 50, 0};
    Owner().SetLocalPosition(target);
    Owner().SetActive(false);
    isActive = false;
}

void CMenuBuildBuildingState::ChangeState(EBuildBuildingState pState) {
    // Each panel carries the one state it belongs to and compares it with the new one, so a change
    // moves only the panel that leaves and the one that comes.
    const bool show = pState == state;
    if (show == isActive)
        return;
    isActive = show;
    move.Kill();
    // Also needed when hiding, since the panel must stay active to be seen sliding out. The end of
    // the move then sets the final state.
    Owner().SetActive(true);
    move = Tweens::MoveLocal(Owner(), show ? origin : target, MoveSeconds)
               .SetEase(Ease::Linear)
               .OnComplete({this, [this, show] { Owner().SetActive(show); }});
}

// --- the menu

void CMenuBuildBuilding::Construct(CBuildingBuilder& buildingBuilder, CMainMenu& mainMenu,
                                   CPlayerDataProgressManager& progress, CMenuManagerGlobal& menuManagerGlobal,
                                   CInputController& inputController, CCameraController& camera,
                                   CFactoryNameTagManager* factoryNameTags,
                                   CCityVehicleBuildingManager* vehicleBuildings, CTutorialTextTooltipsPool* tooltips,
                                   IHyperloopNameTag* hyperloop, IWasteDumpNameTags* wasteTags) {
    // Only addresses are kept, so these objects must outlive the menu's use of them. Those passed
    // by reference are mostly used without a test and must be set before the menu opens; those
    // passed as pointers may be null and are tested where they are used.
    builder = &buildingBuilder;
    hud = &mainMenu;
    progressManager = &progress;
    globalMenus = &menuManagerGlobal;
    input = &inputController;
    cameraController = &camera;
    editTags = {.factories = factoryNameTags, .vehicleBuildings = vehicleBuildings, .waste = wasteTags};
    tutorialTooltips = tooltips;
    hyperloopNameTag = hyperloop;
}

OrvelEngine::CMenuBase& CMenuBuildBuilding::Init(OrvelEngine::CMenuManagerBase& owner) {
    canvas = Owner().GetInParents<Canvas>();
    // Emptied first so that a repeated Init doesn't list a part twice, which would send it every
    // call twice.
    components.clear();
    for (IMenuBuildBuildingComponent* component :
         Owner().GetAllInChildren<IMenuBuildBuildingComponent>(Search::IncludeInactive))
        components.push_back(component);
    // Inactive children are included in the search above, because parts hide themselves by going
    // inactive and would otherwise be left out of later calls. SetTutorial follows this loop since
    // it sets the state of buttons that are prepared here.
    for (IMenuBuildBuildingComponent* component : components)
        component->Init(*this);
    SetTutorial(EBuildingBuilderTutorialState::None);
    return CMenuQuentaBase::Init(owner);
}

// Null while there is no builder or its active request has no building. Asked afresh each time, so
// the answer follows the builder.
CCityBuildingBase* CMenuBuildBuilding::HeldBuilding() const {
    return builder ? builder->ActiveRequest().Building.Get() : nullptr;
}

bool CMenuBuildBuilding::IsCityBuildingTutorialDone() const {
    return progressManager->TutorialStateCityBuilding() == ServerData::ETutorialStateCityBuilding::Done;
}

void CMenuBuildBuilding::InitData(const SBuildingBuilderRequest& request) {
    // The id comes from the request passed in, but the floating tab asks the builder for the
    // building itself, so both must speak of the same request.
    const ECityBuildingId building = request.Building ? request.Building->BuildingId() : ECityBuildingId::None;
    for (IMenuBuildBuildingComponent* component : components)
        component->InitData(building);
}

void CMenuBuildBuilding::ChangeState(EBuildBuildingState state) {
    for (IMenuBuildBuildingComponent* component : components)
        component->ChangeState(state);
}

void CMenuBuildBuilding::OnLateUpdate() {
    // With nothing held there is nothing to follow, and the parts get no update at all.
    if (!HeldBuilding())
        return;
    for (IMenuBuildBuildingComponent* component : components)
        component->UpdateComponent();
}

void CMenuBuildBuilding::UpdateAcceptButton(bool state) {
    floatingTab->UpdateAcceptButton(state);
}

void CMenuBuildBuilding::UpdateInfo(ServerData::EBuildingReward reward, int count, int bonus, ECityBuildingType type) {
    info->UpdateInfo(reward, count, bonus, type);
}

RectTransform* CMenuBuildBuilding::GetAcceptButtonRectTransform() const {
    return floatingTab ? floatingTab->GetAcceptButtonRectTransform() : nullptr;
}

void CMenuBuildBuilding::SetTutorial(EBuildingBuilderTutorialState state) {
    floatingTab->SetTutorial(state);
    // Any tutorial step blocks closing, so the player can't leave build mode halfway through by
    // this button.
    closeButton->SetState(state == EBuildingBuilderTutorialState::None);
    // Must come before the branches below, or it would wipe out the arrow or hand they have just
    // added.
    if (tutorialTooltips)
        tutorialTooltips->ClearAllTooltips();
    if (state == EBuildingBuilderTutorialState::Building) {
        ListenToTutorialInput(false);
        if (tutorialTooltips && GetAcceptButtonRectTransform())
            // Our floating tab's tick has its pivot at its middle: the arrow stands over it, its tip at the top edge.
            tutorialTooltips->AddTextTooltip({.textContent = "",
                                              .isLocalized = true,
                                              .tooltipOffset = {0, 0},
                                              .arrowOffset = {0, 45},
                                              .arrowRotation = 0},
                                             *GetAcceptButtonRectTransform(), 0);
    } else if (state == EBuildingBuilderTutorialState::Moving) {
        // In this step the hand has to react to the pointer and to the building's moves, so both
        // are listened to; the other branches stop listening.
        ListenToTutorialInput(true);
        ShowHand(0.8f);
    } else {
        ListenToTutorialInput(false);
    }
}

void CMenuBuildBuilding::ListenToTutorialInput(bool state) {
    // Keeps adding and removing in pairs: setting Moving twice must not register the handlers
    // twice, and setting None twice has nothing to remove.
    if (state == listeningToTutorialInput)
        return;
    listeningToTutorialInput = state;
    if (state) {
        input->AddKeyListener(EInputKey::LeftMouseButton, {this, &CMenuBuildBuilding::OnPointerKey});
        builder->OnBuildingPositionChange.AddListener(this, &CMenuBuildBuilding::OnBuildingPositionChange);
    } else {
        input->RemoveKeyListener(EInputKey::LeftMouseButton, {this, &CMenuBuildBuilding::OnPointerKey});
        builder->OnBuildingPositionChange.RemoveListener(this, &CMenuBuildBuilding::OnBuildingPositionChange);
    }
}

void CMenuBuildBuilding::ShowHand(float delay) {
    CCityBuildingBase* const building = HeldBuilding();
    if (!tutorialTooltips || !building)
        return;
    // The hand leads from the building's present target position to the place the tutorial wants
    // it, so it has to be added again whenever the building has moved.
    tutorialTooltips->AddHandTooltip(building->TargetPosition(), CBuildingBuilderTutorial::CenterPosition, delay);
}

void CMenuBuildBuilding::OnPointerKey(EInputKeyState state) {
    if (!tutorialTooltips)
        return;
    // A press takes the hand away while the player drags, and the release brings it back after 0.2
    // seconds, starting from the building's new place.
    if (state == EInputKeyState::Down)
        tutorialTooltips->ClearAllTooltips();
    else if (state == EInputKeyState::Up)
        ShowHand(0.2f);
}

void CMenuBuildBuilding::OnBuildingPositionChange([[maybe_unused]] Int3 position) {
    // Only a hand on show needs moving. During a drag the press has already cleared it, so
    // position changes don't bring it back before the release.
    if (!tutorialTooltips || !tutorialTooltips->IsTutorialHandActive())
        return;
    tutorialTooltips->ClearAllTooltips();
    ShowHand(0.2f);
}

void CMenuBuildBuilding::AcceptEdit() {
    // The change to View waits for the builder's callback instead of following the call directly,
    // so Edit isn't left before the builder has reported back. The tutorial check comes after that
    // change.
    builder->AcceptEdit({this, [this] {
                             builder->ChangeState(EBuildBuildingState::View);
                             // The first building of the city-building tutorial ends build mode at once.
                             if (!IsCityBuildingTutorialDone())
                                 Cancel();
                         }});
}

void CMenuBuildBuilding::CancelEdit() {
    builder->CancelEdit({this, [this] { builder->ChangeState(EBuildBuildingState::View); }});
}

void CMenuBuildBuilding::Stash() {
    builder->StashEdit({this, [this] { builder->ChangeState(EBuildBuildingState::View); }});
}

void CMenuBuildBuilding::Rotate() {
    // One quarter turn per click; a click with no building held does nothing.
    if (CCityBuildingBase* const building = HeldBuilding())
        building->RotateBuilding(90);
}

void CMenuBuildBuilding::Cancel() {
    // The flag covers the call because CancelGlobal may close this menu. MenuCloseStart would then
    // find the builder still active, cancel a second time and play the sound twice.
    leavingBuildMode = true;
    builder->CancelGlobal();
    leavingBuildMode = false;
    PlaySound(EAudioSound::CameraBuildWhoosh);
}

void CMenuBuildBuilding::ShowHelp() {
    const CCityBuildingBase* const building = HeldBuilding();
    // With no building held, the general city building description opens.
    const bool support = building && IsSupport(building->BuildingId());
    globalMenus->OpenDescriptionMenu(support ? EMenuDescriptionId::SupportBuilding : EMenuDescriptionId::CityBuilding,
                                     false);
}

bool CMenuBuildBuilding::CanBeClosedByEscape() const {
    // The back key is refused until the city-building tutorial is done, which also keeps
    // MenuCloseStart from ending build mode by that way too early.
    return IsCityBuildingTutorialDone() && CMenuQuentaBase::CanBeClosedByEscape();
}

void CMenuBuildBuilding::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    // Whatever is hidden from here on has to be shown again in MenuCloseStart; a new item added to
    // one belongs in the other as well.
    hud->HideAllButtonsAnim(true, nullptr);
    editTags.SetShown(false);
    if (hyperloopNameTag)
        hyperloopNameTag->UpdateNameTag(false);
}

void CMenuBuildBuilding::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    // Closed by the back key, build mode ends with it, as the close button ends it.
    if (!leavingBuildMode && builder->IsActive()) {
        // Set here too, so that a close started from within CancelGlobal skips this block instead
        // of cancelling again.
        leavingBuildMode = true;
        builder->CancelGlobal();
        leavingBuildMode = false;
        PlaySound(EAudioSound::CameraBuildWhoosh);
    }
    // Runs on every way out, whether the builder was cancelled here, by the close button or had
    // already ended.
    hud->HideAllButtonsAnim(false, nullptr);
    editTags.SetShown(true);
    if (hyperloopNameTag)
        hyperloopNameTag->UpdateNameTag(true);
}

}  // namespace Brinmoor
