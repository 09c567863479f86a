/*
 * A press on an amount button goes through the menu to the materials manager, and the machine
 * animates and the menu repaints from the new stock if the manager accepts the spend. Two routines
 * then launch pooled pictures frame by frame: material falls in right after the press, and scrap
 * flies out when an animator clip calls back. A picture holds its arrival callback while it flies,
 * and that callback returns it to its pool whether it lands or the menu closes first.
 */
#include "game/production/ui/destroy/CMenuDestroyMaterial.h"

#include "engine/core/CExtension.h"
#include "engine/core/audio/IAudioSourceHandler.h"
#include "game/core/model/CServerHits.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/resources/CConfigAudioClip.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "game/core/ui/CMenuIds.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "platform/base/VisualRandom.h"
#include "platform/motion/Animatable.h"
#include "platform/motion/Animator.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
namespace CExtension = OrvelEngine::CExtension;
using OrvelEngine::IAudioSourceHandler;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CMenuDestroyMaterialButton)
DEFINE_COMPONENT(CMenuDestroyMaterialButtonSpecial)
DEFINE_COMPONENT(CMenuDestroyMaterialParticle)
DEFINE_COMPONENT(CMenuDestroyMaterialAnimation)
DEFINE_COMPONENT(CMenuDestroyMaterial)
DEFINE_CLIP_EVENT(CMenuDestroyMaterialAnimation, anim_EjectScrap)

// --- a button

void CMenuDestroyMaterialButton::Init(int amount, CMenuDestroyMaterial* menu) {
    maxMaterialToDestroy = amount;
    destroyMaterialMenu = menu;
    button = Owner().Get<Button>();
    // The listener points at a virtual method, so a press on the special button reaches that
    // button's own override.
    if (button)
        CButtonDebugger::OnClickAddListener(*button, {this, &CMenuDestroyMaterialButton::button_Destroy});
    text->SetText("-" + std::to_string(amount));
}

void CMenuDestroyMaterialButton::OnDestroy() {
    if (button)
        CButtonDebugger::OnClickRemoveListener(*button, {this, &CMenuDestroyMaterialButton::button_Destroy});
}

std::string CMenuDestroyMaterialButton::Label() const {
    return text->GetText();
}

void CMenuDestroyMaterialButton::Show(bool interactable, int shownAmount) {
    // button_Destroy tests this flag too, so a call that does not come through the Button widget
    // is refused as well while the stock is short.
    isInteractable = interactable;
    if (multiTint)
        multiTint->SetAlpha(interactable ? 1.0f : DimmedAlpha);
    // A dimmed button takes no tap, so that a press never asks for more than there is.
    if (button)
        button->SetInteractable(interactable);
    if (icon && destroyMaterialMenu)
        icon->SetSprite(destroyMaterialMenu->MaterialSprite());
    text->SetText("-" + std::to_string(shownAmount));
}

// The full amount must be in stock: with 24 units the button for 10 stays live and the one for 25
// is dimmed.
void CMenuDestroyMaterialButton::Repaint(int currentAmount, EMaterialId) {
    Show(currentAmount >= maxMaterialToDestroy, maxMaterialToDestroy);
}

void CMenuDestroyMaterialButton::button_Destroy() {
    if (isInteractable && destroyMaterialMenu)
        destroyMaterialMenu->EnqueueMaterialToDestroy(maxMaterialToDestroy);
}

void CMenuDestroyMaterialButtonSpecial::Repaint(int currentAmount, EMaterialId) {
    const bool interactable = currentAmount > minMaterialAmount;
    // The amount is cut to the stock: a button of 100 with 37 units left shows and destroys 37. At
    // or below the minimum it is dimmed and shows its full 100 again.
    modifiedMaterialToDestroy =
        interactable ? std::max(1, std::min(maxMaterialToDestroy, currentAmount)) : maxMaterialToDestroy;
    Show(interactable, modifiedMaterialToDestroy);
}

void CMenuDestroyMaterialButtonSpecial::button_Destroy() {
    if (isInteractable && destroyMaterialMenu)
        destroyMaterialMenu->EnqueueMaterialToDestroy(modifiedMaterialToDestroy);
}

// --- a flying picture

void CMenuDestroyMaterialParticle::PoolInit() {
    Disable(nullptr);
}

void CMenuDestroyMaterialParticle::Enable() {
    Owner().SetActive(true);
    SetEnabled(true);
}

void CMenuDestroyMaterialParticle::Disable(const Arrival& onDisabled) {
    Owner().SetActive(false);
    SetEnabled(false);
    // Reported last, so the picture is already hidden when the receiver puts it back into a pool.
    if (onDisabled)
        onDisabled(*this);
}

