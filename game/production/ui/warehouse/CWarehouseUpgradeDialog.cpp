/*
 * Shows what the next warehouse level costs and gives, requests the upgrade and plays its
 * animation. Set is the single entry for painting: it either shows the maximum or the next level's
 * requirements, or starts the animation, which calls Set again at its end to paint the new level.
 * While upgradeAnimationRunning is true, both Set and Confirm return at once, so the rows of the
 * level just paid for stay in place. Closing the dialog cuts the animation short and restores the
 * button.
 */
#include "game/production/ui/warehouse/CWarehouseUpgradeDialog.h"

#include "engine/core/CExtension.h"
#include "game/core/base/CValueFormatter.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/ui/CMenuIds.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/game/CConfigStaticProfile.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
namespace CExtension = OrvelEngine::CExtension;
using OrvelEngine::EMenuState;
using ServerData::CConfigStatic;
using ServerData::CConfigStaticWarehouseLevelInfo;

DEFINE_COMPONENT(CWarehouseUpgradeLeagueBonus)
DEFINE_COMPONENT(CWarehouseUpgradeDialog)

// --- the league's line

bool CWarehouseUpgradeLeagueBonus::Set() {
    // Without a manager or a league there is no data: the line is hidden, its text is left as it
    // was, and the result is false.
    const ServerData::ELeague league = leagueManager ? leagueManager->CurrentLeague() : ServerData::ELeague::None;
    const ServerData::CLeagueData* data =
        league == ServerData::ELeague::None ? nullptr : CConfigStatic::Leagues().GetLeague(league);
    const int bonus = data ? data->Reward.WarehouseCapacity : 0;
    CExtension::SetEnableCanvas(*canvasGroup, bonus > 0);
    if (!data)
        return false;
    value->SetText(std::to_string(bonus));
    return bonus != 0;
}

// --- the dialog

int CWarehouseUpgradeDialog::GetMenuId() const {
    return int(EGlobalMenuId::WarehouseUpgrade);
}

OrvelEngine::CMenuBase& CWarehouseUpgradeDialog::Init(OrvelEngine::CMenuManagerBase& owner) {
    if (upgradeParticles) {
        upgradeParticles->Stop(StopBehavior::StopEmittingAndClear);
        upgradeParticles->Owner().SetActive(false);
    }
    // Must be read before PlaceLeagueBonus first moves the panel; later the x might already be 0
    // and the side position would be lost.
    capacityPanelSidePosition = RectTransform::Of(*capacityPanel).AnchoredPosition();
    return CDialogWithRequirementsBase::Init(owner);
}

void CWarehouseUpgradeDialog::MenuOpenStart() {
    CDialogWithRequirementsBase::MenuOpenStart();
    Set(false, false);
}

void CWarehouseUpgradeDialog::MenuOpenEnd() {
    CDialogWithRequirementsBase::MenuOpenEnd();
    // The flag is taken and cleared in one step, so a request made before the dialog was open is
    // served once and does not return at the next opening.
    if (std::exchange(highlightUpgrade, false))
        HighlightUpgradeButton();
}

void CWarehouseUpgradeDialog::HighlightUpgradeButton() {
    // The arrow waits until the dialog is fully open; an earlier call only leaves the flag for
    // MenuOpenEnd.
    if (MenuState() != EMenuState::Opened) {
        highlightUpgrade = true;
        return;
    }
    highlightUpgrade = false;
    if (arrows)
        arrows->ShowAt(ConfirmButton()->Owner(), EArrowDirection::Down, 0);
}

