/*
 * Runs an overlay that explains one topic in animated steps. The topic's id finds a config, and
 * the config's loop type finds the layout to show. When the menu starts to open, that layout fills
 * its steps from the config while the others are hidden. When it has opened, the tween controller
 * lets each filled step add its tweens to one shared sequence, whose end starts the hint to tap.
 * The id has to be set before the opening starts, because the layout is chosen and filled there.
 */
#include "game/ui/descriptions/CMenuDescriptions.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "platform/base/Log.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CMenuDescriptionsItemAnimatedPart)
DEFINE_COMPONENT(CMenuDescriptionsItem)
DEFINE_COMPONENT(CMenuDescriptionsTweenClickAnywhereText)
DEFINE_COMPONENT(CMenuDescriptionsTemplateBase)
DEFINE_COMPONENT(CThreeColumnDescription)
DEFINE_COMPONENT(CThreeArrowLoopDescription)
DEFINE_COMPONENT(CFourArrowLoopDescription)
DEFINE_COMPONENT(CMenuDescriptionsTweenController)
DEFINE_COMPONENT(CMenuDescriptions)

namespace {

// The id is captured by value, so the callback may run after this function has returned. A null
// menu gets no topic.
void OpenDescriptionMenu(CMenuManagerGlobal& menus, EMenuDescriptionId id, bool closeCurrentMenu) {
    menus.OpenMenu<CMenuDescriptions>(int(EGlobalMenuId::Descriptions), Unowned([id](CMenuDescriptions* menu) {
                                          if (menu)
                                              menu->SetDescription(id);
                                      }),
                                      nullptr, closeCurrentMenu);
}

}  // namespace

REGISTER_MENU_OPENER(SOpenDescriptionMenu, OpenDescriptionMenu)

// The bouncing graphic.

void CMenuDescriptionsItemAnimatedPart::Init() {
    // Nothing is drawn until Set brings a sprite.
    image->SetEnabled(false);
}

// The sprite decides everything: without one the part is switched off, its caption too, and Tween
// does nothing.
void CMenuDescriptionsItemAnimatedPart::Set(const SAnimatedGraphic& data) {
    const std::shared_ptr<Sprite> sprite = data.GetSprite();
    isActive = sprite != nullptr;
    image->Owner().SetActive(isActive);
    image->SetEnabled(isActive);
    if (isActive) {
        image->SetSprite(sprite);
        image->SetNativeSize();
        image->Owner().SetLocalScale(data.Scale);
        RectTransform::Of(image->Owner()).SetAnchoredPosition(data.AnchoredPosition);
    }
    if (!text)
        return;
    const bool captioned = isActive && !data.Text.Value.empty();
    text->Owner().SetActive(captioned);
    if (captioned) {
        text->SetText(data.Text.Value);  // shown as it stands, a number or a sign
        // A size of 0 in the data leaves the text's present size alone.
        if (data.Text.FontSize > 0)
            text->style.size = static_cast<float>(data.Text.FontSize);
        RectTransform::Of(text->Owner()).SetAnchoredPosition(data.Text.AnchoredPosition);
    }
}

void CMenuDescriptionsItemAnimatedPart::Tween() {
    if (!isActive)
        return;
    sequence.Kill();
    Node& bouncer = image->Owner();
    // The height is in the canvas's units, which the jump takes in the world's.
    const float unit = bouncer.Parent() ? bouncer.Parent()->WorldScale().y : 1;
    // The jump starts and ends at the same position, so the graphic bounces on the spot. A height
    // of 50 under a parent scaled to 0.01 would be a jump of 0.5 in the world.
    sequence = Sequence(*this)
                   .Append(Tweens::Jump(bouncer, bouncer.Position(), jumpHeight * unit, 1, jumpSeconds))
                   .AppendInterval(pauseSeconds)
                   .SetLoops(bounces);
}

// A step.

void CMenuDescriptionsItem::Init(CAudioController* audio) {
    // Has to run before Set, which measures the step through rectTransform. Without audio the step
    // is silent.
    audioController = audio;
    rectTransform = &RectTransform::Of(Owner());
    if (animatedPart)
        animatedPart->Init();
}

