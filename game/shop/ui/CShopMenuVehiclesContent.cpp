/*
 * Places one tab's crates in a sideways row and turns requests to point at a box into scrolls and
 * pulses. Boxes() is the list that Init, SetActive and Dispose walk, and its order sets the order
 * of place and fade-in. SetActive lays the row out anew on each activation, once the boxes have
 * been activated, because the set of vehicle boxes that show can change. A game mode listener
 * repeats this when a crate opening ends. Pulses go through WhenOpened, so they wait until the
 * shop has opened.
 */
#include "game/shop/ui/CShopMenuVehiclesContent.h"

#include "game/core/base/EGameMode.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/shop/ui/CShopMenu.h"
#include "game/shop/ui/CShopMenuScrewBoxes.h"
#include "game/shop/ui/CShopMenuVehicleBox.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CShopMenuVehiclesContent)

std::vector<CShopMenuCrateBase*> CShopMenuVehiclesContent::Boxes() const {
    return {screwBoxFree.Get(),       screwBoxBig.Get(),       vehicleBox.Get(),
            advancedVehicleBox.Get(), premiumVehicleBox.Get(), specialItemBox.Get()};
}

void CShopMenuVehiclesContent::Init(CTabMenuBase& menu) {
    CTabContent::Init(menu);
    shop = dynamic_cast<CShopMenu*>(&menu);
    for (CShopMenuCrateBase* box : Boxes())
        box->Init();
    if (gameModes)
        gameModes->OnGameModeChange.AddListener(this, &CShopMenuVehiclesContent::OnGameModeChanged);
}

void CShopMenuVehiclesContent::Dispose() {
    // OnDestroy comes here too, so only the first call does the work.
    if (std::exchange(disposed, true))
        return;
    if (gameModes)
        gameModes->OnGameModeChange.RemoveListenersOf(*this);
    for (CShopMenuCrateBase* box : Boxes())
        if (box)
            box->Dispose();
}

void CShopMenuVehiclesContent::OnDestroy() {
    Dispose();
    CTabContent::OnDestroy();
}

void CShopMenuVehiclesContent::OnGameModeChanged(EGameMode mode) {
    // Back from a crate: what was paid and drawn shows at once.
    if (lastGameMode == EGameMode::CrateOpening && mode != EGameMode::CrateOpening && IsActive) {
        SetActive(false);
        SetActive(true);
    }
    // Stored for an inactive tab as well, so that the next change is compared with the mode just
    // left.
    lastGameMode = mode;
}

void CShopMenuVehiclesContent::SetActive(bool state) {
    CTabContent::SetActive(state);
    scrollRect->SetEnabled(state);
    for (CShopMenuCrateBase* box : Boxes())
        box->SetActive(state);
    if (!state)
        return;
    // The screw boxes stand one above the other in the row's first column, and the vehicle boxes that show follow.
    const Vec2 box = RectTransform::Of(vehicleBox->Owner()).Size();
    const float height = scrollRect->content->Size().y;
    // With a height of 500 and a spacing of 16, half is 242 and the two boxes go to y 129 and
    // -129, which leaves the spacing between them.
    const float half = (height - spacing) / 2;
    screwBoxFree->SetPlace(Vec2(spacing, half / 2 + spacing / 2));
    screwBoxBig->SetPlace(Vec2(spacing, -half / 2 - spacing / 2));
    int shown = 0;
    int index = 0;
    for (CShopMenuCrateBase* crate : Boxes()) {
        auto* vehicle = dynamic_cast<CShopMenuVehicleBox*>(crate);
        if (vehicle && !vehicle->IsVisible())
            continue;
        // Only vehicle boxes that show advance the column, so a hidden one leaves no gap: with a
        // width of 300 and a spacing of 16 they go to x 332, 648 and 964.
        if (vehicle)
            vehicle->SetPlace(Vec2(spacing + float(++shown) * (box.x + spacing), 0));
        crate->AnimateFadeIn(index++);
    }
    RectTransform& content = *scrollRect->content;
    // One column for the screw boxes plus the shown ones, with spacing at both ends: three shown
    // at width 300 give 300 * 4 + 5 * 16 = 1280.
    content.SetSizeDelta(Vec2(box.x * float(shown + 1) + float(shown + 2) * spacing, content.SizeDelta().y));
}

// Without a CShopMenu there is no opening to wait for. A waiting action holds this, so the tab
// must still exist when it runs.
void CShopMenuVehiclesContent::WhenOpened(std::function<void()> action) {
    if (shop)
        shop->RunWhenOpened(std::move(action));
    else
        action();
}

void CShopMenuVehiclesContent::ScrollTo(float position) {
    Tweens::ScrollTo(*scrollRect, Vec2(position, scrollRect->NormalizedPosition().y), 0.2f);
}

void CShopMenuVehiclesContent::PulseKeyButtons(ServerData::ECurrency keyType) {
    if (keyType == ServerData::ECurrency::HardKey) {
        PulseSpecialBox();
        return;
    }
    if (keyType != ServerData::ECurrency::SoftKey)
        return;
    WhenOpened([this] {
        ScrollTo(0);
        vehicleBox->PulseIfShown();
        advancedVehicleBox->PulseIfShown();
    });
}

void CShopMenuVehiclesContent::PulseSpecialBox() {
    WhenOpened([this] {
        ScrollTo(1);
        specialItemBox->PulseIfShown();
    });
}

void CShopMenuVehiclesContent::PulseVehicleBoxes(bool ignoreAdvancedVehicleBox) {
    WhenOpened([this, ignoreAdvancedVehicleBox] {
        vehicleBox->PulseIfShown();
        if (!ignoreAdvancedVehicleBox)
            advancedVehicleBox->PulseIfShown();
    });
}

void CShopMenuVehiclesContent::PulsePremiumVehicleBox() {
    WhenOpened([this] { premiumVehicleBox->PulseIfShown(); });
}

// Each flag rules out the other box: with neither set both are pulsed, with both set none is.
void CShopMenuVehiclesContent::PulseScrewsBoxes(bool freeBoxOnly, bool hcBoxOnly) {
    // The screw boxes are pointed at whether they are open or not.
    WhenOpened([this, freeBoxOnly, hcBoxOnly] {
        if (!hcBoxOnly) {
            screwBoxFree->DoPulse();
            screwBoxFree->ShowHintArrow();
        }
        if (!freeBoxOnly) {
            screwBoxBig->DoPulse();
            screwBoxBig->ShowHintArrow();
        }
    });
}

RectTransform& CShopMenuVehiclesContent::TutorialKeysButtonTransform() const {
    return vehicleBox->KeysButtonTransform();
}

}  // namespace Brinmoor
