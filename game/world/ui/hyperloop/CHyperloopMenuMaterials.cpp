/*
 * Keeps the slots of both lists in step with the menu's current order and the player's stock. Init
 * makes a fixed set of slots per list, and each slot then sits either in activeTemplates, shown,
 * or in pool, hidden. Requirement slots read the stock when repainted and keep the total, and the
 * list counts its unmet requirements from those totals. The rewards list asks the menu for the
 * unmet count to decide whether its first icon stays hidden, so requirements need to be repainted
 * before rewards. The heading only follows the train's state.
 */
#include "game/world/ui/hyperloop/CHyperloopMenuMaterials.h"

#include "engine/base/CDebug.h"
#include "engine/ui/CTranslation.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigShared.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/widgets/CMultiImage.h"
#include "game/world/ui/hyperloop/CHyperloopMenu.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticHyperloop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using namespace Platform;
using ServerData::EMaterialId;
using ServerData::SMaterial;

DEFINE_COMPONENT(CHyperloopMenuRequirementsTemplate)
DEFINE_COMPONENT(CHyperloopMenuRewardsTemplate)
DEFINE_COMPONENT(CHyperloopMenuRequirements)
DEFINE_COMPONENT(CHyperloopMenuRewards)
DEFINE_COMPONENT(CHyperloopMenuRequirementsTitle)

namespace {

// Gives null for EMaterialId::None, for a material without a config, and while there is no
// CResources; AnimateHideMaterial takes that null as the sprite to show.
std::shared_ptr<Sprite> MaterialSprite(EMaterialId material) {
    const CResources* const resources = CResources::Instance();
    if (!resources || material == EMaterialId::None)
        return nullptr;
    const auto config = resources->Materials().GetConfig(material);
    return config ? CImageData::GetBestImage(config->MaterialImage(), EImageSize::L_or_Xl) : nullptr;
}

using OrvelEngine::TextOrEmpty;

bool IsInCity(const CHyperloopMenu& menu) {
    return menu.HyperloopManager().IsHyperloopInCity();
}

}  // namespace

// One slot

void CHyperloopMenuMaterialsTemplateBase::PoolInit(CHyperloopMenu& menu) {
    parentMenu = &menu;
    InitUiElements();
}

void CHyperloopMenuMaterialsTemplateBase::InitUiElements() {
    materialValue.Init();
}

void CHyperloopMenuMaterialsTemplateBase::SetPosition(const RectTransform& anchor) {
    if (Owner().Position() != anchor.Owner().Position())
        Owner().SetPosition(anchor.Owner().Position());
}

RectTransform& CHyperloopMenuMaterialsTemplateBase::Rect() const {
    return Owner().Require<RectTransform>();
}

// Returns a reference, so the case without a text needs a string that outlives the call; the
// static one serves for that.
const std::string& CHyperloopMenuMaterialsTemplateBase::ValueText() const {
    static const std::string none;
    return materialValue.text ? materialValue.text->GetText() : none;
}

// Ends a swap that is still fading as the menu starts to close, so that the sequence does not run
// on through the closing.
void CHyperloopMenuMaterialsTemplateBase::OnMenuCloseStart() {
    iconSwapSequence.Complete();
}

// activeSprite holds the sprite last asked for, not the one drawn, so a repaint in the middle of a
// fade does not start the fade again. When the sprite is unchanged the call returns before
// anything else, and afterSet does not run either; size and scale set there belong to the sprite
// and stay as they were.
void CHyperloopMenuMaterialsTemplateBase::AnimateHideMaterial(bool animate, std::shared_ptr<Sprite> sprite,
                                                              Action afterSet, float firstDuration) {
    if (sprite == activeSprite)
        return;
    activeSprite = sprite;
    // The earlier swap is ended before the new one begins, so two sequences never fade the same
    // image at once.
    iconSwapSequence.Complete();
    // Captures the sprite and the action by value, because in the animated case it runs after this
    // method has returned. The native size comes first, so afterSet can override it, as a
    // material's icon does with materialIconSize.
    const auto set = [this, sprite, afterSet] {
        materialImage->SetSprite(sprite);
        materialImage->SetNativeSize();
        if (afterSet)
            afterSet();
    };
    if (!animate) {
        set();
        return;
    }
    // The two fades share one second: a firstDuration of 0.5 gives half a second out and half in,
    // while 0 drops the old icon at once and spends the whole second fading in. Above 1 the fade
    // in is held at 0 instead of going negative.
    iconSwapSequence = Sequence(*this)
                           .Append(Tweens::FadeTo(*materialImage, 0, firstDuration))
                           .AppendCallback({this, set})
                           .Append(Tweens::FadeTo(*materialImage, 1, std::max(0.0f, 1 - firstDuration)))
                           .OnComplete({this, [this] { iconSwapSequence = {}; }});
}

