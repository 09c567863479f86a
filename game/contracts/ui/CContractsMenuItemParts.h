/// The parts of a contract's card that each own one area of it: the material with what is still missing and the
/// delivery bar, the lock over a contract that waits for the story, a level or a time, and the panel of a slot whose
/// replacement contract has not come yet. The card makes each once, binds it with the card's contract and cleans it up
/// when it goes back to the pool.
#pragma once

#include "engine/base/CListening.h"
#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/StoryContracts.h"
#include "serverdata/config/ids/WeekendEvents.h"

#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class UiParticles;
}  // namespace Platform

namespace Brinmoor {

class CContractsMenuItem;
class CPlayerDataWeekendMiniEventManager;

class CContractsMenuItemMaterial final : public Platform::Component {
public:
    void Init(CContractsMenuItem& card);
    /// From the card's binding: picture, what is missing, travel time, and the bar unless it is moving.
    void Bind();
    /// Delivered material changed: the bar moves to the new share.
    void DoAnimateMaterialProgress();
    void SetFinished(bool isProgressBarDone);
    void SubscribeToMaterialChange();
    void UnsubscribeFromMaterialChange();
    void Cleanup();

    Platform::RectTransform* MaterialIcon() const;
    float Progress() const;
    Platform::CanvasGroup* ContractInfoCg() const { return contractInfoCg.Get(); }

    /// The share of the bar for `remaining` of `initial`, short of full until everything is delivered.
    static float TargetFill(int remaining, int initial);
    /// Where a delivery moves the bar to: never quite full, for the end of the move fills it.
    static float MoveTarget(int remaining, int initial);

protected:
    void OnDestroy() override;

private:
    int Remaining() const;
    void SetRemainingMaterial(bool animate);
    void SetMissingState();
    void OnMaterialClicked();
    void OnWarehouseChanged(ServerData::EMaterialId id);
    Platform::Routine AnimateProgress(float from, float to);
    void SetParticlesPlaying(bool state);

    Platform::OptionalRef<Platform::Image> materialBg;
    Platform::Ref<Platform::Image> materialImage;
    Platform::Ref<Platform::Image> progressBar;
    Platform::OptionalRef<Platform::Node> plusIcon;
    Platform::Ref<Platform::Text> remainingMaterial;
    Platform::OptionalRef<Platform::CanvasGroup> remainingMaterialCg;
    Platform::OptionalRef<Platform::Text> travelTime;
    Platform::OptionalRef<Platform::CanvasGroup> durationCg;
    Platform::OptionalRef<Platform::CanvasGroup> finishedIconCg;
    Platform::OptionalRef<Platform::Button> button;
    Platform::OptionalRef<Platform::CanvasGroup> contractInfoCg;
    /// A burst when the last of the material has come.
    Platform::OptionalRef<Platform::UiParticles> particles;
    COMPONENT(CContractsMenuItemMaterial, Platform::Component, materialBg, materialImage, progressBar, plusIcon,
              remainingMaterial, remainingMaterialCg, travelTime, durationCg, finishedIconCg, button, contractInfoCg,
              particles)

    CContractsMenuItem* parent = nullptr;
    Platform::RoutineHandle progressAnimation;
    bool progressAnimationStarted = false;
    bool isMissingMaterial = false;
    /// On while the card is shown.
    OrvelEngine::CListening listening;
};

ENUM(ETextPosition, Default = 0, DailyCap = 1);

/// Where the lock's text sits for each kind of lock.
struct STextData {
    ETextPosition Position = ETextPosition::Default;
    Platform::Vec2 AnchoredPosition{};
    Platform::Vec2 SizeDelta{};
    FIELDS(Position, AnchoredPosition, SizeDelta)
};

class CContractsMenuItemLocked final : public Platform::Component {
public:
    void Init(CContractsMenuItem& card);
    void Repaint(bool isStoryUnlocked);
    void SetActive(bool state);

    bool IsShown() const;
    void OnClicked();

private:
    void OnUpdate() override;
    bool IsLockedBehindStory() const;
    int64_t UnlockTime() const;
    int64_t Now() const;

    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Text> infoText;
    Platform::OptionalRef<Platform::Node> lockedIcon;
    Platform::OptionalRef<Platform::Button> buttonAction;
    Platform::OptionalRef<Platform::Node> durationCanvas;
    Platform::OptionalRef<Platform::Text> durationText;
    std::vector<STextData> textPositions;
    COMPONENT(CContractsMenuItemLocked, Platform::Component, canvasGroup, infoText, lockedIcon, buttonAction,
              durationCanvas, durationText, textPositions)

    CContractsMenuItem* parentItem = nullptr;
};

/// Shown only on a placeholder: the slot waits for the server's replacement contract.
class CContractsMenuItemUnavailable final : public Platform::Component {
public:
    void Init(CContractsMenuItem& card);
    void SetActive(bool state);
    void OnItemBecomesVisible();
    bool IsShown() const;

private:
    void OnDisable() override { loadingText.Stop(); }
    Platform::Routine LoadingText();

    Platform::Ref<Platform::Node> holder;
    Platform::Ref<Platform::Text> descriptionText;
    Platform::OptionalRef<Platform::Text> buttonsTitleText;
    Platform::OptionalRef<Platform::Node> buttonsWrapper;
    COMPONENT(CContractsMenuItemUnavailable, Platform::Component, holder, descriptionText, buttonsTitleText,
              buttonsWrapper)

    CContractsMenuItem* contractItem = nullptr;
    std::string localizedTextWaitingForServer;
    Platform::RoutineHandle loadingText;
};

/// The card's own background: a top line and a body painted white, and the glow behind a story contract that ends
/// in a vehicle or a building of its own.
class CContractsMenuItemBackground final : public Platform::Component {
public:
    /// `None` hides the glow, as for a placeholder or a contract of another type.
    void SetBgImage(ServerData::EStoryContract storyContractId);
    void SetColor(bool toDefault);

private:
    Platform::OptionalRef<Platform::Image> topLineVisual;
    Platform::OptionalRef<Platform::Image> bgVisual;
    Platform::OptionalRef<Platform::Image> finalRewardVisual;
    COMPONENT(CContractsMenuItemBackground, Platform::Component, topLineVisual, bgVisual, finalRewardVisual)
};

/// The marks that a running weekend event puts on a card: each bonus has its own, and those beside the discard button
/// show only while that button does.
class CContractsMenuItemWeekendEventVisuals final : public Platform::Component {
public:
    struct SGraphics {
        ServerData::EWeekendEventBonus Id = ServerData::EWeekendEventBonus::None;
        std::vector<Platform::Ref<Platform::Node>> Graphics;
        FIELDS(Id, Graphics)
    };

    /// Without a manager no event runs.
    void Init(const CPlayerDataWeekendMiniEventManager* weekendMiniEventManager);
    void Repaint();
    void SetCanvasActiveNextToDiscardButton(bool state);

private:
    std::vector<SGraphics> weekendGraphics;
    Platform::OptionalRef<Platform::CanvasGroup> discardButtonVisualsCanvasGroup;
    COMPONENT(CContractsMenuItemWeekendEventVisuals, Platform::Component, weekendGraphics,
              discardButtonVisualsCanvasGroup)

    const CPlayerDataWeekendMiniEventManager* weekendMiniEventManager = nullptr;
};

}  // namespace Brinmoor
