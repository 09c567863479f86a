/*
 * Wires small button components to their clicks and presses. The two click components register one
 * of their own methods in Init and take the same pair off in OnDestroy, so a click does nothing
 * before Init has run. The info button builds its text anew at each click from whatever key or
 * plain text it holds then, while the press sound hangs on pointer down and needs no Init.
 */
#include "game/ui/overlays/CButtonParts.h"

#include "engine/ui/CTranslation.h"
#include "game/core/resources/CAudioController.h"
#include "game/core/scene/CBaseGame.h"
#include "game/ui/tutorial/CPlainTextHintBubble.h"
#include "game/ui/widgets/CButtonDebugger.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Brinmoor {

DEFINE_COMPONENT(COnClickActionButton)
DEFINE_COMPONENT(CSkipLocalizationValidation)
DEFINE_COMPONENT(CSimpleInfoButton)
DEFINE_COMPONENT(CUiButtonSound)

void COnClickActionButton::Init(Platform::Action onClick) {
    onClickAction = std::move(onClick);
    CButtonDebugger::OnClickAddListener(*button, {this, &COnClickActionButton::DoAction});
}

void COnClickActionButton::DoAction() {
    // If the action itself leads back here, the inner call returns and the outer one carries on.
    // The flag drops as soon as the action returns, so work that it merely started does not block
    // the next click.
    if (actionInProgress)
        return;
    actionInProgress = true;
    if (onClickAction)
        onClickAction();
    actionInProgress = false;
}

void COnClickActionButton::OnDestroy() {
    if (button)
        CButtonDebugger::OnClickRemoveListener(*button, {this, &COnClickActionButton::DoAction});
}

void CSimpleInfoButton::Init(CPlainTextHintBubble& bubble) {
    hintBubble = &bubble;
    btn = Owner().Require<Platform::Button>();
    CButtonDebugger::OnClickAddListener(*btn, {this, &CSimpleInfoButton::ShowInfo});
    // Parameters set before Init are lost here, so callers set them afterwards.
    optionalLocalizationParameters.clear();
}

void CSimpleInfoButton::SetLocalizationData(std::string key, std::vector<std::string> parameters) {
    infoContent = std::move(key);
    optionalLocalizationParameters = std::move(parameters);
    useLocalization = true;
}

std::string CSimpleInfoButton::InfoText() const {
    if (useLocalization) {
        const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
        const std::vector<Platform::FormatArgument> arguments(optionalLocalizationParameters.begin(),
                                                              optionalLocalizationParameters.end());
        // With no translation instance, or no result for the key, the bubble shows the raw key.
        const std::optional<std::string> text =
            translation ? translation->GetTextWithArguments(infoContent, arguments) : std::nullopt;
        return text.value_or(infoContent);
    }
    // A plain text spells its line breaks as a backslash and an n.
    std::string text;
    for (size_t at = 0; at < infoContent.size(); ++at) {
        // The bounds test comes before the look ahead, so a lone backslash at the end is kept as
        // it is. The four characters a, backslash, n, b become three: a, a line break, b.
        if (infoContent[at] == '\\' && at + 1 < infoContent.size() && infoContent[at + 1] == 'n') {
            text += '\n';
            ++at;
        } else {
            text += infoContent[at];
        }
    }
    return text;
}

void CSimpleInfoButton::ShowInfo() {
    if (hintBubble)
        hintBubble->ShowHintBubble(hintBubbleOrigin->Position(), InfoText(), false, bubbleOffset, nullptr);
}

void CSimpleInfoButton::OnDestroy() {
    if (btn)
        CButtonDebugger::OnClickRemoveListener(*btn, {this, &CSimpleInfoButton::ShowInfo});
}

void CUiButtonSound::OnPointerDown(Platform::PointerEvent&) {
    if (CBaseGame::IsNull())
        return;
    CAudioController& audio = CBaseGame::Instance()->AudioController();
    useTabButtonSound ? audio.PlayClipOnTabClick() : audio.PlayClipOnButtonClick();
}

void COutlineOrHooks::Show(bool outlineShouldBeSeen) const {
    const Platform::Color white{1, 1, 1, 1};
    // White with zero alpha: the images stay enabled and only turn transparent.
    const Platform::Color clear{1, 1, 1, 0};
    outline->SetColor(outlineShouldBeSeen ? white : clear);
    hookLeft->SetColor(outlineShouldBeSeen ? clear : white);
    hookRight->SetColor(outlineShouldBeSeen ? clear : white);
}

}  // namespace Brinmoor
