/*
 * Gives a shop crate card its fade-in, its padlock and its way into the crate-opening mode.
 * Construct stores the managers and Init finds the canvas group, so both must run before
 * AnimateFadeIn or SetLock. The fade and the unlock each keep their own tween handle, and later
 * calls read that handle to tell whether an animation is running. The unlock sequence ends by
 * calling SetLock again, so the padlock settles from the level at that moment.
 */
#include "game/shop/ui/CShopMenuCrateBase.h"

#include "engine/core/CExtension.h"
#include "game/core/model/CPlayerDataCustomFlags.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/crates/model/CGameModeDataCrateOpening.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/ui/ShopUiText.h"
#include "game/ui/effects/CPulseController.h"
#include "game/ui/effects/CUiLockAnim.h"
#include "game/ui/menus/CCrateRewardVisual.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::TextOrEmpty;
using OrvelEngine::CExtension::SetEnableCanvas;
using ServerData::ECustomPlayerData;

DEFINE_COMPONENT(CShopMenuCrateBase)

void CShopMenuCrateBase::Construct(CPlayerDataStoreManager& storeManager, CPlayerDataCurrencyManager& currencyManager,
                                   CPlayerDataProgressManager& progressManager,
                                   CPlayerDataCustomFlagsManager& customFlagsManager, CGameModeManager* gameModeManager,
                                   CMainMenu* hud, CPulseController* pulseController,
                                   CHintArrowController* hintArrowController) {
    // Only addresses are kept, so the managers must outlive the card. gameModes, pulse and
    // hintArrows may be null and are tested before use; the store, progress and flags managers are
    // used without a test.
    store = &storeManager;
    currencies = &currencyManager;
    progress = &progressManager;
    customFlags = &customFlagsManager;
    gameModes = gameModeManager;
    mainMenu = hud;
    pulse = pulseController;
    hintArrows = hintArrowController;
}

void CShopMenuCrateBase::Init() {
    canvasGroup = &Owner().GetOrAdd<CanvasGroup>();
    crateVisual->Init();
}

void CShopMenuCrateBase::SetActive(bool state) {
    active = state;
    // The resting state, with the card at its place and its canvas enabled, is set in the
    // completion handler, so a fade cut short is completed and not killed.
    if (!state && fadeInTween.IsActive())
        fadeInTween.Complete();
}

void CShopMenuCrateBase::Dispose() {
    SetActive(false);
    // Killed rather than completed, because the completion handler would call SetLock again on a
    // card that is being disposed of.
    unlockTween.Kill();
}

void CShopMenuCrateBase::AnimateFadeIn(int index) {
    Platform::RectTransform& rect = RectTransform();
    // An earlier run has to finish first: its completion handler enables the canvas and clears
    // fadeInTween, which would undo the steps below if it came later.
    fadeInTween.Complete();
    OnFadeInDelayStart();
    SetEnableCanvas(*canvasGroup, false);
    // Each index adds 0.025 s of delay. The crate with index 4 waits 0.1 s, then drops 100 units
    // while its alpha rises, and lands after 0.3 s.
    fadeInTween = Sequence(Owner())
                      .AppendCallback(Unowned([this] { OnFadeInDelayStart(); }))
                      .AppendInterval(float(index) * 0.025f)
                      .AppendCallback(Unowned([this, &rect] {
                          OnFadeInDelayEnd();
                          rect.SetAnchoredPosition(place + Vec2(0, 100));
                          canvasGroup->SetAlpha(0);
                      }))
                      .Append(Tweens::MoveAnchored(rect, place, 0.2f))
                      .Join(Tweens::FadeTo(*canvasGroup, 1, 0.2f));
    fadeInTween.OnComplete(Unowned([this, &rect] {
        // Reads place once more, so a SetPlace made during the fall takes effect here.
        rect.SetAnchoredPosition(place);
        SetEnableCanvas(*canvasGroup, true);
        fadeInTween = {};
    }));
}

void CShopMenuCrateBase::SetPlace(Vec2 position) {
    // The fade-in ends at the place, so a crate moved while it falls in still comes to rest where it belongs.
    place = position;
    if (!fadeInTween.IsActive())
        RectTransform().SetAnchoredPosition(position);
}

void CShopMenuCrateBase::RequestServerProduct(ServerData::EProductId product, ServerData::ERegion region, bool forAd) {
    store->BuyCrate(product, region, forAd);
}

