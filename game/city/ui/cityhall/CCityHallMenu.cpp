/*
 * Keeps the city hall's tab in step with the city manager. UpdateCityHallData is the centre: it
 * refreshes the elements, adds up their shares, writes the countdown, picks the face to show and
 * then updates the buttons. It runs from Init, when the window opens, after a claim, when the coin
 * state changes and when the countdown in OnUpdate runs out. Arrow requests made before the window
 * is fully open wait in whenOpen.
 */
#include "game/city/ui/cityhall/CCityHallMenu.h"

#include "engine/base/CMath.h"
#include "engine/base/SOrvelTimeSpan.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/cityhall/CCityHallElements.h"
#include "game/city/ui/cityhall/CCityHallMenuButtons.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/ui/tutorial/CHintArrowController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "serverdata/rules/CCityEconomy.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using ServerData::CCityHallIncome;

DEFINE_COMPONENT(CCityHallMenu)

namespace {

// All three go together, so that the hidden face neither shows nor takes input meant for the
// other.
void ShowFace(CanvasGroup& face, bool shown) {
    face.SetAlpha(shown ? 1.f : 0.f);
    face.SetInteractable(shown);
    face.SetBlocksRaycasts(shown);
}

}  // namespace

// The order matters: UpdateCityHallData needs the duration for the countdown, the buttons' table
// of variants and the elements' link to this tab, so all of these are set up before it.
void CCityHallMenu::Init(CMenuBuildingDetail& menu) {
    CMenuBuildingDetailTab::Init(menu);
    nextClaimDuration = GetNextClaimDuration();
    cityHallButtons = Owner().Get<CCityHallMenuButtons>();
    if (cityHallButtons)
        cityHallButtons->Init(*this);
    for (const Ref<CCityHallElementBase>& element : elements)
        element->Init(*this);
    CButtonDebugger::OnClickAddListener(*unavailableButton,
                                        Unowned([] { CUiSimpleTooltip::ShowMain("CityHallMenu.Unavailable"); }));
    UpdateCityHallData();
    if (cityHallButtons)
        cityHallButtons->SetClaimTweenState(false);
    // UpdateCityHallData returns early without a city; this call still puts up a face then, the
    // unavailable one.
    SetCityHallState(IsClaimAvailable());
}

bool CCityHallMenu::CanShow(const CPlayerDataBuildingDecorator& building) const {
    return building.Building->CityBuildingId == ServerData::ECityBuildingId::CityHall;
}

int64_t CCityHallMenu::GetNextClaimDuration() {
    return CCityHallIncome::ClaimCooldownSeconds;
}

int CCityHallMenu::GetCurrentCityPopulation() const {
    return city ? city->Population() : 0;
}

int64_t CCityHallMenu::lastClaimTime() const {
    return city ? city->CityHall().LastClaimTime.LocalValue : 0;
}

bool CCityHallMenu::IsClaimAvailable() const {
    return city && CCityHallIncome::IsClaimOffered(city->CityHall().Local(), city->Now());
}

// With the window open, telling the manager can lead back here through the listener and
// UpdateCityHallData. The comparison with CityHallCoinState ends that round, as a state the
// manager already has is not sent again.
void CCityHallMenu::SetCityHallState(bool state) {
    claimState = state;
    ShowFace(*availableCanvasGroup, state);
    ShowFace(*unavailableCanvasGroup, !state);
    // Through the manager, which says so to the city hall's coin; it asks the same rule, so nothing changes there
    // unless the clock has just crossed the end of the wait.
    if (city && city->CityHallCoinState() != state)
        city->UpdateCityHallCoinState(state);
}

void CCityHallMenu::UpdateCityHallData() {
    if (!city)
        return;
    // Each element rounds its own coins, so the sum can be less than the summed share would give:
    // at a population of 150, two shares of 2.5 make 3 + 3 = 6 coins, where 5 percent at once
    // would make 7.
    double bonus = 0;
    int coins = 0;
    for (const Ref<CCityHallElementBase>& element : elements) {
        element->UpdateData();
        bonus += element->GetBonusValue();
        coins += element->GetCoinsValue();
    }
    // Pollution can outweigh the rest: shares of 2.4 and -3 add up to -0.6, which is kept and
    // shown as 0.
    bonusPercentSum = std::max(0.0, bonus);
    bonusCoinsSum = std::max(0, coins);
    populationText->SetText(fmt::format("{0}", GetCurrentCityPopulation()));
    bonusSumText->SetText(fmt::format("{0}%", OrvelEngine::CMath::Round(bonusPercentSum, 1)));
    coinsSumText->SetText(fmt::format("{0}", bonusCoinsSum));
    UpdateRemainingTime();
    SetCityHallState(IsClaimAvailable());
    if (cityHallButtons)
        cityHallButtons->UpdateGraphics();
}

