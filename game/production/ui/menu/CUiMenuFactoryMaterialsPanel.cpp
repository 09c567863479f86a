/*
 * Builds the scrolling list of recipe cards for the shown factory and runs each card's selection
 * and start of production. RefreshFactory takes cards from a pool, fills them through SetData and
 * stacks them downwards; a level change while the menu is open runs it again. A tap goes from the
 * card to the panel, which scrolls to it if needed, and then to the shared requirements window,
 * which keeps a pointer to the selected card. When that window closes, it calls the card back to
 * hide its make button. Both Init methods must run before the objects are used, as they set the
 * pool and the managers.
 */
#include "game/production/ui/menu/CUiMenuFactoryMaterialsPanel.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/scene/CBaseGame.h"
#include "game/events/ui/weekend/CUiWeekendMiniBoost.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/menu/CUiMenuFactory.h"
#include "game/production/ui/menu/CUiMenuFactoryRequiredMaterialsPanel.h"
#include "game/production/ui/menu/FactoryMenuTexts.h"
#include "game/services/model/CAnalytics.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticFactories;
using ServerData::EFactoryBuildingId;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CUiMenuFactoryMaterial)
DEFINE_COMPONENT(CUiMenuFactoryMaterialsPanel)

namespace {

constexpr float AnimateInSeconds = 0.15f;
// Time for the make button's full travel between scale 0 and 1; a hide that starts part way takes
// a matching share of it.
constexpr float ConfirmSeconds = 0.1f;
// The arrow stands on the picture with its tip at the picture's middle, so that neither the arrow nor its bounce
// reaches the time beside the picture or the card above's amount.
constexpr float ArrowOffset = -40;

void PlayClip(EAudioSound sound) {
    if (CBaseGame* game = CBaseGame::Instance())
        game->AudioController().PlayClip(sound);
}

}  // namespace

// --- a card

void CUiMenuFactoryMaterial::Enable() {
    Owner().SetActive(true);
}

// The card goes without an animation, so the callback, if there is one, runs before this returns.
void CUiMenuFactoryMaterial::Disable(Action onComplete) {
    Owner().SetActive(false);
    if (onComplete)
        onComplete();
}

// Stops the growth begun by AnimateIn. The scale may be left part way, which the next SetData
// mends, as AnimateIn starts again from 0.
void CUiMenuFactoryMaterial::OnDisable() {
    Tweens::Kill(*graphicsWrapper);
}

// Must run once per card, because it adds listeners; RefreshFactory calls it just for cards the
// pool reports as new.
void CUiMenuFactoryMaterial::Init(CUiMenuFactory& menu, CPlayerDataProgressManager& progress,
                                  CPlayerDataMaterialsManager& materials, CPlayerDataFactoriesManager& factories,
                                  CUiMenuFactoryRequiredMaterialsPanel& requirements,
                                  CUiMenuFactoryMaterialsPanel& panel,
                                  CPlayerDataWeekendMiniEventManager* weekendMiniEvent) {
    factoryMenu = &menu;
    playerDataProgressManager = &progress;
    playerDataMaterialsManager = &materials;
    playerDataFactoriesManager = &factories;
    requiredMaterialsPanel = &requirements;
    materialsPanel = &panel;
    if (weekendBoostTextColor)
        weekendBoostTextColor->Init(weekendMiniEvent, *productionTime, factories);
    // The subscription stays while the card waits in the pool, which is why OnMaterialsChanged
    // first checks that the card is active.
    materials.OnMaterialChanged.AddListener(this, &CUiMenuFactoryMaterial::OnMaterialsChanged);
    confirmButtonMultiImage->Init();
    mainButton->Clicked.Add(this, &CUiMenuFactoryMaterial::button_ClickOnMaterial);
    confirmButton->Owner().Require<Button>().Clicked.Add(this, &CUiMenuFactoryMaterial::button_ConfirmProduction);
}