// A requirement

void CHyperloopMenuRequirementsTemplate::PoolInit(CHyperloopMenu& menu) {
    CHyperloopMenuMaterialsTemplateBase::PoolInit(menu);
    button->Clicked.Add(this, &CHyperloopMenuRequirementsTemplate::OnClick);
    if (finishedProgressParticles) {
        finishedProgressParticles->Stop(StopBehavior::StopEmittingAndClear);
        finishedProgressParticles->Owner().SetActive(false);
    }
    // Both marks are switched on here only until the first repaint, where SetFinished leaves at
    // most one of them showing.
    inProgressGraphics->SetActive(true);
    progressDoneGraphics->SetActive(true);
}

// Stops the bar and both marks where they stand. A bar caught halfway needs no repair here: the
// next repaint compares the real fill with its target and starts a new fill if they differ.
void CHyperloopMenuRequirementsTemplate::OnMenuCloseStart() {
    CHyperloopMenuMaterialsTemplateBase::OnMenuCloseStart();
    fillTween.Kill();
    Tweens::Kill(*inProgressGraphics);
    Tweens::Kill(*progressDoneGraphics);
    if (finishedProgressParticles) {
        finishedProgressParticles->Stop(StopBehavior::StopEmittingAndClear);
        finishedProgressParticles->Owner().SetActive(false);
    }
}

void CHyperloopMenuRequirementsTemplate::OnMenuCloseEnd() {
    inProgressGraphics->SetActive(false);
    progressDoneGraphics->SetActive(false);
}

// Keeps the material and its place in the order, so that RepaintMaterials can later refresh the
// slot from the stock alone.
void CHyperloopMenuRequirementsTemplate::SetRequirement(SMaterial material, int index, bool animate) {
    requiredMaterial = material;
    requirementIndex = index;
    RepaintMaterialRequirement(animate);
}

float CHyperloopMenuRequirementsTemplate::Fill() const {
    return materialAmountImage->FillAmount();
}

// Reads the stock anew, then picks the icon, the bar and the marks from it. currentTotal changes
// at once, so HasEnoughMaterial answers for the new stock while the bar is still moving; the
// amount text and the marks wait for the fill to end. With 40 asked and 25 held, 15 remain and the
// bar goes to 1 - 15/40 = 0.625; with 50 held, 0 remain and it goes to 1.
void CHyperloopMenuRequirementsTemplate::RepaintMaterialRequirement(bool animate) {
    currentTotal = parentMenu->MaterialsManager().GetAmount(requiredMaterial.Id);
    remainingMaterial = std::max(0, requiredMaterial.Value - currentTotal);
    const bool inCity = IsInCity(*parentMenu);
    // In the city the real icon is always shown; only while the train is away can the config hide
    // it, by the slot's place and the order's number.
    const bool questionMark = !inCity && ServerData::CConfigStatic::Hyperloop().ShouldPlayerSeeQuestionMark(
                                             requirementIndex, parentMenu->CurrentValidRequirements().TaskOrder);
    // The two icons differ in size and scale: the question mark keeps its native size at 1.3, a
    // material gets materialIconSize at 1. Each branch sets the scale, since the same image serves
    // both in turn.
    if (questionMark)
        AnimateHideMaterial(animate, questionMarkSprite,
                            {this, [this] { materialImage->Owner().SetLocalScale(Vec3(1.3f)); }}, 0.5f);
    else
        AnimateHideMaterial(animate, MaterialSprite(requiredMaterial.Id),
                            {this,
                             [this] {
                                 RectTransform::Of(materialImage->Owner()).SetSizeDelta(materialIconSize);
                                 materialImage->Owner().SetLocalScale(Vec3(1));
                             }},
                            0.5f);
    // The bar with its track, when the fill stands on one.
    Node& bar = materialAmountImage->Owner().Parent() && materialAmountImage->Owner().Parent() != &Owner()
                    ? *materialAmountImage->Owner().Parent()
                    : materialAmountImage->Owner();
    // When the fill's parent is the slot itself, bar is the fill image alone, as hiding the parent
    // would hide the whole slot.
    bar.SetActive(inCity);
    if (!inCity) {
        // Away from the city there is nothing to fill, so text and marks are brought up to date at
        // once.
        Complete(false);
        return;
    }
    // An order that asks for none of a material has it already.
    const float target =
        requiredMaterial.Value <= 0 ? 1.0f : 1 - float(remainingMaterial) / float(requiredMaterial.Value);
    // The bar already stands at its target, so no fill runs and no particles play. The text still
    // has to be written, because the stock can change without moving the bar, as from 50 to 60
    // held when 40 are asked.
    if (std::abs(target - Fill()) < 0.00001f) {
        Complete(false);
        return;
    }
    fillTween.Kill();
    fillTween = Tweens::FillTo(*materialAmountImage, target, animate ? FillSeconds : 0)
                    .OnComplete({this, [this, target] {
                                     // Sets the exact target, so that the comparison above finds
                                     // no difference at the next repaint. fillTween is cleared
                                     // before Complete, so IsFilling no longer holds clicks back
                                     // once the slot shows its new state.
                                     materialAmountImage->SetFillAmount(target);
                                     fillTween = {};
                                     Complete(true);
                                     if (target >= 1 && finishedProgressParticles) {
                                         finishedProgressParticles->Owner().SetActive(true);
                                         finishedProgressParticles->Play();
                                         playedParticles = true;
                                     }
                                 }});
}

