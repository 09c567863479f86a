/// The building window in the real game against its own server, opened as the city's buildings open it: the upgrade
/// tab's rows ask for what the upgrade then takes, a short row leads on and refuses the upgrade, the countdown, the
/// speed-up through its confirmation and the claim; the builders' panel while every builder is busy; a tab whose
/// button waits for a level, shown by the opener but refused to a tap; the tab remembered for each building; the
/// headquarters' badge of logos and frames not seen; and the rewards' pictures. The city hall's tab: its shares, sums
/// and veil, and its countdown whichever tab shows; the special buildings' tags. The headquarters' name field's edge
/// cases and statistics, and the company picker's grid, seen items and choice on closing.
#include "engine/base/CMath.h"
#include "engine/ui/CTranslation.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/special/CCityBuildingCityHall.h"
#include "game/city/scene/special/CCityBuildingHeadquarters.h"
#include "game/city/ui/CMenuBuildingDetail.h"
#include "game/city/ui/cityhall/CCityHallElements.h"
#include "game/city/ui/cityhall/CCityHallMenu.h"
#include "game/city/ui/company/CMenuSelectCompany.h"
#include "game/city/ui/headquarters/CHeadquartersMenu.h"
#include "game/city/ui/headquarters/CHeadquartersMenuParts.h"
#include "game/city/ui/upgrade/CMenuBuildingDetailTabUpgrade.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "game/core/overlays/CUiSimpleTooltip.h"
#include "game/core/resources/CConfigPeople.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/production/model/CPlayerDataMaterialsManager.h"
#include "game/ui/nametags/CUiNameTagCityHall.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/widgets/CUiMarker.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CBuildingDetailInTheGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

namespace Brinmoor {
namespace {

using namespace ServerData;
using OrvelEngine::EMenuState;

constexpr int menuId = int(ECityMenuId::BuildingDetail);

using Testing::CityMenus;
using Testing::Coins;
using Testing::Owned;
using Testing::SetAmount;
using Testing::StoredAmount;
using Testing::Tooltip;
using Testing::Translated;

CMenuBuildingDetail* Menu() {
    return Testing::DetailMenu();
}

CMenuBuildingDetailTabUpgrade& Tab() {
    return *Menu()->GetTab<CMenuBuildingDetailTabUpgrade>(EBuildingDetailTabId::Upgrade);
}

CPlayerDataCityManager& City() {
    return Testing::Service<CPlayerDataCityManager>();
}

void SetBalance(CTransportUserInfoDto& state, ECurrency currency, int value) {
    for (SCurrency& held : *state.Currencies)
        if (held.Id == currency) {
            held.Value = value;
            return;
        }
    state.Currencies->push_back({currency, value});
}

CPlayerDataBuildingDto& StoredBuilding(CTransportUserInfoDto& state, int uid) {
    for (CPlayerDataBuildingDto& building : state.City->Buildings)
        if (building.BuildingId == uid)
            return building;
    throw std::logic_error("the stored city has the building");
}

/// A placed house that is idle, below its last level, and whose next upgrade asks for materials.
const CPlayerDataBuildingDecorator* IdleHouse() {
    for (const CPlayerDataBuildingDecorator* building : City().GetBuildingsById(ECityBuildingId::ClassicTownhouse)) {
        const std::optional<std::vector<CUpgradeRequirement>> list = UpgradeRequirements(*building);
        if (!building->IsInStash() && building->IsConnectedToHighway() && !building->IsUpgradeRunning() &&
            !building->IsReadyForLevelUp() && list && std::ranges::any_of(*list, [](const CUpgradeRequirement& entry) {
                return dynamic_cast<const CCityBuildingUpgradeCurrencyMaterialBase*>(entry.get()) != nullptr;
            }))
            return building;
    }
    return nullptr;
}

/// The scene's object of the only building of that class.
template <class T>
T* Placed() {
    const auto found = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<T>();
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? nullptr : found.front();
}

// The city's operations of the window, which the city's buildings, tags, go-tos and tutorials open it through.
TEST(BuildingDetailOpeners, EveryOperationOfTheWindowHasItsOpener) {
    EXPECT_TRUE(CMenuOpener<SOpenBuildingUpgradeMenu>::Registered());
    EXPECT_TRUE(CMenuOpener<SOpenCityHallMenu>::Registered());
    EXPECT_TRUE(CMenuOpener<SOpenHeadquartersMenu>::Registered());
    EXPECT_TRUE(CMenuOpener<SOpenWorkshopMenu>::Registered());
}

class BuildingDetailInTheGame : public Testing::CBuildingDetailInTheGame {
protected:
    /// As a tap on the building opens it: on the tab that it showed last, else its kind's first.
    void Open(int uid) {
        CityMenus().Open<SOpenBuildingUpgradeMenu>(uid, true, nullptr);
        ASSERT_TRUE(Play("wait 1\n"));
        ASSERT_NE(Menu(), nullptr);
        ASSERT_EQ(Menu()->MenuState(), EMenuState::Opened);
        ASSERT_EQ(Menu()->BuildingUid(), uid);
    }
    bool IsOpen() { return Menu() && CityMenus().IsMenuActive(menuId); }
};

// The rows show the materials that the upgrade takes: short, they lead on and the upgrade is refused with nothing
// spent; met, the tap takes exactly those amounts, here and on the server, and the countdown runs in the button's
// place. The speed-up asks once more, costs the price of the time left, and the claim raises the level.
TEST_F(BuildingDetailInTheGame, TheRowsAskWhatTheUpgradeTakesThenTheCountdownTheSpeedUpAndTheClaim) {
    Start("level30");
    const CPlayerDataBuildingDecorator* house = IdleHouse();
    ASSERT_NE(house, nullptr) << "the preset has an idle house";
    const int uid = house->Building->BuildingId;
    const int level = house->Building->Level.LocalValue;
    const CConfigStaticCityBuildingUpgradeItem* next = CConfigStatic::CityBuildings()
                                                           .GetBuilding(ECityBuildingId::ClassicTownhouse)
                                                           ->GetUpgradeConfigForLevel(level + 1);
    ASSERT_NE(next, nullptr);
    const std::vector<SMaterial> charged = next->RequirmentCurrency.ResolveMaterials(
        {.buildingGuid = uid,
         .playerLevelWhileBuildingUpgradeBecomesAvailable =
             house->Building->PlayerLevelWhileBuildingUpgradeBecomesAvailable.LocalValue,
         .buildingLevel = level + 1});
    ASSERT_FALSE(charged.empty());

    Restart([&](CTransportUserInfoDto& state) {
        for (const SMaterial needed : charged)
            SetAmount(state, needed.Id, 0);
    });
    house = City().GetBuilding(uid);
    Open(uid);
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Upgrade) << "a house's only tab";
    std::vector<SMaterial> shown;
    for (const CMenuBuildingDetailReqirmentsRow* row : Tab().RequirementRows().Rows())
        if (row->CurrentMaterial() != EMaterialId::None) {
            shown.push_back({row->CurrentMaterial(), row->RequiredAmount()});
            EXPECT_FALSE(row->IsTaskCompletable());
            EXPECT_TRUE(row->IsGoToShown()) << "a short row leads on";
            EXPECT_EQ(row->LabelText(), fmt::format("0 / {}", row->RequiredAmount()));
        }
    ASSERT_EQ(shown.size(), charged.size());
    for (size_t i = 0; i < charged.size(); ++i) {
        EXPECT_EQ(shown[i].Id, charged[i].Id) << i;
        EXPECT_EQ(shown[i].Value, charged[i].Value) << i;
    }
    const int coins = Coins(ECurrency::SoftCurrency);
    ASSERT_TRUE(Play("tap Actions/Upgrade\nwait 0.5\n"));
    EXPECT_EQ(Tooltip(), Translated("BuildingDetail.Requirements.NotCompleted"));
    EXPECT_TRUE(IsOpen()) << "a refused upgrade leaves the window open";
    EXPECT_FALSE(house->IsUpgradeRunning());
    EXPECT_EQ(Coins(ECurrency::SoftCurrency), coins);

