/*
 * Shows one icon group for the state in the record and runs a countdown to the record's expiration
 * time. A record sets `expirationTime`, with 0 meaning that nothing counts down, and starts the
 * fade of the time box; UpdateElement then compares that time with the server clock and closes the
 * box when it runs out. `requiredTime` holds the seconds last written, so the text is rebuilt only
 * when they change. Release switches everything off without a fade.
 */
#include "game/ui/nametags/CUiNameTagHyperloop.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/model/CServerHits.h"
#include "game/core/model/CServerTime.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/base/Math.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::CExtension::SetEnableCanvas;

DEFINE_COMPONENT(CUiNameTagHyperloop)

int64_t CUiNameTagHyperloop::Now() {
    // Without a game the clock reads 0, so an expiration time of 100 would count as 100 seconds
    // left.
    return CBaseGame::IsNull() ? 0 : CBaseGame::Instance()->ServerHits().ServerTime().EpochTime;
}

void CUiNameTagHyperloop::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBaseText::Init(owner, index);
    states.clear();
    // Entries without a group are skipped, so the loops over `states` need no null check. If a
    // state is listed twice, the last entry wins.
    for (const SNameTagHyperloopState& entry : stateData)
        if (entry.CanvasGroup)
            states[entry.State] = entry.CanvasGroup.Get();
    timeText = owner.CreateNameTagText(ENameTagTextType::Standard, *timeTextTransform);
    if (timeText) {
        timeText->SetTextColor(Color::white);
        timeText->SetTextSize(30, 14);
    }
    if (nameTagText) {
        nameTagText->SetTextColor(Color::white);
        nameTagText->SetTextSize(34, 14);
    }
    if (const auto* city = dynamic_cast<const CUiNameTagManagerCity*>(&owner))
        menuManagerCity = city->MenuManagerCity();
    // Called by hand once, so that the tag has its name before any change of language.
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        OnLanguageChanged(*translation);
    std::vector<CUiNameTagText*> texts;
    for (CUiNameTagText* text : {nameTagText, timeText})
        if (text)
            texts.push_back(text);
    SetNameTagTexts(std::move(texts));
    SetEnableCanvas(*timeCanvasGroup, false);
    for (const auto& [state, group] : states)
        SetEnableCanvas(*group, false);
}

void CUiNameTagHyperloop::OnLanguageChanged(OrvelEngine::CTranslation& translation) {
    // A missing translation gives an empty name.
    SetNameTagText(translation.GetText("Generic.Hyperloop").value_or(std::string()));
}

void CUiNameTagHyperloop::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBaseText::OnNameTagSpawned(data);
    // The texts are spawned before the record is applied, since that may already write to the time
    // text.
    for (CUiNameTagText* text : NameTagTexts())
        text->Spawn();
    if (const auto* record = dynamic_cast<const CNameTagDataHyperloop*>(&data))
        UpdateHyperloopData(*record);
}

void CUiNameTagHyperloop::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBaseText::UpdateData(data);
    if (const auto* record = dynamic_cast<const CNameTagDataHyperloop*>(&data))
        UpdateHyperloopData(*record);
}

void CUiNameTagHyperloop::UpdateHyperloopData(const CNameTagDataHyperloop& record) {
    // All groups go off before one goes on, so at most one icon shows; a state without a group
    // shows none.
    for (const auto& [state, group] : states)
        SetEnableCanvas(*group, false);
    if (const auto found = states.find(record.State); found != states.end())
        SetEnableCanvas(*found->second, true);
    expirationTime = record.ExpirationTime;
    // SetState below empties the text, so the last written value has to be forgotten too. If a
    // record arrives again with 90 seconds left, UpdateElement then sees 90 against 0 and writes
    // the text at once, instead of leaving the box blank until 89.
    requiredTime = 0;
    // A time that is over, or less than a second away, shows no countdown.
    if (expirationTime - Now() < 1)
        expirationTime = 0;
    SetState(expirationTime != 0);
}

ENameTagHyperLoopState CUiNameTagHyperloop::ShownState() const {
    // Reads the answer from the groups' alpha, not from a stored state. If several were visible,
    // the lowest state in the map's order would be returned.
    for (const auto& [state, group] : states)
        if (group->Alpha() > 0)
            return state;
    return ENameTagHyperLoopState::None;
}

void CUiNameTagHyperloop::SetState(bool on) {
    // The old fade is killed first, or two tweens would pull the same alpha in different
    // directions.
    timeTween.Kill();
    if (timeText)
        timeText->SetText("");
    timeCanvasGroup->Owner().SetActive(true);
    const auto forget = [this] { timeTween = {}; };
    timeTween = Tweens::FadeTo(*timeCanvasGroup, on ? 1.0f : 0.0f, TimeFadeSeconds).OnComplete({this, forget});
}

void CUiNameTagHyperloop::UpdateElement() {
    CUiNameTagBaseText::UpdateElement();
    if (timeText)
        timeText->UpdateScreenPosition();
    if (expirationTime == 0)
        return;
    const int64_t seconds = expirationTime - Now();
    // With an expiration time of 1090 and a clock at 1000, 90 is written once and then left alone
    // until the clock reads 1001. If the clock has jumped past the end, the negative rest is shown
    // as 0.
    if (seconds != requiredTime) {
        requiredTime = seconds;
        if (timeText)
            timeText->SetText(OrvelEngine::SOrvelTimeSpan(std::max<int64_t>(seconds, 0),
                                                          OrvelEngine::SOrvelTimeSpan::DefaultFormatTwoParts)
                                  .GetTime());
    }
    if (seconds <= 0) {
        // Setting the time to 0 makes later calls return early, so the fade-out starts only once.
        // SetState also empties the text, so the box fades without a number.
        expirationTime = 0;
        SetState(false);
    }
}

void CUiNameTagHyperloop::SetActive(bool active) {
    CUiNameTagBaseText::SetActive(active);
    if (timeText)
        timeText->SetActive(active);
}

void CUiNameTagHyperloop::Hide(bool state, bool force) {
    CUiNameTagBaseText::Hide(state, force);
    // The text can come back even when nothing counts down, because SetState has left it empty.
    if (timeText)
        timeText->SetActive(!state);
}

void CUiNameTagHyperloop::OnButtonClick() {
    if (!CBaseGame::IsNull())
        CBaseGame::Instance()->AudioController().PlayClip(EAudioSound::ButtonDefault);
    if (menuManagerCity)
        menuManagerCity->Open<SOpenHyperloopMenu>();
}

void CUiNameTagHyperloop::OnNameTagReleased() {
    CUiNameTagBaseText::OnNameTagReleased();
    // A fade still under way would go on changing the alpha after the box is switched off below.
    timeTween.Kill();
    timeTween = {};
    SetEnableCanvas(*timeCanvasGroup, false);
    for (const auto& [state, group] : states)
        SetEnableCanvas(*group, false);
    // Keeps UpdateElement from counting down an old time before the next record arrives.
    expirationTime = 0;
}

}  // namespace Brinmoor
