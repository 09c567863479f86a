/// A dropdown that picks one value of an identifier enum from a list folding out under (or above) a header. The menu
/// holds the logic; the header shows the choice, the table is the folding panel and an element is one row. A form
/// names its enum, says which ids get a row, and how a row and the header show an id.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CListening.h"
#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/CInputController.h"
#include "platform/base/Enum.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTweens.h"

#include <map>
#include <memory>
#include <vector>

namespace Brinmoor {

// Declared ahead because the header, the rows and the table each keep a pointer to the menu and
// call back into it, while the menu's definition comes last and names all three. Their calls
// compile because they depend on T and are looked up only on instantiation, when the menu is
// complete.
template <class T>
class CDropdownMenuBase;

/// Clicks of its button, with the click's sound, fold the table in and out.
template <class T>
class CDropdownHeaderBase : public Platform::Component {
public:
    // The click goes to the menu and not straight to the table, so a form that overrides
    // OnButtonClick sees it. The handler is added under this object, which is how OnDestroy finds
    // it again.
    virtual void Init(CDropdownMenuBase<T>& owner) {
        menu = &owner;
        button->Clicked.Add(this, [this] { menu->OnButtonClick(); });
    }
    // Keeps the id so that the menu can draw the header again after a change of language. An
    // override has to call this version too, or that redraw would use an old id.
    virtual void UpdateGraphics(T id) { activeElementId = id; }
    T ActiveElementId() const { return activeElementId; }

    Platform::Ref<Platform::Button> button;

protected:
    void OnDestroy() override {
        if (button)
            button->Clicked.RemoveAllOf(*this);
    }

    DERIVED_FIELDS(CDropdownHeaderBase, Platform::Component, button)

    CDropdownMenuBase<T>* menu = nullptr;
    T activeElementId{};
};

/// One row: a click chooses its id.
template <class T>
class CDropdownElementBase : public Platform::Component {
public:
    // Runs on a fresh copy of the template. The handler reads elementId when the click comes, and
    // the row ends unselected whatever state the template was saved in.
    virtual void Init(CDropdownMenuBase<T>& owner, T id) {
        menu = &owner;
        elementId = id;
        button->Clicked.Add(this, [this] { menu->OnElementClick(elementId); });
        UpdateGraphics(id);
        SetSelectedElement(false);
    }
    virtual void Release() { SetSelectedElement(false); }
    /// Whether the id may have a row; a form without presentation configs says so by other means.
    virtual bool HasConfig(T id) const = 0;
    virtual void UpdateGraphics([[maybe_unused]] T id) {}

    void SetSelectedElement(bool state) {
        if (selectedGraphics)
            OrvelEngine::CExtension::SetEnableCanvas(*selectedGraphics, state);
    }
    /// The last row has no line under it.
    void SetLastElement() {
        if (lineGraphics)
            OrvelEngine::CExtension::SetEnableCanvas(*lineGraphics, false);
    }
    T Id() const { return elementId; }
    // Read from the picture's alpha and not from a flag, so a row without selectedGraphics never
    // counts as selected, even while it is the menu's active element.
    bool IsSelected() const { return selectedGraphics && selectedGraphics->Alpha() > 0; }

    Platform::Ref<Platform::Button> button;
    Platform::OptionalRef<Platform::CanvasGroup> selectedGraphics;
    Platform::OptionalRef<Platform::CanvasGroup> lineGraphics;

protected:
    void OnDestroy() override {
        if (button)
            button->Clicked.RemoveAllOf(*this);
    }

    DERIVED_FIELDS(CDropdownElementBase, Platform::Component, button, selectedGraphics, lineGraphics)

    CDropdownMenuBase<T>* menu = nullptr;
    T elementId{};
};

/// The folding panel. Unfolded, it listens for a press anywhere else, which folds it in.
template <class T>
class CDropdownTableBase : public Platform::Component {
public:
    static constexpr float FadeSeconds = 0.2f;

    virtual int MaxVisibleElements() const { return 4; }
    virtual float Padding() const { return 35; }
    virtual bool DropUp() const { return false; }

    // Leaves the panel folded, with its canvas group and scroll views off. This matches the
    // initial IsEnabled of false, so the first unfolding is not taken for a repeated call.
    void Init(CDropdownMenuBase<T>& owner) {
        menu = &owner;
        canvasGroup = &Owner().template GetOrAdd<Platform::CanvasGroup>();
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, false);
        scrollRects = Owner().template GetAllInChildren<Platform::ScrollView>(Platform::Search::IncludeInactive);
        for (Platform::ScrollView* scroll : scrollRects)
            scroll->SetEnabled(false);
    }
    void OnButtonClick() { SetStateInternal(!IsEnabled); }
    void SetState(bool enabled) { SetStateInternal(enabled); }
    // Needs the rows to exist, since the sizes come from the menu's element count. A normalized
    // position of 1 is the top of the list.
    void Refresh() {
        UpdateGraphics();
        for (Platform::ScrollView* scroll : scrollRects)
            scroll->SetVerticalNormalizedPosition(1);
    }