    Restart([&](CTransportUserInfoDto& state) {
        for (const SMaterial needed : charged)
            SetAmount(state, needed.Id, needed.Value + 5);
        SetBalance(state, ECurrency::SoftCurrency, 10'000'000);
        SetBalance(state, ECurrency::HardCurrency, 100'000);
    });
    house = City().GetBuilding(uid);
    Open(uid);
    EXPECT_TRUE(Tab().RequirementRows().AllRequirementsAreCompletable());
    for (const CMenuBuildingDetailReqirmentsRow* row : Tab().RequirementRows().Rows())
        EXPECT_FALSE(row->IsGoToShown());
    ASSERT_TRUE(Play("shot detail-upgrade\ntap Actions/Upgrade\nwait 1\n"));
    EXPECT_FALSE(IsOpen()) << "the window closes on the upgrade";
    ASSERT_TRUE(house->IsUpgradeRunning());
    for (const SMaterial needed : charged)
        EXPECT_EQ(Owned(needed.Id), 5) << EnumName(needed.Id);

    Open(uid);
    EXPECT_TRUE(Tab().UpgradeButton().IsCountdownShown());
    // The countdown stands in the button's place: the button under it is gone, not merely covered.
    ASSERT_TRUE(Play("see Actions/Countdown\ngone Actions/Upgrade\n"));
    const int gold = Coins(ECurrency::HardCurrency);
    const int price = Tab().SpeedupButton().Price();
    EXPECT_EQ(price,
              CConfigStaticCityBuildingsBase::SpeedupPrice(static_cast<int>(house->BuildingUpgradeSecondsLeft())));
    ASSERT_TRUE(Play("shot detail-countdown\ntap Actions/Speedup\nwait 0.5\n"));
    EXPECT_EQ(Coins(ECurrency::HardCurrency), gold) << "the confirmation asks first";
    ASSERT_TRUE(Play("shot detail-confirm\ntap Speedup/Confirm/Button\nwait 1\n"));
    EXPECT_EQ(Coins(ECurrency::HardCurrency), gold - price);
    EXPECT_TRUE(house->IsReadyForLevelUp());
    EXPECT_FALSE(IsOpen());

    Open(uid);
    EXPECT_TRUE(Tab().IsClaimShown());
    ASSERT_TRUE(Play("tap Actions/Claim\nwait 1\n"));
    EXPECT_EQ(City().GetBuilding(uid)->Building->Level.LocalValue, level + 1);

    CTransportUserInfoDto stored = Stored();
    EXPECT_EQ(StoredBuilding(stored, uid).Level, level + 1);
    for (const SMaterial needed : charged)
        EXPECT_EQ(StoredAmount(stored, needed.Id), 5) << "the server took the amounts shown";
}

// While the building weekend shortens upgrades, its badge stands at the upgrade button's corner: whole beside a
// button dimmed for an upgrade that would be refused, and gone with the button while every builder is busy.
TEST_F(BuildingDetailInTheGame, TheBuildingWeekendsBadgeStaysWholeBesideADimmedUpgradeButton) {
    startAt = 1749171600;  // Friday 6 June 2025, 01:00 UTC: the building weekend has begun
    Start("level30");
    ASSERT_TRUE(Play("see WeekendMiniEventMenu/Window\nwait 1\ntap WeekendMiniEventMenu/Window/Close\n"
                     "gone WeekendMiniEventMenu/Window\nwait 1\n"));
    const CPlayerDataBuildingDecorator* house = IdleHouse();
    ASSERT_NE(house, nullptr) << "the preset has an idle house";
    const int uid = house->Building->BuildingId;
    // Short of every material; the weekend's menu came once and waits for the next day.
    Restart([&](CTransportUserInfoDto& state) {
        for (CMaterialItemDto& held : *state.Materials)
            held.Amount = 0;
    });
    Open(uid);
    ASSERT_FALSE(Tab().AllRequirementsAreCompletable());
    ASSERT_TRUE(Play("see \"-80%\"\nshot detail-weekend-dimmed\n"));
    // What the player sees of a node: its groups' alphas multiplied, up to the window.
    const auto shownAlpha = [](const Platform::Node& node) {
        float alpha = 1;
        for (const Platform::Node* at = &node; at; at = at->Parent())
            if (const Platform::CanvasGroup* group = at->Get<Platform::CanvasGroup>())
                alpha *= group->Alpha();
        return alpha;
    };
    const Platform::Node& button = Tab().UpgradeButton().Owner();
    const Platform::Node* badge = nullptr;
    for (const Platform::Text* text : Menu()->Owner().GetAllInChildren<Platform::Text>())
        if (text->GetText() == "-80%")
            badge = text->Owner().Parent();
    ASSERT_NE(badge, nullptr) << "the badge shows";
    EXPECT_LT(shownAlpha(button), 1.f) << "a refused upgrade's button is dimmed";
    EXPECT_EQ(shownAlpha(*badge), 1.f) << "its badge is not";
}

// With every builder busy, an idle building shows the panel that leads to the building office in place of the
// upgrade and speed-up buttons; one of the busy ones keeps its countdown.
TEST_F(BuildingDetailInTheGame, WithEveryBuilderBusyAnIdleBuildingShowsTheBuildersPanel) {
    Start("level30");
    const int builders = City().GetMaxActiveBuilders();
    const int64_t now = City().Now();
    std::vector<int> idle;
    for (const CPlayerDataBuildingDecorator* building : City().GetBuildingsById(ECityBuildingId::ClassicTownhouse))
        if (!building->IsInStash() && !building->IsUpgradeRunning() && !building->IsReadyForLevelUp())
            idle.push_back(building->Building->BuildingId);
    const int busy = City().GetCurrentlyUpgradingBuildingsCount();
    ASSERT_GT(static_cast<int>(idle.size()), builders - busy) << "enough idle houses to busy every builder";
    const std::vector<int> toBusy(idle.begin(), idle.begin() + (builders - busy));
    Restart([&](CTransportUserInfoDto& state) {
        for (const int uid : toBusy)
            StoredBuilding(state, uid).UpgradeCompleteTime = now + 100'000;
    });
    ASSERT_TRUE(City().IsMaxBuilderLimitReached());

    Open(idle.back());
    EXPECT_TRUE(Tab().MaxBuilderLimit().IsShown());
    EXPECT_FALSE(Tab().UpgradeButton().Owner().IsActiveSelf());
    EXPECT_FALSE(Tab().SpeedupButton().Owner().IsActiveSelf());
    ASSERT_TRUE(Play("see \"Go to\"\nshot detail-builders\nback\nwait 1\n"));

    if (!toBusy.empty()) {
        Open(toBusy.front());
        EXPECT_FALSE(Tab().MaxBuilderLimit().IsShown()) << "a busy building is one of the builders'";
        EXPECT_TRUE(Tab().UpgradeButton().IsCountdownShown());
    }
}

// The headquarters' tab waits for level 28: its opener shows it all the same, but a tap on its button is refused
// with the level display pulsed and a tooltip, while the upgrade tab's button switches, and a tap on the building,
// whose own tab that is, opens the upgrade tab instead. A tap on the tab shown does nothing, and the window
// remembers the tab last shown for each building.
TEST_F(BuildingDetailInTheGame, ALockedTabIsShownByItsOpenerButRefusedToATapAndTheLastTabIsRemembered) {
    Start("level12");
    const CPlayerDataBuildingDecorator* headquarters = City().GetBuilding(ECityBuildingId::Headquarters);
    ASSERT_NE(headquarters, nullptr);
    const int uid = headquarters->Building->BuildingId;
    Open(uid);
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Upgrade) << "the building's own tab is locked";
    ASSERT_TRUE(Play("back\nwait 1\n"));
    CityMenus().Open<SOpenHeadquartersMenu>();
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Headquarters);
    const CMenuBuildingDetailTabButton* locked = Menu()->GetButton(EBuildingDetailTabId::Headquarters);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->LockInfo().LockReason, EButtonLockReason::LockedByLevel);
    const std::string level28 =
        *OrvelEngine::CTranslation::Instance()->GetText("BuildingDetail.Tab.Upgrade.LevelMax", 28);
    EXPECT_EQ(locked->LockInfo().AdditionalInfo, level28);
    EXPECT_EQ(Menu()->GetButton(EBuildingDetailTabId::Upgrade)->LockInfo().LockReason, EButtonLockReason::None);

    ASSERT_TRUE(Play("tap TabButtons/Upgrade\nwait 0.5\n"));
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Upgrade);
    EXPECT_TRUE(Tab().IsShown());
    ASSERT_TRUE(Play("shot detail-locked\ntap TabButtons/Headquarters\nwait 0.3\n"));
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Upgrade) << "the tap is refused";
    EXPECT_EQ(Tooltip(),
              *OrvelEngine::CTranslation::Instance()->GetText("BuildingDetail.TabTooltip.LockedByLevel", level28));

    ASSERT_TRUE(Play("back\nwait 1\n"));
    ASSERT_FALSE(IsOpen());
    Open(uid);
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Upgrade) << "the tab last shown for the building";
    ASSERT_TRUE(Play("back\nwait 1\n"));
    CityMenus().Open<SOpenHeadquartersMenu>();
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Headquarters) << "the opener's tab, locked or not";
}

