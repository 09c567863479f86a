/// The order and width of the card slots in the pass's challenges tab: one row of daily challenges over one row of
/// the season's. Completed challenges move to the front of their row, claimed ones to the back; the special daily
/// challenge always keeps the first slot of its row.
#pragma once

#include "game/events/model/CPlayerDataChallenges.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

class CTransportPassMenuChallengesItem;

/// One card slot of a row.
struct CChallengeRecord {
    /// The display position in its row, 0 on the left.
    int Index = 0;
    float DefaultWidthWidth = 0.f;
    /// Below the full width while the slot closes or opens around a claim.
    float Width = 0.f;
    std::string challengeGuid;
    CTransportPassMenuChallengesItem* row = nullptr;
    /// When the menu opened: the cards pop in one after another from there.
    float startTime = 0.f;

    static constexpr float ScaleStagger = 0.1f;
    float StartScaleTime() const { return startTime + Index * ScaleStagger; }
    /// The slot animates when it is narrower than full, or when its card plays the unlock of its lock.
    bool IsAnimation(bool cardLockPlaying) const { return Width < DefaultWidthWidth || cardLockPlaying; }
};

/// A row's slots, in the order they were made; a slot moves only by its `Index`.
class CChallengesCollection {
public:
    /// Answers whether the challenge of that guid is the special daily one.
    using SpecialTest = std::function<bool(const std::string& guid)>;

    explicit CChallengesCollection(int size = 0) { records.reserve(static_cast<size_t>(size)); }

    void Add(CChallengeRecord record, int index);
    int Count() const { return static_cast<int>(records.size()); }
    CChallengeRecord& operator[](int position) { return records[static_cast<size_t>(position)]; }
    const CChallengeRecord& operator[](int position) const { return records[static_cast<size_t>(position)]; }
    std::vector<CChallengeRecord*> GetRecordsCollectionClone();
    /// The sum of the widths of the slots left of this one.
    float GetXMin(const CChallengeRecord& record) const;
    /// The slot at that display position, or null.
    CChallengeRecord* AtIndex(int index);
    CChallengeRecord* Find(const std::string& guid);

    /// The stagger of the cards' entry starts again from `time`.
    void OnMenuOpenStart(float time);
    /// Each card is detached and handed to `giveBack`.
    void ReturnAllRows(const std::function<void(CTransportPassMenuChallengesItem&)>& giveBack);

    /// To the back of the row; the special daily challenge goes to the front instead.
    void MoveToEnd(CChallengeRecord& record, const SpecialTest& isSpecial);
    void MoveToEnd(CChallengeRecord& record, const CPlayerDataChallengesManager& challenges);
    /// To the front, right after the special daily challenge, which itself takes the first slot.
    void MoveToStart(CChallengeRecord& record, const SpecialTest& isSpecial);
    void MoveToStart(CChallengeRecord& record, const CPlayerDataChallengesManager& challenges);

    /// Completed challenges to the front, claimed ones to the back, read from the local copies.
    void SortChallengesByState(const CPlayerDataChallengesManager& challenges);
    void SortChallengesByState(const std::function<bool(const std::string&)>& isClaimed,
                               const std::function<bool(const std::string&)>& isCompleted,
                               const SpecialTest& isSpecial);

    /// A row for these challenges, sorted by unlock time, with the special daily challenge first whatever its time.
    static CChallengesCollection Create(CChallengeDecorators& challenges, float itemWidth);

private:
    std::vector<CChallengeRecord> records;
};

}  // namespace Brinmoor

#include "engine/base/CListening.h"
#include "engine/core/CSimplePool.h"
#include "game/ui/tabs/CTabMenuBase.h"
#include "platform/motion/Tween.h"

#include <memory>

namespace Platform {
class Button;
class Image;
class ScrollView;
class Slider;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
class CUiResizableTextBg;
}  // namespace OrvelEngine

namespace ServerData {
class ITimeProvider;
}

namespace Brinmoor {

class CAdButton;
class CAdsManagerFacade;
class CConfigChallenge;
class CPlayerDataAdsManager;
class CGoToButton;
class CGoToController;
class CHintArrowController;
class CPlayerDataRefreshUserManager;
class CPlayerDataTransportPassManager;
class CServerHits;
class CTransportPassMenuChallenges;
class CUiLockAnim;

class CTransportPassMenuChallengesItem;

/// The foot of a challenge's card: the go-to while the challenge is under way, the claim (alone, or beside the advert
/// that doubles the reward) once it is done, and the claimed mark after.
class CTransportPassMenuChallengesItemClaimBar final : public Platform::Component {
public:
    /// The claim alone, or beside the advert that doubles the reward.
    enum class ELayout { OneClaimButton = 0, ClaimAndAd = 1 };

