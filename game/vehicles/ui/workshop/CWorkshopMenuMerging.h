/// The right-hand side of the workshop's tab: the three items of the selected tier that a merge takes, the item of
/// the next tier that it makes with its progress, the duration or the time left, and one button that merges, speeds
/// the merge up or collects it, with its price. While a merge runs, tubes between the slots and the result fill and
/// drain, dots run along them, sparks play round the result and a machine hums.
#pragma once

#include "engine/core/IMenuPart.h"
#include "engine/ui/CUiWrappers.h"
#include "game/ui/widgets/CUiSimplePool.h"
#include "platform/base/Enum.h"
#include "platform/motion/Tween.h"
#include "platform/render/ShaderValues.h"
#include "platform/text/TextLayout.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/values/Amounts.h"

#include <array>
#include <optional>
#include <vector>

namespace Platform {
class Button;
class ClipPlayer;
class Image;
class RectMask;
class RectTransform;
class UiParticles;
}  // namespace Platform

namespace OrvelEngine {
class CUiResizableTextBg;
class IAudioSourceHandler;
}  // namespace OrvelEngine

namespace Brinmoor {

class CMultiImage;
class CUiPriceDisplay;
class CUiMaterialWrapper;
class CUiTextValueUnderWrapper;
class CWorkshopMenu;

/// The item that the merge makes, and how far it has come.
class CWorkshopMenuMergingItemMain : public Platform::Component {
public:
    void Init(CWorkshopMenu& menu);
    void Show(ServerData::EMaterialId item);
    void SetFillAmount(float value);
    void SetFinishedIcon(bool state);
    Platform::RectTransform& EvolutionItemIcon() const;
    float FillAmount() const { return progressBar.FillAmount(); }
    /// How far a merge has come: none with all its time left, all of it at its end and after.
    static float MergeProgress(int64_t secondsLeft, int64_t totalSeconds);

    int64_t totalMergingDuration = 0;

private:
    Platform::Ref<CUiMaterialWrapper> graphics;
    OrvelEngine::CUiImage progressBar;
    Platform::Ref<Platform::Node> finishedIcon;
    COMPONENT(CWorkshopMenuMergingItemMain, Platform::Component, graphics, progressBar, finishedIcon)
};

/// One of the three items that a merge takes. A missing one is dim with a plus, and a tap on it shows where to get
/// more.
class CWorkshopMenuMergingItemRequired : public Platform::Component, public IUiSimplePoolObject {
public:
    static constexpr float notOwnedMaterialAlpha = 0.75f;

    void Init() override;
    void OnCollect() override { Owner().SetActive(true); }
    void OnRecycle() override { Owner().SetActive(false); }
    void SetLocalPosition(Platform::Vec3) override {}

    void RegisterWorkshopMenu(CWorkshopMenu& menu) { workshopMenu = &menu; }
    void Set(ServerData::EMaterialId item, int value, bool setVisible, bool haveEnough);
    void SetPosition(Platform::Vec2 anchoredPosition);
    /// Punches of the scale; a pulse that still runs is joined, not doubled. `onComplete` runs at its end.
    void DoPulse(int repetitions, Platform::Action onComplete);

    bool PlayerOwns() const { return playerOwns; }
    bool IsPulsing() const { return pulseSequence.IsActive(); }
    float IconAlpha() const { return iconAlpha; }
    bool ShowsPlus() const;
    Platform::RectTransform& RectTransform() const;

private:
    void OpenGetMissingMaterialMenu();

    Platform::Ref<CUiMaterialWrapper> icon;
    Platform::Ref<CUiTextValueUnderWrapper> amount;
    Platform::Ref<Platform::Node> plusIcon;
    Platform::Ref<Platform::Button> buttonAction;
    COMPONENT(CWorkshopMenuMergingItemRequired, Platform::Component, icon, amount, plusIcon, buttonAction)

    CWorkshopMenu* workshopMenu = nullptr;
    ServerData::EMaterialId evolutionItem = ServerData::EMaterialId::None;
    int evolutionItemAmount = 0;
    Platform::Sequence pulseSequence;
    std::vector<Platform::Action> pulseEnds;
    bool playerOwns = false;
    float iconAlpha = 1;
};

/// How long a merge takes, or the time that it has left.
class CWorkshopMenuMergingDuration : public Platform::Component {
public:
    void Init();
    void SetActive(bool state) { Owner().SetActive(state); }
    void SetSeconds(int64_t seconds);
    /// Back in the middle, should anything have moved it.
    void RestorePosition();
    const std::string& Text() const { return durationText.Text(); }
    bool IsShown() const { return Owner().IsActiveSelf(); }

private:
    OrvelEngine::CUiText durationText;
    COMPONENT(CWorkshopMenuMergingDuration, Platform::Component, durationText)