// From level 28 the headquarters' tab button carries the number of logos and frames not yet seen, in its own place,
// and gives the badge back when the window closes; at level 27 it has none.
TEST_F(BuildingDetailInTheGame, TheHeadquartersTabButtonCountsTheLogosAndFramesNotSeenFromLevel28) {
    Start("level30");
    // Every owned logo and frame not seen yet.
    const auto notSeenAt = [](int lastSeenLevel) {
        return [=](CTransportUserInfoDto& state) {
            // No level-up waits to be claimed, so that nothing opens over the city.
            state.Progress->Level = state.Progress->LastSeenLevel = lastSeenLevel;
            state.Progress->Xp = 0;
            if (!state.Headquarters)
                return;
            for (SCompanyIconDto& icon : state.Headquarters->Icons)
                icon.IsSeen = false;
            for (SCompanyFrameDto& frame : state.Headquarters->Frames)
                frame.IsSeen = false;
        };
    };
    const auto openHeadquarters = [this] {
        CityMenus().Open<SOpenHeadquartersMenu>();
        EXPECT_TRUE(Play("wait 1\n"));
        EXPECT_TRUE(IsOpen());
        return Menu()->GetTab<CHeadquartersMenu>(EBuildingDetailTabId::Headquarters);
    };

    Restart(notSeenAt(28));
    const CPlayerDataProfileManager* profile = &Testing::Service<CPlayerDataProfileManager>();
    const int notSeen = profile->GetIconsNotSeenCount() + profile->GetFramesNotSeenCount();
    ASSERT_GT(profile->GetIconsNotSeenCount(), 0);
    ASSERT_GT(profile->GetFramesNotSeenCount(), 0);
    const CHeadquartersMenu* tab = openHeadquarters();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->Marker(), nullptr);
    const CMenuBuildingDetailTabButton* button = Menu()->GetButton(EBuildingDetailTabId::Headquarters);
    EXPECT_EQ(tab->Marker()->Owner().Parent(), button->MarkerPosition());
    EXPECT_EQ(tab->Marker()->textValue->GetText(), std::to_string(notSeen));
    EXPECT_EQ(tab->Marker()->Owner().Get<Platform::CanvasGroup>()->Alpha(), 1.0f);
    ASSERT_TRUE(Play("shot detail-headquarters-badge\nback\nwait 1\n"));
    EXPECT_EQ(tab->Marker(), nullptr) << "given back on closing";

    Restart(notSeenAt(27));
    profile = &Testing::Service<CPlayerDataProfileManager>();
    ASSERT_GT(profile->GetIconsNotSeenCount(), 0) << "logos not seen, but too early";
    const CHeadquartersMenu* early = openHeadquarters();
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->Marker(), nullptr);
}