bool CMenuDescriptionsItem::IsShown() const {
    return canvasGroup->Alpha() > 0;
}

// Leaves the step hidden, with its parts scaled to nothing; Tween is what brings them in. Calling
// Set without a later Tween shows no step.
void CMenuDescriptionsItem::Set(const SDescriptionItem& data) {
    SetImage(data);
    SetText(data.LocalizationKey);
    SetEnableCanvas(false);
    for (RectTransform* part : {itemHolder.Get(), textHolder.Get(), arrow.Get()})
        SetScale(part, 0);
    if (bgImage)
        bgImage->Owner().SetActive(data.ShowBackground);
    if (animatedPart)
        animatedPart->Set(data.AnimatedPart);
}

void CMenuDescriptionsItem::SetImage(const SDescriptionItem& data) {
    image->SetSprite(CResourceLinks::LoadSprite(data.Sprite));
    image->preserveAspect = true;
    RectTransform& picture = RectTransform::Of(image->Owner());
    picture.SetAnchoredPosition(data.AnchoredPosition);
    // A picture larger than its step is cut down to the step and a little more.
    const Vec2 step = rectTransform->Size();
    // Each side is cut on its own, and preserveAspect keeps the picture from being distorted by
    // that. With a step 300 wide and an overhang of 20, a width of 500 becomes 320, and a negative
    // width becomes 0.
    picture.SetSizeDelta({std::clamp(data.SizeDelta.x, 0.0f, step.x + pictureOverhang),
                          std::clamp(data.SizeDelta.y, 0.0f, step.y + pictureOverhang)});
}

void CMenuDescriptionsItem::SetText(const std::string& key) {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    // The key itself is shown when there is no translation object or it has no text for the key.
    text->SetText(translation ? translation->GetText(key).value_or(key) : key);
}

void CMenuDescriptionsItem::SetScale(RectTransform* rect, float scale) {
    if (rect)
        rect->Owner().SetLocalScale(Vec3(scale));
}

// The qualified name in the body is needed because this member hides the free function of the same
// name.
void CMenuDescriptionsItem::SetEnableCanvas(bool state) {
    ::Brinmoor::SetEnableCanvas(*canvasGroup, state);
}

void CMenuDescriptionsItem::PlaySound() {
    if (audioController && sound != EAudioSound::None)
        audioController->PlayClip(sound);
}

// Adds the step to the end of a sequence shared with the steps before it, so the order of calls is
// the order on screen. Positions are worked out from the length so far, which grows with each
// insertion. With a pop of 0.4, an overlap of 0.1 and a text overlap of 0.3, the first step's item
// runs from 0 to 0.4, its text from 0.1 to 0.5 and its arrow from 0.4 to 0.8; the next step's item
// then starts at 0.7.
void CMenuDescriptionsItem::Tween(const Sequence& sequence) {
    const auto beforeEnd = [&sequence] {
        const float length = sequence.Duration();
        return length == 0 ? 0.0f : length - overlapSeconds;
    };
    // This happens while the sequence is being built, not at the step's turn. Until then the zero
    // scale from Set keeps the item, text and arrow out of sight.
    SetEnableCanvas(true);
    // The first step finds an empty sequence and sounds at once; a later one sounds at the point
    // where the tweens before it end.
    if (sequence.Duration() == 0)
        PlaySound();
    else
        sequence.InsertCallback(sequence.Duration(), {this, &CMenuDescriptionsItem::PlaySound});
    InsertSequenceScaleTween(sequence, itemHolder.Get(), 1, popSeconds, beforeEnd());
    InsertSequenceScaleTween(sequence, textHolder.Get(), 1, popSeconds, sequence.Duration() - textOverlapSeconds);
    InsertSequenceScaleTween(sequence, arrow.Get(), 1, popSeconds, beforeEnd());
    // Appended last, so the graphic starts to bounce only when the step's own parts have popped
    // in.
    sequence.AppendCallback({this, [this] {
                                 if (animatedPart)
                                     animatedPart->Tween();
                             }});
}

