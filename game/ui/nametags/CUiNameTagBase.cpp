/*
 * Keeps tags and their texts over world points and fades them as their states change. The frame
 * step enters at UpdateFrom, which settles the distance test and then moves the tag; its texts are
 * separate objects, so position, scale and visibility are passed on to them explicitly. The root
 * group and the content group each have one tween, and a new fade first completes the one before
 * it, so that end steps run in order. Init comes first, since the other methods use the groups and
 * the manager it sets.
 */
#include "game/ui/nametags/CUiNameTagBase.h"

#include "engine/core/CExtension.h"
#include "engine/ui/CTranslation.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/resources/CResources.h"
#include "game/ui/nametags/CUiNameTagManagerBase.h"
#include "platform/input/Screen.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <glm/gtx/norm.hpp>

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CUiNameTagText)
DEFINE_COMPONENT(CUiNameTagButton)

namespace {

constexpr float fadeSeconds = 0.2f;

}  // namespace

// The manager is stored before InitFont, which reads it. The anchor's size and rotation are copied
// here once; later only the position and the scale follow the tag.
void CUiNameTagText::Init(Platform::RectTransform& anchor, const CUiNameTagManagerBase* owner) {
    manager = owner;
    canvasGroupRoot = &Owner().GetOrAdd<Platform::CanvasGroup>();
    root = &anchor;
    // The text lies on a layer of its own, whose rectangle is none of the tag's: it takes the anchor's own size and
    // pivot, so that following the anchor's pivot lays it over the anchor's rectangle.
    Platform::RectTransform& own = Platform::RectTransform::Of(Owner());
    own.SetAnchors(Platform::Vec2(0.5f), Platform::Vec2(0.5f));
    own.SetPivot(anchor.Pivot());
    own.SetSizeDelta(anchor.Size());
    own.SetAnchoredPosition({0, 0});
    Owner().SetLocalRotation(anchor.Owner().LocalRotation());
    InitFont();
    SetState(false);
}

// Runs again at every spawn, so the font and the material are assigned only where they differ. If
// the manager, the extended fonts or the mappings are not there, the text keeps what it has.
void CUiNameTagText::InitFont() {
    CResources* const resources = CResources::Instance();
    if (!manager || !manager->ExtendedFontsLoaded() || !resources || !resources->FontAssetMappings())
        return;
    CFontAssetMappings& fonts = *resources->FontAssetMappings();
    const CFontAssetMappings::CFontForLanguage& mapping = fonts.GetMapping(ELanguage::Ko, true);
    if (mapping.FontAsset && textMesh->style.font != mapping.FontAsset)
        textMesh->style.font = mapping.FontAsset;
    if (std::shared_ptr<Platform::Material> material =
            fonts.GetFontMaterialForLanguage(ELanguage::Ko, textMesh->GetMaterial());
        material != textMesh->GetMaterial())
        textMesh->SetMaterial(std::move(material));
}

void CUiNameTagText::SetText(std::string_view value) {
    if (value == text)
        return;
    text = value;
    textMesh->SetText(text);
}

void CUiNameTagText::SetTextSize(float maximum, float minimum) {
    textMesh->style.autoSize = true;
    textMesh->style.maxSize = maximum;
    textMesh->style.minSize = minimum;
}

void CUiNameTagText::SetTextColor(Platform::Color color) {
    textMesh->SetColor(color);
}

void CUiNameTagText::SetTextStyle(bool upperCase) {
    textMesh->style.upperCase = upperCase;
}

void CUiNameTagText::UpdateScreenPosition() {
    // Position, not the local position, is copied, because the text and its anchor have different
    // parents.
    Owner().SetPosition(root->Owner().Position());
}

void CUiNameTagText::SetState(bool enable) {
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupContent, enable);
    // A tag's text never takes touches, shown or not: a hidden or pooled one would swallow the taps on what lies under.
    canvasGroupContent->SetBlocksRaycasts(false);
}

// Reads the idle colours from the images as they stand, so it must run before a highlight fade has
// changed them. The selected colour is 15% of the way to black, 0.8 becoming 0.68, and black
// carries the idle alpha so that the opacity stays.
void CUiNameTagButton::Init(CUiNameTagBase& tag) {
    nameTag = &tag;
    highlightData.clear();
    for (const Platform::Ref<Platform::Image>& highlight : highlights) {
        const Platform::Color idle = highlight->GetColor();
        const Platform::Color black{0, 0, 0, idle.a};
        highlightData.push_back(
            {idle, Platform::Color::FromVector(glm::mix(idle.ToVector(), black.ToVector(), 0.15f)), {}});
    }
}

void CUiNameTagButton::OnPointerDown(Platform::PointerEvent& event) {
    // Kept as a fraction of the screen, so that the move threshold means the same at every
    // resolution.
    pointerPosition = event.position / Platform::Vec2(Platform::Screen::Current().Size());
    FadeHighlights(true);
}