// Within the four hours: every share reads with at most one decimal and yields its coins at the population; the pass
// without its premium counts for nothing under its veil; a share below 0 is red; the sums add the valid shares, never
// below 0; and the countdown goes on while the upgrade tab shows.
TEST_F(BuildingDetailInTheGame, TheCityHallTabShowsItsSharesAndCountsDownWhicheverTabShows) {
    Start("level30");
    const int64_t now = City().Now();
    Restart([now](CTransportUserInfoDto& state) {
        state.Progress->Xp = 0;
        *state.City->CityHall = {.LastClaimTime = now - 3600, .LastChangeTime = now - 3600};
    });
    CityMenus().Open<SOpenCityHallMenu>();
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_TRUE(IsOpen());
    ASSERT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::CityHall);
    const CCityHallMenu* hall = Menu()->GetTab<CCityHallMenu>(EBuildingDetailTabId::CityHall);
    ASSERT_NE(hall, nullptr);
    EXPECT_FALSE(hall->ClaimState());

    const std::regex share(R"(-?\d+(\.\d)?%)");
    const double population = City().Population();
    double bonus = 0;
    int coins = 0;
    bool sawPass = false;
    for (const Platform::Ref<CCityHallElementBase>& element : hall->elements) {
        SCOPED_TRACE(element->Owner().name);
        EXPECT_TRUE(std::regex_match(element->bonusText->GetText(), share)) << element->bonusText->GetText();
        const int yield = int(std::floor(element->ElementBonus() * (population / 100)));
        EXPECT_EQ(element->coinsText->GetText(), std::to_string(yield));
        EXPECT_EQ(element->bonusText->GetColor() == CCityHallElementBase::colorRed, element->ElementBonus() < 0);
        if (dynamic_cast<const CCityHallElementTransportPass*>(element.Get())) {
            sawPass = true;
            EXPECT_FALSE(element->isBonusValid()) << "the preset has no premium pass";
            EXPECT_EQ(element->invalidBonusCanvasGroup->Alpha(), 1.f);
            EXPECT_EQ(element->GetBonusValue(), 0);
        } else if (element->invalidBonusCanvasGroup) {
            EXPECT_EQ(element->invalidBonusCanvasGroup->Alpha(), 0.f);
        }
        bonus += element->GetBonusValue();
        coins += element->GetCoinsValue();
    }
    EXPECT_TRUE(sawPass);
    EXPECT_DOUBLE_EQ(hall->BonusPercentSum(), std::max(0.0, bonus));
    EXPECT_EQ(hall->BonusCoinsSum(), std::max(0, coins));

    const int64_t before = hall->RemainingTime();
    EXPECT_GT(before, 3000);
    ASSERT_TRUE(Play("tap TabButtons/Upgrade\nwait 2.5\n"));
    ASSERT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Upgrade);
    EXPECT_LE(hall->RemainingTime(), before - 2) << "the countdown runs behind the upgrade tab";
    CCityHallMenu* hidden = Menu()->GetTab<CCityHallMenu>(EBuildingDetailTabId::CityHall);
    std::vector<bool> told;
    hidden->OnTabSetActive.AddListener(Platform::Unowned([&told](bool state) { told.push_back(state); }));
    ASSERT_TRUE(Play("back\nwait 1\n"));
    EXPECT_EQ(told, std::vector<bool>{false}) << "every tab is set hidden on closing, shown or not";
    EXPECT_FALSE(hidden->IsEnabled()) << "its updates stop with the window";
    hidden->OnTabSetActive.RemoveAllListeners();
}

// A tap on the city hall with its coin waiting opens its own tab, not the upgrade tab it showed last.
TEST_F(BuildingDetailInTheGame, ATapOnTheCityHallWithItsCoinWaitingOpensItsTab) {
    Start("level30");
    const int64_t now = City().Now();
    Restart([now](CTransportUserInfoDto& state) {
        state.Progress->Xp = 0;
        *state.City->CityHall = {.LastClaimTime = now - 5 * 3600, .LastChangeTime = now - 5 * 3600};
    });
    const CPlayerDataBuildingDecorator* hall = City().GetBuilding(ECityBuildingId::CityHall);
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(City().CityHallCoinState());
    Open(hall->Building->BuildingId);
    ASSERT_TRUE(Play("tap TabButtons/Upgrade\nwait 0.5\nback\nwait 1\n"));
    CCityBuildingCityHall* building = Placed<CCityBuildingCityHall>();
    ASSERT_NE(building, nullptr);
    building->OnPointerClick();
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::CityHall);
}

