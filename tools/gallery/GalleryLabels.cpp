/*
 * Puts label widgets into a known state when the page starts, then lets buttons step them through
 * their other states. Some handlers read the present state back from the widget, others keep a
 * flag or an index. The map works out its pins' positions once, hands them to the pooled scroll
 * view, and from then on only watches how many are active.
 */
#include "tools/gallery/GalleryLabels.h"

#include "engine/ui/CTranslation.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tools/gallery/GalleryResources.h"

namespace Tools {

using Brinmoor::CButtonDebugger;
using ServerData::EChallengeDifficulty;

DEFINE_COMPONENT(CGalleryDifficulty)
DEFINE_COMPONENT(CGalleryExpiry)
DEFINE_COMPONENT(CGalleryWorth)
DEFINE_COMPONENT(CGallerySmallPieces)
DEFINE_COMPONENT(CGalleryPinView)
DEFINE_COMPONENT(CGalleryPinMap)

void CGalleryDifficulty::OnStart() {
    label->Init();
    label->Repaint(EChallengeDifficulty::Easy);
    CButtonDebugger::OnClickAddListener(*next, {this, &CGalleryDifficulty::Next});
}

void CGalleryDifficulty::Next() {
    // The label itself holds the step, so no copy is kept here. Adding one relies on the
    // difficulties being consecutive up to Hard.
    const EChallengeDifficulty shown = label->CurrentDifficulty();
    label->Repaint(shown == EChallengeDifficulty::Hard ? EChallengeDifficulty::Easy
                                                       : EChallengeDifficulty(int(shown) + 1));
}

void CGalleryExpiry::OnStart() {
    overlay->Disable();
    CButtonDebugger::OnClickAddListener(*toggle, {this, &CGalleryExpiry::Toggle});
}

void CGalleryExpiry::Toggle() {
    if (overlay->Owner().IsActiveSelf())
        overlay->Disable();
    else
        overlay->Enable("Gallery.Labels.Expired");
}

void CGalleryWorth::OnStart() {
    sticker->Init();
    sticker->Set(product);
}

void CGallerySmallPieces::OnStart() {
    resources->Fill();
    region->SetRegionNumber(ServerData::ERegion::Region3);
    amount->Init();
    amount->SetValue(5);
    amount->SetColor(enough);
    emptyText->Init();
    chip->Init();
    chip->SetTint(tintIndex);
    CButtonDebugger::OnClickAddListener(*need, {this, &CGallerySmallPieces::ToggleNeed});
    CButtonDebugger::OnClickAddListener(*empty, {this, &CGallerySmallPieces::ToggleEmpty});
    CButtonDebugger::OnClickAddListener(*tint, {this, &CGallerySmallPieces::NextTint});
}

void CGallerySmallPieces::ToggleNeed() {
    enough = !enough;
    amount->SetValue(enough ? 5 : 2);
    amount->SetColor(enough);
}

void CGallerySmallPieces::ToggleEmpty() {
    // Entries that are active now are about to go, so the same value shows the text: a tap leaves
    // one of the two visible.
    const bool nowEmpty = entries->IsActiveSelf();
    entries->SetActive(!nowEmpty);
    emptyText->SetVisible(nowEmpty);
}

void CGallerySmallPieces::NextTint() {
    tintIndex = (tintIndex + 1) % 3;
    chip->SetTint(tintIndex);
}

void CGalleryPinView::Show(int shown) {
    number->SetText(std::to_string(shown));
}

void CGalleryPin::Set(Brinmoor::IUiSimplePoolObject* view) {
    CUiSimplePooledScrollRectData::Set(view);
    // A view of another type, or none, gets no number.
    if (auto* const pin = dynamic_cast<CGalleryPinView*>(view))
        pin->Show(number);
}

void CGalleryPinMap::OnStart() {
    // Each pin stands in its own cell, moved a little by its number, so that the map is not a plain grid.
    pins.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CGalleryPin& pin = pins[static_cast<size_t>(i)];
        pin.number = i + 1;
        // The play is -2 to 2 steps of 0.08, so a pin stays between 0.34 and 0.66 of its cell.
        // With the default sizes, i = 41 is column 1, row 1: x = 1.5 * 160 = 240 and y = 1.58 *
        // 150 = 237. `columns` must be above zero.
        const float x = (static_cast<float>(i % columns) + 0.5f + static_cast<float>(i * 7 % 5 - 2) * 0.08f) * cell.x;
        const float y = (static_cast<float>(i / columns) + 0.5f + static_cast<float>(i * 3 % 5 - 2) * 0.08f) * cell.y;
        pin.SetPosition(x, -y, 0);
    }
    // Rounds up so that a part-filled last row counts: 1000 pins in 40 columns need 25 rows, 1001
    // need 26.
    const int rows = (count + columns - 1) / columns;
    Template->Owner().SetActive(false);
    Platform::RectTransform& content = *Owner().Require<Platform::ScrollView>().content;
    content.SetSizeDelta({cell.x * static_cast<float>(columns), cell.y * static_cast<float>(rows)});
    Init(pins, container, 16);
    SetActive(true);
}

void CGalleryPinMap::OnUpdate() {
    const int now = static_cast<int>(GetAllActive().size());
    // The text is built only when the count changes; `shownLive` starts at -1, so a first count of
    // 0 is written too.
    if (live && now != shownLive) {
        shownLive = now;
        const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
        live->SetText(translation ? translation->GetText("Gallery.Labels.Live", now, count).value_or("") : "");
    }
}

}  // namespace Tools