// The whole card. Repaint moves this rect within the list, and the requirements window leaves taps
// inside it to the card.
RectTransform& CUiMenuFactoryMaterial::ButtonRect() const {
    return RectTransform::Of(Owner());
}
// The point the requirements window lines itself up with in its UpdatePosition.
RectTransform& CUiMenuFactoryMaterial::MaterialsPanelPoint() const {
    return *materialsPanelPoint;
}
RectTransform& CUiMenuFactoryMaterial::TutorialButtonRect() const {
    return *tutorialButtonRect;
}
RectTransform& CUiMenuFactoryMaterial::ConfirmButtonTransform() const {
    return RectTransform::Of(confirmButton->Owner());
}
Platform::Node& CUiMenuFactoryMaterial::HintArrowTarget() const {
    return icon->Owner();
}
// Read back from the node that SetLocked switches, so there is no second flag to keep in step.
bool CUiMenuFactoryMaterial::IsLocked() const {
    return lockedGraphics->IsActiveSelf();
}

// False when the card has no recipe yet or the menu has no current factory; otherwise the
// factories manager decides, and any result but EverythingOk counts as not ready.
bool CUiMenuFactoryMaterial::IsReadyToMake() const {
    const CPlayerDataFactoryDecorator* shown = factoryMenu->CurrentFactory();
    return currentMaterial && shown &&
           playerDataFactoriesManager->IsFactoryMaterialReadyToMake(
               *factoryMenu->CurrentFactory(), currentMaterial->Id) == EFactoryErrorState::EverythingOk;
}

void CUiMenuFactoryMaterial::SetData(const CRecipe& material, int level, bool isMaterialAvailable,
                                     EFactoryBuildingId factoryBuildingId) {
    // Clears the selection a reused card may still carry. This runs before currentMaterial
    // changes, so the notice it sends to the menu goes out while MaterialId still gives the former
    // recipe, or None on a new card.
    SetActiveConfirmButton(false);
    SetLocked(!isMaterialAvailable);
    // Kept as a pointer, not a copy, so the recipe must live as long as the card shows it.
    // RefreshFactory passes recipes that belong to the factory config.
    currentMaterial = &material;
    unlockLevel = level;
    unlockLevelText->SetText(FactoryMenuTexts::UnlockLevel(level));
    if (const CResources* resources = CResources::Instance())
        if (const auto config = resources->Materials().GetConfig(material.Id))
            icon->SetSprite(CImageData::GetBestImage(config->MaterialImage(), EImageSize::L_or_Xl));
    const int64_t seconds = playerDataFactoriesManager->GetMaterialProductionTime(
        material.Id, factoryBuildingId, playerDataProgressManager->LastSeenLevel());
    productionTime->SetText(SOrvelTimeSpan(seconds, SOrvelTimeSpan::FormatWithNoTrailingZeros).GetTime());
    // Refreshed for each SetData, since a pooled card may have shown another factory's recipe
    // before.
    if (weekendBoostTextColor)
        weekendBoostTextColor->Refresh(int32_t(factoryBuildingId));
    materialAmountToMake->SetText(fmt::format("x{}", material.Amount));
    // Has to follow the assignment of currentMaterial, which IsReadyToMake reads.
    RefreshConfirmButtonGraphics(IsReadyToMake());
    AnimateIn();
}

void CUiMenuFactoryMaterial::Repaint(float yPos) {
    ButtonRect().SetAnchoredPosition(Vec2(0, yPos));
}

void CUiMenuFactoryMaterial::OnMaterialsChanged(const CPlayerDataMaterialsManager::CMaterialChangeData&) {
    if (Owner().IsActive())
        RefreshConfirmButtonGraphics(IsReadyToMake());
}

// Changes the picture only. The button stays tappable when production can't start, so that
// button_ConfirmProduction can tell the player why.
void CUiMenuFactoryMaterial::RefreshConfirmButtonGraphics(bool isProductionAvailable) {
    confirmButtonMultiImage->SetImage(isProductionAvailable ? 1 : 0);
}

void CUiMenuFactoryMaterial::SetLocked(bool state) {
    lockedGraphics->SetActive(state);
    if (lockedGraphicsUnderlay)
        lockedGraphicsUnderlay->SetActive(state);
}