void CUiNameTagButton::OnPointerUp(Platform::PointerEvent& event) {
    const Platform::Vec2 released = event.position / Platform::Vec2(Platform::Screen::Current().Size());
    // The threshold is squared: 0.001 is a move of about 3.2% of the screen. On a width of 1000
    // pixels, a sideways move of 30 gives 0.0009 and clicks, one of 32 gives 0.001024 and does
    // not. After a release in frame 100, the next click can come in frame 111.
    if (glm::length2(pointerPosition - released) < PointerSqrMoveThreshold &&
        refreshFrame + RefreshFrameThreshold < Platform::Time::Frame())
        OnButtonClick();
    // Set by every release, also one that clicked nothing, so a run of quick releases keeps
    // holding clicks off.
    refreshFrame = Platform::Time::Frame();
    FadeHighlights(false);
}

void CUiNameTagButton::OnPointerExit([[maybe_unused]] Platform::PointerEvent& event) {
    FadeHighlights(false);
}

void CUiNameTagButton::OnButtonClick() {
    if (nameTag && nameTag->IsButtonEnabled())
        nameTag->OnButtonClick();
}

void CUiNameTagButton::FadeHighlights(bool selected) {
    for (size_t i = 0; i < highlightData.size() && i < highlights.size(); ++i) {
        SHighlightInfo& info = highlightData[i];
        // The earlier fade is brought to its end first, so that press and release don't drive one
        // image at the same time.
        info.Tween.Complete();
        info.Tween = Platform::Tweens::ColorTo(*highlights[i], selected ? info.ColorSelected : info.ColorIdle,
                                               HighlightFadeDuration);
    }
}

void CUiNameTagBase::Init(CUiNameTagManagerBase& owner, int id) {
    rectTransform = &Platform::RectTransform::Of(Owner());
    canvasGroupRoot = &Owner().GetOrAdd<Platform::CanvasGroup>();
    manager = &owner;
    index = id;
    parentTransform = Owner().Parent();
    worldPosition = {};
    for (const Platform::Ref<CUiNameTagButton>& button : buttons)
        button->Init(*this);
    // Both groups start off, although isCulled is false: the tag is seen only after its content is
    // switched on and the root has been faded in, as Cull(false) does.
    isHidden = isCulled = isActive = false;
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupRoot, false);
    OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupContent, false);
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.AddListener(this, &CUiNameTagBase::OnLanguageChanged);
}

void CUiNameTagBase::OnDestroy() {
    // Without this the translation would go on calling a destroyed tag. The instance is looked up
    // again because it may be gone by now.
    if (OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance())
        translation->OnLanguageChanged.RemoveListener(this, &CUiNameTagBase::OnLanguageChanged);
}

bool CUiNameTagBase::IsButtonEnabled() const {
    return manager && manager->ButtonsEnabled();
}

void CUiNameTagBase::Finish(Platform::Tween& tween) {
    // The member is emptied before the tween completes, because the end step assigns to that same
    // member while the tween is still finishing.
    Platform::Tween running = std::exchange(tween, {});
    running.Complete();
}

void CUiNameTagBase::SetState(bool active) {
    if (active == isActive)
        return;
    Finish(contentTween);
    // While the root is off nobody would see a fade, so the content is switched at once.
    if (isCulled) {
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupContent, active);
    } else {
        contentTween = Platform::Tweens::FadeTo(*canvasGroupContent, active ? 1.f : 0.f, fadeSeconds)
                           .OnComplete({this, [this, active] {
                                            contentTween = {};
                                            OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupContent, active);
                                        }});
    }
    isActive = active;
}

void CUiNameTagBase::OnNameTagSpawned(const CNameTagDataBase& data) {
    worldPosition = data.WorldPosition;
    UpdateElement();
    for (CUiNameTagText* text : nameTagTexts)
        text->Spawn();
}

void CUiNameTagBase::UpdateData(const CNameTagDataBase& data) {
    worldPosition = data.WorldPosition;
    UpdateElement();
}

void CUiNameTagBase::OnNameTagReleased() {
    isHidden = false;
    isAfar = isCovered = false;  // the next spawn's first tests decide
    // Completed rather than dropped, so that the groups and isCulled reach their end values now
    // and no old fade runs on into the tag's next use.
    Finish(cullTween);
    Finish(contentTween);
    Owner().SetParent(parentTransform);
    for (CUiNameTagText* text : nameTagTexts)
        text->SetActive(false);
}

void CUiNameTagBase::Hide(bool state, bool force) {
    if (state == isHidden)
        return;
    isHidden = state;
    // Told at the start of the fade, with the new state, while a cull is told when its fade ends.
    OnVisibilityChanged(!isCulled && !state);
    Finish(contentTween);
    if (isCulled || force) {
        OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupContent, !state);
    } else {
        contentTween = Platform::Tweens::FadeTo(*canvasGroupContent, state ? 0.f : 1.f, fadeSeconds)
                           .OnComplete({this, [this, state] {
                                            contentTween = {};
                                            OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupContent, !state);
                                        }});
    }
}

