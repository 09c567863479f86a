/// The game's message box as the root object's dialogs fill it in: a header, a content text and one or two buttons,
/// all as translation keys, and an icon by dialog type. The basic menu manager's dialog menu implements it; the error
/// dialogs, the connection's dialogs and the exit dialog reach it through `CBaseGame::OpenDialog`.
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Enum.h"
#include "platform/base/Format.h"

#include <span>
#include <string_view>

namespace Brinmoor {

ENUM(EDialogType, None = 0, Info = 1, Error = 2, MiniEvent = 3);
/// The buttons, as the engine's confirm dialog numbers them.
ENUM(EDialogButton, None = 0, Positive = 1, Negative = 2, Confirm = 3);

class IDialogMenu {
public:
    virtual ~IDialogMenu() = default;

    /// The confirm button alone, with the default header and button text; it runs `onConfirm` and closes.
    virtual IDialogMenu& InitAsOneButton(Platform::Action onConfirm, std::string_view contentLangKey,
                                         std::span<const Platform::FormatArgument> args = {}) = 0;
    /// The positive and the negative button, with the default texts; the positive one runs `onPositive`.
    virtual IDialogMenu& InitAsTwoButtons(Platform::Action onPositive, std::string_view contentLangKey,
                                          std::span<const Platform::FormatArgument> args = {}) = 0;
    virtual IDialogMenu& SetHeaderText(std::string_view langKey, bool capitalize) = 0;
    virtual IDialogMenu& SetTextContent(std::string_view langKey,
                                        std::span<const Platform::FormatArgument> args = {}) = 0;
    /// A text that is shown as it stands, not a key.
    virtual IDialogMenu& SetTextContentRaw(std::string_view text) = 0;
    virtual IDialogMenu& SetButtonText(EDialogButton id, std::string_view langKey) = 0;
    virtual IDialogMenu& SetAction(EDialogButton id, Platform::Action action) = 0;
    virtual IDialogMenu& SetType(EDialogType type) = 0;
    virtual IDialogMenu& SetCanBeCloseByEscape(bool state) = 0;
    /// The dimming behind the dialog keeps its colour and takes this alpha.
    virtual IDialogMenu& SetBgOverlayAlpha(float alpha) = 0;
};

}  // namespace Brinmoor