void CWarehouseUpgradeDialog::Set(bool animate, bool pulseRows) {
    if (upgradeAnimationRunning)
        return;
    profile->SetWarehouseUpgradeSeen();
    PlaceLeagueBonus();
    // Nothing more is painted here when animating: the labels and rows must still show the old
    // level, because the animation counts from it and lets its items fly.
    if (animate) {
        upgradeAnimation = Start(UpgradeAnimation());
        return;
    }
    const auto& levels = CConfigStatic::Profile();
    // The level is the last one when the configuration has no row after it. The other branch
    // relies on this check, since it reads the next row without testing it for null.
    maxLevelReached = levels.GetWarehouseLevelInfo(profile->WarehouseLevel() + 1) == nullptr;
    CExtension::SetEnableCanvas(*capacitiesCG, !maxLevelReached);
    CExtension::SetEnableCanvas(*maxReachedCG, maxLevelReached);
    if (maxLevelReached)
        SetMaximum();
    else
        SetRequirementsOfNextLevel(pulseRows);
}

void CWarehouseUpgradeDialog::PlaceLeagueBonus() {
    const bool bonus = leagueBonus && leagueBonus->Set();
    // Only x changes: a side position of (-120, 40) becomes (0, 40) when there is no bonus beside
    // the panel.
    RectTransform::Of(*capacityPanel)
        .SetAnchoredPosition(bonus ? capacityPanelSidePosition : Vec2(0, capacityPanelSidePosition.y));
}

void CWarehouseUpgradeDialog::SetRequirementsOfNextLevel(bool pulseRows) {
    const auto& levels = CConfigStatic::Profile();
    const CConfigStaticWarehouseLevelInfo* current = levels.GetWarehouseLevelInfo(profile->WarehouseLevel());
    const CConfigStaticWarehouseLevelInfo* next = levels.GetWarehouseLevelInfo(profile->WarehouseLevel() + 1);
    // A current level without a row shows a capacity of 0.
    currentCapacity->SetText(CValueFormatter::FormatInt(current ? current->Capacity : 0));
    nextCapacity->SetText(CValueFormatter::FormatInt(next->Capacity));
    std::vector<std::shared_ptr<const CDialogRequirementRowData>> requirements;
    requirements.push_back(std::make_shared<CDialogRequirementPopulationData>(next->PopulationNeeded));
    requirements.push_back(std::make_shared<CDialogRequirementCurrencyData>(
        ServerData::SCurrency{ServerData::ECurrency::SoftCurrency, next->Price}));
    for (const ServerData::SMaterial& needed : next->MaterialsNeeded)
        requirements.push_back(std::make_shared<CDialogRequirementMaterialData>(needed.Id, needed.Value));
    SetRequirements(requirements);
    if (pulseRows)
        for (const Ref<CDialogRequirementRow>& row : Rows())
            if (row->Visible)
                row->PulseOnCheck();
    // The counterpart of SetMaximum, which shows this element; each branch has to undo what the
    // other left.
    if (emptySpace)
        CExtension::SetEnableCanvas(*emptySpace, false);
}

void CWarehouseUpgradeDialog::SetMaximum() {
    SetRequirements({});
    EnableButton(false);
    if (emptySpace)
        CExtension::SetEnableCanvas(*emptySpace, true);
}

void CWarehouseUpgradeDialog::Confirm() {
    if (upgradeAnimationRunning)
        return;
    // At the maximum a press requests nothing and only makes the notice bounce.
    if (maxLevelReached) {
        Tweens::Kill(*maxReachedCG);
        Tweens::PunchScale(maxReachedCG->Owner(), Vec3(0.2f, 0.2f, 0), 0.3f, {.vibrato = 0, .elasticity = 0});
        return;
    }
    // The animation starts on the predicted level, before the upgrade is announced to the HUD, the menu and the
    // story; the rows still show, and fly, what was spent.
    materials->RequestUpgradeWarehouse([this] { Set(true, false); });
}

