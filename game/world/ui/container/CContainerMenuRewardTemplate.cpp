/*
 * Drives one pooled box of the reward menu through its whole life: reward on show, leap, floating,
 * then either the picked box's reveal or the dimmer reveal of a box left over. The menu starts the
 * showcase and the leap; after a press the picked box leads, chaining shake, reveal, the call that
 * opens the other boxes and the call that claims through sequence callbacks. Each phase keeps its
 * sequence in its own member so that a later phase can stop it before moving the same nodes.
 * PoolInit must come first, since every return to rest uses the position it records, and
 * SetInitialState must precede the leap because it supplies the menu and the reward.
 */
#include "game/world/ui/container/CContainerMenuRewardTemplate.h"

#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/ui/widgets/CUiMaterialWrapper.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "game/world/ui/container/CContainerMenu.h"
#include "platform/base/Log.h"
#include "platform/base/VisualRandom.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/config/world/CConfigStaticWasteContainer.h"

#include <numbers>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStaticWasteContainerReward;
using ServerData::ECurrency;
using ServerData::EMaterialId;

DEFINE_COMPONENT(CContainerMenuRewardTemplate)

namespace {

constexpr Punch still{.vibrato = 0, .elasticity = 1};

// Picks the picture size for a currency: the two main currencies and the screws use the small
// variants, the rest the large ones. SetReward asks for it on currency rewards only; materials
// have their own fixed size.
EImageSize CurrencyImageSize(ECurrency currency) {
    if (currency == ECurrency::HardCurrency || currency == ECurrency::SoftCurrency ||
        ServerData::CConfigStatic::Vehicles().Screws.Contains(currency))
        return EImageSize::S_or_M;
    return EImageSize::L_or_Xl;
}

// The tween reads and writes the node through a captured reference, so the node must outlive it.
// The punch is an offset around the current angle, which lets the floating box sway to either side
// with 5 and -5.
Tween PunchRotation(Node& node, float degrees, float seconds) {
    return Tweens::PunchValue(
        node, [&node] { return node.LocalEuler(); }, [&node](Vec3 euler) { node.SetLocalEuler(euler); },
        Vec3(0, 0, degrees), seconds, still);
}

}  // namespace

RectTransform& CContainerMenuRewardTemplate::Rect() const {
    return RectTransform::Of(Owner());
}

RectTransform& CContainerMenuRewardTemplate::BoxRect() const {
    return RectTransform::Of(boxObject->Owner());
}

// Stays true for a picked box after its reveal, because DoRevealReward only fades the box to alpha
// 0 and leaves its node active.
bool CContainerMenuRewardTemplate::IsBoxShown() const {
    return boxObject->Owner().IsActiveSelf();
}

// The rest position is read here, before a leap or the levitation has moved the box; read later,
// it could record a point in mid-air. The press is also subscribed here, not for each showing, so
// a reused box answers one press once.
void CContainerMenuRewardTemplate::PoolInit() {
    defaultBoxPosition = BoxRect().AnchoredPosition();
    button->Clicked.Add(this, &CContainerMenuRewardTemplate::ChooseReward);
    if (evolutionStars)
        evolutionStars->Init();
}

void CContainerMenuRewardTemplate::Enable() {
    Owner().SetActive(true);
}

// Completing is not a silent stop: a box disabled during its shake or reveal still runs the
// callbacks that open the other boxes and claim the reward. The node is hidden after that, and
// onComplete runs last, before this call returns.
void CContainerMenuRewardTemplate::Disable(Action onComplete) {
    KillAll(true);
    Owner().SetActive(false);
    if (onComplete)
        onComplete();
}

void CContainerMenuRewardTemplate::KillAll(bool complete) {
    // A sequence's end may start another of this box's, so the ones that run are taken out first.
    Sequence* const sequences[] = {&fadeSequence,  &levitateSequence, &moveSequence,
                                   &clickSequence, &revealSequence,   &nonWinningSequence};
    // The order of the array matters. Completing the shake starts the reveal, which stands later
    // in the list, so the same pass completes it too and the claim is reached. Completing the leap
    // starts the levitation, whose turn has already passed, so that one is left for the second
    // pass.
    for (Sequence* sequence : sequences) {
        const Sequence running = std::exchange(*sequence, Sequence());
        if (complete)
            running.Complete();
        else
            running.Kill();
    }
    // What those ends started again (the leap's end starts the levitation) goes without running: no end runs twice,
    // and a hidden box keeps no endless tween.
    for (Sequence* sequence : sequences)
        std::exchange(*sequence, Sequence()).Kill();
    // These two come after both passes because the ends run above can start them: landing starts
    // the glow's pulse, and the end of the shake starts the rays.
    std::exchange(glowSequence, Tween()).Kill();
    std::exchange(raysSequence, Tween()).Kill();
}