    /// Rows up to the most that show, and half a row more when there are more to scroll to.
    void UpdateGraphics() {
        const float row = menu->TemplateTransform().Size().y;
        const int count = menu->ElementCount();
        const int visible = std::min(count, MaxVisibleElements());
        // For rows 60 high, ten of them and at most four showing, this gives 60 * 4 + 20 = 260,
        // and the half row below makes it 290. With four rows or fewer no half row is added.
        float height = row * static_cast<float>(visible) + 20;
        if (MaxVisibleElements() < count)
            height += row * 0.5f;
        tableRoot->SetSize(1, height);
        // Half a row, half the panel and the padding: (60 + 290) / 2 + 35 = 210 in the same
        // example. The panel then goes to -210, or to 210 when it drops up.
        const float y = (row + height) * 0.5f + Padding();
        const Platform::Vec2 at = tableRoot->AnchoredPosition();
        tableRoot->SetAnchoredPosition({at.x, DropUp() ? y : -y});
        // The full height of all rows, 600 in the example against a panel of 290; the rest is
        // reached by scrolling.
        elementRoot->SetSize(1, row * static_cast<float>(count));
    }

    // The state last asked for. It changes at once, before the fade has run.
    bool IsEnabled = false;
    Platform::Ref<Platform::RectTransform> tableRoot;
    Platform::Ref<Platform::RectTransform> elementRoot;

protected:
    DERIVED_FIELDS(CDropdownTableBase, Platform::Component, tableRoot, elementRoot)

private:
    // Every folding and unfolding ends here. The early return matters because the menu folds the
    // table after each choice and on release, whether or not it was open.
    void SetStateInternal(bool enabled) {
        if (IsEnabled == enabled)
            return;
        IsEnabled = enabled;
        if (enabled) {
            UpdateGraphics();
            menu->ListenToPointer(true);
            for (Platform::ScrollView* scroll : scrollRects)
                scroll->SetEnabled(true);
        } else {
            menu->ListenToPointer(false);
        }
        // A quick second click can come while the last fade still runs; that one is dropped so
        // that two fades do not drive the same alpha.
        stateTween.Kill();
        stateTween = Platform::Tweens::FadeTo(*canvasGroup, enabled ? 1.f : 0.f, FadeSeconds)
                         .OnComplete({this, [this, enabled] {
                                          // The canvas group takes its final state only when the
                                          // fade ends. The scroll views go on at the start of
                                          // unfolding but off only here, after folding is done.
                                          stateTween = {};
                                          OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, enabled);
                                          if (!enabled)
                                              for (Platform::ScrollView* scroll : scrollRects)
                                                  scroll->SetEnabled(false);
                                      }});
    }

    CDropdownMenuBase<T>* menu = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Tween stateTween;
    std::vector<Platform::ScrollView*> scrollRects;
};

template <class T>
class CDropdownMenuBase : public Platform::Component {
public:
    using Header = CDropdownHeaderBase<T>;
    using Table = CDropdownTableBase<T>;
    using Element = CDropdownElementBase<T>;

    // Either may be null. Without the input controller the open panel does not listen for presses,
    // and without the camera controller a press is ignored.
    void Construct(CInputController* input, CCameraController* camera) {
        inputController = input;
        cameraController = camera;
    }

    // The order matters: the header and the table need the menu first, the rows are then built
    // under the table, and only after that can Refresh measure them. SetState needs the canvas
    // group. The widget stays hidden until Enable.
    virtual void Init() {
        header->Init(*this);
        table->Init(*this);
        canvasGroup = &Owner().template GetOrAdd<Platform::CanvasGroup>();
        InitElements();
        table->Refresh();
        SetState(false);
        if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
            translation->OnLanguageChanged.AddListener(this, &CDropdownMenuBase::OnLanguageChanged);
    }
    /// Shows the widget with `defaultId` chosen, as if it had been clicked.
    virtual void Enable(T defaultId) {
        SetState(true);
        OnElementClick(defaultId);
    }
    // Takes away the choice but keeps the rows and their handlers, so Enable can show the widget
    // again without another Init.
    virtual void Release() {
        activeElement = nullptr;
        for (const auto& [id, element] : elements)
            element->Release();
        // A panel left open folds, so that it no longer listens for presses while hidden.
        table->SetState(false);
        SetState(false);
    }
    virtual void OnButtonClick() { table->OnButtonClick(); }
    // Enable comes through here as well, so the id need not have a row: the header then shows it
    // while ActiveElement() is null. The old row is unmarked before the new one is marked, so a
    // click on the row already chosen leaves it marked.
    virtual void OnElementClick(T id) {
        if (activeElement)
            activeElement->SetSelectedElement(false);
        activeElement = nullptr;
        if (const auto found = elements.find(id); found != elements.end()) {
            activeElement = found->second;
            activeElement->SetSelectedElement(true);
        }
        header->UpdateGraphics(id);
        table->SetState(false);
    }
    virtual bool IsElementValid(T id) const { return elementTemplate->HasConfig(id); }

