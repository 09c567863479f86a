/*
 * Picks the row of a scene-filled table that matches the current difficulty and paints background,
 * text colour and translated name from it. A repaint and a language change meet in one refresh
 * step, which looks the row up again, writes the name and starts a delayed redraw. The language
 * listener is added on creation and removed on destruction, so no call reaches a destroyed label.
 */
#include "game/ui/widgets/CUiDifficultyLabel.h"

#include "engine/ui/CTranslation.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CUiDifficultyLabel)

void CUiDifficultyLabel::OnCreate() {
    if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.AddListener(this, &CUiDifficultyLabel::OnLanguageChanged);
}

void CUiDifficultyLabel::OnDestroy() {
    if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.RemoveListenersOf(*this);
}

void CUiDifficultyLabel::Init() {
    labelBg.Init();
    text.Init();
}

// A difficulty without a row of its own takes the first row; null comes back just when the table
// is empty.
const CUiDifficultyLabel::CDifficultyLabelData* CUiDifficultyLabel::Row() const {
    const auto found = std::ranges::find(labelData, currentDifficulty, &CDifficultyLabelData::Difficulty);
    if (found != labelData.end())
        return &*found;
    return labelData.empty() ? nullptr : &labelData.front();
}

void CUiDifficultyLabel::Repaint(ServerData::EChallengeDifficulty difficulty) {
    if (difficulty == currentDifficulty)
        return;
    currentDifficulty = difficulty;
    const CDifficultyLabelData* row = Row();
    if (!row)
        return;
    labelBg.SetSprite(row->Sprite);
    // The row gives the colour while the text keeps its present alpha, so a fade applied from
    // outside survives the repaint.
    text.SetColor(row->TextColor.WithAlpha(text.GetColor().a), true);
    RefreshText();
}

void CUiDifficultyLabel::OnLanguageChanged() {
    RefreshText();
}

void CUiDifficultyLabel::RefreshText() {
    const CDifficultyLabelData* row = Row();
    if (!row || !Owner().IsActive())
        return;
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    // Without a translation object, or without an entry for the key, the key itself is shown.
    text.SetValue(translation ? translation->GetText(row->TextLangKey).value_or(row->TextLangKey) : row->TextLangKey);
    Start(Redraw());
}

Platform::Routine CUiDifficultyLabel::Redraw() {
    // The text's size settles after a layout; its graphic is drawn again then.
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    if (Platform::Text* shown = text.TextElement())
        shown->SetVerticesDirty();
}

}  // namespace Brinmoor