// --- the states

void CContainerMenuRewardTemplate::SetInitialState(CContainerMenu& menu, int index,
                                                   const CConfigStaticWasteContainerReward& reward, Vec2 position) {
    // Animations left from an earlier showing are dropped without their ends; completing them here
    // could call the menu's claim for an opening that is over.
    KillAll(false);
    parentMenu = &menu;
    templateIndex = index;
    isChosen = false;
    Rect().SetAnchoredPosition(position);
    BoxRect().SetAnchoredPosition(defaultBoxPosition);
    boxObject->Owner().SetLocalEuler(Vec3(0));
    boxObject->Owner().SetLocalScale(Vec3(1));
    boxObject->SetAlpha(1);
    boxObject->Owner().SetActive(false);
    // A reused box may come back with its unpacked part hidden, scaled or at 0.75 alpha from the
    // last reveal, so active state, scale and alpha are all put back.
    unpackedObject->Owner().SetActive(true);
    unpackedObject->Owner().SetLocalScale(Vec3(1));
    unpackedObject->SetAlpha(1);
    if (unpackedGlow)
        unpackedGlow->SetActive(true);
    if (confetti)
        confetti->Owner().SetActive(false);
    StartRays(raysTurnSeconds);
    button->SetInteractable(false);
    // Comes after parentMenu is set, since the amount is scaled by the region that the menu
    // reports.
    SetReward(reward);
}

// Also drops a fade of the unpacked reward that is still running. The position must be in the
// space of the box's own anchored position, as the leap blends directly between the two.
void CContainerMenuRewardTemplate::DoAnimateBoxRetrievalFromContainer(float delay, Vec2 containerPosition) {
    KillAll(false);
    Node& box = boxObject->Owner();
    box.SetActive(true);
    box.SetLocalScale(Vec3(0));
    boxObject->SetAlpha(1);
    // Undoes the 0.85 alpha that RevealAsNonWinning leaves on the image; SetInitialState does not
    // touch the colours. The glow's picture likewise returns from the fade in
    // OnDifferentRewardChosen.
    boxImage->SetColor(Color::white);
    if (boxGlowImage)
        boxGlowImage->SetColor(Color::white);
    if (boxGlow) {
        boxGlow->SetLocalScale(Vec3(1));
        boxGlow->SetActive(true);
    }
    StopRays();
    unpackedObject->Owner().SetActive(false);
    RectTransform& rect = BoxRect();
    rect.SetAnchoredPosition(containerPosition);
    const Vec2 target = defaultBoxPosition;
    // One leap in an arc, the box growing to its size on the way.
    const Tween leap = Tweens::Run(*this, 0.5f, [&rect, containerPosition, target](float progress) {
        // A parabola that is zero at both ends, so the box starts exactly at the container and
        // lands exactly at home. With a jump height of 200, a quarter of the way gives 4 * 200 *
        // 0.25 * 0.75 = 150, and halfway gives the full 200.
        const float arc = 4 * jumpHeight * progress * (1 - progress);
        rect.SetAnchoredPosition(glm::mix(containerPosition, target, progress) + Vec2(0, arc));
    });
    // The leap and the growth run together for half a second after the delay: a delay of 0.6 lands
    // the box at 1.1 seconds.
    moveSequence = Sequence(*this)
                       .AppendInterval(delay)
                       .Append(leap.SetEase(Ease::Linear))
                       .Join(Tweens::Scale(box, Vec3(1), 0.5f))
                       .AppendCallback({this, [this] {
                                            // The button comes on only at landing, and stays off
                                            // if another box was picked while this one was still
                                            // in the air.
                                            button->SetInteractable(!parentMenu || !parentMenu->RewardIsChosen());
                                            StartLevitation();
                                        }});
}