void CCityHallMenu::UpdateRemainingTime() {
    // May go below 0, and OnUpdate waits for that; the text gets the clamped value.
    remainingTime = city ? lastClaimTime() + nextClaimDuration - city->Now() : 0;
    // Written when the shown second changes, not every frame.
    const int64_t shown = std::max<int64_t>(0, remainingTime);
    // shownRemainingTime starts empty, so the first call writes the text even at 0.
    if (shownRemainingTime == shown)
        return;
    shownRemainingTime = shown;
    remainingTimeText->SetText(OrvelEngine::SOrvelTimeSpan(shown).GetTime());
}

void CCityHallMenu::OnUpdate() {
    if (claimState || !city)
        return;
    UpdateRemainingTime();
    // At exactly 0 nothing happens yet. With the last claim at 1000 and a wait of 14400, the
    // refresh comes at 15401 and turns the face if the claim is offered by then.
    if (remainingTime < 0)
        UpdateCityHallData();
}

void CCityHallMenu::ClaimCityHall(ServerData::ECityHallVariant variant, bool adSeen, Node& target) {
    if (city)
        city->ClaimCityHall(variant, adSeen, CParticleSource(&RectTransform::Of(target)));
    UpdateCityHallData();
}

void CCityHallMenu::OnMenuOpenStart() {
    UpdateCityHallData();
    updating = true;
    SetEnabled(true);
    if (cityHallButtons)
        cityHallButtons->SetClaimTweenState(true);
    // The coin state may change with the window open: the wait ends, or a claim comes back from the server.
    if (city && !listening.IsOn())
        listening.Add(city->OnCityHallCoinStateChange, this, [this](bool) {
            // Listening stops only at the end of the close, so the window is asked whether it is
            // still active before the tab is painted again.
            if (detailMenu && detailMenu->IsActive())
                UpdateCityHallData();
        });
}

void CCityHallMenu::OnMenuCloseEnd() {
    listening.Stop();
    updating = false;
    SetEnabled(IsShown());
    if (cityHallButtons)
        cityHallButtons->SetClaimTweenState(false);
}

void CCityHallMenu::WhenOpen(Action action) {
    if (!detailMenu)
        return;
    if (detailMenu->MenuState() == OrvelEngine::EMenuState::Opened) {
        action();
        return;
    }
    // One listener serves the whole queue, so it is added with the first action.
    if (whenOpen.empty())
        detailMenu->OnMenuOpenEnd.AddListener(this, &CCityHallMenu::OnDetailMenuOpenEnd);
    whenOpen.push_back(std::move(action));
}

void CCityHallMenu::OnDetailMenuOpenEnd([[maybe_unused]] OrvelEngine::CMenuBase& menu) {
    if (detailMenu)
        detailMenu->OnMenuOpenEnd.RemoveListener(this, &CCityHallMenu::OnDetailMenuOpenEnd);
    // The list is emptied before the actions run, so one that calls WhenOpen again does not change
    // the list being walked.
    for (Action& action : std::exchange(whenOpen, {}))
        action();
}

void CCityHallMenu::PointAtClaimButton() {
    Button* const button = cityHallButtons ? cityHallButtons->GetActiveButton() : nullptr;
    if (!button)
        return;
    // The button is picked now but may be gone when the opening ends, so the Ref is tested again
    // inside.
    WhenOpen({this, [this, target = Ref<Button>(*button)] {
                  if (target && detailMenu && detailMenu->HintArrowController())
                      detailMenu->HintArrowController()->ShowAt(target->Owner(), EArrowDirection::Down);
              }});
}

void CCityHallMenu::PointAtPopulation() {
    WhenOpen({this, [this] {
                  if (detailMenu && detailMenu->HintArrowController())
                      detailMenu->HintArrowController()->ShowAt(populationText->Owner(), EArrowDirection::DownLeft);
              }});
}

}  // namespace Brinmoor
