/*
 * Keeps the row of finished materials in step with the factory's data, using pooled views for the
 * graphics and records for their places in the row. OnFactoryChanged either rebuilds everything or
 * compares the state before and after to animate one departure and one arrival. Each update ticks
 * the records and then copies their places to the views. A tap only sends a collect request; the
 * view goes back to the pool once its record has finished closing. Init must come before any other
 * call that reaches the pool or the collection.
 */
#include "game/production/ui/menu/completed/CUiMenuFactoryCompletedMaterialsQueue.h"

#include "engine/core/tweens/CTweener.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "game/production/ui/menu/tickets/FactoryMenuPartsUi.h"
#include "game/production/ui/menu/tickets/IFactoryMenuHost.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using namespace FactoryMenuParts;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CUiMenuFactoryCompletedMaterial)
DEFINE_COMPONENT(CUiMenuFactoryCompletedMaterialsQueue)

namespace {

constexpr float slideInSeconds = 0.5f;

// Both overloads compare optional guids, so a missing guid matches another missing one.
bool Holds(const std::vector<SFactoryMaterial>& materials, const std::optional<std::string>& guid) {
    return std::ranges::any_of(materials, [&](const SFactoryMaterial& material) { return material.Guid == guid; });
}

bool Holds(const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& materials,
           const std::optional<std::string>& guid) {
    return std::ranges::any_of(materials, [&](const auto& material) { return material->Guid.LocalValue == guid; });
}

}  // namespace

// --- a finished material

void CUiMenuFactoryCompletedMaterial::PoolInit() {
    amount->SetText("");
    button->Clicked.Add(this, &CUiMenuFactoryCompletedMaterial::button_Claim);
}

void CUiMenuFactoryCompletedMaterial::OnDestroy() {
    if (button)
        button->Clicked.RemoveAllOf(*this);
}

void CUiMenuFactoryCompletedMaterial::Enable() {
    // AnimateOut leaves a view shrunk to zero with its button off, so a pooled view has to be
    // restored here before it is shown again.
    graphicsWrapper->Owner().SetLocalScale(Vec3(1));
    button->SetInteractable(true);
    Owner().SetActive(true);
}

void CUiMenuFactoryCompletedMaterial::Disable(Action onComplete) {
    // A removal's shrink outlasts the row's; a view handed out again at once must not shrink away.
    Tweens::Kill(graphicsWrapper->Owner());
    Owner().SetActive(false);
    if (onComplete)
        onComplete();
}

void CUiMenuFactoryCompletedMaterial::Init(IFactoryMenuHost& menu, CPlayerDataFactoriesManager& factoriesManager) {
    factoryMenu = &menu;
    playerDataFactoriesManager = &factoriesManager;
}

void CUiMenuFactoryCompletedMaterial::SetData(EMaterialId material, int materialAmount, std::string guid) {
    materialGuid = std::move(guid);
    materialId = material;
    icon->SetSprite(MaterialSprite(material));
    amount->SetText(std::to_string(materialAmount));
}

void CUiMenuFactoryCompletedMaterial::AnimateIn(Vec3 startPoint) {
    // Two nodes share the motion: the root holds the place in the row, which Repaint moves on
    // every update, while the inner wrapper slides towards the root. The slide therefore still
    // ends in the right place when the row shifts under it.
    RectTransform::Of(Owner()).SetAnchoredPosition(Vec2(0));
    Tweens::Kill(*graphicsWrapper);
    Node& wrapper = graphicsWrapper->Owner();
    wrapper.SetPosition(Vec3(startPoint.x, startPoint.y, 0));
    // The world position was set with z 0, which can become another depth under the parent, so the
    // local z is flattened separately.
    wrapper.SetLocalPosition(Vec3(wrapper.LocalPosition().x, wrapper.LocalPosition().y, 0));
    Tweens::MoveAnchored(*graphicsWrapper, Vec2(0), slideInSeconds);
}

// Moves the root only and leaves a running slide of the wrapper undisturbed.
void CUiMenuFactoryCompletedMaterial::Repaint(float xMin) {
    RectTransform::Of(Owner()).SetAnchoredPosition(Vec2(xMin, 0));
}

void CUiMenuFactoryCompletedMaterial::button_Claim() {
    // Until SetFactory and Init have both run there is nothing to collect from, and the tap is
    // ignored.
    if (factoryId == ServerData::EFactoryBuildingId::None || !playerDataFactoriesManager)
        return;
    // The row leaves only through the factory's change, so a refused tap leaves it as it is.
    switch (playerDataFactoriesManager->RequestFactoryCollect(factoryId, materialGuid, TutorialHighlightRect())) {
    case EFactoryErrorState::EverythingOk: Play(EAudioSound::Box); break;
    case EFactoryErrorState::WarehouseFull:
        CUiSimpleTooltip::ShowMain("Generic.WarehouseFull");
        if (factoryMenu)
            factoryMenu->PulseController().Pulse(EPulseTarget::Warehouse);
        break;
    // Other refusals give the player no sound or message.
    default: break;
    }
}