void CContainerMenuRewardTemplate::StartLevitation() {
    Node& box = boxObject->Owner();
    const Vec2 home = defaultBoxPosition;
    RectTransform& rect = BoxRect();
    const auto rise = [&rect, home](float to) {
        return Tweens::To(
                   rect, [&rect] { return rect.AnchoredPosition(); },
                   [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, to == 0 ? home : home + Vec2(0, to),
                   1.f)
            .SetEase(Ease::OutSine);
    };
    // One round lasts three seconds: one up with a sway, one down, and one swaying the other way
    // at rest. It ends where it began, so the endless loop has no jump in position.
    levitateSequence = Sequence(*this)
                           .Append(rise(levitationHeight))
                           .Join(PunchRotation(box, 5, 1))
                           .Append(rise(0))
                           .Append(PunchRotation(box, -5, 1));
    // The random delay of up to a second keeps the boxes from floating in step.
    levitateSequence.SetDelay(VisualRandom::Range(0.f, 1.f)).SetLoops(forever);
    if (boxGlow)
        glowSequence = Tweens::PunchScale(*boxGlow, Vec3(0.05f), 2, still).SetEase(Ease::Linear).SetLoops(forever);
}

// Without settling, the box stays at the height and angle it had, so the shake starts there with
// no visible jump. With settling it snaps home.
void CContainerMenuRewardTemplate::StopLevitation(bool settle) {
    std::exchange(levitateSequence, Sequence()).Kill();
    std::exchange(glowSequence, Tween()).Kill();
    if (!settle)
        return;
    BoxRect().SetAnchoredPosition(defaultBoxPosition);
    boxObject->Owner().SetLocalEuler(Vec3(0));
}

// Ends the former turn first, so two tweens never fight over the angle. A turn of 10 seconds in
// the showcase is 36 degrees a second; the 5 seconds of the reveal double that.
void CContainerMenuRewardTemplate::StartRays(float secondsPerTurn) {
    std::exchange(raysSequence, Tween()).Kill();
    if (!rays)
        return;
    rays->SetActive(true);
    rays->SetLocalEuler(Vec3(0));
    raysSequence = Tweens::RotateBy(*rays, Vec3(0, 0, -360), secondsPerTurn).SetEase(Ease::Linear).SetLoops(forever);
}

// Only the turning ends: the node stays active at its last angle, and a caller that wants it
// hidden does so itself.
void CContainerMenuRewardTemplate::StopRays() {
    std::exchange(raysSequence, Tween()).Kill();
}

void CContainerMenuRewardTemplate::OnDifferentRewardChosen() {
    button->SetInteractable(false);
    if (boxGlow)
        boxGlow->SetActive(false);
    if (rays)
        rays->SetActive(false);
    StopRays();
    if (boxGlowImage)
        Tweens::Of(*boxGlowImage, &Image::GetColor, &Image::SetColor, Color::white.WithAlpha(0), fadeSeconds);
    std::exchange(levitateSequence, Sequence()).Complete();
    std::exchange(glowSequence, Tween()).Kill();
    RectTransform& rect = BoxRect();
    Node& box = boxObject->Owner();
    // The box glides home over half a second instead of snapping. Held in moveSequence, the glide
    // can be cut short by RevealAsNonWinning, which then sets the final place itself.
    moveSequence =
        Sequence(*this)
            .Append(Tweens::To(
                rect, [&rect] { return rect.AnchoredPosition(); },
                [&rect](Vec2 position) { rect.SetAnchoredPosition(position); }, defaultBoxPosition, fadeSeconds))
            .Join(Tweens::RotateLocal(box, noRotation, fadeSeconds));
}

// The first press wins: a box without a menu, or in a menu where a pick is already made, ignores
// the press. The menu learns of the pick before the shake asks it for the winning reward.
void CContainerMenuRewardTemplate::ChooseReward() {
    if (isChosen || !parentMenu || parentMenu->RewardIsChosen())
        return;
    isChosen = true;
    button->SetInteractable(false);
    parentMenu->OnRewardChosen(*this);
    DoShakeReward();
}

// The winning reward is put in while the unpacked part is still hidden, so the player never sees
// the picture change. From here the claim follows after 1.5 seconds of shaking, 0.5 of fading and
// a pause of 2, four seconds in all.
void CContainerMenuRewardTemplate::DoShakeReward() {
    if (parentMenu)
        parentMenu->SetWiningReward(*this);
    StopLevitation(false);
    std::exchange(moveSequence, Sequence()).Kill();
    Node& box = boxObject->Owner();
    clickSequence = Sequence(*this)
                        .Append(Tweens::ShakePosition(box, Vec3(20, 20, 0), 1.5f,
                                                      Shake{.vibrato = 10, .randomness = 90, .fadeOut = false}))
                        .Join(Tweens::Scale(box, Vec3(1.1f), 1.5f))
                        .AppendCallback({this, &CContainerMenuRewardTemplate::DoRevealReward});
}

void CContainerMenuRewardTemplate::DoRevealReward() {
    Node& unpacked = unpackedObject->Owner();
    unpacked.SetActive(true);
    unpacked.SetLocalScale(Vec3(0));
    unpackedObject->SetAlpha(1);
    if (boxGlow)
        boxGlow->SetActive(false);
    if (confetti) {
        confetti->Owner().SetActive(true);
        confetti->Play();
    }
    StartRays(raysTurnSecondsRevealed);
    // The other boxes open once the winner is fully shown. Their own fade takes 0.5 seconds of the
    // 2 second pause, which leaves 1.5 with the whole row in view.
    revealSequence = Sequence(*this)
                         .Append(Tweens::Of(*boxObject, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.f, fadeSeconds))
                         .Join(Tweens::Scale(unpacked, Vec3(1), fadeSeconds))
                         .AppendCallback({this,
                                          [this] {
                                              if (parentMenu)
                                                  parentMenu->RevealOtherRewards();
                                          }})
                         .AppendInterval(pauseBeforeClaim)
                         .AppendCallback({this, [this] {
                                              if (confetti)
                                                  confetti->Owner().SetActive(false);
                                              if (parentMenu)
                                                  parentMenu->ClaimReward(rewardIcon.Get());
                                          }});
}

// The new reward is set while the unpacked part cannot yet be seen, then fades in to 0.75 with the
// box still visible at 0.85, so these boxes look weaker than the winner, whose box vanishes and
// whose reward is opaque.
void CContainerMenuRewardTemplate::RevealAsNonWinning(const CConfigStaticWasteContainerReward& reward) {
    SetReward(reward);
    StopLevitation(true);
    std::exchange(moveSequence, Sequence()).Kill();
    if (boxGlow)
        boxGlow->SetActive(false);
    Node& unpacked = unpackedObject->Owner();
    unpacked.SetActive(true);
    unpacked.SetLocalScale(Vec3(1));
    unpackedObject->SetAlpha(0);
    nonWinningSequence =
        Sequence(*this)
            .Append(
                Tweens::Of(*boxImage, &Image::GetColor, &Image::SetColor, Color::white.WithAlpha(0.85f), fadeSeconds))
            .Join(Tweens::Of(*unpackedObject, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.75f, fadeSeconds));
}

void CContainerMenuRewardTemplate::FadeUnpackedReward(float target) {
    DoFade(target, *unpackedObject, nullptr, false);
}

void CContainerMenuRewardTemplate::DoFade(float target, CanvasGroup& group, Action onComplete, bool pauseAtEnd) {
    // The former fade's end, with its callback, runs before the new fade is built, so two fades do
    // not overlap and no completion is lost.
    std::exchange(fadeSequence, Sequence()).Complete();
    Sequence fade =
        Sequence(*this).Append(Tweens::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, target, fadeSeconds));
    if (pauseAtEnd)
        fade.AppendInterval(1);
    const bool resetsBox = &group == boxObject.Get() && target == 0;
    fade.AppendCallback({this, [this, resetsBox, onComplete] {
                             if (resetsBox) {
                                 boxObject->Owner().SetLocalEuler(Vec3(0));
                                 if (boxGlow)
                                     boxGlow->SetLocalScale(Vec3(1));
                             }
                             if (onComplete)
                                 onComplete();
                         }});
    fadeSequence = fade;
}