    void Init(CTransportPassMenuChallenges& tab, CTransportPassMenuChallengesItem& card,
              CGoToController* goToController);
    void Repaint(const CChallengeDataDecorator& decorator, bool unlocked);
    void button_Claim();
    /// The advert's button calls it once its advert has paid.
    void button_DoubleRewardClam();

    /// Either layout of the claim.
    bool IsClaimShown() const;
    bool IsClaimAndAdShown() const;
    bool IsClaimedShown() const;
    bool IsGoToShown() const;

private:
    /// No layout at all for none.
    void ShowLayout(std::optional<ELayout> layout);

    Platform::Ref<Platform::Node> oneClamButtonLayout;
    Platform::Ref<OrvelEngine::CTweener> oneClamButtonTweener;
    Platform::Ref<Platform::Button> claimButton;
    Platform::Ref<Platform::Node> clamButtonAndAdLayout;
    Platform::Ref<OrvelEngine::CTweener> clamButtonAndAdLayoutTweener;
    Platform::Ref<Platform::Button> claimBesideAdButton;
    Platform::Ref<CAdButton> doubleRewardAdButton;
    Platform::Ref<Platform::Node> clamedButton;
    Platform::Ref<CGoToButton> goToButtonScript;
    COMPONENT(CTransportPassMenuChallengesItemClaimBar, Platform::Component, oneClamButtonLayout, oneClamButtonTweener,
              claimButton, clamButtonAndAdLayout, clamButtonAndAdLayoutTweener, claimBesideAdButton,
              doubleRewardAdButton, clamedButton, goToButtonScript)

    CTransportPassMenuChallengesItem* parentCard = nullptr;
};

/// The progress of a challenge under way: "3/5" on its bar.
class CTransportPassMenuChallengesItemProgressBar final : public Platform::Component {
public:
    void Init() { shown = false; }
    void Repaint(const CChallengeDataDecorator& decorator, bool unlocked);
    bool IsShown() const { return Owner().IsActiveSelf(); }

private:
    Platform::Ref<Platform::Text> progressText;
    Platform::Ref<Platform::Slider> slider;
    COMPONENT(CTransportPassMenuChallengesItemProgressBar, Platform::Component, progressText, slider)

    bool shown = false;
};

/// The reward of a challenge: its tokens and coins, or for the special daily challenge its one great reward.
class CTransportPassMenuChallengesItemRewardBar final : public Platform::Component {
public:
    /// Where the rewards of one currency fly from when they are claimed.
    struct CCurrencyPosition {
        ServerData::ECurrency currency{};
        Platform::Ref<Platform::RectTransform> position;
        FIELDS(currency, position)
    };

    void Init() { shown = false; }
    void Repaint(const CChallengeDataDecorator& decorator, bool unlocked);
    /// The special reward's place for the special daily challenge, else the one listed for the currency; null when
    /// none is.
    Platform::RectTransform* GetCurrencyPosition(ServerData::ECurrency currency, bool special) const;
    /// The row of the rewards, for a reward that has no place of its own.
    Platform::RectTransform& Row(bool special) const;
    bool IsShown() const { return Owner().IsActiveSelf(); }

private:
    Platform::Ref<Platform::Node> specialRewardWrapper;
    Platform::Ref<Platform::RectTransform> specialRewardCurrencyPosition;
    Platform::Ref<Platform::Image> specialRewardStandardCurrencyIcon;
    Platform::Ref<Platform::Node> specialRewardHardKeysIcon;
    Platform::Ref<Platform::Text> specialTokensReward;
    Platform::Ref<Platform::Node> standardRewardsWrapper;
    Platform::Ref<Platform::Text> tokensReward;
    Platform::Ref<Platform::Text> currencyReward;
    std::vector<CCurrencyPosition> currencyPositions;
    /// The amounts' backgrounds, which fit their texts.
    std::vector<Platform::Ref<OrvelEngine::CUiResizableTextBg>> currencyBackgrounds;
    COMPONENT(CTransportPassMenuChallengesItemRewardBar, Platform::Component, specialRewardWrapper,
              specialRewardCurrencyPosition, specialRewardStandardCurrencyIcon, specialRewardHardKeysIcon,
              specialTokensReward, standardRewardsWrapper, tokensReward, currencyReward, currencyPositions,
              currencyBackgrounds)