void CShopMenuCrateBase::SetCrateVisual(ServerData::ERewardId reward, ServerData::ERegion region) {
    crateVisual->Set(reward, region, 0);
}

void CShopMenuCrateBase::ShowHintArrow() {
    if (hintArrows)
        hintArrows->ShowAt(buyButtonRectTransform ? buyButtonRectTransform->Owner() : Owner(), EArrowDirection::Down);
}

Platform::RectTransform& CShopMenuCrateBase::GetBuyButtonRectTransform(ServerData::EProductId) {
    // The product is ignored, since the card has one button whatever it sells; without a button
    // the card's own rect stands in.
    return buyButtonRectTransform ? *buyButtonRectTransform : RectTransform();
}

void CShopMenuCrateBase::LoadCrateOpening(std::shared_ptr<CGameModeDataCrateOpening> data) {
    if (gameModes)
        gameModes->LoadGameMode(EGameMode::CrateOpening, std::move(data));
}

void CShopMenuCrateBase::SetLock(bool locked, int unlockLevel, ECustomPlayerData seenFlag, CanvasGroup& lockedCG,
                                 Text* lockedText, CUiLockAnim* lockAnim) {
    if (lockedText) {
        const FormatArgument level[] = {unlockLevel};
        std::string text = TextOrEmpty("Generic.UnlockAt", level);
        // The last text is remembered so that repeated calls with the same level leave the text
        // component alone.
        if (text != shownLockText) {
            lockedText->SetText(text);
            shownLockText = std::move(text);
        }
    }
    // A running unlock is not disturbed by a new call. Nothing is lost, because its completion
    // handler calls SetLock with the level read afresh.
    if (unlockTween.IsActive())
        return;
    // With unlockLevel 5 and a player at level 5, locked is false: a flag already set, or None,
    // just hides the padlock, while an unset flag goes on to the animation.
    if (locked || seenFlag == ECustomPlayerData::None || customFlags->GetValueBool(seenFlag)) {
        SetEnableCanvas(lockedCG, locked);
        return;
    }
    // Seen unlocked for the first time: the padlock springs open once, and the flag keeps it from doing so again.
    SetEnableCanvas(lockedCG, true);
    lockedCG.Owner().SetActive(true);
    Node& box = Owner();
    unlockTween = Sequence(box)
                      .InsertCallback(0.05f, {this,
                                              [this, seenFlag] {
                                                  // Set near the start and not at the end, so a
                                                  // sequence killed later by Dispose does not play
                                                  // again next time.
                                                  if (!customFlags->GetValueBool(seenFlag))
                                                      customFlags->SetBool(seenFlag, true);
                                              }})
                      .AppendInterval(0.05f)
                      .AppendCallback({this,
                                       [lockAnim] {
                                           if (lockAnim)
                                               lockAnim->PlayUnlockAnim({});
                                       }})
                      .AppendInterval(0.7f)
                      .Append(Tweens::FadeTo(lockedCG, 0, 0.5f))
                      .Append(Tweens::PunchScale(box, Vec3(0.05f), 0.5f, {.vibrato = 0, .elasticity = 1}))
                      .Append(Tweens::PunchScale(box, Vec3(0.05f), 0.5f, {.vibrato = 0, .elasticity = 1}))
                      .Append(Tweens::Scale(box, Vec3(1), 0.1f));
    // The padlock's canvas group, text and animation are captured by reference or pointer and must
    // outlive the sequence. The handle is cleared before SetLock so that its check for a running
    // unlock lets the call through; with the flag now set, the call takes the plain branch.
    unlockTween.OnComplete({this, [this, unlockLevel, seenFlag, &lockedCG, lockedText, lockAnim] {
                                unlockTween = {};
                                SetLock(progress->Level() < unlockLevel, unlockLevel, seenFlag, lockedCG, lockedText,
                                        lockAnim);
                            }});
}

void CShopMenuCrateBase::ShowLockedTooltip(int unlockLevel) {
    const FormatArgument level[] = {unlockLevel};
    CUiSimpleTooltip::ShowMain("ShopMenu.ItemLockedTooltip", level);
    if (pulse)
        pulse->Pulse(EPulseTarget::Level);
}

ServerData::ERegion CShopMenuCrateBase::HighestUnlockedRegion() const {
    return progress->HighestUnlockedRegion();
}

}  // namespace Brinmoor