    Platform::Vec2 centeredPosition{};
};

ENUM(EWorkshopButtonState, None = 0, Merge = 1, Speedup = 2, Collect = 3);

/// The size and alignment of the button's label in one state.
struct STextPositionData {
    EWorkshopButtonState ButtonState = EWorkshopButtonState::None;
    Platform::Vec2 SizeDelta{};
    Platform::HorizontalAlignment Alignment = Platform::HorizontalAlignment::Left;
    FIELDS(ButtonState, SizeDelta, Alignment)
};

/// The one button: merge for coins, speed up for gold, or collect; dimmed when the tap would be refused.
class CWorkshopMenuMergingButton : public Platform::Component, public OrvelEngine::IMenuPartCloseStart {
public:
    using EButtonState = EWorkshopButtonState;
    static constexpr int unavailableLook = 0;
    static constexpr int availableLook = 1;

    void Init(CWorkshopMenu& menu);
    void Repaint();
    void OnMenuCloseStart() override;
    /// The look and the price again, as the speed-up price falls with the time left.
    void Refresh();

    EButtonState State() const { return currentState; }
    bool IsAvailable() const { return available; }
    const std::string& Label() const { return buttonText.Text(); }
    /// The price shown; 0 while none is.
    int PriceValue() const;
    bool ShowsPrice() const;
    bool IsPulsing() const { return pulseTween.IsActive(); }
    Platform::RectTransform& RectTransform() const;
    Platform::RectTransform& PriceTextRectTransform() const;

private:
    void OnDestroy() override;
    void SetState();
    void SetButtonGraphics();
    void SetLabel();
    void SetPulse();
    void SetPrice();
    void ShowPrice(ServerData::ECurrency currency, int value);
    void Resize();
    void OnClick();

    Platform::Ref<Platform::Button> button;
    OrvelEngine::CUiText buttonText;
    Platform::Ref<CMultiImage> buttonMultiImage;
    Platform::Ref<Platform::Node> priceGraphics;
    /// The price beside its currency's icon, in the warning colour while the player has less.
    Platform::Ref<CUiPriceDisplay> price;
    /// The price's width follows its text, and the button's the price's.
    Platform::Ref<OrvelEngine::CUiResizableTextBg> priceResizeableTextBg;
    float mergeButtonPadding = 48;
    std::vector<STextPositionData> additionalTextSettings;
    COMPONENT(CWorkshopMenuMergingButton, Platform::Component, button, buttonText, buttonMultiImage, priceGraphics,
              price, priceResizeableTextBg, mergeButtonPadding, additionalTextSettings)

    CWorkshopMenu* workshopMenu = nullptr;
    EButtonState currentState = EButtonState::None;
    bool available = false;
    Platform::Tween pulseTween;
    /// The price's icon and colour stand for the present currency and amounts.
    bool priceShown = false;
};

/// The liquid in the tubes: it fills in two seconds and drains in two, turning the fill's direction at each end. A
/// stop waits for the end of the drain, so the tubes never empty mid-flow.
class CWorkshopMenuMergingTubesFill : public Platform::Component {
public:
    static constexpr std::string_view shaderInvertKeyword = "_INVERT";
    static constexpr std::string_view shaderFillSlider = "_DissolveSlider";
    static constexpr float speedModifier = 0.5f;

    void Init();
    /// Shown, empty and filling.
    void Start();
    void SetActive(bool state);
    /// Asks the tubes to hide at the end of the current drain.
    void Stop() { stopAnimation = true; }
    /// As at the start, without showing.
    void Reset();
    /// One frame's step, without the turn.
    void SetNextValue(float seconds);
    /// At a bound, switches the direction and says whether filling resumed; inside the range, no turn.
    bool TryInvert();
    void Step(float seconds);

    float Value() const { return actualSliderValue; }
    bool IsFillingIn() const { return isFillingIn; }
    bool IsShown() const { return Owner().IsActiveSelf(); }
    bool IsStopRequested() const { return stopAnimation; }
    bool IsInverted() const;

private:
    void OnUpdate() override;
    void Write();

    std::vector<Platform::Ref<Platform::Image>> tubes;
    COMPONENT(CWorkshopMenuMergingTubesFill, Platform::Component, tubes)

