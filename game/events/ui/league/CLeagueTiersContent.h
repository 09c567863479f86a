/// The league menu's tiers tab: a card of the player's league on the left, then a sideways list of a card per league,
/// the lowest first, each with its cover, the league coins that a season there pays and the bonuses that the league
/// gives while the player is in it. On opening the list slides to the player's league and gives its card a nudge.
/// The cover (emblem, numeral and name) is shared with the shop's offers and the season's dialogs.
#pragma once

#include "engine/base/CListening.h"
#include "game/events/ui/league/CLeagueMenu.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "platform/base/Math.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/Dispatchers.h"
#include "serverdata/config/ids/Leagues.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CMultiImageBase;
}

namespace ServerData {
struct CConfigStaticLeagueReward;
}

namespace Brinmoor {

class CHintButton;
class CMenuManagerGlobal;
class CPlayerDataLeagueManager;
class CPlayerDataProgressManager;

/// The kind of a league card's bonus line; also the number of its description's key.
ENUM(ELeagueBonusLineType, None = 0, WarehouseCapacity = 1, CityTaxRate = 2, Dispatcher = 3);

/// One bonus of a league as its card lists it.
struct SLeagueBonus {
    ELeagueBonusLineType Kind = ELeagueBonusLineType::None;
    /// The extra capacity, the extra tax in whole percent, or the dispatchers' ids.
    std::vector<int> Values;

    bool operator==(const SLeagueBonus&) const = default;
};
/// The bonuses of a league's reward, in the order the card lists them: warehouse, tax, dispatchers.
std::vector<SLeagueBonus> LeagueBonuses(const ServerData::CConfigStaticLeagueReward& reward);

/// Which strokes draw a step's roman numeral: I is the centre stroke, II its own two-stroke layer, III the centre and
/// the sides.
struct SLeagueNumeral {
    bool center = false;
    bool sides = false;
    bool two = false;

    bool operator==(const SLeagueNumeral&) const = default;
};
SLeagueNumeral LeagueNumeral(int step);

/// A league's colour, the dark one of its metal; white for no league.
Platform::Color LeagueColor(ServerData::ELeague league);

/// A league's emblem, numeral and, where the cover has one, its name in the league's colour.
class CLeagueCover final : public Platform::Component {
public:
    void Init();
    void Set(ServerData::ELeague league);
    void SetActive(bool state);
    const Platform::Text* Title() const { return title.Get(); }
    ServerData::ELeague CurrentLeague() const { return currentLeague; }

private:
    void OnDestroy() override;
    void SetNumber(int step);
    void SetTitle();

    Platform::Ref<Platform::CanvasGroup> centerNumber;
    Platform::Ref<Platform::CanvasGroup> sideNumbers;
    Platform::Ref<Platform::CanvasGroup> number2;
    std::vector<Platform::Ref<OrvelEngine::CMultiImageBase>> multiImages;
    Platform::OptionalRef<Platform::Text> title;
    COMPONENT(CLeagueCover, Platform::Component, centerNumber, sideNumbers, number2, multiImages, title)

    ServerData::ELeague currentLeague{};
    bool isActive = false;
    bool initialized = false;
    OrvelEngine::CListening languageListening;
};

/// One bonus line of a league card: its icon, its value and what it gives.
class CLeagueBonusLine final : public Platform::Component {
public:
    void Init();
    void Set(ELeagueBonusLineType kind, const std::vector<int>& values);

private:
    void SetIcon(ELeagueBonusLineType kind, const std::vector<int>& values);
    void SetValue(ELeagueBonusLineType kind, const std::vector<int>& values);

    Platform::Ref<Platform::Text> value;
    Platform::Ref<Platform::Text> description;
    Platform::Ref<Platform::CanvasGroup> warehouseIcon;
    Platform::Ref<Platform::CanvasGroup> taxRateIcon;
    Platform::Ref<Platform::Image> dispatcherIcon;
    COMPONENT(CLeagueBonusLine, Platform::Component, value, description, warehouseIcon, taxRateIcon, dispatcherIcon)

    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::CanvasGroup* dispatcherIconCG = nullptr;
};

/// A league's card in the sideways list.
class CLeagueTierItem final : public Platform::Component, public IUiSimplePoolObject {
public:
    void Construct(CPlayerDataLeagueManager& league) { leagueManager = &league; }
    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3 position) override;
    void Set(ServerData::ELeague league);
    void SetSelected(bool state);
    void SetActive(bool state);
    void SetFade(float alpha);
    ServerData::ELeague CurrentLeague() const { return currentLeague; }

private:
    void SetBonuses();
    void SetColors();

    Platform::Ref<CLeagueCover> cover;
    Platform::Ref<Platform::Text> coinsReward;
    Platform::Ref<Platform::Node> outline;
    std::vector<Platform::Ref<CLeagueBonusLine>> bonusLines;
    Platform::Ref<Platform::Node> noBonuses;
    std::vector<Platform::Ref<Platform::Graphic>> variableColorElements;
    Platform::Color selectedColor{1, 1, 1, 1};
    COMPONENT(CLeagueTierItem, Platform::Component, cover, coinsReward, outline, bonusLines, noBonuses,
              variableColorElements, selectedColor)

