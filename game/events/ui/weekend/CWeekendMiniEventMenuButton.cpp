/*
 * Decides in `Init` whether the HUD button shows, then keeps its countdown text current from the
 * per-frame update. `Refresh` turns the event's times into seconds to the start and to the end,
 * and does no further work until that pair changes. A click opens the weekend menu through the
 * global menu manager. `Construct` has to come first, since `Init` already reads the manager and
 * the clock.
 */
#include "game/events/ui/weekend/CWeekendMiniEventMenuButton.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/ui/CMenuParts.h"
#include "engine/ui/CTranslation.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/events/model/CPlayerDataWeekendMiniEvent.h"
#include "game/events/ui/weekend/CWeekendMiniEventMenu.h"
#include "game/ui/overlays/CVariableUIController.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serverdata/protocol/ITimeProvider.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CWeekendMiniEventMenuButton)

std::string WeekendButtonText(int64_t untilStart, int64_t untilEnd) {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    // A missing translation gives an empty text, and the time is still shown.
    const auto text = [translation](std::string_view key) {
        return translation ? translation->GetText(key).value_or(std::string()) : std::string();
    };
    // The start is tested first, since before it the end lies ahead as well. With 0 seconds to the
    // start the text is the time to the end; with 0 to the end it is the finished text.
    if (untilStart >= 1)
        return text("LiveEvent.Button.StartsIn") + "\n" + OrvelEngine::SOrvelTimeSpan(untilStart).GetTime();
    if (untilEnd < 1)
        return text("General.Finished");
    return OrvelEngine::SOrvelTimeSpan(untilEnd).GetTime();
}

void CWeekendMiniEventMenuButton::Construct(CPlayerDataWeekendMiniEventManager& miniEvents,
                                            CMenuManagerGlobal& globalMenus, CPlayerDataProgressManager& progress,
                                            const ServerData::ITimeProvider& clock) {
    miniEventManager = &miniEvents;
    globalMenuManager = &globalMenus;
    progressManager = &progress;
    serverTime = &clock;
}

void CWeekendMiniEventMenuButton::Init() {
    variableMenuElement = Owner().Get<CVariableUIElement>();
    btn = &Owner().Require<Button>();
    // Removing the listener first lets `Init` run again without one click opening the menu twice.
    CButtonDebugger::OnClickRemoveListener(*btn, {this, &CWeekendMiniEventMenuButton::OnClick});
    CButtonDebugger::OnClickAddListener(*btn, {this, &CWeekendMiniEventMenuButton::OnClick});
    countdownResizer = countdown->Owner().GetInParents<OrvelEngine::CUiResizableTextBg>();
    if (countdownResizer)
        countdownResizer->Init();
    const std::optional<int64_t> unlock = miniEventManager->EventUnlockTime();
    // Strictly after the unlock second: at the second itself the event is still unannounced.
    shown = miniEventManager->IsAnyEventPresent() && unlock && *unlock < serverTime->GetTime();
    // Keeps hide requests and their releases paired. On a first `Init` with nothing to show both
    // flags are false, so a request is made and remembered; a second such `Init` finds true
    // against false and adds none. Once the event shows, both are true and the request is
    // released.
    if (variableMenuElement && hideRequested == shown) {
        variableMenuElement->OverrideHide(!shown);
        hideRequested = !shown;
    }
    // Without the variable element nothing else governs the visibility, so the object itself is
    // switched.
    if (!variableMenuElement)
        Owner().SetActive(shown);
    // A hidden button is disabled too, so it does not go on updating its text.
    SetEnabled(shown);
    inited = true;
    // Forgets the last pair, so the refresh below recomputes the text even within the same second.
    shownUntil.reset();
    if (shown)
        Refresh();
}

void CWeekendMiniEventMenuButton::OnUpdate() {
    if (inited)
        Refresh();
}

void CWeekendMiniEventMenuButton::Refresh() {
    const int64_t now = serverTime->GetTime();
    const std::pair until(miniEventManager->EventStartTime().value_or(0) - now,
                          miniEventManager->EventEndTime().value_or(0) - now);
    // The text changes with the second at most, and making it allocates: not again in every frame of that second.
    if (shownUntil == until)
        return;
    shownUntil = until;
    const std::string text = WeekendButtonText(until.first, until.second);
    // Different seconds can give the same text: after the end the pair keeps falling while the
    // finished text stays. This spares the resizing.
    if (countdown->GetText() == text)
        return;
    countdown->SetText(text);
    if (countdownResizer)
        countdownResizer->Resize();
}

void CWeekendMiniEventMenuButton::OnClick() {
    globalMenuManager->Open<SOpenWeekendEvent>();
}

void CWeekendMiniEventMenuButton::OnDestroy() {
    // The button is null if `Init` has not run, and then there is no listener to remove.
    if (btn)
        CButtonDebugger::OnClickRemoveListener(*btn, {this, &CWeekendMiniEventMenuButton::OnClick});
}

}  // namespace Brinmoor
