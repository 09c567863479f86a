/// The game's message box, the basic manager's `BasicDialog`: the engine's confirm dialog with an icon for each kind
/// of dialog, an optional close button, a dimming behind it whose alpha a caller may change, and a height that follows
/// the lines of a text given as it stands. Every error, connection and exit dialog is this one menu, filled anew at
/// each opening through `CBaseGame::OpenDialog`.
#pragma once

#include "engine/ui/CMenuConfirmDialog.h"
#include "engine/ui/CUiWrappers.h"
#include "game/core/scene/IDialogMenu.h"
#include "game/core/ui/CMenuIds.h"

#include <memory>
#include <vector>

namespace Brinmoor {

class CDialogMenu final : public OrvelEngine::CMenuConfirmDialog<CDialogMenu>, public IDialogMenu {
public:
    using Base = OrvelEngine::CMenuConfirmDialog<CDialogMenu>;

    static constexpr int MinLines = 9;
    static constexpr int MaxLines = 19;
    static constexpr float MinHeight = 620;
    static constexpr float MaxHeight = 1030;

    int GetMenuId() const override { return int(EBasicMenuId::BasicDialog); }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;

    CDialogMenu& InitAsOneButton(Platform::Action onConfirm, std::string_view contentLangKey,
                                 std::span<const Platform::FormatArgument> args = {}) override;
    CDialogMenu& InitAsTwoButtons(Platform::Action onPositive, std::string_view contentLangKey,
                                  std::span<const Platform::FormatArgument> args = {}) override;
    CDialogMenu& SetHeaderText(std::string_view langKey, bool capitalize) override;
    CDialogMenu& SetTextContent(std::string_view langKey, std::span<const Platform::FormatArgument> args = {}) override;
    /// Also sizes the panel to the text's lines.
    CDialogMenu& SetTextContentRaw(std::string_view text) override;
    CDialogMenu& SetButtonText(EDialogButton id, std::string_view langKey) override;
    CDialogMenu& SetAction(EDialogButton id, Platform::Action action) override;
    CDialogMenu& SetType(EDialogType type) override;
    CDialogMenu& SetCanBeCloseByEscape(bool state) override;
    CDialogMenu& SetBgOverlayAlpha(float alpha) override;
    /// Queues its own closing.
    void Close() { QueuCloseThisMenu(); }

    /// The panel's height for a text of that many lines.
    static float HeightForLines(int lines);

protected:
    std::string_view DefaultHeaderText() const override { return "Dialog.Default.Title"; }
    std::string_view DefaultConfirmButtonText() const override { return "Dialog.Default.OK"; }
    std::string_view DefaultPositiveButtonText() const override { return "Dialog.Default.Yes"; }
    std::string_view DefaultNegativeButtonText() const override { return "Dialog.Default.No"; }
    void OnDestroy() override;

private:
    void Breadcrumb(std::string_view text) const;
    void FitToLines();

    /// One picture for each kind of dialog, `Info` first.
    Platform::OptionalRef<OrvelEngine::CMultiImageBase> icon;
    Platform::OptionalRef<Platform::Button> closeButton;
    Platform::Ref<Platform::RectTransform> background;
    Platform::OptionalRef<Platform::Image> backgroundImage;
    COMPONENT(CDialogMenu, Base, icon, closeButton, background, backgroundImage)

    float defaultBgImageAlpha = 1;
};

}  // namespace Brinmoor