    CPlayerDataLeagueManager* leagueManager = nullptr;
    Platform::Image* background = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    ServerData::ELeague currentLeague{};
};

/// The card of the player's own league, left of the list, with the help button that explains the leagues.
class CCurrentLeagueCard final : public Platform::Component {
public:
    void Construct(CPlayerDataLeagueManager& league, CMenuManagerGlobal& menus) {
        leagueManager = &league;
        menuManager = &menus;
    }
    void Init();
    void SetActive(bool state);
    void PrimeOpenAnimation();
    void RunOpenAnimation();
    void CancelOpenAnimation();
    void Dispose();

private:
    void OnDestroy() override { Dispose(); }
    void OnHelp();

    Platform::Ref<CLeagueCover> cover;
    Platform::Ref<CHintButton> helpButton;
    COMPONENT(CCurrentLeagueCard, Platform::Component, cover, helpButton)

    CPlayerDataLeagueManager* leagueManager = nullptr;
    CMenuManagerGlobal* menuManager = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    Platform::Tween fadeInTween;
    Platform::Tween moveTween;
    float originalPosition = 0;
};

class CLeagueTiersContent;

/// A league's entry in the list; the card is bound only while the entry is near the view.
class CLeagueTierData final : public CUiOpeningPooledScrollRectData {
public:
    /// A card shows while its middle is within this of the view.
    static constexpr float visibleMargin = 300;
    /// The cards' resting height in the content.
    static constexpr float restingY = -50;

    explicit CLeagueTierData(ServerData::ELeague shown) : League(shown) {}

    void Set(IUiSimplePoolObject* view) override;
    bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const override;
    void Refresh() { Set(ActualObject); }
    void Punch();
    float GetPositionInContent() const { return Position.x; }
    void RunOpenAnimation(const Platform::Tracked& owner, int index) {
        CUiOpeningPooledScrollRectData::RunOpenAnimation(owner, index, opening);
    }
    CLeagueTierItem* Card() const { return static_cast<CLeagueTierItem*>(ActualObject); }

    ServerData::ELeague League;

private:
    static constexpr SOpening opening{
        .drop = 100 - restingY, .dropSeconds = 0.2f, .fadeSeconds = 0.3f, .stagger = 0.025f};

    void ShowFade(float alpha) override;
};

using CLeagueTiersPoolBase = CUiSimplePooledScrollRect<CLeagueTierItem, CLeagueTierData>;
class CLeagueTiersPool final : public CLeagueTiersPoolBase {
    COMPONENT(CLeagueTiersPool, CLeagueTiersPoolBase)
};

/// Where the tiers list slides to bring the card at `x` to the middle of a view `view` wide over content `content`
/// wide, as a normalised position.
float LeagueTiersScrollTarget(float x, float view, float content);

class CLeagueTiersContent final : public CLeagueMenuContentBase {
public:
    static constexpr float scrollSeconds = 0.4f;

    void Construct(Platform::Container& container, CPlayerDataProgressManager& progress,
                   CPlayerDataLeagueManager& league) {
        diContainer = &container;
        progressManager = &progress;
        leagueManager = &league;
    }
    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void SetData();
    /// False, without sliding, during the leagues' tutorial and once it has slid in this content's life.
    bool ScrollToCurrent();
    void PrimeOpenAnimation();
    void RunOpenAnimation();
    void CancelOpenAnimation();
    void PunchMine();

    // The leagues' tutorial's hooks.
    Platform::RectTransform* RectToHighlightInTutorial() const;
    /// Scrolls to the end, and hands over the last card's rectangle once the card exists.
    void GetTutorialLastLeagueRect(std::function<void(Platform::RectTransform&)> callback);
    void SetScrollRectTPositionForTutorial(float x);

    const std::vector<CLeagueTierData>& Entries() const { return poolData; }
    bool Scrolling() const { return scrolling; }

private:
    bool TutorialRuns() const;
    bool MenuOpened() const;
    Platform::Routine WaitForLastCard(std::function<void(Platform::RectTransform&)> callback);

    Platform::Ref<CCurrentLeagueCard> currentCard;
    Platform::Ref<Platform::ScrollView> scrollRect;
    Platform::Ref<CLeagueTiersPool> pool;
    Platform::Ref<Platform::Node> rectToHighlightInTutorial;
    float spacing = 20;
    COMPONENT(CLeagueTiersContent, CLeagueMenuContentBase, currentCard, scrollRect, pool, rectToHighlightInTutorial,
              spacing)

    Platform::Container* diContainer = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataLeagueManager* leagueManager = nullptr;
    CTabMenuBase* parentMenu = nullptr;
    std::vector<CLeagueTierData> poolData;
    float itemWidth = 0;
    float padding = 0;
    bool alreadyScrolledToMine = false;
    bool scrolling = false;
    Platform::Tween scrollTween;
    Platform::RoutineHandle lastCardWait;
};

}  // namespace Brinmoor