void CUiMenuFactoryCompletedMaterial::AnimateOut() {
    // Blocks a second tap on the same material during the shrink; Enable turns the button on
    // again.
    button->SetInteractable(false);
    Tweens::Scale(graphicsWrapper->Owner(), Vec3(0), 0.15f);
}

void CUiMenuFactoryCompletedMaterial::PlayHighlightAnim() {
    if (highlightTweener)
        highlightTweener->Tween();
}

RectTransform& CUiMenuFactoryCompletedMaterial::TutorialHighlightRect() const {
    return RectTransform::Of(icon->Owner());
}

// --- a record

CFinalMaterialRecord::CFinalMaterialRecord(int index, float width, float spacing, std::string guid,
                                           CUiMenuFactoryCompletedMaterial* view,
                                           CUiMenuFactoryCompletedMaterialsQueue& queue, bool animateWidth)
    // It slides in from where the cut-away delivers it while its place opens at the front.
    : CRowRecord(index, width, spacing, animateWidth && queue.Owner().IsActive()),
      MaterialObject(view),
      MaterialMakeGuid(std::move(guid)) {
    // The slide depends on the record really growing, so materials added by a rebuild, or while
    // the queue is inactive, do not slide in.
    if (IsGrowing() && MaterialObject)
        MaterialObject->AnimateIn(queue.GetFactoryGraphicsStartPoint());
}

void CFinalMaterialRecord::Destroy(Action onComplete) {
    // The shrink of the view and the closing of its place start together, but only the base record
    // receives the completion. The view must stay out of the pool until that has run.
    if (MaterialObject)
        MaterialObject->AnimateOut();
    CRowRecord::Destroy(std::move(onComplete));
}

// --- the collection

CFinalMaterialRecord& CFinalMaterialsCollection::Add(CUiMenuFactoryCompletedMaterial* view, std::string guid,
                                                     bool animateIn) {
    return Insert(std::make_shared<CFinalMaterialRecord>(0, RecordWidth, RecordSpacingX, std::move(guid), view,
                                                         *materialsQueue, animateIn));
}

bool CFinalMaterialsCollection::Remove(const std::string& recordId) {
    const auto& records = Records();
    const auto found = std::ranges::find(records.rbegin(), records.rend(), recordId,
                                         [](const auto& record) { return record->MaterialMakeGuid; });
    // False means that no record carries this guid any more, which the completion of a removal
    // uses to tell that the row was rebuilt.
    return found != records.rend() && CRowRecords::Remove(**found);
}

// --- the row

void CUiMenuFactoryCompletedMaterialsQueue::Init(IFactoryMenuHost& menu, CPlayerDataFactoriesManager& factoriesManager,
                                                 CHintArrowController& arrows) {
    factoryMenu = &menu;
    playerDataFactoriesManager = &factoriesManager;
    hintArrowController = &arrows;
    completedMaterialsPool =
        std::make_unique<OrvelEngine::CSimplePool<CUiMenuFactoryCompletedMaterial>>(*completedMaterialTemplate, 2);
    // The record width is read once from the template, so a later change to the template's size
    // does not reach the row.
    finalMaterialsCollection = std::make_unique<CFinalMaterialsCollection>(
        RectTransform::Of(completedMaterialTemplate->Owner()).SizeDelta().x, *this);
    // The template itself is never shown as a material; Enable switches on each view taken from
    // the pool.
    completedMaterialTemplate->Owner().SetActive(false);
}

void CUiMenuFactoryCompletedMaterialsQueue::UpdatePosition(RectTransform& wrapper, RectTransform& startPoint) {
    // Kept as a reference instead of a position, so each new material starts from wherever the
    // point stands at that moment.
    animationStartPoint = startPoint;
    Owner().SetParent(&wrapper.Owner());
    // The place, scale and anchor are reset after the change of parent, so that nothing from the
    // former parent shifts or resizes the row.
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalScale(Vec3(1));
    RectTransform::Of(Owner()).SetAnchoredPosition(Vec2(0));
}

void CUiMenuFactoryCompletedMaterialsQueue::OnFactoryChanged(CPlayerDataFactoryDecorator& factory,
                                                             const CFactoryDataPrototype& before, bool isInitialSet,
                                                             bool) {
    if (isInitialSet) {
        // The records hold plain pointers to the views, so both are emptied together before
        // anything is added. Every addition goes to the front: finished materials A, B, C end up
        // as C, B, A, with C at the origin.
        completedMaterialsPool->ReturnAllRunningInstances();
        finalMaterialsCollection->Clear();
        for (const auto& material : factory.MaterialsInFinalState())
            AddMaterial(factory, *material, false);
        return;
    }
    const auto& finished = factory.MaterialsInFinalState();
    // At most one leaves and one arrives with each change.
    const auto removed = std::ranges::find_if(before.MaterialsInFinalState, [&](const SFactoryMaterial& material) {
        return !Holds(finished, material.Guid);
    });
    // Records are found by guid, so a material that left without one has no record to look for.
    if (removed != before.MaterialsInFinalState.end() && removed->Guid) {
        const auto& records = finalMaterialsCollection->Records();
        for (auto record = records.rbegin(); record != records.rend(); ++record) {
            if ((*record)->MaterialMakeGuid != *removed->Guid)
                continue;
            (*record)->Destroy({this, [this, gone = std::weak_ptr(*record)] {
                                    const auto shown = gone.lock();
                                    // A rebuild has cleared the row meanwhile.
                                    if (!shown || !finalMaterialsCollection->Remove(shown->MaterialMakeGuid))
                                        return;
                                    // Reached only when the record was still in the row, so a view
                                    // is returned once and not taken from a material that has
                                    // since reused it.
                                    if (shown->MaterialObject)
                                        completedMaterialsPool->Return(*shown->MaterialObject);
                                }});
            // The completion removes from the list being walked, so the iterator must not be used
            // after Destroy.
            break;
        }
    }
    const auto added = std::ranges::find_if(finished.rbegin(), finished.rend(), [&](const auto& material) {
        return !Holds(before.MaterialsInFinalState, material->Guid.LocalValue);
    });
    if (added != finished.rend())
        AddMaterial(factory, **added, true);
}