// A row punches its tick when it turns met in front of the player, and a met row painted again stays still.
TEST_F(BuildingDetailInTheGame, ARowPunchesWhenItTurnsMetAndNotWhenAMetRowRepaints) {
    Start("level30");
    const CPlayerDataBuildingDecorator* house = IdleHouse();
    ASSERT_NE(house, nullptr);
    const int uid = house->Building->BuildingId;
    Open(uid);
    SMaterial first{EMaterialId::None, 0};
    for (const CMenuBuildingDetailReqirmentsRow* row : Tab().RequirementRows().Rows())
        if (row->CurrentMaterial() != EMaterialId::None) {
            first = {row->CurrentMaterial(), row->RequiredAmount()};
            break;
        }
    ASSERT_NE(first.Id, EMaterialId::None);
    ASSERT_TRUE(Play("back\nwait 1\n"));
    Restart([&](CTransportUserInfoDto& state) { SetAmount(state, first.Id, first.Value - 1); });
    Open(uid);
    const CMenuBuildingDetailReqirmentsRow* row = nullptr;
    for (const CMenuBuildingDetailReqirmentsRow* shown : Tab().RequirementRows().Rows())
        if (shown->CurrentMaterial() == first.Id)
            row = shown;
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->IsTaskCompletable());
    const Platform::Node& tick = *row->Owner().Find("Tick");
    ASSERT_TRUE(Play("wait 1\n"));

    Testing::Service<CPlayerDataMaterialsManager>().AddMaterial(first.Id, 1);
    ASSERT_TRUE(Play("wait 0.1\n"));
    ASSERT_TRUE(row->IsTaskCompletable());
    EXPECT_TRUE(tick.IsActiveSelf());
    EXPECT_NE(tick.LocalScale(), Platform::Vec3(1)) << "turned met: it punches";
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_EQ(tick.LocalScale(), Platform::Vec3(1));

    Menu()->ActivateTab(EBuildingDetailTabId::Upgrade);
    ASSERT_TRUE(Play("wait 0.1\n"));
    EXPECT_EQ(tick.LocalScale(), Platform::Vec3(1)) << "painted again while met: still";
}

// With its coin waiting and an upgrade running, the city hall's own tag gives way to the upgrade's state tag and the
// coin tag goes with that; hiding the building's tags lets the coin tag go too, and both come back together.
TEST_F(BuildingDetailInTheGame, TheCityHallsCoinTagGoesWithItsStateTagAndLeavesWithTheTags) {
    Start("level30");
    const int64_t now = City().Now();
    const int uid = City().GetBuilding(ECityBuildingId::CityHall)->Building->BuildingId;
    Restart([now, uid](CTransportUserInfoDto& state) {
        state.Progress->Xp = 0;
        *state.City->CityHall = {.LastClaimTime = now - 5 * 3600, .LastChangeTime = now - 5 * 3600};
        StoredBuilding(state, uid).UpgradeCompleteTime = now + 100'000;
    });
    ASSERT_TRUE(City().CityHallCoinState());
    CCityBuildingCityHall* hall = Placed<CCityBuildingCityHall>();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(hall->StateNameTagId().has_value()) << "the upgrade's countdown";
    EXPECT_FALSE(hall->CityHallNameTagId().has_value());
    ASSERT_TRUE(hall->CoinNameTagId().has_value());
    const auto* coin =
        dynamic_cast<const CUiNameTagCoin*>(hall->Manager()->NameTags()->GetNameTag(*hall->CoinNameTagId()));
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->Coin()->State());

    hall->DisableNameTag();
    EXPECT_FALSE(hall->StateNameTagId().has_value());
    EXPECT_FALSE(hall->CoinNameTagId().has_value()) << "released with the others";
    hall->UpdateNameTag();
    EXPECT_TRUE(hall->StateNameTagId().has_value());
    EXPECT_TRUE(hall->CoinNameTagId().has_value());
    EXPECT_FALSE(hall->CityHallNameTagId().has_value());
}

// Up to level 27 the headquarters shows the ordinary tags; from 28 its company's tag.
TEST_F(BuildingDetailInTheGame, TheHeadquartersTagShowsFromLevel28) {
    Start("level30");
    for (const int level : {27, 28}) {
        SCOPED_TRACE(level);
        Restart([level](CTransportUserInfoDto& state) {
            state.Progress->Level = state.Progress->LastSeenLevel = level;
            state.Progress->Xp = 0;
        });
        CCityBuildingHeadquarters* headquarters = Placed<CCityBuildingHeadquarters>();
        ASSERT_NE(headquarters, nullptr);
        EXPECT_EQ(headquarters->UseCustomUpgradeNametag(), level == 28);
        EXPECT_EQ(headquarters->HeadquartersNameTagId().has_value(), level == 28);
    }
}