// Ends a flight early as though the picture had landed. An idle picture holds no callback, so
// nothing happens for it and it cannot enter its pool twice.
void CMenuDestroyMaterialParticle::OnMenuCloseEnd() {
    if (Arrival arrived = std::exchange(onComplete, nullptr))
        arrived(*this);
}

void CMenuDestroyMaterialParticle::Execute(std::shared_ptr<Sprite> sprite, Vec3 start, Vec3 end, float duration,
                                           Arrival arrived) {
    startPoint = start;
    endPoint = end;
    travelDuration = duration;
    onComplete = std::move(arrived);
    if (sprite)
        icon->SetSprite(std::move(sprite));
    travelTime = 0;
    rotation = VisualRandom::Range(0.0f, 360.0f);
    // The first step runs at once, so the picture does not show up at its previous place. The
    // callback must be stored by then, since OnUpdate does nothing without one.
    OnUpdate();
}

void CMenuDestroyMaterialParticle::OnUpdate() {
    if (!onComplete)
        return;
    const float delta = Time::UnscaledDelta();
    travelTime += delta;
    // A duration of zero counts as the end of the path, which avoids a division by zero. The share
    // can pass 1 on the last frame: the position uses the clamped value, the scale curve gets the
    // raw one.
    const float share = travelDuration > 0 ? travelTime / travelDuration : 1.0f;
    const float t = std::clamp(share, 0.0f, 1.0f);
    rotation += delta * 100;
    Owner().SetLocalEuler(Vec3(0, 0, rotation));
    Owner().SetLocalPosition(startPoint + (endPoint - startPoint) * t);
    Owner().SetLocalScale(Vec3(scaleCurve.Evaluate(share)));
    // The callback is taken out before it is called, because it hands the picture back to the
    // pool, where a new flight may store another one. Clearing it afterwards would wipe that.
    if (travelTime > travelDuration)
        if (Arrival arrived = std::exchange(onComplete, nullptr))
            arrived(*this);
}

// --- the machine

void CMenuDestroyMaterialAnimation::Init(CMenuDestroyMaterial& menu, CAudioController* audioController) {
    anim->SetEnabled(false);
    // Take registers each new picture with this menu, so the pointer must be set before the first
    // Take.
    parentMenu = &menu;
    audio = audioController;
    particleTemplate->Owner().SetActive(false);
    for (const Ref<CMenuDestroyMaterialParticle>& scrap : scrapParticlesTemplate)
        scrap->Owner().SetActive(false);
    for (int i = 0; i < PooledParticles; ++i) {
        materialParticles.push_back(&Take(materialParticles, *particleTemplate));
        const CMenuDestroyMaterialParticle& scrap = *scrapParticlesTemplate[size_t(i) % scrapParticlesTemplate.size()];
        scrapParticles.push_back(&Take(scrapParticles, scrap));
    }
}

// The pool is a stack that grows on demand: when it is empty, a new hidden copy is made beside its
// original. `original` matters in that case alone; a reused picture comes back as it is, whichever
// template it was copied from.
CMenuDestroyMaterialParticle& CMenuDestroyMaterialAnimation::Take(Pool& pool,
                                                                  const CMenuDestroyMaterialParticle& original) {
    if (!pool.empty()) {
        CMenuDestroyMaterialParticle& taken = *pool.back();
        pool.pop_back();
        return taken;
    }
    CMenuDestroyMaterialParticle& made = Instantiate(original, original.Owner().Parent());
    made.PoolInit();
    // It hears the menu's closing, which sends it home.
    parentMenu->AddMenuPart(made);
    return made;
}

void CMenuDestroyMaterialAnimation::OnMenuOpenStart() {
    anim->SetEnabled(true);
    anim->Reset();
    // Without an audio controller the machine runs silently. The loop's handler is kept because
    // the close has to fade out this very sound.
    if (audio) {
        audioLoop = &audio->PlayClip(EAudioSound::RecyclatorLoop, true);
        audioLoop->FadeIn(0.3f);
    }
}

