/// The league menu's shop tab: the day's offers for league coins as cards in a sideways list of two rows, the time
/// until the assortment is renewed and the player's league coins. A card shows a crate, a currency or a material, the
/// purchases left and the price, or the league from which it is sold; a tap buys one after a confirmation, and a
/// crate goes to the crate opening, which buys the offer's crates one opening at a time.
#pragma once

#include "engine/base/CListening.h"
#include "game/events/model/CLeagueShopPurchase.h"
#include "game/events/ui/league/CLeagueMenu.h"
#include "game/ui/widgets/CUiSimplePooledScrollRect.h"
#include "platform/motion/Tween.h"
#include "platform/scene/Component.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CUiResizableTextBg;
}

namespace Brinmoor {

class CCrateRewardVisual;
class CCurrencyDisplay;
class CGameModeManager;
class CHintArrowController;
class CLeagueCover;
class CMultiImage;
class CPlayerDataChallengesManager;
class CPlayerDataCurrencyManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CPlayerDataRefreshUserManager;
class CPlayerDataStoryProgressionManager;
class CUiConfirmOverlay;
class CUiCountdown;
class CUiMaterialWrapper;
class CUiPriceDisplay;

/// Where the `index`th offer stands in the list's content: two rows filled a column at a time, `spacing` around
/// every card of `size`.
Platform::Vec2 LeagueShopPosition(int index, Platform::Vec2 size, float spacing);
/// The width of the content that holds `count` offers.
float LeagueShopContentWidth(int count, float width, float spacing);

/// What an offer's card shows: a crate, a currency or a material, with its amount.
struct SLeagueShopLook {
    enum class EKind { Nothing, Crate, Currency, Material };
    EKind Kind = EKind::Nothing;
    ServerData::ERewardId Crate = ServerData::ERewardId::None;
    ServerData::ECurrency Currency = ServerData::ECurrency::None;
    ServerData::EMaterialId Material = ServerData::EMaterialId::None;
    int Amount = 0;

    bool operator==(const SLeagueShopLook&) const = default;
};
/// The first of an offer's rewards decides: a crate, else a reward's currencies, else its special item's materials;
/// without reward ids the offer's own currencies, else its materials. A currency is scaled for `region`.
SLeagueShopLook LeagueShopLook(const CLeagueShopOffer& offer, ServerData::ERegion region);

/// An offer's card.
class CLeagueShopItem final : public Platform::Component, public IUiSimplePoolObject {
public:
    void Construct(CServerHits& serverHits, CPlayerDataLeagueManager& league, CPlayerDataProgressManager& progress,
                   CPlayerDataCurrencyManager& currencies, CPlayerDataQueuedRewardsManager& queuedRewards,
                   CPlayerDataMaterialsManager* materials, CPlayerDataStoryProgressionManager* storyProgression,
                   CPlayerDataChallengesManager* challenges, CGameModeManager* gameModes) {
        hits = &serverHits;
        leagueManager = &league;
        progressManager = &progress;
        currencyManager = &currencies;
        queuedRewardsManager = &queuedRewards;
        materialsManager = materials;
        storyProgressionManager = storyProgression;
        challengesManager = challenges;
        gameModeManager = gameModes;
    }
    void Init() override;
    void OnCollect() override;
    void OnRecycle() override;
    void SetLocalPosition(Platform::Vec3 position) override;
    /// While active, the price follows the player's league coins.
    void SetActive(bool state);
    void SetFade(float alpha);
    /// Shows the day's offer of that guid, as it stands now.
    void Set(const std::string& guid);
    void OnButton();
    /// One purchase, predicted at once; `region` is the crate opening's for a crate.
    void UpdateData(ServerData::ERegion region);
    void OnServerResponse(const ServerData::CHitBuyFromLeagueShopResponse& response);

    /// Null when the card shows nothing, or its offer has gone with the day.
    const CLeagueShopOffer* Data() const;
    bool Locked() const { return locked; }
    Platform::RectTransform& Rect() const;

private:
    void OnDestroy() override;
    void ShowLook(const SLeagueShopLook& look);
    void BuyCrates(const CLeagueShopOffer& offer, ServerData::ERewardId crate);
    SLeagueShopPeers Peers() const;

    Platform::Ref<Platform::Text> remainingCount;
    Platform::Ref<CUiPriceDisplay> price;
    Platform::Ref<Platform::CanvasGroup> purchasedCG;
    Platform::Ref<Platform::CanvasGroup> buyButtonCG;
    Platform::Ref<Platform::Text> title;
    Platform::Ref<Platform::Text> amount;
    Platform::Ref<Platform::CanvasGroup> amountCg;
    Platform::Ref<CMultiImage> currencyIcon;
    Platform::Ref<CCrateRewardVisual> crateVisual;
    Platform::Ref<CUiMaterialWrapper> materialWrapper;
    Platform::Ref<Platform::CanvasGroup> lockedOverlay;
    Platform::Ref<Platform::Text> lockedText;
    Platform::Ref<CLeagueCover> lockedCover;
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> amountBg;
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> buyButtonBg;
    Platform::Ref<Platform::Button> buyButton;
    Platform::Ref<Platform::CanvasGroup> titleCg;
    Platform::Ref<Platform::CanvasGroup> crateVisualCg;
    Platform::Ref<CUiConfirmOverlay> confirmOverlay;
    Platform::OptionalRef<OrvelEngine::CUiResizableTextBg> remainingCountBg;
    COMPONENT(CLeagueShopItem, Platform::Component, remainingCount, price, purchasedCG, buyButtonCG, title, amount,
              amountCg, currencyIcon, crateVisual, materialWrapper, lockedOverlay, lockedText, lockedCover, amountBg,
              buyButtonBg, buyButton, titleCg, crateVisualCg, confirmOverlay, remainingCountBg)