void CHyperloopMenuRequirementsTemplate::Complete(bool animate) {
    materialValue.SetText(fmt::format("{0} / {1}", currentTotal, requiredMaterial.Value));
    SetFinished(animate);
}

// Grows or shrinks one of the marks. A mark already moving is left to finish, and one already in
// the wanted state is left alone, so repeated repaints do not make it pop again.
void CHyperloopMenuRequirementsTemplate::Pop(Node& graphic, bool in) {
    if (Tweens::IsTweening(graphic))
        return;
    if (in) {
        if (graphic.IsActiveSelf() && graphic.LocalScale().x >= 1)
            return;
        // Scaled to 0 before it is switched on, otherwise it would show at its old size before
        // growing.
        graphic.SetLocalScale(Vec3(0));
        graphic.SetActive(true);
        Tweens::Scale(graphic, Vec3(1), PopSeconds);
    } else if (graphic.IsActiveSelf()) {
        // Switched off only after it has shrunk, since a hidden node would show nothing of the
        // motion.
        Tweens::Scale(graphic, Vec3(0), PopSeconds).OnComplete({&graphic, [&graphic] { graphic.SetActive(false); }});
    }
}

// Shows the slot as done, in progress or neither: neither while the train is away, otherwise one
// by HasEnoughMaterial. It works from currentTotal, so the stock must have been read before.
void CHyperloopMenuRequirementsTemplate::SetFinished(bool animate) {
    const bool enough = HasEnoughMaterial();
    const bool inCity = IsInCity(*parentMenu);
    if (const CResources* resources = CResources::Instance(); resources && resources->ConfigColors()) {
        CConfigColors& colors = *resources->ConfigColors();
        // The colour for a held material needs the train in the city too; while it is away, even a
        // covered requirement keeps the other colour.
        materialBgImage->SetColor(enough && inCity ? colors.ContractMaterialBgHaveMaterial().Color()
                                                   : colors.ContractMaterialBgMissesMaterial().Color());
    }
    // The menu sets its buttons' interactivity as it opens and closes, so the slot switches its button itself.
    button->SetEnabled(inCity && !enough);
    if (inCity && animate) {
        Pop(*inProgressGraphics, !enough);
        Pop(*progressDoneGraphics, enough);
    } else {
        // A pop stopped midway leaves a mark at some scale between 0 and 1, so both go back to
        // full size before being switched on or off.
        Tweens::Kill(*inProgressGraphics);
        Tweens::Kill(*progressDoneGraphics);
        inProgressGraphics->SetLocalScale(Vec3(1));
        progressDoneGraphics->SetLocalScale(Vec3(1));
        inProgressGraphics->SetActive(inCity && !enough);
        progressDoneGraphics->SetActive(inCity && enough);
    }
    materialValueGraphics->SetActive(inCity);
}

