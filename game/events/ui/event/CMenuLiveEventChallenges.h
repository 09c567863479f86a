/// Tab 1 of the live event's menu: the event's challenges as a sideways row of cards. A card shows the task, its
/// difficulty, the progress, the event tokens it pays and one button, the way to the task or the claim, and can be
/// discarded. A claimed or discarded card narrows out while the cards to its right slide left, and a new challenge
/// widens in at the end; only the cards in view, or moving, hold a pooled card. An overlay covers the row before the
/// event starts and once it has locked, with the way to the event's special offers.
#pragma once

#include "engine/base/CListening.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Slider;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

struct CDataSpecialOffer;
class CGoToButton;
class CGoToController;
class CHintArrowController;
class CLiveEventSpriteSwapper;
class CMenuLiveEvent;
class CMenuLiveEventChallengeItem;
class CMenuManagerGlobal;
class CPlayerDataLiveEventsManager;
class CPlayerDataStoreManager;
class CUiDifficultyLabel;

/// One slot of the row, kept while the tab shows; its card comes and goes with the view.
struct CEventChallengeRecord {
    /// Order in the row, from 1.
    int Index = 0;
    float DefaultWidth = 0;
    float Width = 0;
    /// 0 while the slot closes.
    float TargetWidth = 0;
    /// Seconds since the scene loaded at which the card's entry may start.
    float AnimStartTime = 0;
    bool InitialAnimPlayed = false;
    std::string ChallengeGuid;
    CMenuLiveEventChallengeItem* row = nullptr;

    bool IsAnimating() const;
    /// In view between `visibleMin` and `visibleMax` at `xMin`, or moving; never once fully closed.
    bool IsVisible(float xMin, float visibleMin, float visibleMax) const;
};

/// The slots of the row and how they move; no scene object.
class CEventChallengeRecords {
public:
    static constexpr float WidthSpeed = 3500;
    static constexpr float EntryStagger = 0.06f;

    /// Unclaimed premium challenges first, then the others, each group in the model's order.
    void Build(const CChallengeDecorators& challenges, float itemWidth, float now);
    /// A new event challenge grows in at the end; a claimed or discarded one closes.
    void Resolve(const CChallengeData& challenge, float itemWidth);
    /// Moves every width towards its target and gives each slot its left edge, in order.
    void Step(float deltaSeconds, std::vector<float>& xMins);
    void Clear() { records.clear(); }

    std::vector<CEventChallengeRecord>& Records() { return records; }
    const std::vector<CEventChallengeRecord>& Records() const { return records; }
    CEventChallengeRecord* Find(const std::string& guid);

private:
    std::vector<CEventChallengeRecord> records;
};

/// A card of the row.
class CMenuLiveEventChallengeItem final : public Platform::Component {
public:
    NESTED_ENUM(EActiveButton, None = 0, GoTo = 1, Claim = 2);

    void Construct(CPlayerDataLiveEventsManager& events, CPlayerDataChallengesManager& challenges,
                   CMenuManagerGlobal& globalMenus, const ServerData::ITimeProvider& clock) {
        liveEventsManager = &events;
        playerDataChallengesManager = &challenges;
        menuManagerGlobal = &globalMenus;
        serverTime = &clock;
    }
    void PoolInit();
    void Init(CGoToController* goToController, CMenuLiveEvent& menu);
    void SetData(const std::string& challengeGuid);
    void Repaint();
    void PlayInitialAnim(float delay);
    void Enable();
    void Disable();
    void SetPosition(float xMin);
    void UpdateWidth(float fraction);
    void DoPulseAnim(float startDelay);
    /// The button now shown: the claim or the go-to.
    Platform::Node& GotoArrowPoint() const;
    const std::string& Guid() const;

    void button_Claim();
    void button_Discard();
    void button_Locked();

private:
    void OnDestroy() override;
    Platform::Routine Pulse(float startDelay);
    Platform::Routine Entry(float delay);

    Platform::Ref<Platform::RectTransform> contentWrapper;
    Platform::Ref<Platform::Image> bgImage;
    Platform::Ref<Platform::Image> bgIcon;
    Platform::Ref<Platform::Text> label;
    Platform::Ref<Platform::Slider> progressBarFill;
    Platform::Ref<Platform::Text> progressBarLabel;
    /// The running event's own token.
    Platform::Ref<CLiveEventSpriteSwapper> currencyIcon;
    Platform::Ref<Platform::Text> currencyValue;
    Platform::Ref<Platform::Button> claimButton;
    Platform::Ref<CGoToButton> goToButton;
    Platform::OptionalRef<OrvelEngine::CTweener> claimButtonTweener;
    Platform::Ref<Platform::Button> discardButton;
    Platform::Ref<Platform::CanvasGroup> canvasGroup;
    Platform::Ref<Platform::Node> onlyWithPremiumWrapper;
    Platform::Ref<Platform::Button> lockedButton;
    Platform::OptionalRef<CUiDifficultyLabel> difficultyLabel;
    COMPONENT(CMenuLiveEventChallengeItem, Platform::Component, contentWrapper, bgImage, bgIcon, label, progressBarFill,
              progressBarLabel, currencyIcon, currencyValue, claimButton, goToButton, claimButtonTweener, discardButton,
              canvasGroup, onlyWithPremiumWrapper, lockedButton, difficultyLabel)

    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CPlayerDataChallengesManager* playerDataChallengesManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CMenuLiveEvent* menuLiveEvent = nullptr;
    std::shared_ptr<CChallengeDataDecorator> currentChallenge;
    Platform::Vec2 defaultContentWrapperLocalPos{};
    float pulseScale = 1;
    EActiveButton activeButton = EActiveButton::None;
    Platform::RoutineHandle pulse;
    Platform::RoutineHandle entry;
    Platform::Tween moveTween;
    Platform::Tween fadeTween;
    bool inited = false;
};