    CServerHits* hits = nullptr;
    CPlayerDataLeagueManager* leagueManager = nullptr;
    CPlayerDataProgressManager* progressManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewardsManager = nullptr;
    CPlayerDataMaterialsManager* materialsManager = nullptr;
    CPlayerDataStoryProgressionManager* storyProgressionManager = nullptr;
    CPlayerDataChallengesManager* challengesManager = nullptr;
    CGameModeManager* gameModeManager = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    std::string guid;
    bool locked = false;
    bool active = false;
    bool initialized = false;
};

/// An offer's entry in the list; the card is bound only while the entry is near the view.
class CLeagueShopData final : public CUiOpeningPooledScrollRectData {
public:
    /// A card shows while its middle is within these of the view.
    static constexpr float visibleHalfWidth = 195;
    static constexpr float visibleHalfHeight = 150;

    explicit CLeagueShopData(std::string offerGuid) : guid(std::move(offerGuid)) {}

    void Set(IUiSimplePoolObject* view) override;
    bool ShouldBeVisible(Platform::Vec3 min, Platform::Vec3 max) const override;
    void RunOpenAnimation(const Platform::Tracked& owner, int index) {
        CUiOpeningPooledScrollRectData::RunOpenAnimation(owner, index, opening);
    }
    CLeagueShopItem* Card() const { return static_cast<CLeagueShopItem*>(ActualObject); }

    /// The offer's guid: the card reads the offer from the league's data, so that the server's values show at once.
    std::string guid;

private:
    static constexpr SOpening opening{.drop = 100, .dropSeconds = 0.2f, .fadeSeconds = 0.2f, .stagger = 0.05f};

    void ShowFade(float alpha) override;
};

using CLeagueShopPoolBase = CUiSimplePooledScrollRect<CLeagueShopItem, CLeagueShopData>;
class CLeagueShopPool final : public CLeagueShopPoolBase {
    COMPONENT(CLeagueShopPool, CLeagueShopPoolBase)
};

class CLeagueShopContent final : public CLeagueMenuContentBase {
public:
    static constexpr float pointScrollSeconds = 0.5f;

    void Construct(Platform::Container& container, CPlayerDataLeagueManager& league,
                   CPlayerDataCurrencyManager& currencies, CPlayerDataRefreshUserManager& refreshUser,
                   CHintArrowController* hintArrows) {
        diContainer = &container;
        leagueManager = &league;
        currencyManager = &currencies;
        refreshUserManager = &refreshUser;
        hintArrowController = hintArrows;
    }
    void Init(CTabMenuBase& menu) override;
    void SetActive(bool state) override;
    void MenuOpenStart() override;
    void MenuOpenEnd() override;
    void SetCountdown();
    void SetData();
    Platform::Vec3 PositionByIndex(int index) const;
    void PrimeOpenAnimation();
    void RunOpenAnimation();
    void CancelOpenAnimation();
    /// Slides to the first buyable offer of `material` (of anything for `None`) and points at it, or at every
    /// buyable offer on screen for `None`.
    void PointAtItems(ServerData::EMaterialId material);
    static std::string CountdownText(int64_t secondsLeft);
    void Dispose();

    const std::vector<CLeagueShopData>& Entries() const { return poolData; }
    /// Where `PointAtItems` slides to, as the list's normalised position.
    float PointScrollTarget(ServerData::EMaterialId material) const;

private:
    void OnDestroy() override { Dispose(); }
    void OnNewDayLoaded();
    void PointAtCards(ServerData::EMaterialId material);
    bool MenuOpened() const;

    Platform::Ref<Platform::ScrollView> scrollRect;
    Platform::Ref<CLeagueShopPool> pool;
    Platform::Ref<CUiCountdown> countdown;
    Platform::Ref<CCurrencyDisplay> coinsDisplay;
    float spacing = 20;
    COMPONENT(CLeagueShopContent, CLeagueMenuContentBase, scrollRect, pool, countdown, coinsDisplay, spacing)

    Platform::Container* diContainer = nullptr;
    CPlayerDataLeagueManager* leagueManager = nullptr;
    CPlayerDataCurrencyManager* currencyManager = nullptr;
    CPlayerDataRefreshUserManager* refreshUserManager = nullptr;
    CHintArrowController* hintArrowController = nullptr;
    CTabMenuBase* parentMenu = nullptr;
    std::vector<CLeagueShopData> poolData;
    Platform::Vec2 itemSize{};
    Platform::Tween pointTween;
    OrvelEngine::CListening listening;
    bool disposed = false;
};

}  // namespace Brinmoor