bool CHyperloopMenuRequirementsTemplate::ShowsDone() const {
    return progressDoneGraphics->IsActiveSelf();
}

bool CHyperloopMenuRequirementsTemplate::ShowsInProgress() const {
    return inProgressGraphics->IsActiveSelf();
}

bool CHyperloopMenuRequirementsTemplate::IsButtonEnabled() const {
    return button->IsEnabled();
}

// While the bar fills, the button still has the state from before the stock changed, so clicks are
// ignored until the fill ends. Past these checks the missing amount is above zero: 40 asked and 25
// held asks for 15.
void CHyperloopMenuRequirementsTemplate::OnClick() {
    if (HasEnoughMaterial() || !IsInCity(*parentMenu) || IsFilling())
        return;
    parentMenu->MenuManagerGlobal().OpenNeedMoreResources(requiredMaterial.Id, requiredMaterial.Value - currentTotal);
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClipOnButtonClick();
}

// A reward

void CHyperloopMenuRewardsTemplate::SetMaterial(SMaterial material, bool animate, bool isHidden, bool isInitialSet) {
    // The icon is handled before the early return below, because a reward can go from hidden to
    // shown while its material and amount stay the same.
    AnimateHideMaterial(animate, isHidden ? questionMarkSprite : MaterialSprite(material.Id), nullptr,
                        isInitialSet ? 0.0f : 0.5f);
    // hasMaterialReward makes the first call draw the slot even if the reward equals the default
    // value. The slot keeps its reward while pooled, so coming back with the same one needs no
    // redraw.
    if (hasMaterialReward && materialReward.Id == material.Id && materialReward.Value == material.Value)
        return;
    hasMaterialReward = true;
    materialReward = material;
    const bool special = ServerData::CConfigStatic::Materials().IsMaterialSpecialItemType(material.Id);
    rewardBgMi->SetImage(special ? 1 : 0);
    if (glowObject)
        glowObject->SetActive(!special);
    materialValue.SetText(fmt::format("x{0}", material.Value));
}

// The pooled lists

void CHyperloopMenuMaterialsBase::Init(CHyperloopMenu& menu) {
    parentMenu = &menu;
    activeTemplates.clear();
    activeTemplates.reserve(MaxTemplates);
    pool.clear();
    Node& parent = *templateItem->Owner().Parent();
    for (int i = 0; i < MaxTemplates; ++i) {
        CHyperloopMenuMaterialsTemplateBase& copy = Instantiate(*templateItem, &parent);
        copy.Owner().name = fmt::format("{0}{1}", templateItem->Owner().name, i);
        copy.Owner().SetActive(false);
        copy.PoolInit(menu);
        menu.AddMenuPart(copy);
        pool.push_back(&copy);
    }
    templateItem->Owner().SetActive(false);
    for (int i = 0; i < MaxTemplates; ++i)
        AddNewItemToPool(i);
}

// Takes a slot out of the pool and shows it. index only chooses the anchor, while the slot goes to
// the end of activeTemplates, so callers pass the current count to keep slot i at anchor i. With
// an empty pool nothing happens, and without an anchor the slot stays where it was.
void CHyperloopMenuMaterialsBase::AddNewItemToPool(int index) {
    if (pool.empty())
        return;
    // The slots go out in the order they were made, so that slot i is the copy named i while none comes back.
    CHyperloopMenuMaterialsTemplateBase* const item = pool.front();
    pool.erase(pool.begin());
    if (index >= 0 && index < int(positions.size()) && positions[size_t(index)])
        item->SetPosition(*positions[size_t(index)]);
    item->Enable();
    activeTemplates.push_back(item);
}

// Puts the slot at the front of the pool, so that returning from the end keeps the order: after
// slots 2 and 1 come back the pool is 1, 2, and the next one out is 1 again. Returning one from
// the middle moves the later slots down an index without moving them on screen.
void CHyperloopMenuMaterialsBase::ReturnItemToPool(int index) {
    if (index < 0 || index >= int(activeTemplates.size()))
        return;
    CHyperloopMenuMaterialsTemplateBase* const item = activeTemplates[size_t(index)];
    item->Disable();
    pool.insert(pool.begin(), item);
    activeTemplates.erase(activeTemplates.begin() + index);
}