// The stages overlap: the first layer and the intake start at once, the sound and the second layer
// at 0.35 s, the third at 1.4 s. The sequence is unscaled, as is the pictures' movement, so a
// changed time scale does not pull them apart.
void CMenuDestroyMaterialAnimation::AnimateDestroy(std::shared_ptr<Sprite> sprite, int amount) {
    anim->SetTrigger("ExecuteAnimLayer1");
    intakeEmission = Start(IntakeEmission(std::move(sprite), amount));
    Tween recycling =
        Sequence(*this)
            .InsertCallback(0.35f, {this,
                                    [this] {
                                        if (audio) {
                                            IAudioSourceHandler& sound =
                                                audio->PlayClip(EAudioSound::RecyclatorRecycling);
                                            // A handler that is already in the set has its
                                            // listener, so it does not get a second one.
                                            if (playingSounds.insert(&sound).second)
                                                sound.OnStoppedPlaying().AddListener(
                                                    this, &CMenuDestroyMaterialAnimation::OnRecyclatorSoundFinished);
                                        }
                                        anim->SetTrigger("ExecuteAnimLayer2");
                                    }})
            .InsertCallback(1.4f, {this, [this] { anim->SetTrigger("ExecuteAnimLayer3"); }})
            .Unscaled();
    std::erase_if(steps, [](const Tween& step) { return step.IsDone(); });
    steps.push_back(recycling);
    // Read when the clip event fires, so it then holds the amount of the latest press.
    outputScrapsCount = amount;
}

// The sprite is taken by value because the routine runs on after its caller has returned.
Routine CMenuDestroyMaterialAnimation::IntakeEmission(std::shared_ptr<Sprite> sprite, int amount) {
    const Node& parent = *particleTemplate->Owner().Parent();
    // The first picture falls at once and the rest are spread over the interval. 100 units give
    // 0.006 s each, so after a frame of 0.02 s pictures 1, 2 and 3 start together. The lower bound
    // avoids a division by zero.
    const float interval = IntakeSeconds / float(std::max(amount, 1));
    // Many pictures in a short time: each frame starts all whose moment has come.
    float elapsed = 0;
    for (int emitted = 0; emitted < amount;) {
        for (; emitted < amount && float(emitted) * interval <= elapsed; ++emitted) {
            // Pictures move in local space, so the tube's ends are converted into that of the
            // parent which the copies share with the template.
            const Vec3 left = parent.ToLocal(startPointTubeLeft->Position());
            const Vec3 right = parent.ToLocal(startPointTubeRight->Position());
            const Vec3 start = left + (right - left) * VisualRandom::Value();
            CMenuDestroyMaterialParticle& particle = Take(materialParticles, *particleTemplate);
            // Enabled before the flight starts: a frame longer than FallSeconds lands the picture
            // inside Execute, and enabling it afterwards would show one that is already back in
            // the pool.
            particle.Enable();
            ++flyingMaterials;
            particle.Execute(
                sprite, start, start + Vec3(0, -400, 0), FallSeconds, [this](CMenuDestroyMaterialParticle& landed) {
                    --flyingMaterials;
                    landed.Disable([this](CMenuDestroyMaterialParticle& back) { materialParticles.push_back(&back); });
                });
        }
        if (emitted < amount) {
            co_await NextFrame();
            elapsed += Time::UnscaledDelta();
        }
    }
}

// A press of 1 unit still ejects 10 scraps, while 25 units give 25. The lower bound also keeps
// ScrapEjection from dividing by zero.
void CMenuDestroyMaterialAnimation::anim_EjectScrap() {
    scrapEjection = Start(ScrapEjection(std::max(MinScraps, outputScrapsCount)));
}

Routine CMenuDestroyMaterialAnimation::ScrapEjection(int count) {
    const float interval = EjectSeconds / float(count);
    float elapsed = 0;
    for (int emitted = 0; emitted < count;) {
        for (; emitted < count && float(emitted) * interval <= elapsed; ++emitted) {
            const CMenuDestroyMaterialParticle& original =
                *scrapParticlesTemplate[size_t(emitted) % scrapParticlesTemplate.size()];
            const Node& parent = *original.Owner().Parent();
            const Vec3 bottom = parent.ToLocal(startPointExitBottom->Position());
            const Vec3 top = parent.ToLocal(startPointExitTop->Position());
            const Vec3 start = bottom + (top - bottom) * VisualRandom::Value();
            CMenuDestroyMaterialParticle& scrap = Take(scrapParticles, original);
            scrap.Enable();
            ++flyingScraps;
            // The null sprite leaves the scrap its own picture. It flies 350 along negative x and
            // ends up to 400 above or below its start.
            scrap.Execute(nullptr, start, start + Vec3(-350, VisualRandom::Range(-400.0f, 400.0f), 0), ScrapSeconds,
                          [this](CMenuDestroyMaterialParticle& landed) {
                              --flyingScraps;
                              landed.Disable(
                                  [this](CMenuDestroyMaterialParticle& back) { scrapParticles.push_back(&back); });
                          });
        }
        if (emitted < count) {
            co_await NextFrame();
            elapsed += Time::UnscaledDelta();
        }
    }
}

