/// The base of every name tag: its id, the world point it follows, its place on the canvas, and three switches that
/// each fade on their own: in use or not (`SetActive`), culled by the camera's view or not (`Cull`), hidden by the
/// manager's locks or not (`Hide`). A tag is drawn while its root group is on (not culled) and its content group is on
/// (in use and not hidden). Texts are objects of their own on a layer above the tags; a tag's buttons turn taps into
/// `OnButtonClick`.
#pragma once

#include "game/ui/nametags/CNameTagData.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Node.h"
#include "platform/ui/PointerEvents.h"

#include <optional>
#include <string>
#include <vector>

namespace OrvelEngine {
class CTranslation;
}

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CUiNameTagBase;
class CUiNameTagManagerBase;

/// One text of a tag, made from the manager's template of its style and laid over an anchor rectangle of the tag.
class CUiNameTagText : public Platform::Component {
public:
    /// `manager` says whether the extended fonts are there; without it the text keeps its template's font.
    void Init(Platform::RectTransform& anchor, const CUiNameTagManagerBase* manager = nullptr);
    /// Once the extended fonts are loaded, every tag's text takes the font and material of Korean, whatever the
    /// language of the menus: that one font covers the names that players may give in any script.
    void InitFont();
    /// Each time its tag is taken from the pool: the fonts may have come since.
    void Spawn() { InitFont(); }
    /// Skips a text that is already shown.
    void SetText(std::string_view value);
    void SetTextSize(float maximum, float minimum);
    void SetTextColor(Platform::Color color);
    /// Upper case is the one style flag that tag texts switch.
    void SetTextStyle(bool upperCase);
    /// Follows its anchor, once a frame while its tag is placed.
    void UpdateScreenPosition();
    /// A shown text never takes touches.
    void SetActive(bool enable) { SetState(enable); }
    void SetState(bool enable);

    ENameTagTextType Type() const { return type; }
    Platform::CanvasGroup& CanvasGroupContent() const { return *canvasGroupContent; }
    Platform::CanvasGroup& CanvasGroupRoot() const { return *canvasGroupRoot; }
    const std::string& GetText() const { return text; }

private:
    ENameTagTextType type = ENameTagTextType::Standard;
    Platform::Ref<Platform::Text> textMesh;
    Platform::Ref<Platform::CanvasGroup> canvasGroupContent;
    COMPONENT(CUiNameTagText, Platform::Component, type, textMesh, canvasGroupContent)

    std::string text;
    const CUiNameTagManagerBase* manager = nullptr;
    Platform::RectTransform* root = nullptr;
    Platform::CanvasGroup* canvasGroupRoot = nullptr;
};

/// Turns a tap on a tag into its `OnButtonClick`, and darkens the highlights under the finger. The tap is taken from
/// the pointer's release alone, so that no button's own click adds a second one; a finger that moved between press
/// and release, or a release within ten frames of the last, clicks nothing.
class CUiNameTagButton : public Platform::Component,
                         public Platform::IPointerDownHandler,
                         public Platform::IPointerUpHandler,
                         public Platform::IPointerExitHandler {
public:
    static constexpr float PointerSqrMoveThreshold = 0.001f;
    static constexpr float HighlightFadeDuration = 0.3f;
    static constexpr int RefreshFrameThreshold = 10;

    void Init(CUiNameTagBase& tag);

    void OnPointerDown(Platform::PointerEvent& event) override;
    void OnPointerUp(Platform::PointerEvent& event) override;
    void OnPointerExit(Platform::PointerEvent& event) override;
    /// Reaches the tag only while the manager lets taps through.
    virtual void OnButtonClick();

    std::vector<Platform::Ref<Platform::Image>> highlights;

protected:
    CUiNameTagBase* Tag() const { return nameTag; }

private:
    struct SHighlightInfo {
        Platform::Color ColorIdle;
        Platform::Color ColorSelected;
        Platform::Tween Tween;
    };

    void FadeHighlights(bool selected);

    COMPONENT(CUiNameTagButton, Platform::Component, highlights)

    std::vector<SHighlightInfo> highlightData;
    int64_t refreshFrame = -RefreshFrameThreshold - 1;
    CUiNameTagBase* nameTag = nullptr;
    Platform::Vec2 pointerPosition{};
};

class CUiNameTagBase : public Platform::Component {
public:
    virtual ENameTagType Type() const = 0;
    const std::vector<CUiNameTagText*>& NameTagTexts() const { return nameTagTexts; }
    virtual void SetNameTagTexts(std::vector<CUiNameTagText*> texts) { nameTagTexts = std::move(texts); }

