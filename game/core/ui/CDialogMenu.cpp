/*
 * Fills one reusable dialog through chained setters, most of which pass their values to the
 * engine's confirm dialog. What is added here is a crash-report breadcrumb for the content, the
 * overlay's alpha, the icon and the panel's height. `Init` stores the overlay's alpha and both
 * `InitAs` methods restore it, so a caller's own alpha must be set after them.
 */
#include "game/core/ui/CDialogMenu.h"

#include "platform/scene/ComponentType.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace Brinmoor {

using namespace Platform;
using OrvelEngine::EConfirmDialogButtonId;

DEFINE_COMPONENT(CDialogMenu)

OrvelEngine::CMenuBase& CDialogMenu::Init(OrvelEngine::CMenuManagerBase& owner) {
    // Without a close button the back key leaves the dialog alone.
    Base::SetCanBeCloseByEscape(static_cast<bool>(closeButton));
    if (closeButton)
        closeButton->Clicked.Add(this, &CDialogMenu::Close);
    if (icon)
        icon->Init();
    if (backgroundImage)
        defaultBgImageAlpha = backgroundImage->Alpha();
    return Base::Init(owner);
}

void CDialogMenu::OnDestroy() {
    Base::OnDestroy();
    if (closeButton)
        closeButton->Clicked.Remove(this, &CDialogMenu::Close);
}

CDialogMenu& CDialogMenu::InitAsOneButton(Action onConfirm, std::string_view contentLangKey,
                                          std::span<const FormatArgument> args) {
    // Leaves the language key in the breadcrumb, not the translated text; `SetTextContentRaw`
    // leaves the text itself.
    Breadcrumb(contentLangKey);
    SetBgOverlayAlpha(defaultBgImageAlpha);
    return Base::InitAsOneButton(std::move(onConfirm), contentLangKey, args);
}

CDialogMenu& CDialogMenu::InitAsTwoButtons(Action onPositive, std::string_view contentLangKey,
                                           std::span<const FormatArgument> args) {
    Breadcrumb(contentLangKey);
    SetBgOverlayAlpha(defaultBgImageAlpha);
    return Base::InitAsTwoButtons(std::move(onPositive), contentLangKey, args);
}

CDialogMenu& CDialogMenu::SetHeaderText(std::string_view langKey, bool capitalize) {
    return Base::SetHeaderText(langKey, capitalize);
}

CDialogMenu& CDialogMenu::SetTextContent(std::string_view langKey, std::span<const FormatArgument> args) {
    return Base::SetTextContent(langKey, args);
}

CDialogMenu& CDialogMenu::SetTextContentRaw(std::string_view text) {
    Breadcrumb(text);
    Base::SetTextContentRaw(text);
    // Has to follow the new text, because the height is taken from the lines of the content's
    // layout.
    FitToLines();
    return *this;
}

CDialogMenu& CDialogMenu::SetButtonText(EDialogButton id, std::string_view langKey) {
    // The two enums are matched by number alone, so a button's value must be the same in both.
    return Base::SetButtonText(EConfirmDialogButtonId(int(id)), langKey);
}

CDialogMenu& CDialogMenu::SetAction(EDialogButton id, Action action) {
    return Base::SetAction(EConfirmDialogButtonId(int(id)), std::move(action));
}

CDialogMenu& CDialogMenu::SetType(EDialogType type) {
    // Type 1 shows picture 0. Type 0 gives -1, and like a type beyond the last picture it leaves
    // the current icon in place.
    const int picture = int(type) - 1;
    if (icon && picture >= 0 && picture < icon->Size())
        icon->SetImage(picture);
    return *this;
}

CDialogMenu& CDialogMenu::SetCanBeCloseByEscape(bool state) {
    return Base::SetCanBeCloseByEscape(state);
}

CDialogMenu& CDialogMenu::SetBgOverlayAlpha(float alpha) {
    if (backgroundImage)
        backgroundImage->SetAlpha(alpha);
    return *this;
}

float CDialogMenu::HeightForLines(int lines) {
    const int clamped = std::clamp(lines, MinLines, MaxLines);
    // Linear between the limits: 14 lines give 620 + 410 * 5 / 10 = 825. Fewer than 9 lines count
    // as 9 and give 620, more than 19 count as 19 and give 1030.
    return MinHeight + (MaxHeight - MinHeight) * float(clamped - MinLines) / float(MaxLines - MinLines);
}

void CDialogMenu::FitToLines() {
    const int lines = int(content->Layout().lines.size());
    background->SetSize(1, HeightForLines(lines));
}

void CDialogMenu::Breadcrumb(std::string_view text) const {
    if (const auto& reporter = Services::Current().crashReporter)
        reporter->Breadcrumb(fmt::format("Dialog - {}", text));
}

}  // namespace Brinmoor