// Runs from the end, so that each erase leaves the remaining indexes valid and the pool ends up in
// its first order.
void CHyperloopMenuMaterialsBase::ReturnAllItemsToPool() {
    for (int i = int(activeTemplates.size()) - 1; i >= 0; --i)
        ReturnItemToPool(i);
}

// The requirements

CHyperloopMenuRequirementsTemplate* CHyperloopMenuRequirements::Slot(int index) const {
    if (index < 0 || index >= int(activeTemplates.size()))
        return nullptr;
    // The cast is unchecked: this list's templateItem has to be a requirement slot, as every
    // active slot is a copy of it.
    return static_cast<CHyperloopMenuRequirementsTemplate*>(activeTemplates[size_t(index)]);
}

// Only matches the number of slots and leaves their contents to SetAllRequirements. Going from
// three materials to two returns the last slot; an order of five logs an error and shows three.
void CHyperloopMenuRequirements::SetEnoughTemplates() {
    const auto& required = parentMenu->CurrentValidRequirements().RequiredMaterials;
    if (required.size() > size_t(MaxTemplates))
        OrvelEngine::CDebug::LogError(
            fmt::format("The hyperloop's order asks for {0} materials; {1} are shown", required.size(), MaxTemplates));
    const int wanted = std::min(int(required.size()), MaxTemplates);
    for (int index = int(ActiveTemplates().size()); index < wanted; ++index)
        AddNewItemToPool(index);
    while (int(ActiveTemplates().size()) > wanted)
        ReturnItemToPool(int(ActiveTemplates().size()) - 1);
}

void CHyperloopMenuRequirements::SetAllRequirements(bool animate) {
    const auto& required = parentMenu->CurrentValidRequirements().RequiredMaterials;
    // Bounded by both counts, since this can be called without SetEnoughTemplates and the order
    // may by then have a different length.
    for (int index = 0; index < int(ActiveTemplates().size()) && index < int(required.size()); ++index)
        Slot(index)->SetRequirement(required[size_t(index)], index, animate);
}

void CHyperloopMenuRequirements::RepaintMaterials(bool animate) {
    for (int index = 0; index < int(ActiveTemplates().size()); ++index)
        Slot(index)->RepaintMaterialRequirement(animate);
}

bool CHyperloopMenuRequirements::AreAllRequirementsMet() const {
    return GetRequirementsNotMet() == 0;
}

// Counts from the totals the slots read at their last repaint, not from the stock itself, so a
// change in stock shows here only after RepaintMaterials. With no active slots the result is 0,
// which AreAllRequirementsMet takes as met.
int CHyperloopMenuRequirements::GetRequirementsNotMet() const {
    int missing = 0;
    for (int index = 0; index < int(ActiveTemplates().size()); ++index)
        if (!Slot(index)->HasEnoughMaterial())
            ++missing;
    return missing;
}

// The rewards

void CHyperloopMenuRewards::Init(CHyperloopMenu& menu) {
    CHyperloopMenuMaterialsBase::Init(menu);
    // The laid-out position is where each slide starts, so it has to be read before DoMoveUp first
    // changes it.
    initialRewardsAnchoredPos = rewardsGraphics->AnchoredPosition();
}

CHyperloopMenuRewardsTemplate* CHyperloopMenuRewards::Slot(int index) const {
    if (index < 0 || index >= int(activeTemplates.size()))
        return nullptr;
    return static_cast<CHyperloopMenuRewardsTemplate*>(activeTemplates[size_t(index)]);
}

// While the train is away the list is emptied and the window put back to its starting place, ready
// to slide up for the next order. Otherwise the window moves first, because DoMoveUp sets
// initialOpening, which SetRewardGraphics reads; it is cleared afterwards so that later calls fade
// icons the usual way.
void CHyperloopMenuRewards::SetRewards(bool animateIcons, bool animateRewardWindow) {
    if (parentMenu->HyperloopManager().CurrentState() == EHyperloopState::Waiting) {
        ReturnAllItemsToPool();
        rewardsGraphics->Owner().SetActive(false);
        if (!slideTween.IsActive())
            rewardsGraphics->SetAnchoredPosition(initialRewardsAnchoredPos);
        return;
    }
    rewardsGraphics->Owner().SetActive(true);
    DoMoveUp(animateRewardWindow);
    SetRewardGraphics(animateIcons);
    initialOpening = false;
}

