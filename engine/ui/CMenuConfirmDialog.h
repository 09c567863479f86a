/// A reusable message box with up to three buttons (positive, negative, confirm), translated header, content and
/// button texts, and one action per button. Each request sets it up anew and then opens it:
///
///     manager.OpenMenu<CDialogMenu>(int(EGlobalMenuId::Dialog), {this, [this](CDialogMenu* dialog) {
///         dialog->InitAsTwoButtons({this, &CShopMenu::Buy}, "Shop.Confirm", std::array<FormatArgument, 1>{price});
///     }});
///
/// A button's action runs at most once: a press clears every action before the dialog closes.
#pragma once

#include "engine/ui/CMenuBase.h"
#include "engine/ui/CTextChanges.h"
#include "engine/ui/CTranslation.h"
#include "platform/base/Unicode.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace OrvelEngine {

ENUM(EConfirmDialogButtonId, None = 0, Positive = 1, Negative = 2, Confirm = 3);

template <class T>
class CMenuConfirmDialog : public CMenuBase {
public:
    // Id and Button are filled in on the template through FIELDS; the members after them start
    // empty and get their values from Init and from each request.
    struct CButton {
        EConfirmDialogButtonId Id = EConfirmDialogButtonId::None;
        Ref<Platform::Button> Button;
        FIELDS(Id, Button)

        Ref<Node> gameObject;
        Action Action;
        std::shared_ptr<Sprite> DefaultSprite;
        Ref<Platform::Text> Text;
    };

    // Saves each button's sprite before a request can change it, since SetActiveDefaultButtons
    // puts it back later. Every entry needs its Button here, as it is used without a check.
    CMenuBase& Init(CMenuManagerBase& owner) override {
        for (CButton& entry : buttons) {
            entry.gameObject = entry.Button->Owner();
            if (const Image* const image = entry.Button->Owner().template Get<Image>())
                entry.DefaultSprite = image->GetSprite();
            entry.Text = entry.Button->Owner().template GetInChildren<Platform::Text>(Search::IncludeInactive);
            // The handler keeps a reference to the entry inside `buttons`, so the vector must not
            // grow, shrink or be reordered afterwards: a reallocation would leave the reference
            // dangling.
            entry.Button->Clicked.Add(this, [this, &entry] { OnButtonPress(entry); });
        }
        return CMenuBase::Init(owner);
    }

    bool CanBeClosedByEscape() const override { return canBeClosedByEscape; }

    T& InitAsOneButton(Action onConfirm, std::string_view contentLangKey, std::span<const FormatArgument> args = {}) {
        // Drops what the previous request left behind. SetFinalAction and SetCanBeCloseByEscape
        // therefore have to be called after this method, or their values are lost.
        finalAction = nullptr;
        canBeClosedByEscape = true;
        SetActiveDefaultButtons({EConfirmDialogButtonId::Confirm});
        SetAction(EConfirmDialogButtonId::Confirm, std::move(onConfirm));
        SetTextContent(contentLangKey, args);
        SetHeaderText(DefaultHeaderText(), false);
        return SetButtonText(EConfirmDialogButtonId::Confirm, DefaultConfirmButtonText());
    }

    /// The negative button only closes.
    T& InitAsTwoButtons(Action onPositive, std::string_view contentLangKey, std::span<const FormatArgument> args = {}) {
        finalAction = nullptr;
        canBeClosedByEscape = true;
        SetAction(EConfirmDialogButtonId::Positive, std::move(onPositive));
        SetActiveDefaultButtons({EConfirmDialogButtonId::Positive, EConfirmDialogButtonId::Negative});
        SetTextContent(contentLangKey, args);
        SetHeaderText(DefaultHeaderText(), false);
        SetButtonText(EConfirmDialogButtonId::Positive, DefaultPositiveButtonText());
        // The negative button gets a text but no action; a caller who wants one adds it with
        // SetAction after this call.
        return SetButtonText(EConfirmDialogButtonId::Negative, DefaultNegativeButtonText());
    }