Routine CWarehouseUpgradeDialog::UpgradeAnimation() {
    upgradeAnimationRunning = true;
    Node& button = ConfirmButton()->Owner();
    hideButtonTween.Kill();
    hideButtonTween = Tweens::Scale(button, Vec3(0, 0, 1), ButtonSeconds).SetEase(Ease::InBack);
    // Cleared before any row launches, since the callback passed to the rows sets it and a value
    // left from the last upgrade would end the wait at once.
    firstItemArrived = false;
    bool flies = false;
    // The launch is part of the condition and the loop does not break, so each visible row gets to
    // send its item; the wait below needs only the first arrival.
    for (const Ref<CDialogRequirementRow>& row : Rows())
        if (row->Visible && row->AnimateFlyingItem(*warehouseIcon, {this, [this] { firstItemArrived = true; }}))
            flies = true;
    // If no item flies, no callback will come and the wait would never end.
    if (flies)
        co_await Until([this] { return firstItemArrived; });

    const auto& levels = CConfigStatic::Profile();
    const int level = profile->WarehouseLevel();
    const auto capacityOf = [&levels](int of, int fallback) {
        const CConfigStaticWarehouseLevelInfo* row = levels.GetWarehouseLevelInfo(of);
        return row ? row->Capacity : fallback;
    };
    // The profile already holds the new level, so the count starts one level below. After going
    // from 3 to 4 with capacities 200, 250 and 300, the labels run from 200 to 250 and from 250 to
    // 300. A missing row falls back to the current capacity: at the last level the right label
    // simply stays still.
    const int current = capacityOf(level, 0);
    const int previous = capacityOf(level - 1, current);
    const int next = capacityOf(level + 1, current);
    const Vec3 punch(0.2f, 0.2f, 0);
    const Punch plain{.vibrato = 0, .elasticity = 0};
    // The punches and the count run side by side; five loops of 0.3 seconds make 1.5 seconds of
    // bouncing.
    upgradeAnimTween = Sequence(*this)
                           .Append(Tweens::PunchScale(currentCapacity->Owner(), punch, 0.3f, plain).SetLoops(5))
                           .Join(Tweens::PunchScale(nextCapacity->Owner(), punch, 0.3f, plain).SetLoops(5))
                           .Join(Tweens::PunchScale(*warehouseIcon, punch, 0.3f, plain).SetLoops(5))
                           .Join(Tweens::Run(*this, CountSeconds, [this, previous, current, next](float p) {
                               const auto lerp = [p](int from, int to) {
                                   // Rounded to the nearest whole number: halfway from 200 to 251
                                   // gives 226, not 225.
                                   return static_cast<int>(std::lround(float(from) + (float(to) - float(from)) * p));
                               };
                               currentCapacity->SetText(CValueFormatter::FormatInt(lerp(previous, current)));
                               nextCapacity->SetText(CValueFormatter::FormatInt(lerp(current, next)));
                           }));
    if (upgradeParticles) {
        upgradeParticles->Owner().SetActive(true);
        upgradeParticles->Play();
    }
    co_await upgradeAnimTween;

    if (upgradeParticles)
        upgradeParticles->Owner().SetActive(false);
    // Must be cleared before the call to Set below, which would otherwise return at its guard and
    // leave the old requirements showing.
    upgradeAnimationRunning = false;
    hideButtonTween = Tweens::Scale(button, Vec3(1), ButtonSeconds).SetEase(Ease::OutBack);
    Set(false, true);
}

void CWarehouseUpgradeDialog::StopUpgradeAnimation() {
    // The routine goes first: completing the sequence would otherwise wake it, and it would grow the button again
    // and repaint a dialog that is closed.
    upgradeAnimation.Stop();
    // Completed rather than killed, so that the capacity labels end on their final numbers.
    upgradeAnimTween.Complete();
    hideButtonTween.Kill();
    if (upgradeParticles)
        upgradeParticles->Owner().SetActive(false);
    upgradeAnimationRunning = false;
    // The button may have been caught shrunk to 0 with its tween killed; without this it would
    // stay invisible at the next opening.
    ConfirmButton()->Owner().SetLocalScale(Vec3(1));
}

void CWarehouseUpgradeDialog::MenuCloseEnd() {
    // The flag is set inside the routine itself, so the routine's handle is asked as well.
    if (upgradeAnimationRunning || upgradeAnimation.IsRunning())
        StopUpgradeAnimation();
    CDialogWithRequirementsBase::MenuCloseEnd();
}

}  // namespace Brinmoor