    bool shown = false;
};

/// The padlock over a challenge that is not unlocked yet. It watches the clock while it shows, so that a challenge
/// that unlocks on screen opens there, once a season.
class CTransportPassMenuChallengesLock final : public Platform::Component {
public:
    void Init(CTransportPassMenuChallengesItem& card);
    void Repaint(CChallengeDataDecorator& decorator, bool isInitialRepaint);
    bool IsUnlocked() const { return !Owner().IsActiveSelf(); }
    bool IsPlaying() const;

private:
    void OnUpdate() override;

    Platform::Ref<CUiLockAnim> anim;
    COMPONENT(CTransportPassMenuChallengesLock, Platform::Component, anim)

    CTransportPassMenuChallengesItem* parentCard = nullptr;
};

/// The time left until a challenge unlocks, while a second or more is.
class CTransportPassMenuChallengesCountdown final : public Platform::Component {
public:
    void Init(CTransportPassMenuChallengesItem& card) { parentCard = &card; }
    void Repaint(const CChallengeDataDecorator& decorator);

private:
    void OnUpdate() override;

    Platform::Ref<Platform::Text> text;
    COMPONENT(CTransportPassMenuChallengesCountdown, Platform::Component, text)

    CTransportPassMenuChallengesItem* parentCard = nullptr;
    std::string shown;
};

/// One challenge's card: the task's picture and text, a padlock with the time left until it unlocks (and its unlock,
/// once), the progress, the reward, and a go-to, the claim or the claimed mark.
class CTransportPassMenuChallengesItem final : public Platform::Component,
                                               public OrvelEngine::ISimplePoolable,
                                               public OrvelEngine::ISimplePoolInitable {
public:
    static constexpr float LeftPadding = 14;
    static constexpr float DailyRowY = 145;
    static constexpr float SeasonalRowY = -166;

    void PoolInit() override {}
    void Init(CTransportPassMenuChallenges& tab, CGoToController* goToController);
    void Repaint(float posX, const std::string& challengeGuid);
    void Repaint();
    void PlayScaleAnim(float scaleStartTime);
    void DoScaleAnim(float duration);
    void DoPulseAnim();
    bool IsLockAnimation() const;
    Platform::RectTransform& GotoArrowPoint() const { return *gotoArrowPoint; }
    CTransportPassMenuChallengesItemRewardBar& RewardsBar() const { return *rewardsBar; }
    const std::shared_ptr<CChallengeDataDecorator>& ChallengeData() const { return challenge; }
    void Enable() override;
    void Disable(Platform::Action onComplete) override;
    /// Claims the challenge shown, twice its reward for an advert.
    void ClaimChallenge(bool isDoubleReward);
    /// The server's time now.
    int64_t Now() const;

    /// What the card shows, for tests and the driver.
    bool IsLockShown() const;
    bool IsClaimShown() const { return claimBar->IsClaimShown(); }
    bool IsClaimAndAdShown() const { return claimBar->IsClaimAndAdShown(); }
    bool IsClaimedShown() const { return claimBar->IsClaimedShown(); }
    bool IsGoToShown() const { return claimBar->IsGoToShown(); }

private:
    Platform::Ref<Platform::RectTransform> gotoArrowPoint;
    Platform::Ref<Platform::Node> centerContentWrapper;
    Platform::Ref<Platform::Image> bgImage;
    Platform::Ref<Platform::Image> bgIcon;
    Platform::Ref<Platform::Text> labelText;
    Platform::Ref<Platform::Node> specialChallengeBg;
    Platform::Ref<CTransportPassMenuChallengesItemClaimBar> claimBar;
    Platform::Ref<CTransportPassMenuChallengesItemProgressBar> progressBar;
    Platform::Ref<CTransportPassMenuChallengesItemRewardBar> rewardsBar;
    Platform::Ref<CTransportPassMenuChallengesLock> lock;
    Platform::Ref<CTransportPassMenuChallengesCountdown> countdown;
    COMPONENT(CTransportPassMenuChallengesItem, Platform::Component, gotoArrowPoint, centerContentWrapper, bgImage,
              bgIcon, labelText, specialChallengeBg, claimBar, progressBar, rewardsBar, lock, countdown)

    const ServerData::ITimeProvider* serverTime = nullptr;
    CTransportPassMenuChallenges* parentMenu = nullptr;
    std::shared_ptr<CChallengeDataDecorator> challenge;
    std::shared_ptr<CConfigChallenge> challengeConfig;
    Platform::Tween scaleTween;
    Platform::Tween contentTween;
};

/// Tab 1 of the transport pass: the daily challenges over the season's, in one row each of a horizontal scroll, with
/// the time to the next day's challenges and to the season's end. Only cards in view exist; they come from a pool.
class CTransportPassMenuChallenges final : public CTabContent {
public:
    static constexpr int PooledCards = 15;
    static constexpr float MoveSeconds = 0.15f;