// On a first look what was won counts up from 0 and the rest shows as it is; a statistic that fell shows its fall in
// the negative colour without a "+", counts down to its value and punches the number at the end.
TEST_F(BuildingDetailInTheGame, TheStatisticsCountFrom0OnAFirstLookAndAFallShowsInTheNegativeColour) {
    Start("level30");
    CityMenus().Open<SOpenHeadquartersMenu>();
    ASSERT_TRUE(Play("wait 0.5\n"));
    ASSERT_TRUE(IsOpen());
    CHeadquartersMenuCompanyStatistics& statistics =
        Menu()->GetTab<CHeadquartersMenu>(EBuildingDetailTabId::Headquarters)->Statistics();
    ASSERT_EQ(statistics.ShownRows().size(), CHeadquartersMenuCompanyStatistics::Rows.size());
    for (size_t i = 0; i < statistics.ShownRows().size(); ++i) {
        const CHeadquartersMenuCompanyStatisticsRow& row = *statistics.ShownRows()[i];
        const EStatisticsRow kind = CHeadquartersMenuCompanyStatistics::Rows[i];
        SCOPED_TRACE(row.Data().LocalizedName);
        // With nothing stored, what was won starts from 0 and the rest from what it is.
        const bool fromNothing = kind == EStatisticsRow::LeaguesWon || kind == EStatisticsRow::ContainersClaimed ||
                                 kind == EStatisticsRow::WasteDumpsClaimed;
        EXPECT_EQ(row.Data().Value, statistics.CurrentValue(kind));
        EXPECT_EQ(row.Data().PreviousValue, fromNothing ? 0 : row.Data().Value);
        if (row.Data().Value > row.Data().PreviousValue) {
            EXPECT_EQ(row.obtainedValue->GetText(), fmt::format("+{}", row.Data().Value - row.Data().PreviousValue));
            EXPECT_EQ(row.obtainedValue->GetColor().WithAlpha(1), row.positiveBonusColor.WithAlpha(1));
        }
    }
    ASSERT_TRUE(Play("wait 3\n"));
    for (const Platform::Ref<CHeadquartersMenuCompanyStatisticsRow>& row : statistics.ShownRows())
        EXPECT_EQ(row->value->GetText(), std::to_string(row->Data().Value)) << row->Data().LocalizedName;

    CHeadquartersMenuCompanyStatisticsRow& fallen = *statistics.ShownRows().front();
    fallen.SetValue({.LocalizedName = "fallen", .Value = 2, .PreviousValue = 12345678});
    const auto width = [&fallen] { return Platform::RectTransform::Of(fallen.value->Owner()).Size().x; };
    EXPECT_FLOAT_EQ(width(), fallen.value->PreferredSize().x) << "the number as wide as its text";
    const float wide = width();
    fallen.SetValue({.LocalizedName = "fallen", .Value = 2, .PreviousValue = 5});
    EXPECT_LT(width(), wide) << "and narrower again for a short one";
    fallen.TryTweenValues();
    EXPECT_EQ(fallen.obtainedValue->GetText(), "-3");
    EXPECT_EQ(fallen.obtainedValue->GetColor().WithAlpha(1), fallen.negativeBonusColor.WithAlpha(1));
    EXPECT_EQ(fallen.value->GetText(), "5");
    ASSERT_TRUE(Play("wait 2.1\n"));
    EXPECT_EQ(fallen.value->GetText(), "2");
    EXPECT_NE(fallen.value->Owner().LocalScale(), Platform::Vec3(1)) << "the number punches at the end";
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_EQ(fallen.value->Owner().LocalScale(), Platform::Vec3(1));
}

// The name field takes 35 characters and refuses a 36th; an accepted name waits until the window closes, and a name
// refused after it puts the field back without dropping it; the name is sent once, on closing.
TEST_F(BuildingDetailInTheGame, TheCompanyNameTakes35CharactersAndARefusedNameKeepsTheAcceptedOneWaiting) {
    Start("level30");
    CityMenus().Open<SOpenHeadquartersMenu>();
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_TRUE(IsOpen());
    CHeadquartersMenuCompanyName& name =
        Menu()->GetTab<CHeadquartersMenu>(EBuildingDetailTabId::Headquarters)->CompanyName();
    const std::string current = Testing::Service<CPlayerDataProfileManager>().CompanyName().value_or("");
    const std::string longest(35, 'N');
    ASSERT_NE(current, longest);
    EXPECT_EQ(name.OnInputValidation(std::u32string(34, U'N'), 34, U'N'), U'N') << "a 35th character";
    EXPECT_EQ(name.OnInputValidation(std::u32string(35, U'N'), 35, U'N'), 0u) << "a 36th";
    name.OnNameSubmit(longest);
    EXPECT_EQ(name.NewName(), longest);
    for (const std::string& refused : {std::string("Rail & Road"), std::string(), std::string(36, 'N')}) {
        SCOPED_TRACE(refused);
        name.OnNameSubmit(refused);
        EXPECT_EQ(name.companyNameInputField->Text(), current) << "the field shows the current name again";
        EXPECT_EQ(name.NewName(), longest) << "the accepted name still waits";
    }
    EXPECT_EQ(Testing::Service<CPlayerDataProfileManager>().CompanyName().value_or(""), current) << "nothing sent yet";
    ASSERT_TRUE(Play("back\nwait 1\n"));
    EXPECT_EQ(name.NewName(), std::nullopt);
    EXPECT_EQ(Stored().Profile->Name, longest);
}