    /// Looked up once: the value is written every frame.
    Platform::ShaderName shaderFillSliderId;
    Platform::ShaderName shaderInvertKeywordId;
    float actualSliderValue = 0;
    bool isFillingIn = true;
    bool stopAnimation = false;
};

/// Everything that moves while a merge runs, and the hum that goes with it.
class CWorkshopMenuMergingAnimationController : public Platform::Component, public OrvelEngine::IMenuPartCloseStart {
public:
    static constexpr float soundFadeSeconds = 0.5f;

    void Init(CWorkshopMenu& menu);
    void Play();
    void Stop();
    void SetActive(bool state);
    void OnMenuCloseStart() override;

    bool IsPlaying() const { return isPlaying; }
    bool IsSoundPlaying() const { return mergeLoopSound != nullptr; }
    const CWorkshopMenuMergingTubesFill& TubesFill() const { return *tubesFill; }
    CWorkshopMenuMergingTubesFill& TubesFill() { return *tubesFill; }

private:
    void OnDestroy() override;
    void StartSound();
    void FadeSoundOut();
    void SetActiveDots(bool state);
    void StopParticles();

    Platform::Ref<Platform::ClipPlayer> dotsAnimation;
    Platform::Ref<Platform::Node> dotsParent;
    Platform::Ref<CWorkshopMenuMergingTubesFill> tubesFill;
    Platform::Ref<Platform::UiParticles> mainItemParticle;
    COMPONENT(CWorkshopMenuMergingAnimationController, Platform::Component, dotsAnimation, dotsParent, tubesFill,
              mainItemParticle)

    CWorkshopMenu* workshopMenu = nullptr;
    bool isPlaying = false;
    OrvelEngine::IAudioSourceHandler* mergeLoopSound = nullptr;
};

class CWorkshopMenuMerging : public Platform::Component,
                             public OrvelEngine::IMenuPartOpenEnd,
                             public OrvelEngine::IMenuPartCloseStart,
                             public OrvelEngine::IMenuPartAutoEnable {
public:
    static constexpr int requiredItems = 3;

    void Init(CWorkshopMenu& menu, Platform::Container& container);
    void Repaint(ServerData::EMaterialId selectedItem);
    void PulseMissingMaterials();
    void OnMenuOpenEnd() override;
    void OnMenuCloseStart() override;

    const std::vector<CWorkshopMenuMergingItemRequired*>& GetRequiredItems() const { return activeItems; }
    Platform::RectTransform& MainItemIcon() const { return mainItem->EvolutionItemIcon(); }
    Platform::RectTransform& PriceTextRectTransform() const { return mergingButton->PriceTextRectTransform(); }
    Platform::RectTransform& MergeButtonRectTransform() const { return mergingButton->RectTransform(); }
    const CWorkshopMenuMergingItemMain& MainItem() const { return *mainItem; }
    const CWorkshopMenuMergingDuration& Duration() const { return *mergingDuration; }
    CWorkshopMenuMergingButton& Button() const { return *mergingButton; }
    CWorkshopMenuMergingAnimationController& Animations() const { return *mergingAnimationController; }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnTabSetActive(bool state);
    void OpenInfo();

    Platform::Ref<CWorkshopMenuMergingItemMain> mainItem;
    Platform::Ref<CWorkshopMenuMergingItemRequired> requiredItemTemplate;
    Platform::Ref<Platform::Node> requiredItemsParent;
    std::vector<Platform::Vec2> requiredItemsAnchoredPosition;
    Platform::Ref<CWorkshopMenuMergingDuration> mergingDuration;
    Platform::Ref<CWorkshopMenuMergingButton> mergingButton;
    Platform::Ref<Platform::Button> infoButton;
    Platform::Ref<CWorkshopMenuMergingAnimationController> mergingAnimationController;
    Platform::Ref<Platform::RectMask> rectMask;
    COMPONENT(CWorkshopMenuMerging, Platform::Component, mainItem, requiredItemTemplate, requiredItemsParent,
              requiredItemsAnchoredPosition, mergingDuration, mergingButton, infoButton, mergingAnimationController,
              rectMask)

    CUiSimplePool<CWorkshopMenuMergingItemRequired> requiredItemPool;
    std::vector<CWorkshopMenuMergingItemRequired*> activeItems;
    /// Held weakly: on the way out the tab may already have gone.
    Platform::Ref<CWorkshopMenu> workshopMenu;
    bool listeningToTab = false;
};

}  // namespace Brinmoor