    void Construct(CPlayerDataChallengesManager& challengesManager, CPlayerDataTransportPassManager& pass,
                   CPlayerDataRefreshUserManager& refreshManager, CServerHits& serverHits, CGoToController* goTo,
                   CHintArrowController* hintArrows, CPlayerDataAdsManager& adsManager, CAdsManagerFacade* facade) {
        challenges = &challengesManager;
        transportPass = &pass;
        refreshUser = &refreshManager;
        hits = &serverHits;
        goToController = goTo;
        hintArrowController = hintArrows;
        ads = &adsManager;
        adsFacade = facade;
    }
    void Init(CTabMenuBase& parentMenu) override;
    void SetActive(bool state) override;
    void OnMenuOpenStart() { Repaint(true); }
    void Dispose();

    void Repaint(bool forceRepaint);
    void ShowGoToOnAllDailyChallenges(float delay);
    void AnimateOutCompletedChallenge(CTransportPassMenuChallengesItem& card);

    CPlayerDataChallengesManager& PlayerDataChallengesManager() const { return *challenges; }
    CPlayerDataAdsManager& Ads() const { return *ads; }
    /// Null where no advert can be played.
    CAdsManagerFacade* AdsFacade() const { return adsFacade; }
    const ServerData::ITimeProvider& Clock() const;
    /// The cards out of the pool, in the order they were taken.
    const std::vector<CTransportPassMenuChallengesItem*>& Cards() const;

private:
    struct CRepaintData {
        int64_t frameId = -1;
        bool forceRepaint = false;
    };
    /// A slot closing, moving to its row's end and opening again after a claim.
    struct SMove {
        std::string guid;
        bool daily = true;
        float elapsed = 0;
        int phase = 1;
    };

    void OnLateUpdate() override;
    void OnUpdate() override;
    void OnDestroy() override { Dispose(); }
    void CreateItems();
    void LateStep();
    void RepaintChallenges(CChallengesCollection& records, bool force);
    void ReturnCard(CTransportPassMenuChallengesItem& card);

    Platform::Ref<Platform::ScrollView> scrollRect;
    Platform::Ref<Platform::RectTransform> scrollRectContent;
    Platform::Ref<Platform::RectTransform> leftBoundWorldSpace;
    Platform::Ref<Platform::RectTransform> rightBoundWorldSpace;
    Platform::Ref<CTransportPassMenuChallengesItem> itemTemplate;
    Platform::Ref<Platform::Text> dailyChallengesCountdown;
    Platform::Ref<Platform::Text> seasonalChallengesCountdown;
    COMPONENT(CTransportPassMenuChallenges, CTabContent, scrollRect, scrollRectContent, leftBoundWorldSpace,
              rightBoundWorldSpace, itemTemplate, dailyChallengesCountdown, seasonalChallengesCountdown)

    CPlayerDataChallengesManager* challenges = nullptr;
    CPlayerDataTransportPassManager* transportPass = nullptr;
    CPlayerDataRefreshUserManager* refreshUser = nullptr;
    CServerHits* hits = nullptr;
    CGoToController* goToController = nullptr;
    CPlayerDataAdsManager* ads = nullptr;
    CAdsManagerFacade* adsFacade = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    CTabMenuBase* menu = nullptr;
    std::unique_ptr<OrvelEngine::CSimplePool<CTransportPassMenuChallengesItem>> pool;
    CChallengesCollection dailyRecords;
    CChallengesCollection seasonalRecords;
    float itemWidth = 0;
    CRepaintData repaintData;
    CChallengeDecorators tempChallenges;
    std::vector<SMove> moves;
    std::string shownDaily;
    std::string shownSeason;
    bool listeningToChallenges = false;
    bool inited = false;
    OrvelEngine::CListening listening;
};

}  // namespace Brinmoor