// The picker: only the cells in view have objects, each bound to its entry; a logo stands on the cell's own shape;
// a tap selects a logo and lets go of the others; the grid stays filled while the picker fades out and is given back
// when it has closed; what was shown new is reported seen; a choice without the confirmation is not sent.
TEST_F(BuildingDetailInTheGame, ThePickerKeepsItsGridThroughTheFadeReportsWhatWasSeenAndSendsOnlyAConfirmedChoice) {
    Start("level30");
    Restart([](CTransportUserInfoDto& state) {
        state.Progress->Xp = 0;
        for (SCompanyIconDto& icon : state.Headquarters->Icons)
            icon.IsSeen = false;
    });
    const CPlayerDataProfileManager& profile = Testing::Service<CPlayerDataProfileManager>();
    ASSERT_GT(profile.GetIconsNotSeenCount(), 0);
    const ECompanyIcon chosen = profile.CompanyIcon();
    CityMenus().Open<SOpenHeadquartersMenu>();
    ASSERT_TRUE(Play("wait 1\n"));
    CityMenus().Open<SOpenCompanyVisualsMenu>(ECompanyVisualKind::Icon, false);
    ASSERT_TRUE(Play("wait 1\n"));
    CMenuSelectCompany* picker = CityMenus().GetExistingMenu<CMenuSelectCompany>(int(ECityMenuId::CompanyVisuals));
    ASSERT_NE(picker, nullptr);
    CMenuSelectCompanyItemsPanel& panel = picker->ItemsPanel();
    EXPECT_EQ(panel.SelectedItemVisualUid, int(chosen));
    const auto filled = [&panel] {
        return std::ranges::count_if(panel.Templates(), [](const auto* cell) { return cell->VisualUid() >= 0; });
    };
    const auto bound = [&panel] {
        return std::ranges::count_if(panel.ActiveItems(), [](const auto& item) { return bool(item.ActualTemplate); });
    };
    ASSERT_GT(filled(), 0);
    EXPECT_LT(size_t(filled()), panel.ActiveItems().size()) << "the cells out of view have no objects";
    EXPECT_EQ(bound(), filled()) << "each cell in use is its entry's";
    CMenuSelectCompanyItemTemplate* other = nullptr;
    std::set<ECompanyIcon> painted;
    for (const CMenuSelectCompanyItemData& item : panel.ActiveItems()) {
        if (!item.ActualTemplate)
            continue;
        CMenuSelectCompanyItemTemplate& cell = *item.ActualTemplate;
        EXPECT_EQ(cell.VisualUid(), item.Id);
        EXPECT_EQ(cell.lockGraphics->IsShown(), item.IsLocked) << item.Id;
        EXPECT_EQ(cell.IsSelected(), item.Id == int(chosen)) << item.Id;
        EXPECT_TRUE(cell.frameMaskGraphic->Owner().IsActiveSelf()) << item.Id;
        EXPECT_NE(cell.frameMaskGraphic->GetSprite(), nullptr) << item.Id;
        EXPECT_FALSE(cell.frameGraphic->Owner().IsActiveSelf()) << "a logo stands alone";
        if (!item.IsLocked) {
            painted.insert(ECompanyIcon(item.Id));
            EXPECT_TRUE(cell.IsMarked()) << "new, marked for the whole visit";
            if (item.Id != int(chosen))
                other = &cell;
        }
    }
    ASSERT_NE(other, nullptr) << "another earned logo to choose";
    const int otherId = other->VisualUid();
    // The cells in use stand first under the grid, in the entries' order.
    ASSERT_TRUE(Play(fmt::format("tap Items/Template[{}]\nwait 0.2\n", other->Owner().SiblingIndex())));
    EXPECT_EQ(panel.SelectedItemVisualUid, otherId);
    EXPECT_EQ(std::ranges::count_if(panel.Templates(), [](const auto* cell) { return cell->IsSelected(); }), 1)
        << "the others let go";

    ASSERT_TRUE(Play("back\nwait 0.05\n"));
    EXPECT_GT(filled(), 0) << "filled while it fades";
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_EQ(filled(), 0) << "given back once closed";
    EXPECT_EQ(bound(), 0);

    const CTransportUserInfoDto stored = Stored();
    EXPECT_NE(stored.Profile->CompanyIcon, ECompanyIcon(otherId)) << "not confirmed, not sent";
    for (const SCompanyIconDto& icon : stored.Headquarters->Icons)
        EXPECT_TRUE(icon.IsSeen || !painted.contains(icon.Id)) << EnumName(icon.Id);
}

// The frame picker: every frame stands around the company's logo, with its own mask or none; a choice not
// confirmed gives way to the stored one when the shop, which may unlock more, closes over the picker.
TEST_F(BuildingDetailInTheGame, TheFramesStandAroundTheCompanysLogoAndTheShopsCloseBringsBackTheStoredFrame) {
    Start("level30");
    const CPlayerDataProfileManager& profile = Testing::Service<CPlayerDataProfileManager>();
    const ECompanyIconFrame stored = profile.CompanyIconFrame();
    const std::shared_ptr<CConfigPlayerIcon> logo =
        CResources::Instance()->PlayerIcons().GetConfig(profile.CompanyIcon());
    ASSERT_NE(logo, nullptr);
    CityMenus().Open<SOpenHeadquartersMenu>();
    ASSERT_TRUE(Play("wait 1\n"));
    CityMenus().Open<SOpenCompanyVisualsMenu>(ECompanyVisualKind::Frame, false);
    ASSERT_TRUE(Play("wait 1\n"));
    CMenuSelectCompany* picker = CityMenus().GetExistingMenu<CMenuSelectCompany>(int(ECityMenuId::CompanyVisuals));
    ASSERT_NE(picker, nullptr);
    CMenuSelectCompanyItemsPanel& panel = picker->ItemsPanel();
    EXPECT_EQ(panel.SelectedItemVisualUid, int(stored));
    CMenuSelectCompanyItemTemplate* other = nullptr;
    for (const CMenuSelectCompanyItemData& item : panel.ActiveItems()) {
        if (!item.ActualTemplate)
            continue;
        const CMenuSelectCompanyItemTemplate& cell = *item.ActualTemplate;
        EXPECT_FALSE(item.IsIcon);
        EXPECT_EQ(cell.centerGraphic->GetSprite(), logo->Icon()) << item.Id;
        EXPECT_TRUE(cell.frameGraphic->Owner().IsActiveSelf()) << item.Id;
        const std::shared_ptr<CConfigPlayerFrame> frame =
            CResources::Instance()->PlayerFrames().GetConfig(ECompanyIconFrame(item.Id));
        ASSERT_NE(frame, nullptr) << item.Id;
        EXPECT_EQ(cell.frameGraphic->GetSprite(), frame->Frame()) << item.Id;
        EXPECT_EQ(cell.frameMaskGraphic->Owner().IsActiveSelf(), frame->FrameMask() != nullptr) << item.Id;
        if (!item.IsLocked && item.Id != int(stored))
            other = item.ActualTemplate.Get();
    }
    ASSERT_NE(other, nullptr) << "another earned frame to choose";
    ASSERT_TRUE(Play(fmt::format("tap Items/Template[{}]\nwait 0.2\n", other->Owner().SiblingIndex())));
    ASSERT_NE(panel.SelectedItemVisualUid, int(stored));

    const auto global = Platform::Stage::Current().Get<Platform::Scenes>().FindAll<CMenuManagerGlobal>();
    ASSERT_EQ(global.size(), 1u);
    global.front()->Open<SOpenShop>(EShopMenuTab::None);
    ASSERT_TRUE(Play("wait 1\n"));
    global.front()->CloseMenu(int(EGlobalMenuId::Shop));
    ASSERT_TRUE(Play("wait 1\n"));
    ASSERT_TRUE(CityMenus().IsMenuActive(int(ECityMenuId::CompanyVisuals)));
    EXPECT_EQ(panel.SelectedItemVisualUid, int(stored)) << "the unconfirmed choice dropped";
    for (const CMenuSelectCompanyItemTemplate* cell : panel.Templates())
        EXPECT_EQ(cell->IsSelected(), cell->VisualUid() == int(stored)) << cell->VisualUid();
}