// Showing and hiding both end in a tween callback, so the card passes through a short state in
// which neither button takes taps. The menu is told on every call, even when the state is the same
// as before, and without waiting for the tween.
void CUiMenuFactoryMaterial::SetActiveConfirmButton(bool state) {
    highlightBorderGraphics->SetEnabled(state);
    overlayGraphics->SetActive(state);
    Node& confirm = confirmButton->Owner();
    // An unfinished hide must not reach its callback after a new show, or it would set the alpha
    // to 0 and make the main button tappable under a visible make button.
    Tweens::Kill(confirm);
    confirmShown = state;
    if (state) {
        RefreshConfirmButtonGraphics(IsReadyToMake());
        // While the make button is up, a tap on the card must not select it a second time; the end
        // of the hide tween gives the main button back.
        mainButton->SetInteractable(false);
        confirmButton->SetAlpha(1);
        confirm.SetLocalScale(Vec3(0));
        // Taps are accepted only at full size, so a quick double tap on the card can't start
        // production by accident.
        Tweens::Scale(confirm, Vec3(1), ConfirmSeconds).OnComplete({this, [this] {
                                                                        confirmButton->SetInteractable(true);
                                                                        confirmButton->SetBlocksRaycasts(true);
                                                                    }});
    } else {
        confirmButton->SetInteractable(false);
        confirmButton->SetBlocksRaycasts(false);
        // The time shrinks with the scale left to lose: a full button takes 0.1 s, one caught at
        // half size 0.05 s, and one already at 0 takes no time.
        Tweens::Scale(confirm, Vec3(0), confirm.LocalScale().x * ConfirmSeconds)
            .OnComplete({this, [this] {
                             mainButton->SetInteractable(true);
                             confirmButton->SetAlpha(0);
                         }});
    }
    factoryMenu->CallOnMaterialButtonStateChanged(*this, state);
}

// Starts from 0 whatever scale the card had, so a reused card grows in like a new one.
void CUiMenuFactoryMaterial::AnimateIn() {
    Node& wrapper = *graphicsWrapper;
    Tweens::Kill(wrapper);
    wrapper.SetLocalScale(Vec3(0));
    Tweens::Scale(wrapper, Vec3(1), AnimateInSeconds);
}

void CUiMenuFactoryMaterial::PlayHighlightAnim() {
    // The swell puts the card back at the scale it finds; a card that is still growing in (a factory shown in the
    // open menu and pointed at in the same frame) would be put back at nothing, and stay blank.
    Tweens::Kill(*graphicsWrapper);
    graphicsWrapper->SetLocalScale(Vec3(1));
    if (highlightTweener)
        highlightTweener->Tween();
    // Goes straight to the selection, without the level check and the scroll of
    // button_ClickOnMaterial; HighlightMaterial does the scroll itself.
    ActivateMaterialSelection();
}

// Needs a recipe set by SetData. The window takes this card as its new owner without telling the
// former one, so a caller that wants a single selected card must close the window first, as
// HighlightMaterial does.
void CUiMenuFactoryMaterial::ActivateMaterialSelection() {
    SetActiveConfirmButton(true);
    requiredMaterialsPanel->Repaint(currentMaterial->RequiredMaterials, currentMaterial->Id, *this);
}

void CUiMenuFactoryMaterial::button_ClickOnMaterial() {
    // Comes before the level check, so a card that can't be used yet is scrolled to as well.
    materialsPanel->OnCellSelected(*this);
    // Compares with the player's level at the moment of the tap, not with the lock graphics set in
    // SetData.
    if (playerDataProgressManager->Level() >= currentMaterial->UnlockLevel()) {
        CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickStartProduction);
        ActivateMaterialSelection();
        return;
    }
    const std::string name =
        CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::MaterialName, currentMaterial->Id)
            .value_or(std::string());
    const FormatArgument arguments[] = {name, currentMaterial->UnlockLevel()};
    CUiSimpleTooltip::ShowMain("Factory.UnlocksAt", arguments);
    factoryMenu->PulseController().Pulse(EPulseTarget::Level);
}

void CUiMenuFactoryMaterial::button_ConfirmProduction() {
    // StartMakeMaterial makes the attempt itself and its result picks the reaction. Only success
    // ends the selection; after a full queue or missing materials the card and the window stay
    // open, so the player can try again.
    switch (factoryMenu->StartMakeMaterial(currentMaterial->Id)) {
    case EFactoryErrorState::EverythingOk:
        CAnalytics::FirstTimeGameProgress(EFirstTimeGameProgress::ClickConfirmProduction);
        PlayClip(EAudioSound::ProductionButton);
        SetActiveConfirmButton(false);
        // The window calls OnMaterialsPanelClosed on its card, so the hide above runs again; it
        // just restarts from the button's current scale.
        requiredMaterialsPanel->Disable();
        break;
    case EFactoryErrorState::QueueFull: CUiSimpleTooltip::ShowMain("FactoryMenu.TicketQueue.Full"); break;
    case EFactoryErrorState::NotEnoughMaterials:
        if (CBaseGame* game = CBaseGame::Instance())
            game->AudioController().PlayClipOnFailedButtonClick();
        requiredMaterialsPanel->DoPulseIfDontMeetRequirements();
        CUiSimpleTooltip::ShowMain("Generic.NotEnoughMaterial");
        break;
    default: break;
    }
}