// A part that the layout lacks is skipped. The position is held at 0 or later, because subtracting
// an overlap from a short sequence can give a negative time. The easing goes a little past the end
// value and settles back.
void CMenuDescriptionsItem::InsertSequenceScaleTween(const Sequence& sequence, RectTransform* rect, float endValue,
                                                     float duration, float atPosition) {
    if (rect)
        sequence.Insert(std::max(0.0f, atPosition),
                        Tweens::Scale(rect->Owner(), Vec3(endValue), duration).SetEase(Ease::OutBack));
}

// The hint to tap.

void CMenuDescriptionsTweenClickAnywhereText::InitMenuPart() {
    gObj = &Owner();
    rectTransform = &RectTransform::Of(Owner());
    // Inactive nodes are searched too, so the text is found while the hint is hidden.
    text = Owner().GetInChildren<Text>(Search::IncludeInactive);
}

void CMenuDescriptionsTweenClickAnywhereText::SetActive(bool state) {
    Owner().SetActive(state);
}

void CMenuDescriptionsTweenClickAnywhereText::Pulse() {
    sequence.Kill();
    // Shrunk before it is activated, so the hint does not flash up at its old size.
    Owner().SetLocalScale(Vec3(0));
    SetActive(true);
    // The pulse is relative to the scale of 1 reached by the growing: a pulse of 0.1 swings
    // between 1 and 1.1.
    sequence = Sequence(*this)
                   .Append(Tweens::Scale(Owner(), Vec3(1), growSeconds))
                   .AppendInterval(0.001f)
                   .Append(Tweens::Scale(Owner(), pulse, pulseSeconds).Relative().SetLoops(pulses, Loop::YoYo));
}

void CMenuDescriptionsTweenClickAnywhereText::OnMenuCloseStart() {
    sequence.Complete();
    sequence = {};
}

// A layout.

void CMenuDescriptionsTemplateBase::Init(CMenuDescriptions& parent) {
    // Has to come before SetActive, since SetTemplates reads the active config through this
    // pointer.
    parentMenuController = &parent;
    for (const Ref<CMenuDescriptionsItem>& item : templates)
        item->Init(parent.Audio());
}

// Only the layout being shown is filled; a hidden one is left with its old content.
void CMenuDescriptionsTemplateBase::SetActive(bool state) {
    SetEnableCanvas(state);
    if (state)
        SetTemplates();
}

void CMenuDescriptionsTemplateBase::SetEnableCanvas(bool state) {
    ::Brinmoor::SetEnableCanvas(*canvasGroup, state);
}

void CMenuDescriptionsTemplateBase::SetTemplates() {
    // Reset first, so that a topic without a config leaves Templates empty and no step is
    // animated.
    filled = 0;
    const std::shared_ptr<CConfigMenuDescription> config = parentMenuController->ActiveDescriptionCfg();
    if (!config)
        return;
    const std::vector<SDescriptionItem>& items = config->Items();
    if (items.size() > templates.size())
        Log::Error("Description {0} has {1} steps, but its layout only {2}", parentMenuController->ActiveDescriptionId,
                   items.size(), templates.size());
    // The shorter list sets the limit: five steps in a layout of three fill three and drop two,
    // while two steps fill two and leave the third to be hidden below.
    for (; filled < std::min(items.size(), templates.size()); ++filled)
        templates[filled]->Set(items[filled]);
    // The steps past the topic's own keep what they showed last, hidden.
    for (size_t i = filled; i < templates.size(); ++i)
        templates[i]->SetEnableCanvas(false);
}

// Leaves out the unfilled steps, because Tween would make their canvases visible again with old
// content.
std::vector<CMenuDescriptionsItem*> CMenuDescriptionsTemplateBase::Templates() const {
    std::vector<CMenuDescriptionsItem*> steps;
    for (size_t i = 0; i < filled; ++i)
        steps.push_back(templates[i].Get());
    return steps;
}

// The steps' animation.

void CMenuDescriptionsTweenController::PlayTween() {
    loopSequence.Kill();
    CMenuDescriptionsTemplateBase* const layout = parentMenu->GetActiveDescriptionTemplate();
    if (!layout)
        return;
    // All the steps write into this one sequence, and each reads its length to find its own start.
    loopSequence = Sequence(*this);
    for (CMenuDescriptionsItem* item : layout->Templates())
        item->Tween(loopSequence);
    // The handle is dropped when the last step is in, and only then does the hint appear. A layout
    // may have no hint, so it is tested first.
    loopSequence.OnComplete(
        {this, [this, hint = Ref<CMenuDescriptionsTweenClickAnywhereText>(layout->ClickAnywhereText())] {
             loopSequence = {};
             if (hint)
                 hint->Pulse();
         }});
}