// The padlock's word: the league first, then what the rule counts, with the region's number for a completionist's
// logo and its name; a rule that names nothing is logged and says nothing.
TEST_F(BuildingDetailInTheGame, ThePadlockSaysWhatEarnsTheItemByItsRule) {
    Start("level30");
    using ServerData::ECompanyGraphicSource;
    using ServerData::ELeague;
    struct Case {
        ECompanyGraphicSource source;
        ELeague league;
        ServerData::ERegion region;
        const char* key;
        const char* first;
    };
    const Case cases[] = {
        {ECompanyGraphicSource::UnlockLevel, ELeague::None, {}, "MenuSelectCompanyGraphic.Item.UnlockLevel", "40"},
        {ECompanyGraphicSource::Hyperloop, ELeague::None, {}, "MenuSelectCompanyGraphic.Item.Hyperloop", "40"},
        {ECompanyGraphicSource::TransportPass, ELeague::None, {}, "MenuSelectCompanyGraphic.Item.TransportPass", "40"},
        {ECompanyGraphicSource::TransportPassPremium,
         ELeague::None,
         {},
         "MenuSelectCompanyGraphic.Item.TransportPassPremium",
         "40"},
        {ECompanyGraphicSource::ClaimedContainers,
         ELeague::None,
         {},
         "MenuSelectCompanyGraphic.Item.ClaimedContainers",
         "40"},
        {ECompanyGraphicSource::FirstPlaceLeague,
         ELeague::None,
         {},
         "MenuSelectCompanyGraphic.Item.FirstPlaceLeague",
         "40"},
        {ECompanyGraphicSource::TheCompletionist, ELeague::None, ServerData::ERegion::Region3,
         "MenuSelectCompanyGraphic.Item.Completionist", "3"},
        // A league outranks the rule.
        {ECompanyGraphicSource::UnlockLevel,
         ELeague::Wood2,
         {},
         "MenuSelectCompanyGraphic.Item.NeedHigherLeague",
         nullptr},
    };
    for (const Case& c : cases) {
        ServerData::CConfigStaticIcon rule;
        rule.MilestoneValue = 40;
        rule.Requirement = c.source;
        rule.UnlockLeague = c.league;
        rule.Region = c.region;
        const SLockTooltip tooltip = LockedItemTooltip({.StaticCfg = &rule, .IsIcon = true});
        EXPECT_EQ(tooltip.Key, c.key) << EnumName(c.source);
        if (c.first)
            EXPECT_EQ(tooltip.First, c.first) << EnumName(c.source);
        else
            EXPECT_FALSE(tooltip.First.empty()) << "the league's name";
        EXPECT_EQ(tooltip.Second.empty(), c.region == ServerData::ERegion::None) << "the region's name";
    }
    ServerData::CConfigStaticIconFrame unnamed;
    unnamed.Requirement = ECompanyGraphicSource::HighestAchievedLeague;
    const ::Testing::LogCapture log;
    EXPECT_EQ(LockedItemTooltip({.StaticCfg = &unnamed, .IsIcon = false}).Key, "");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find("Unknown company graphic source: HighestAchievedLeague"), std::string::npos);
}

// A house has one tab and so no tab buttons; the workshop's window opens on the workshop's tab, and a plain open on
// the upgrade tab; every kind of reward that a building gives has its picture.
TEST_F(BuildingDetailInTheGame, TheWorkshopOpensOnItsTabAHouseShowsNoTabButtonsAndEveryRewardHasItsPicture) {
    Start("workshop-ready");
    const CPlayerDataBuildingDecorator* workshop =
        City().TryGetBuildingNotInStash(ECityBuildingId::Workshop, false, false);
    ASSERT_NE(workshop, nullptr);
    const int uid = workshop->Building->BuildingId;
    Open(uid);
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Workshop) << "the workshop's default";
    EXPECT_TRUE(Menu()->GetButton(EBuildingDetailTabId::Workshop)->Owner().IsActiveSelf());
    EXPECT_TRUE(Menu()->GetButton(EBuildingDetailTabId::Upgrade)->Owner().IsActiveSelf());
    EXPECT_FALSE(Menu()->GetButton(EBuildingDetailTabId::CityHall)->Owner().IsActiveSelf());
    ASSERT_TRUE(Play("back\nwait 1\n"));
    CityMenus().Open<SOpenBuildingUpgradeMenu>(uid, false, nullptr);
    ASSERT_TRUE(Play("wait 1\n"));
    EXPECT_EQ(Menu()->ActiveTab(), EBuildingDetailTabId::Upgrade);

    for (const CConfigStaticCityBuildingItem* kind : CConfigStatic::CityBuildings().GetAllBuildings())
        for (const CConfigStaticCityBuildingUpgradeItem& level : kind->BuildingUpgradeItems)
            for (const SBuildingUpgradeReward& reward : level.Rewards) {
                const auto& icons = Tab().RewardRows().RewardIcons();
                const auto found =
                    std::ranges::find_if(icons, [&](const CVisualRewardData& look) { return look.id == reward.id; });
                ASSERT_NE(found, icons.end()) << EnumName(reward.id);
                EXPECT_NE(found->sprite, nullptr) << EnumName(reward.id);
            }
    for (const CMenuBuildingDetailTabUpgradeRewardRow* row : Tab().RewardRows().Rows())
        EXPECT_TRUE(row->Owner().IsActive());
}

}  // namespace
}  // namespace Brinmoor