// Unlike SetAfar and SetCovered, this starts a root fade even when the value is unchanged. The
// three reasons add up: a tag both afar and covered stays out when it is uncovered, until
// SetAfar(false) comes too.
void CUiNameTagBase::Cull(bool invisible) {
    isOutOfView = invisible;
    FadeRoot(isOutOfView || isAfar || isCovered);
}

void CUiNameTagBase::SetAfar(bool afar) {
    if (afar == isAfar)
        return;
    isAfar = afar;
    FadeRoot(isOutOfView || isAfar || isCovered);
}

void CUiNameTagBase::SetCovered(bool covered) {
    if (covered == isCovered)
        return;
    isCovered = covered;
    FadeRoot(isOutOfView || isAfar || isCovered);
}

void CUiNameTagBase::UpdateFrom(float cameraDistance) {
    // Tested before IsActive, which is false for a culled tag: after the return below, a tag that
    // gave way from afar would never come back. FadeRoot clears isCulled at once, so a returning
    // tag is also placed in this same step.
    SetAfar(!IsShownFrom(cameraDistance));
    if (!IsActive())
        return;
    // Forgotten however the step ends, so that no later update takes it for its own.
    struct SForget {
        std::optional<float>& distance;
        ~SForget() { distance.reset(); }
    } forget{measuredDistance};
    measuredDistance = cameraDistance;
    UpdateElement();
}

void CUiNameTagBase::FadeRoot(bool invisible) {
    // Must come before isCulled is cleared, since the end step of an unfinished fade out sets it
    // to true. isCulled is cleared when a fade in starts but set only when a fade out ends, so the
    // tag keeps following its point through both fades.
    Finish(cullTween);
    if (!invisible)
        isCulled = false;
    cullTween = Platform::Tweens::FadeTo(*canvasGroupRoot, invisible ? 0.f : 1.f, fadeSeconds)
                    .OnComplete({this, [this, invisible] {
                                     OrvelEngine::CExtension::SetEnableCanvas(*canvasGroupRoot, !invisible);
                                     isCulled = invisible;
                                     RefreshVisibility();
                                     cullTween = {};
                                 }});
    // The texts have root groups of their own and are switched at once, without waiting for the
    // tag's fade.
    for (CUiNameTagText* text : nameTagTexts)
        OrvelEngine::CExtension::SetEnableCanvas(text->CanvasGroupRoot(), !invisible);
}

void CUiNameTagBase::UpdatePosition() {
    Owner().SetLocalPosition(manager->CameraController().ConvertWorldToScreenLocal(worldPosition, manager->Canvas()));
}

void CUiNameTagBase::EaseScale(float target) {
    // At 60 frames a second the step is a third of the remaining gap: from 1 toward 0.7 the scale
    // goes to 0.9, then 0.833. The clamp makes frames of 0.05 s or more land on the target instead
    // of passing it.
    const float step = std::clamp(Platform::Time::SmoothDelta() * 20.0f, 0.0f, 1.0f);
    const Platform::Vec3 scale = glm::mix(Owner().LocalScale(), Platform::Vec3(target), step);
    Owner().SetLocalScale(scale);
    for (CUiNameTagText* text : nameTagTexts)
        text->Owner().SetLocalScale(scale);
}

// Squared, so 5 units give 25; it is not comparable with the plain distance that UpdateFrom takes.
// Without a camera every tag gets 0 and they tie.
float CUiNameTagBase::UpdateDepth() const {
    const Platform::Node* camera = manager->CameraController().CameraTransform();
    return camera ? glm::length2(camera->Position() - worldPosition) : 0.f;
}

void CUiNameTagBaseText::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBase::Init(owner, index);
    // May yield no text; the list then stays empty, and the methods below check the pointer.
    nameTagText = owner.CreateNameTagText(TextType(), *textTransform);
    SetNameTagTexts(nameTagText ? std::vector<CUiNameTagText*>{nameTagText} : std::vector<CUiNameTagText*>{});
}

void CUiNameTagBaseText::UpdateElement() {
    // The tag moves first, since the text copies the position of an anchor inside it; the other
    // way round the text would trail by one update.
    CUiNameTagBase::UpdateElement();
    if (nameTagText)
        nameTagText->UpdateScreenPosition();
}

void CUiNameTagBaseText::SetActive(bool active) {
    SetState(active);
    if (nameTagText)
        nameTagText->SetActive(active);
}

void CUiNameTagBaseText::Hide(bool state, bool force) {
    CUiNameTagBase::Hide(state, force);
    // Runs on every call, also when the base returned early because the state was unchanged.
    if (nameTagText)
        nameTagText->SetActive(!state);
}

void CUiNameTagBaseText::SetNameTagText(std::string_view text) {
    if (nameTagText)
        nameTagText->SetText(text);
}

}  // namespace Brinmoor