void CMenuDescriptionsTweenController::OnMenuCloseStart() {
    loopSequence.Kill();
    loopSequence = {};
}

// The menu.

void CMenuDescriptions::Construct(CInputController* input, CResources* presentation, CAudioController* audio) {
    // Each of the three may be null: without input no tap is listened for, without audio the steps
    // are silent, and Init looks for the resources itself.
    inputController = input;
    resources = presentation;
    audioController = audio;
}

// Construct has to come first, because the layouts pass the menu's audio on to their steps here.
// The loop types are collected once, so a later lookup needs only the id.
OrvelEngine::CMenuBase& CMenuDescriptions::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (!resources)
        resources = CResources::Instance();
    if (resources)
        for (const std::shared_ptr<CConfigMenuDescription>& config : resources->MenuDescriptions().GetAllConfigs())
            descriptionIdWithLoopType[config->Id()] = config->LoopType();
    for (const Ref<CMenuDescriptionsTemplateBase>& layout : menuDescriptions)
        layout->Init(*this);
    tweenController->Init(*this);
    return CMenuQuentaBase::Init(owner);
}

// Escape is refused while the steps still come in, unlike a tap, which closes the menu at that
// point too.
bool CMenuDescriptions::CanBeClosedByEscape() const {
    return !tweenController->IsLoopAnimationInProgress() && CMenuQuentaBase::CanBeClosedByEscape();
}

// An id without a config gives None.
EDescriptionLoopType CMenuDescriptions::ActiveDescriptionLoopType() const {
    const EDescriptionLoopType* const type = descriptionIdWithLoopType.Find(ActiveDescriptionId);
    return type ? *type : EDescriptionLoopType::None;
}

std::shared_ptr<CConfigMenuDescription> CMenuDescriptions::ActiveDescriptionCfg() const {
    return resources ? resources->MenuDescriptions().GetConfig(ActiveDescriptionId) : nullptr;
}

CMenuDescriptionsTemplateBase* CMenuDescriptions::GetActiveDescriptionTemplate() const {
    return GetDescriptionLoopTemplate(ActiveDescriptionLoopType());
}

// When no layout has the type, the null result makes PlayTween return without animating.
CMenuDescriptionsTemplateBase* CMenuDescriptions::GetDescriptionLoopTemplate(EDescriptionLoopType type) const {
    for (const Ref<CMenuDescriptionsTemplateBase>& layout : menuDescriptions)
        if (layout->DescriptionType() == type)
            return layout.Get();
    Log::Error("Description loop template not found for type: {0}", type);
    return nullptr;
}

void CMenuDescriptions::StartAnimatingActiveDescription() {
    tweenController->PlayTween();
}

void CMenuDescriptions::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    SetActivateDescription();
}

// Goes through all the layouts and not just the matching one, so the layout of an earlier topic is
// hidden. If none matches, none is shown.
void CMenuDescriptions::SetActivateDescription() {
    const EDescriptionLoopType type = ActiveDescriptionLoopType();
    for (const Ref<CMenuDescriptionsTemplateBase>& layout : menuDescriptions)
        layout->SetActive(layout->DescriptionType() == type);
}

void CMenuDescriptions::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    // Listening starts only after the opening, so a tap during it does not close the menu. The
    // check keeps a second listener from being added while one is on.
    if (inputController && !listening.IsOn())
        inputController->AddKeyListener(listening, EInputKey::LeftMouseButton, {this, &CMenuDescriptions::OnClick});
    StartAnimatingActiveDescription();
}

void CMenuDescriptions::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    // Stopped as soon as closing starts, so further taps do not queue another close.
    listening.Stop();
}

void CMenuDescriptions::OnClick(EInputKeyState inputKeyState) {
    // A tap anywhere closes the overlay, also while its steps still come in.
    if (inputKeyState == EInputKeyState::Up)
        QueuCloseThisMenu();
}

}  // namespace Brinmoor
