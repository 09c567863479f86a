/*
 * Runs the claim buttons, which come in sets by city hall variant: one button for a plain claim
 * and one for a claim after an advert. Init files the sets by variant and hooks their buttons.
 * UpdateGraphics then shows the set of the player's city hall, and UpdateVariant writes the
 * amounts and chooses between the two buttons by SeriesAd. Both clicks end in the tab's
 * ClaimCityHall, the advert's one after the advert has played. UnregisterEvents takes back the
 * listeners that Init added.
 */
#include "game/city/ui/cityhall/CCityHallMenuButtons.h"

#include "engine/core/tweens/CTweener.h"
#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/ui/cityhall/CCityHallMenu.h"
#include "game/ui/ads/CAdsManagerFacade.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace Brinmoor {

using namespace Platform;
using ServerData::ECityHallVariant;

DEFINE_COMPONENT(CCityHallMenuButtons)

namespace {

// An empty group is passed over, so a set may come without a canvas.
void ShowCanvas(CanvasGroup* group, bool shown) {
    if (!group)
        return;
    group->SetAlpha(shown ? 1.f : 0.f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

void Write(Text* text, int value) {
    if (text)
        text->SetText(fmt::format("{0}", value));
}

}  // namespace

void CCityHallMenuButtons::Init(CCityHallMenu& owner) {
    menu = &owner;
    variants.clear();
    for (const SCityHallButtonVariant& entry : buttonData) {
        // The first set for a variant wins; a second is logged and its buttons get no listeners.
        if (!variants.emplace(entry.Type, entry).second) {
            Log::Error("The city hall's buttons have a second set for {0}", EnumName(entry.Type));
            continue;
        }
        const ECityHallVariant type = entry.Type;
        Button& ad = *entry.ButtonAd;
        Button& claim = *entry.ButtonClaim;
        // The handlers keep the button itself, because the claim needs it as the place the coins
        // fly from.
        CButtonDebugger::OnClickAddListener(ad, {this, [this, type, &ad] { OnAdButtonClick(type, ad); }});
        CButtonDebugger::OnClickAddListener(claim, {this, [this, type, &claim] { OnClaimButtonClick(type, claim); }});
        // Each set starts hidden, until UpdateGraphics has asked the manager for the variant.
        ShowCanvas(entry.canvasGroup.Get(), false);
    }
    WriteExtraTexts();
    // The extra texts are put together in code with their percent, so a change of language has to
    // write them again.
    if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.AddListener(this, [this](OrvelEngine::CTranslation&) { WriteExtraTexts(); });
}

void CCityHallMenuButtons::WriteExtraTexts() {
    OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    if (!translation)
        return;
    // The percent goes into the text as an argument, 50 as "50%". If the translation yields no
    // text, the label is left empty.
    const auto extra = [&](int percent) {
        return translation->GetText("CityHallMenu.GetExtra", fmt::format("{0}%", percent)).value_or(std::string());
    };
    if (seriesGraphicsExtraText)
        seriesGraphicsExtraText->SetText(extra(SeriesGraphicsExtraPercent));
    if (seriesTimeExtraText)
        seriesTimeExtraText->SetText(extra(SeriesExtraPercent));
    if (seriesExtraText)
        seriesExtraText->SetText(extra(SeriesExtraPercent));
}

// The pointer leads into variants, so it holds until Init clears the map.
const SCityHallButtonVariant* CCityHallMenuButtons::Variant(ECityHallVariant type) const {
    const auto found = variants.find(type);
    return found == variants.end() ? nullptr : &found->second;
}

void CCityHallMenuButtons::UpdateGraphics() {
    // Hiding them all first removes the former set when the variant changes, and leaves nothing on
    // show for a variant without a set.
    for (const auto& [type, entry] : variants)
        ShowCanvas(entry.canvasGroup.Get(), false);
    if (!menu)
        return;
    const ECityHallVariant variant = menu->CityManager().CityHall().Variant;
    if (const SCityHallButtonVariant* entry = Variant(variant))
        ShowCanvas(entry->canvasGroup.Get(), true);
    UpdateVariant(variant);
}

int CCityHallMenuButtons::GetRewardApproximation() const {
    return menu ? menu->CityManager().GetCityHallRewardApproximation() : 0;
}

void CCityHallMenuButtons::UpdateVariant(ECityHallVariant type) {
    if (!menu)
        return;
    const CPlayerDataCityHall& hall = menu->CityManager().CityHall();
    const bool seriesAd = hall.SeriesAd.LocalValue;
    const int approximation = GetRewardApproximation();
    const int lastReward = hall.LastReward.LocalValue;
    switch (type) {
    case ECityHallVariant::Series:
        Write(seriesClaimText.Get(), approximation);
        // In this variant the advert's button shows half of the last reward, rounded down: 25
        // gives 12.
        Write(seriesAdText.Get(), static_cast<int>(std::floor(lastReward * 0.5)));
        ShowCanvas(seriesCanvasAd.Get(), seriesAd);
        ShowCanvas(seriesCanvasClaim.Get(), !seriesAd);
        break;
    case ECityHallVariant::SeriesGraphics:
        Write(seriesGraphicsClaimText.Get(), approximation);
        // Here the advert's button shows the whole last reward.
        Write(seriesGraphicsAdText.Get(), lastReward);
        ShowCanvas(seriesGraphicsCanvasAd.Get(), seriesAd);
        ShowCanvas(seriesGraphicsCanvasClaim.Get(), !seriesAd);
        break;
    default: break;
    }
}

// The button a hint arrow can point at, or null while no claim is ready. It is picked by the same
// SeriesAd test as in UpdateVariant, so for the two series variants it is the one on show.
Button* CCityHallMenuButtons::GetActiveButton() const {
    if (!menu || !menu->CityManager().CityHallCoinState())
        return nullptr;
    const CPlayerDataCityHall& hall = menu->CityManager().CityHall();
    const SCityHallButtonVariant* entry = Variant(hall.Variant);
    if (!entry)
        return nullptr;
    return hall.SeriesAd.LocalValue ? entry->ButtonAd.Get() : entry->ButtonClaim.Get();
}

void CCityHallMenuButtons::OnClaimButtonClick(ECityHallVariant type, Button& target) {
    if (!menu)
        return;
    menu->ClaimCityHall(type, false, target.Owner());
    // ClaimCityHall has already repainted the city hall's current variant through UpdateGraphics;
    // this repaints the clicked one, should the two differ.
    UpdateVariant(type);
}

void CCityHallMenuButtons::OnAdButtonClick(ECityHallVariant type, Button& target) {
    if (isProcessing || !menu)
        return;
    if (!ads) {
        Log::Error("The city hall's advert claim, with no adverts to play");
        return;
    }
    // Set before the advert is asked for, so that a callback arriving within the call itself can
    // still clear it. Until one of the two callbacks does, further clicks are dropped.
    isProcessing = true;
    Ref<Button> from(target);
    ads->TryPlayAd(EAdUnit::Rewarded,
                   {this,
                    [this, type, from] {
                        isProcessing = false;
                        // Both are tested again because time passes while the advert plays, and
                        // the button may be gone by its end.
                        if (!menu || !from)
                            return;
                        menu->ClaimCityHall(type, true, from->Owner());
                        UpdateVariant(type);
                    }},
                   {this, [this] { isProcessing = false; }}, ERewardedVideoSource::CityHallClaim);
}

// Empty entries in claimTweens are passed over. The tab turns the tweens on when its window starts
// to open and off once it has closed.
void CCityHallMenuButtons::SetClaimTweenState(bool on) {
    for (const Ref<OrvelEngine::CTweener>& tween : claimTweens) {
        if (!tween)
            continue;
        if (on)
            tween->Tween();
        else
            tween->Stop();
    }
}

// The listeners were added with this component as their owner, which is how they are found again
// here.
void CCityHallMenuButtons::UnregisterEvents() {
    for (const auto& [type, entry] : variants) {
        if (entry.ButtonAd)
            entry.ButtonAd->Clicked.RemoveAllOf(*this);
        if (entry.ButtonClaim)
            entry.ButtonClaim->Clicked.RemoveAllOf(*this);
    }
    // The translation is a shared instance apart from this component, so its listener has to be
    // taken off as well, or a later change of language would still call WriteExtraTexts.
    if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.RemoveListenersOf(*this);
}

}  // namespace Brinmoor