/// The cover over the row before the start and after the lock, with the way to the event's special offers.
class CMenuLiveEventChallengesOverlay final : public Platform::Component {
public:
    void Construct(CPlayerDataLiveEventsManager& events, CPlayerDataStoreManager& store,
                   const ServerData::ITimeProvider& clock, CGoToController* goTo) {
        liveEventsManager = &events;
        storeManager = &store;
        serverTime = &clock;
        goToController = goTo;
    }
    void Init();
    void UpdateEventOverlay();
    void SetActive(bool state);
    void button_GoToEventOffers();

private:
    void OnDestroy() override;
    bool HasOffers() const;

    Platform::Ref<Platform::Text> eventInfoText;
    Platform::Ref<Platform::Node> eventOfferGraphics;
    Platform::Ref<Platform::CanvasGroup> overlayGraphicsWrapper;
    Platform::Ref<Platform::Button> offersButton;
    Platform::OptionalRef<OrvelEngine::CTweener> buttonPulseTween;
    COMPONENT(CMenuLiveEventChallengesOverlay, Platform::Component, eventInfoText, eventOfferGraphics,
              overlayGraphicsWrapper, offersButton, buttonPulseTween)

    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CPlayerDataStoreManager* storeManager = nullptr;
    const ServerData::ITimeProvider* serverTime = nullptr;
    CGoToController* goToController = nullptr;
    std::optional<bool> eventOfferGraphicsActive;
    mutable std::vector<const CDataSpecialOffer*> tempOffersCollection;
    std::string shownText;
    bool shown = false;
};

class CMenuLiveEventChallenges final : public CTabContent {
public:
    void Construct(CPlayerDataChallengesManager& challenges, CPlayerDataLiveEventsManager& events,
                   CMenuManagerGlobal& globalMenus, CGoToController* goTo, CHintArrowController* hintArrows,
                   Platform::Container& container) {
        challengesManager = &challenges;
        liveEventsManager = &events;
        menuManagerGlobal = &globalMenus;
        goToController = goTo;
        hintArrowController = hintArrows;
        diContainer = &container;
    }
    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;
    /// Pulses every card in use and points at its button.
    void ShowGoToOnChallenges();

    const CEventChallengeRecords& Records() const { return challengesRecords; }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void BuildRecords();
    void SetDesignInfo();
    void ResolveChallengeChange(std::shared_ptr<CChallengeDataDecorator> challenge);
    void RepaintChallenges(float deltaSeconds);
    void RepaintCard(std::shared_ptr<CChallengeDataDecorator> challenge);
    void RepaintAllCards();
    CMenuLiveEventChallengeItem& TakeCard();
    void ReturnCard(CEventChallengeRecord& record);

    Platform::Ref<CMenuLiveEventChallengeItem> itemTemplate;
    Platform::Ref<Platform::Node> leftBoundWorldSpace;
    Platform::Ref<Platform::Node> rightBoundWorldSpace;
    Platform::Ref<Platform::RectTransform> scrollRectContent;
    Platform::Ref<Platform::ScrollView> scrollRect;
    Platform::Ref<CMenuLiveEventChallengesOverlay> eventEndedOverlay;
    /// For the designers only, with the debug configuration's switch: how many event challenges the player has done.
    Platform::OptionalRef<Platform::Text> designInfoText;
    COMPONENT(CMenuLiveEventChallenges, CTabContent, itemTemplate, leftBoundWorldSpace, rightBoundWorldSpace,
              scrollRectContent, scrollRect, eventEndedOverlay, designInfoText)

    CPlayerDataChallengesManager* challengesManager = nullptr;
    CPlayerDataLiveEventsManager* liveEventsManager = nullptr;
    CMenuManagerGlobal* menuManagerGlobal = nullptr;
    CGoToController* goToController = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    Platform::Container* diContainer = nullptr;
    CMenuLiveEvent* menu = nullptr;
    std::vector<CMenuLiveEventChallengeItem*> itemsPool;
    CEventChallengeRecords challengesRecords;
    std::vector<float> xMins;
    float itemWidth = 0;
    CChallengeDecorators tempChallenges;
    /// For the tab's life, and while it shows.
    OrvelEngine::CListening listening;
    OrvelEngine::CListening shownListening;
    bool initialized = false;
};

}  // namespace Brinmoor