void CContainerMenuRewardTemplate::SetReward(const CConfigStaticWasteContainerReward& reward) {
    // Keeps a pointer to the entry, not a copy, so the entry must outlive its use by this box.
    containerReward = &reward;
    const CResources* const resources = CResources::Instance();
    const ServerData::ERegion region = parentMenu ? parentMenu->RewardRegion() : ServerData::ERegion{};
    int stars = 0;
    // The currency is checked first: an entry that names both a currency and a material shows the
    // currency. If the resources or the item's config are absent, the picture is cleared but the
    // amount is still written.
    if (reward.Currency.Id != ECurrency::None) {
        const auto config = resources ? resources->Currencies().GetConfig(reward.Currency.Id) : nullptr;
        rewardIcon->SetSprite(config ? CImageData::GetImage(config->Images(), CurrencyImageSize(reward.Currency.Id))
                                     : nullptr);
    } else if (reward.Material.Id != EMaterialId::None) {
        const auto config = resources ? resources->Materials().GetConfig(reward.Material.Id) : nullptr;
        // Materials are drawn in one size only: a picture of another size would be the placeholder's blank card.
        rewardIcon->SetSprite(config ? CImageData::GetBestImage(config->MaterialImage(), EImageSize::L_or_Xl)
                                     : nullptr);
        stars = CEvolutionItemToStars::GetStars(reward.Material.Id);
    } else {
        // An entry with neither clears the picture, amount and stars, so a reused box does not
        // keep showing its previous reward.
        Log::Error("Material or currency reward not set in config");
        rewardIcon->SetSprite(nullptr);
        rewardValueText->SetText({});
        if (evolutionStars)
            evolutionStars->SetStarsToShow(0);
        return;
    }
    // Set for currencies too, where the count is 0, to remove stars left by an earlier material.
    if (evolutionStars)
        evolutionStars->SetStarsToShow(stars);
    rewardValueText->SetText(fmt::format("x{0}", reward.GetRewardValue(region)));
}

}  // namespace Brinmoor