void CUiMenuFactoryCompletedMaterialsQueue::AddMaterial(const CPlayerDataFactoryDecorator& factory,
                                                        const CFactoryPlayerMaterial& material, bool animate) {
    const auto taken = completedMaterialsPool->Get();
    CUiMenuFactoryCompletedMaterial& view = *taken.item;
    // A reused view still has its menu and manager; its factory and material are set anew every
    // time, as it may have served another factory.
    if (taken.isNewItem)
        view.Init(*factoryMenu, *playerDataFactoriesManager);
    const EMaterialId id = material.Id.LocalValue;
    const std::string guid = material.Guid.LocalValue.value_or(std::string());
    view.SetFactory(factory.BuildingId());
    // The amount comes from the factory's recipe for this material, not from the finished material
    // itself.
    view.SetData(id, RecipeAmount(factory.BuildingId(), id), guid);
    // Comes last because the record's constructor may start the slide at once, on a view that
    // should already show its icon and amount.
    finalMaterialsCollection->Add(&view, guid, animate);
}

void CUiMenuFactoryCompletedMaterialsQueue::RepaintMaterialsPositions() {
    const auto& records = finalMaterialsCollection->Records();
    // The row runs to the left: a record whose XMin is 120 puts its view at x -120.
    for (const auto& record : records)
        if (record->MaterialObject)
            record->MaterialObject->Repaint(-finalMaterialsCollection->XMin(*record));
}

void CUiMenuFactoryCompletedMaterialsQueue::OnUpdate() {
    if (!finalMaterialsCollection)
        return;
    // The tick goes first so that the views are placed by this frame's widths, not the last one's.
    finalMaterialsCollection->Tick(Time::Delta());
    RepaintMaterialsPositions();
}

Vec3 CUiMenuFactoryCompletedMaterialsQueue::GetFactoryGraphicsStartPoint() const {
    // Before UpdatePosition has supplied a start point, the row's own position stands in for it.
    return animationStartPoint ? animationStartPoint->Owner().Position() : Owner().Position();
}

bool CUiMenuFactoryCompletedMaterialsQueue::IsMaterialInCompletedState(EMaterialId material) const {
    // A collected material still counts until its place has closed, because its view stays in use
    // until then. The same holds for the other queries over the used views.
    return std::ranges::any_of(completedMaterialsPool->UsedItems(),
                               [&](const auto* view) { return view->MaterialId() == material; });
}

bool CUiMenuFactoryCompletedMaterialsQueue::IsAnyMaterialInCompletedState() const {
    return !completedMaterialsPool->UsedItems().empty();
}

void CUiMenuFactoryCompletedMaterialsQueue::Highlight(CUiMenuFactoryCompletedMaterial& view) {
    view.PlayHighlightAnim();
    if (hintArrowController)
        hintArrowController->ShowAt(view.TutorialHighlightRect().Owner(), EArrowDirection::Down, 0);
}

void CUiMenuFactoryCompletedMaterialsQueue::HighlightMaterial(EMaterialId material) {
    const auto& used = completedMaterialsPool->UsedItems();
    // Searches from the end, so of several views with the same material the last in the pool's
    // list is highlighted, and a material that is not shown is ignored.
    const auto latest = std::ranges::find_if(used.rbegin(), used.rend(),
                                             [&](const auto* view) { return view->MaterialId() == material; });
    if (latest != used.rend())
        Highlight(**latest);
}

void CUiMenuFactoryCompletedMaterialsQueue::HighlightAllMaterials() {
    for (CUiMenuFactoryCompletedMaterial* view : completedMaterialsPool->UsedItems())
        Highlight(*view);
}

RectTransform* CUiMenuFactoryCompletedMaterialsQueue::GetTutorialHighlightRect() const {
    const auto& used = completedMaterialsPool->UsedItems();
    return used.empty() ? nullptr : &used.front()->TutorialHighlightRect();
}

void CUiMenuFactoryCompletedMaterialsQueue::SetStaticScaleOfActiveTexts(bool) {
    // The text renderer here lays a text out again only when its text or size changes, never for a scale, so there
    // is no per-frame work to switch off.
}

}  // namespace Brinmoor
