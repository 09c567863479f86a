/*
 * Pools labels by kind and runs each from spawn to return. SpawnText takes one from its pool and
 * OnSpawned places it and starts two clocks: stateTime, advanced by the manager's OnUpdate, starts
 * the fade out, and the Move routine gives the label back through Finish and ReleaseText. Init has
 * to make the pools before SpawnText can find a label.
 */
#include "game/ui/nametags/CUiFloatingTextManager.h"

#include "engine/base/CDebug.h"
#include "engine/core/CExtension.h"
#include "game/core/base/CObjectList.h"
#include "game/core/camera/CCameraController.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <fmt/format.h>

namespace Brinmoor {

DEFINE_COMPONENT(CUiFloatingTextPackage)
DEFINE_COMPONENT(CUiFloatingTextManager)

SCENE_OBJECT(Base, CUiFloatingTextManager);

void CUiFloatingTextBase::Init(CUiFloatingTextManager& owner, int index) {
    manager = &owner;
    id = index;
    canvasGroup = &Owner().GetOrAdd<Platform::CanvasGroup>();
    textComponent = Owner().GetInChildren<Platform::Text>(Platform::Search::IncludeInactive);
    SetState(false, 0);
}

// isActive turns when the fade starts, the canvas group when it ends. The running fade is killed
// first, so that two fades don't pull at one group.
void CUiFloatingTextBase::SetState(bool enable, float duration) {
    isActive = enable;
    Platform::Tweens::Kill(*canvasGroup);
    Platform::Tweens::FadeTo(*canvasGroup, enable ? 1.f : 0.f, duration)
        .OnComplete({this, [this, enable] { OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, enable); }});
}

void CUiFloatingTextBase::OnSpawned(const CFloatingTextDataBase& data) {
    SetPosition(data.Position);
    if (textComponent)
        textComponent->SetText(data.Text);
    stateTime = 0;
    Owner().SetLocalScale(Platform::Vec3(1));
    SetState(true, 0.1f);
    movement = Start(Move(data.Position, Platform::Vec3(0, 0.5f, 0)));
}

// Move calls this as its last step, so the routine is still running here. Emptying the handle
// first leaves OnReleased nothing to stop; otherwise the routine would be stopped from inside
// itself.
void CUiFloatingTextBase::Finish() {
    movement = {};
    manager->ReleaseText(*this);
}

void CUiFloatingTextBase::SetPosition(Platform::Vec3 world) {
    Owner().SetLocalPosition(manager->CameraController().ConvertWorldToScreenLocal(world, manager->Canvas()));
}

// With 1.4 s and a release of 0.4 s, the fade out starts once stateTime passes 1.0 s. SetState
// clears isActive, so it starts once per spawn.
void CUiFloatingTextBase::UpdateElement() {
    if (!isActive)
        return;
    stateTime += Platform::Time::Delta();
    if (stateTime > AnimationDuration() - ReleaseDuration)
        SetState(false, ReleaseDuration);
}

void CUiFloatingTextBase::OnReleased() {
    movement.Stop();
}

Platform::Routine CUiFloatingTextPackage::Move(Platform::Vec3 origin, Platform::Vec3 direction) {
    float elapsed = 0;
    while (elapsed < AnimationDuration()) {
        co_await Platform::NextFrame();
        elapsed += Platform::Time::Delta();
        const float x = elapsed / AnimationDuration();
        // x = 0.25 gives 0.1, 0.5 gives 0.5 and 1 gives 1. The divisor is at least 0.5, so it
        // can't reach zero, and a last frame that overshoots to x = 1.1 still gives about 0.99.
        const float eased = x * x / (2 * (x * x - x) + 1);
        Owner().SetLocalScale(Platform::Vec3(eased + 0.3f));
        // Projected again every frame, so that the label stays on its point while the camera moves.
        SetPosition(origin + direction * eased);
    }
    Finish();
}

// The templates are switched off and serve as the source of copies. Of two rows with one kind, the
// first keeps its pool and the second is logged and skipped.
void CUiFloatingTextManager::Init() {
    canvas = Owner().GetInParents<Platform::Canvas>();
    for (const CFloatingTextData& row : textData) {
        row.Text->Owner().SetActive(false);
        const EFloatingTextType type = row.Text->Type();
        if (!textDataQueue.CreatePool(*row.Text, row.Size))
            OrvelEngine::CDebug::LogError(
                fmt::format("Pool with {0} text is already created", Platform::EnumName(type)));
    }
}

bool CUiFloatingTextManager::CDataQueue::CreatePool(const CUiFloatingTextBase& textTemplate, int size) {
    const auto [found, made] = pools.try_emplace(textTemplate.Type());
    if (!made)
        return false;
    found->second.textTemplate = &textTemplate;
    ResizeQueue(found->second, size);
    return true;
}

// Ids run on across the kinds: pools of 3 and 2 get 0 to 2 and 3 to 4, which lets activeTexts use
// the id alone as its key.
void CUiFloatingTextManager::CDataQueue::ResizeQueue(CTextPool& pool, int count) {
    for (int i = 0; i < count; ++i) {
        CUiFloatingTextBase& made = Platform::Instantiate(*pool.textTemplate, pool.textTemplate->Owner().Parent());
        made.Init(manager, textId++);
        made.Owner().SetActive(true);
        pool.Put(made);
    }
}

CUiFloatingTextBase* CUiFloatingTextManager::CDataQueue::Dequeue(EFloatingTextType type) {
    return TakeCopy(pools, type, [this](CTextPool& pool, int count) { ResizeQueue(pool, count); });
}

void CUiFloatingTextManager::CDataQueue::Enqueue(CUiFloatingTextBase& text) {
    if (const auto found = pools.find(text.Type()); found != pools.end())
        found->second.Put(text);
}

void CUiFloatingTextManager::SpawnText(EFloatingTextType type, const CFloatingTextDataBase& data) {
    CUiFloatingTextBase* const taken = textDataQueue.Dequeue(type);
    if (!taken) {
        OrvelEngine::CDebug::LogError(fmt::format("Pool with {0} text is not created", Platform::EnumName(type)));
        return;
    }
    CUiFloatingTextBase& text = *taken;
    text.OnSpawned(data);
    activeTexts[text.Id()] = &text;
}

void CUiFloatingTextManager::ReleaseText(CUiFloatingTextBase& text) {
    textDataQueue.Enqueue(text);
    text.OnReleased();
    activeTexts.erase(text.Id());
}

// UpdateElement must not release a label: ReleaseText erases from activeTexts, which would
// invalidate this loop's iterator.
void CUiFloatingTextManager::OnUpdate() {
    for (const auto& [id, text] : activeTexts)
        text->UpdateElement();
}

}  // namespace Brinmoor