// The window's half of the link between the two: its Disable lands here. This must not call
// Disable in turn, only hide the button.
void CUiMenuFactoryMaterial::OnMaterialsPanelClosed() {
    SetActiveConfirmButton(false);
}

// --- the list

void CUiMenuFactoryMaterialsPanel::Init(CUiMenuFactory& menu, CPlayerDataProgressManager& progress,
                                        CPlayerDataMaterialsManager& materials, CPlayerDataFactoriesManager& factories,
                                        CMenuManagerGlobal& menus, CHintArrowController& hintArrows,
                                        CPlayerDataWeekendMiniEventManager* weekendMiniEvent) {
    materialsPool.emplace(*materialTemplate, 2, &materialsWrapper->Owner());
    // The template serves as the model for the pool and isn't shown itself, but RefreshFactory and
    // OnCellSelected still read the card height from it.
    materialTemplate->Owner().SetActive(false);
    materialsCollection.emplace(RectTransform::Of(materialTemplate->Owner()).Size().y);
    requiredMaterialsPanel->Init(materials, menus);
    factoryMenu = &menu;
    playerDataProgressManager = &progress;
    playerDataMaterialsManager = &materials;
    playerDataFactoriesManager = &factories;
    hintArrowController = &hintArrows;
    weekendMiniEventManager = weekendMiniEvent;
}

void CUiMenuFactoryMaterialsPanel::OnMenuOpenStart() {
    // Removing first keeps a single subscription even if the menu opens twice without a close
    // between.
    playerDataProgressManager->OnLevelChanged.RemoveListener(this, &CUiMenuFactoryMaterialsPanel::OnLevelChanged);
    playerDataProgressManager->OnLevelChanged.AddListener(this, &CUiMenuFactoryMaterialsPanel::OnLevelChanged);
    const auto& records = materialsCollection->Count();
    // Counts down with the test before the decrement: 3 cards give 2, 1, 0, and an empty list
    // gives no pass, though size_t can't go below 0.
    for (size_t i = records; i-- > 0;)
        (*materialsCollection)[i].Material->SetActiveConfirmButton(false);
}

// From here a level change no longer rebuilds the list; the next OnFactoryChanged that repaints
// reads the level afresh.
void CUiMenuFactoryMaterialsPanel::OnMenuCloseStart() {
    playerDataProgressManager->OnLevelChanged.RemoveListener(this, &CUiMenuFactoryMaterialsPanel::OnLevelChanged);
}

// The level decides both which recipes appear and which are locked, so the whole list is rebuilt.
void CUiMenuFactoryMaterialsPanel::OnLevelChanged(int) {
    RefreshFactory();
}

void CUiMenuFactoryMaterialsPanel::OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype&,
                                                    bool isInitialSet, bool repaintVisuals) {
    // Stored even when nothing is repainted, so that a later level change refreshes the right
    // factory.
    shownFactory = &factory;
    if (!isInitialSet || !repaintVisuals)
        return;
    scrollRect->StopMovement();
    // A scroll begun by OnCellSelected would go on moving the wrapper after the position is reset
    // below.
    Tweens::Kill(*materialsWrapper);
    scrollRect->SetVerticalNormalizedPosition(1);
    RefreshFactory();
}