    int ElementCount() const { return static_cast<int>(elements.size()); }
    void SetInteractable(bool state) { canvasGroup->SetInteractable(state); }
    // Shows or hides the whole widget; whether the list is folded is the table's state. Needs the
    // canvas group that Init finds.
    void SetState(bool enabled) {
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroup, enabled);
        Owner().SetActive(enabled);
    }
    // The template itself stays inactive; the table takes the height of a row from it.
    Platform::RectTransform& TemplateTransform() const { return Platform::RectTransform::Of(elementTemplate->Owner()); }
    Element* ActiveElement() const { return activeElement; }
    Element* ElementOf(T id) const {
        const auto found = elements.find(id);
        return found == elements.end() ? nullptr : found->second;
    }
    bool IsFolded() const { return !table->IsEnabled; }

    /// While unfolded: a press on neither the table nor the widget folds it in.
    void ListenToPointer(bool state) {
        // The IsOn() check keeps the listener from being added a second time.
        if (!state)
            listeningToPointer.Stop();
        else if (inputController && !listeningToPointer.IsOn())
            inputController->AddKeyListener(listeningToPointer, EInputKey::LeftMouseButton,
                                            {this, &CDropdownMenuBase::OnPointerChanged});
    }
    void OnPointerChanged(EInputKeyState state) {
        if (state != EInputKeyState::Down || !cameraController)
            return;
        // The widget's own rectangle is left out because a press on the header is followed by its
        // click, which toggles the table: folding here first would make that click unfold it
        // again.
        if (!cameraController->IsPointerCollision(*table->tableRoot) &&
            !cameraController->IsPointerCollision(Platform::RectTransform::Of(Owner())))
            table->SetState(false);
    }

    Platform::Ref<Header> header;
    Platform::Ref<Table> table;
    Platform::Ref<Element> elementTemplate;
    /// Empty: every value of the enum, in ascending order.
    std::vector<T> elementOrder;

protected:
    void OnDestroy() override {
        if (OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance())
            translation->OnLanguageChanged.RemoveListener(this, &CDropdownMenuBase::OnLanguageChanged);
    }
    void OnLanguageChanged([[maybe_unused]] OrvelEngine::CTranslation& translation) {
        for (const auto& [id, element] : elements)
            element->UpdateGraphics(id);
        header->UpdateGraphics(header->ActiveElementId());
    }

    DERIVED_FIELDS(CDropdownMenuBase, Platform::Component, header, table, elementTemplate, elementOrder)

private:
    /// Every value of the enum, in ascending order.
    static std::vector<T> GetConfigIds() { return Platform::EnumValues<T>(); }
    void InitElements() {
        // A given order is also a filter, for a value left out of it gets no row. Each id should
        // stand in it once, as the map below keeps one row for an id.
        const std::vector<T> ids = elementOrder.empty() ? GetConfigIds() : elementOrder;
        // The template is switched off so that it does not show as a row of its own; each copy is
        // then switched on.
        elementTemplate->Owner().SetActive(false);
        Element* last = nullptr;
        for (const T id : ids) {
            if (!IsElementValid(id))
                continue;
            Element& row = Platform::Instantiate(*elementTemplate, &table->elementRoot->Owner());
            row.Owner().SetActive(true);
            row.Init(*this, id);
            elements[id] = &row;
            // Follows the rows really made, since the last id of the list may have been skipped as
            // not valid.
            last = &row;
        }
        if (last)
            last->SetLastElement();
    }

    std::map<T, Element*> elements;
    // Null while no row is chosen.
    Element* activeElement = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    CInputController* inputController = nullptr;
    CCameraController* cameraController = nullptr;
    OrvelEngine::CListening listeningToPointer;
};

}  // namespace Brinmoor