void CMenuDestroyMaterialAnimation::OnRecyclatorSoundFinished(IAudioSourceHandler* handle) {
    if (!handle)
        return;
    // The listener and the set entry go together, since AnimateDestroy adds a listener just for a
    // handler that is not in the set.
    handle->OnStoppedPlaying().RemoveListenersOf(*this);
    playingSounds.erase(handle);
}

void CMenuDestroyMaterialAnimation::OnMenuCloseEnd() {
    // The set is emptied and each listener removed before the fade, so a sound that stops
    // meanwhile cannot change the set during the loop.
    for (IAudioSourceHandler* sound : std::exchange(playingSounds, {})) {
        sound->OnStoppedPlaying().RemoveListenersOf(*this);
        sound->FadeOut(0.2f);
    }
    anim->SetEnabled(false);
    // A pending step would otherwise start a sound or a clip after the menu has closed.
    for (const Tween& step : std::exchange(steps, {}))
        step.Kill();
    intakeEmission.Stop();
    scrapEjection.Stop();
    if (IAudioSourceHandler* loop = std::exchange(audioLoop, nullptr))
        loop->FadeOut(0.2f, 0, {this, [loop] { loop->StopPlaying(); }});
}

// --- the menu

int CMenuDestroyMaterial::GetMenuId() const {
    return int(EGlobalMenuId::DestroyMaterial);
}

OrvelEngine::CMenuBase& CMenuDestroyMaterial::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Amounts are paired with buttons by position, and the loop ends with the shorter of the two
    // lists.
    for (size_t i = 0; i < destroyButtons.size() && i < std::size(ButtonAmounts); ++i)
        destroyButtons[i]->Init(ButtonAmounts[i], this);
    materialIcon->Init();
    if (closeButton)
        CButtonDebugger::OnClickAddListener(*closeButton, {this, &CMenuDestroyMaterial::button_CloseMenu});
    OrvelEngine::CMenuBase& result = CMenuQuentaBase::Init(owner);
    anim->Init(*this, audioController);
    return result;
}

void CMenuDestroyMaterial::OnDestroy() {
    if (closeButton)
        CButtonDebugger::OnClickRemoveListener(*closeButton, {this, &CMenuDestroyMaterial::button_CloseMenu});
    CMenuQuentaBase::OnDestroy();
}

std::shared_ptr<Sprite> CMenuDestroyMaterial::MaterialSprite() const {
    return materialIcon->MaterialSprite();
}

// Nothing is drawn here; MenuOpenStart repaints with this material. A call while the menu is open
// would change what a press destroys before the screen shows it.
void CMenuDestroyMaterial::InitOpening(EMaterialId material) {
    currentMaterial = material;
}

void CMenuDestroyMaterial::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    anim->OnMenuOpenStart();
    Repaint();
}

void CMenuDestroyMaterial::Repaint() {
    const int amount = materials->GetAmount(currentMaterial);
    // Set before the buttons repaint, as they read their sprite from this icon.
    materialIcon->Set(currentMaterial);
    for (const Ref<CMenuDestroyMaterialButton>& button : destroyButtons)
        button->Repaint(amount, currentMaterial);
    materialAmountText->SetText(std::to_string(amount));
    if (materialNameText)
        materialNameText->SetText(
            CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::MaterialName, currentMaterial)
                .value_or(std::string()));
}

void CMenuDestroyMaterial::EnqueueMaterialToDestroy(int amount) {
    // The model checks, spends, counts and sends; the machine shows only what was destroyed.
    const EMaterialId material = currentMaterial;
    // A refused spend leaves the screen as it was. With 30 units, destroying 25 leaves 5, and the
    // repaint then dims the plain buttons for 10, 25 and 100.
    if (!materials->DestroyMaterial(material, amount))
        return;
    anim->AnimateDestroy(MaterialSprite(), amount);
    Repaint();
}

void CMenuDestroyMaterial::button_CloseMenu() {
    QueuCloseThisMenu();
}

void CMenuDestroyMaterial::MenuCloseStart() {
    CMenuQuentaBase::MenuCloseStart();
    hits->TryExecuteMultiHit();
}

void CMenuDestroyMaterial::MenuCloseEnd() {
    // The machine is stopped first, so its sounds and delayed steps have been dealt with by the
    // time the base class ends the close.
    anim->OnMenuCloseEnd();
    CMenuQuentaBase::MenuCloseEnd();
}

}  // namespace Brinmoor