void CUiMenuFactoryMaterialsPanel::RefreshFactory() {
    // Must come before the cards go back to the pool: the window points at one of them, which may
    // soon show another recipe.
    requiredMaterialsPanel->Disable();
    if (!shownFactory)
        return;
    const auto& table = CConfigStatic::Factories();
    const auto* factory = table.GetFactory(shownFactory->BuildingId());
    // The collection holds pointers to pooled cards, so the two are emptied together. A factory
    // without a config then leaves an empty list, while a missing shownFactory leaves the cards as
    // they were.
    materialsPool->ReturnAllRunningInstances();
    materialsCollection->Clear();
    if (!factory)
        return;
    const int level = playerDataProgressManager->Level();
    for (const CUiMenuFactoryMaterial::CRecipe* recipe : factory->GetAllFactoryMaterials()) {
        const int unlock = recipe->UnlockLevel();
        // This test decides whether a recipe gets a card at all; the one passed to SetData below
        // decides whether that card is locked.
        if (!CConfigStaticFactories::IsFactoryMaterialAvailable(level, unlock))
            continue;
        const auto [card, isNew] = materialsPool->Get();
        if (isNew)
            card->Init(*factoryMenu, *playerDataProgressManager, *playerDataMaterialsManager,
                       *playerDataFactoriesManager, *requiredMaterialsPanel, *this, weekendMiniEventManager);
        card->SetData(*recipe, unlock, table.IsValidMaterialFactoryForLevel(recipe->Id, factory->Id, level),
                      factory->Id);
        materialsCollection->Add(*card);
    }
    const float height = RectTransform::Of(materialTemplate->Owner()).Size().y;
    // A gap stands above each card and none below the last. With a height of 200 and a spacing of
    // 20, three cards get y = -20, -240 and -460, and the wrapper becomes 3 * 220 = 660 high.
    for (const CMaterialRecord& record : *materialsCollection)
        record.Material->Repaint(-itemsSpacing * float(record.Index + 1) - height * float(record.Index));
    const float count = float(materialsCollection->Count());
    materialsWrapper->SetSizeDelta(Vec2(materialsWrapper->SizeDelta().x, count * (height + itemsSpacing)));
}

// Scrolls down just far enough for the card's bottom to meet the view's. With a step of 220, a
// view of 500 and the list at 0, the third card has y = 440, and 660 > 500 moves the wrapper to
// 160. The second needs 440 and stays put. Only the first card has y < step, and it brings the
// list back to 0. A card not in use by the pool counts as the first.
void CUiMenuFactoryMaterialsPanel::OnCellSelected(CUiMenuFactoryMaterial& cell) {
    const float step = RectTransform::Of(materialTemplate->Owner()).Size().y + itemsSpacing;
    const float view = RectTransform::Of(scrollRect->Owner()).Size().y;
    const auto& cards = materialsPool->UsedItems();
    const auto found = std::ranges::find(cards, &cell);
    const float y = step * float(found == cards.end() ? 0 : found - cards.begin());
    const Vec2 at = materialsWrapper->AnchoredPosition();
    if (step + y > view + at.y)
        Tweens::MoveAnchored(*materialsWrapper, Vec2(at.x, step + y - view), ScrollSeconds);
    else if (y < step)
        Tweens::MoveAnchored(*materialsWrapper, Vec2(at.x, 0), ScrollSeconds);
}

// Closing the window first hides the make button of the card selected before. If no card shows the
// material, that is all that happens.
void CUiMenuFactoryMaterialsPanel::HighlightMaterial(EMaterialId material) {
    requiredMaterialsPanel->Disable();
    for (size_t i = materialsCollection->Count(); i-- > 0;) {
        CUiMenuFactoryMaterial& card = *(*materialsCollection)[i].Material;
        if (card.MaterialId() != material)
            continue;
        card.PlayHighlightAnim();
        hintArrowController->ShowAt(card.HintArrowTarget(), EArrowDirection::Down, ArrowOffset);
        OnCellSelected(card);
        return;
    }
}

// Leaves the make button showing on every card. The window can belong to one card only, and as the
// loop runs backwards, it ends up with the first in the list.
void CUiMenuFactoryMaterialsPanel::HighlightAll() {
    for (size_t i = materialsCollection->Count(); i-- > 0;) {
        CUiMenuFactoryMaterial& card = *(*materialsCollection)[i].Material;
        card.PlayHighlightAnim();
        hintArrowController->ShowAt(card.HintArrowTarget(), EArrowDirection::Down, ArrowOffset);
    }
}

RectTransform* CUiMenuFactoryMaterialsPanel::GetFirstFactoryItem() const {
    const auto& cards = materialsPool->UsedItems();
    return cards.empty() ? nullptr : &cards.front()->TutorialButtonRect();
}

}  // namespace Brinmoor