    /// An empty key empties the header.
    T& SetHeaderText(std::string_view langKey, bool capitalize) {
        if (header) {
            const std::string text = langKey.empty() ? "" : TextOrEmpty(langKey);
            CTextChanges::Write(*header, capitalize ? Unicode::ToUpper(text) : text);
        }
        return AsDialog();
    }
    T& SetTextContent(std::string_view langKey, std::span<const FormatArgument> args = {}) {
        // Unlike the header, `content` is required and written without a check.
        CTextChanges::Write(*content, args.empty() ? TextOrEmpty(langKey) : TextOrEmpty(langKey, args));
        return AsDialog();
    }
    // Takes the finished text, not a language key.
    T& SetTextContentRaw(std::string_view text) {
        CTextChanges::Write(*content, text);
        return AsDialog();
    }
    // Replaces the button's previous action. When the dialog has no button with this id, the
    // action is silently discarded.
    T& SetAction(EConfirmDialogButtonId id, Action action) {
        if (CButton* const entry = GetButton(id))
            entry->Action = std::move(action);
        return AsDialog();
    }
    T& SetButtonText(EConfirmDialogButtonId id, std::string_view langKey) {
        if (CButton* const entry = GetButton(id); entry && entry->Text)
            CTextChanges::Write(*entry->Text, TextOrEmpty(langKey));
        return AsDialog();
    }
    T& SetCanBeCloseByEscape(bool state) {
        canBeClosedByEscape = state;
        return AsDialog();
    }
    /// Runs once, when the dialog has closed.
    T& SetFinalAction(Action action) {
        finalAction = std::move(action);
        return AsDialog();
    }
    /// Shows the listed buttons, each with its sprite from the template, and hides the others.
    T& SetActiveDefaultButtons(std::initializer_list<EConfirmDialogButtonId> ids) {
        // With {Positive, Negative}, those two nodes are switched on and Confirm is switched off.
        // SetActive is called only where the state really changes.
        for (CButton& entry : buttons) {
            const bool shown = std::ranges::find(ids, entry.Id) != ids.end();
            if (entry.gameObject && entry.gameObject->IsActiveSelf() != shown)
                entry.gameObject->SetActive(shown);
            // Undoes a sprite that an earlier request put on the button. A hidden button keeps its
            // current sprite until a later request shows it.
            if (Image* const image = shown ? entry.Button->Owner().template Get<Image>() : nullptr)
                image->SetSprite(entry.DefaultSprite);
        }
        return AsDialog();
    }
    void ClearAllActions() {
        for (CButton& entry : buttons)
            entry.Action = nullptr;
    }
    // Gives the first entry with this id, or null. The pointer leads into `buttons` itself, so
    // changes through it are lasting.
    CButton* GetButton(EConfirmDialogButtonId id) {
        const auto found = std::ranges::find(buttons, id, &CButton::Id);
        return found != buttons.end() ? &*found : nullptr;
    }

protected:
    // These four return language keys, not finished texts: SetHeaderText and SetButtonText look
    // them up. An empty header key leaves the header blank.
    virtual std::string_view DefaultHeaderText() const = 0;
    virtual std::string_view DefaultConfirmButtonText() const = 0;
    virtual std::string_view DefaultPositiveButtonText() const = 0;
    virtual std::string_view DefaultNegativeButtonText() const = 0;

    // Reached however the dialog was closed, so the final action also runs after the back key,
    // where no button action does. The actions are cleared before the base version ends the close,
    // because a queued request may then set up this same dialog and its new actions must survive.
    void MenuCloseEnd() override {
        // Emptied before the call, so the action cannot run a second time and may itself set
        // another.
        if (const Action final = std::exchange(finalAction, nullptr))
            final();
        ClearAllActions();
        CMenuBase::MenuCloseEnd();
    }

    void OnDestroy() override {
        CMenuBase::OnDestroy();
        for (CButton& entry : buttons)
            if (entry.Button)
                entry.Button->Clicked.RemoveAllOf(*this);
    }

    void OnButtonPress(CButton& entry) {
        // Cleared before the close is queued, so that a second press before it ends runs nothing.
        const Action action = std::exchange(entry.Action, nullptr);
        // This empties the pressed entry too; its action lives on in the local variable.
        ClearAllActions();
        if (action)
            action();
        // Also reached when the button had no action, which is how a plain negative button just
        // closes the dialog.
        QueuCloseThisMenu();
    }

    std::vector<CButton> buttons;
    Ref<Platform::Text> content;
    OptionalRef<Platform::Text> header;
    COMPONENT(CMenuConfirmDialog, CMenuBase, buttons, content, header)

    Action finalAction;
    // Read at each back key press, so a change takes effect while the dialog is open.
    bool canBeClosedByEscape = true;

private:
    // An unchecked CRTP cast: T must be the very class that derives from this template, as in
    // `class CDialogMenu : public CMenuConfirmDialog<CDialogMenu>`.
    T& AsDialog() { return static_cast<T&>(*this); }
};

}  // namespace OrvelEngine