// The window is up when its y is 0, so a call then, or during a slide, does nothing. Only the
// animated way marks an initial opening, which makes the icons skip their fade out.
void CHyperloopMenuRewards::DoMoveUp(bool animate) {
    if (std::abs(rewardsGraphics->AnchoredPosition().y) < 0.00001f || slideTween.IsActive())
        return;
    if (!animate) {
        rewardsGraphics->SetAnchoredPosition({initialRewardsAnchoredPos.x, 0});
        return;
    }
    rewardsGraphics->SetAnchoredPosition(initialRewardsAnchoredPos);
    slideTween = Tweens::MoveAnchored(*rewardsGraphics, {initialRewardsAnchoredPos.x, 0}, SlideSeconds)
                     .OnComplete({this, [this] { slideTween = {}; }});
    initialOpening = true;
}

void CHyperloopMenuRewards::SetRewardGraphics(bool animateIcons) {
    // The count comes through the menu, as the requirements are kept in the other list.
    const int unmet = parentMenu->GetRequirementsNotMet();
    const auto& materials = parentMenu->CurrentValidRequirements().Rewards.Materials;
    if (materials.size() > size_t(MaxTemplates))
        OrvelEngine::CDebug::LogError(
            fmt::format("The hyperloop's order pays {0} materials; {1} are shown", materials.size(), MaxTemplates));
    const int shown = std::min(int(materials.size()), MaxTemplates);
    while (int(ActiveTemplates().size()) > shown)
        ReturnItemToPool(int(ActiveTemplates().size()) - 1);
    for (int index = 0; index < shown; ++index) {
        if (index >= int(ActiveTemplates().size()))
            AddNewItemToPool(index);
        CHyperloopMenuRewardsTemplate& slot = *Slot(index);
        if (index < int(positions.size()) && positions[size_t(index)])
            slot.SetPosition(*positions[size_t(index)]);
        // The first reward stays a surprise until every requirement is met.
        slot.SetMaterial(materials[size_t(index)], animateIcons, index == 0 && unmet > 0, initialOpening);
    }
}

// Takes a snapshot: the returned function holds its own map, so it still answers by material after
// the slots have been given other rewards. If two slots pay the same material, the later one is
// the source. Each reference is checked when the function is called, and an unknown material gets
// the fallback, or an empty source if there is none.
CRewardsParticleSource CHyperloopMenuRewards::GetRewardsParticleSource() const {
    std::map<EMaterialId, Ref<RectTransform>> sources;
    Ref<RectTransform> fallback;
    for (int index = 0; index < int(ActiveTemplates().size()); ++index) {
        const CHyperloopMenuRewardsTemplate& slot = *Slot(index);
        if (slot.HasMaterialReward())
            sources[slot.MaterialReward().Id] = slot.Rect();
        else
            fallback = slot.Rect();
    }
    return [sources, fallback](EMaterialId material) {
        const auto found = sources.find(material);
        if (found != sources.end() && found->second)
            return CParticleSource(found->second.Get());
        return fallback ? CParticleSource(fallback.Get()) : CParticleSource();
    };
}

// The heading

void CHyperloopMenuRequirementsTitle::SetText() {
    const bool waiting = parentMenu->HyperloopManager().CurrentState() == EHyperloopState::Waiting;
    text.SetText(TextOrEmpty(waiting ? "HyperloopMenu.ExpectedOrder" : "HyperloopMenu.GetMaterials"));
}

// Has to run after SetText, since it measures the text as it stands. A text 300 wide gives a pill
// 340 wide; an unchanged size leaves the pill alone.
void CHyperloopMenuRequirementsTitle::SetBgSize() {
    if (!text.text)
        return;
    const Vec2 size = text.text->PreferredSize();
    if (size == currentTextSize)
        return;
    currentTextSize = size;
    // The width follows the text; the pill keeps the kit's height, as the kit's other pills do. The text's own line
    // height would close it tight around the letters, and a heading is one line.
    bgRectTransform->SetSizeDelta({size.x + 40, bgRectTransform->SizeDelta().y});
}

}  // namespace Brinmoor