    /// Once, when the pool makes the instance. A new tag is invisible.
    virtual void Init(CUiNameTagManagerBase& owner, int index);
    /// Places the tag over its world point; the manager calls it each frame while the tag is active and not culled.
    virtual void UpdateElement() { UpdatePosition(); }
    /// The manager's frame step: the camera's distance to the world point, measured once for whether the tag gives
    /// way from afar and for what the kind's `UpdateElement` does with it; then, while active, that step.
    void UpdateFrom(float cameraDistance);
    /// Taken from the pool (true) or given back (false).
    virtual void SetActive(bool active) { SetState(active); }
    virtual void UpdateData(const CNameTagDataBase& data);
    virtual void OnNameTagSpawned(const CNameTagDataBase& data);
    virtual void OnNameTagReleased();
    virtual void OnButtonClick() {}
    virtual void Hide(bool state, bool force);
    /// Neither culled nor hidden, or no longer so; kinds pause and resume their animations.
    virtual void OnVisibilityChanged([[maybe_unused]] bool visible) {}
    virtual void OnLanguageChanged([[maybe_unused]] OrvelEngine::CTranslation& translation) {}

    /// Whether the tag stays shown with the camera this far from its point; a kind that matters less from high over
    /// the map gives way there to the others.
    virtual bool IsShownFrom([[maybe_unused]] float distance) const { return true; }

    /// Out of the camera's view or back in it.
    void Cull(bool invisible);
    /// Given way from afar or back; it fades the tag out and in as a cull does, the two adding up.
    void SetAfar(bool afar);
    /// Under the UI over the map, such as the HUD, or out from under it; it fades the tag as a cull does, so that
    /// no tag is drawn half hidden and a tap there goes plainly to what covers it.
    void SetCovered(bool covered);
    void SetState(bool active);
    void UpdatePosition();
    void RefreshVisibility() { OnVisibilityChanged(!isCulled && !isHidden); }
    void SetPosition(Platform::Vec3 world) {
        worldPosition = world;
        UpdateElement();
    }
    /// The squared distance from the camera to the world point, for depth sorting.
    float UpdateDepth() const;

    /// In use and not culled.
    bool IsActive() const { return isActive && !isCulled; }
    bool IsHidden() const { return isHidden; }
    bool IsCulled() const { return isCulled; }
    bool IsAfar() const { return isAfar; }
    bool IsCovered() const { return isCovered; }
    bool IsButtonEnabled() const;
    /// While the content fades in or out.
    bool IsContentFading() const { return contentTween.IsActive(); }
    Platform::Vec3 WorldPosition() const { return worldPosition; }
    Platform::RectTransform& RectTransform() const { return *rectTransform; }
    CUiNameTagManagerBase& Manager() const { return *manager; }
    int Index() const { return index; }

    Platform::OptionalRef<Platform::Image> icon;
    Platform::Ref<Platform::CanvasGroup> canvasGroupContent;
    std::vector<Platform::Ref<CUiNameTagButton>> buttons;

protected:
    void OnDestroy() override;
    /// Eases the tag and its texts a step of this frame toward the scale `target`.
    void EaseScale(float target);
    /// The camera's distance to the world point while the manager's frame step runs, which measured it; none in an
    /// update from elsewhere.
    std::optional<float> MeasuredCameraDistance() const { return measuredDistance; }

    DERIVED_FIELDS(CUiNameTagBase, Platform::Component, icon, canvasGroupContent, buttons)

    CUiNameTagManagerBase* manager = nullptr;

private:
    /// Completes and stops a running fade, whose end step then runs.
    static void Finish(Platform::Tween& tween);
    /// Fades the root out or in, and shows or hides the texts with it.
    void FadeRoot(bool invisible);

    Platform::CanvasGroup* canvasGroupRoot = nullptr;
    Platform::Node* parentTransform = nullptr;
    Platform::RectTransform* rectTransform = nullptr;
    Platform::Vec3 worldPosition{};
    std::optional<float> measuredDistance;
    bool isHidden = false;
    bool isCulled = false;
    bool isOutOfView = false;
    bool isAfar = false;
    bool isCovered = false;
    bool isActive = false;
    Platform::Tween cullTween;
    Platform::Tween contentTween;
    int index = 0;
    std::vector<CUiNameTagText*> nameTagTexts;
};

/// The base of the kinds that have a main text, laid over `textTransform`.
class CUiNameTagBaseText : public CUiNameTagBase {
public:
    virtual ENameTagTextType TextType() const = 0;

    void Init(CUiNameTagManagerBase& owner, int index) override;
    void UpdateElement() override;
    void SetActive(bool active) override;
    void Hide(bool state, bool force) override;
    void SetNameTagText(std::string_view text);

    Platform::Ref<Platform::RectTransform> textTransform;

protected:
    DERIVED_FIELDS(CUiNameTagBaseText, CUiNameTagBase, textTransform)

    CUiNameTagText* nameTagText = nullptr;
};

}  // namespace Brinmoor
