/// The shop's pass pages on seasons that a test makes: which reward each page picks, how a reward id reads as a kind,
/// and the last free reward's figures on the two kinds of page template, with and without the vehicle figures.
#include "game/shop/ui/CTransportPassCarousel.h"

#include "game/core/root/CPlayerDataManagers.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/pass/model/TransportPassHeadlines.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildingUpgradeItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using EKind = STransportPassPageReward::EKind;

/// A season whose free track ends with `lastFree` and whose premium items are these, marked for the carousel or not.
CTransportPassDto Season(int id, ERewardId lastFree, std::vector<std::pair<ERewardId, bool>> premium) {
    CTransportPassDto season{.SeasonId = id};
    // A different reward comes first, so that taking the first free item instead of the last would
    // show.
    season.Data.FreeItems.push_back({.Guid = "f0", .Rewards = {ERewardId::TransportPassSilverCoinsSmall}});
    season.Data.FreeItems.push_back({.Guid = "f1", .Rewards = {lastFree}});
    // The guid uses the size before the push, so the items are named "p0", "p1" and so on in the
    // order given.
    for (const auto& [reward, shown] : premium)
        season.Data.PremiumItems.push_back({.Guid = fmt::format("p{0}", season.Data.PremiumItems.size()),
                                            .Rewards = {reward},
                                            .ShowInCarousel = shown});
    return season;
}

// The vector's constructor from two iterators makes an item from each DTO and keeps their order,
// on which the choice of the first marked or the last item depends.
std::vector<CTransportPassItem> Items(const std::vector<CTransportPassItemDto>& dtos) {
    return {dtos.begin(), dtos.end()};
}

TEST(TransportPassPages, ThePremiumPageTakesTheFirstMarkedItemElseTheLast) {
    // The marked items stand second and third of four. The expected EpicVehicleBox is thus neither
    // the first item, nor the last, nor the last marked one, and any of these mistakes gives
    // another reward.
    const auto marked = Season(1, ERewardId::ScrewBox,
                               {{ERewardId::ScrewBox, false},
                                {ERewardId::EpicVehicleBox, true},
                                {ERewardId::LegendaryVehicleBox, true},
                                {ERewardId::AdvancedScrewBox, false}});
    EXPECT_EQ(HeadlinePremiumReward(Items(marked.Data.PremiumItems)), ERewardId::EpicVehicleBox);
    // Nothing is marked here, so the choice falls back to the last premium item.
    const auto unmarked =
        Season(2, ERewardId::ScrewBox, {{ERewardId::ScrewBox, false}, {ERewardId::AdvancedScrewBox, false}});
    EXPECT_EQ(HeadlinePremiumReward(Items(unmarked.Data.PremiumItems)), ERewardId::AdvancedScrewBox);
    EXPECT_EQ(LastFreeReward(Items(unmarked.Data.FreeItems)), ERewardId::ScrewBox);
    // An empty track has no first or last item to read, and both functions must answer None for
    // it.
    EXPECT_EQ(HeadlinePremiumReward({}), ERewardId::None);
    EXPECT_EQ(LastFreeReward({}), ERewardId::None);
}

TEST(TransportPassPages, ARewardIdReadsAsTheKindThatItsPageShows) {
    // Screws as such read as a currency, like the keys, while a box of screws and a box of
    // vehicles are kinds of their own.
    const struct {
        ERewardId id;
        EKind kind;
    } cases[] = {
        {ERewardId::None, EKind::None},
        {ERewardId::TransportPass_Building, EKind::Building},
        {ERewardId::TransportPassVehiclePrincess, EKind::Vehicle},
        {ERewardId::TransportPassHardKeyNormal, EKind::Currency},
        {ERewardId::TransportPassScrewsLegendaryNormal, EKind::Currency},
        {ERewardId::EpicVehicleBox, EKind::VehicleBox},
        {ERewardId::ScrewBox, EKind::ScrewBox},
    };
    for (const auto& [id, kind] : cases)
        EXPECT_EQ(TransportPassPageReward(id).kind, kind) << EnumName(id);
    // The kind tells which field carries the reward itself: building, currency or vehicle. Each is
    // checked on an id of its own kind.
    EXPECT_EQ(TransportPassPageReward(ERewardId::TransportPass_Building).building, ECityBuildingId::ThePearl);
    EXPECT_EQ(TransportPassPageReward(ERewardId::TransportPassHardKeyNormal).currency, ECurrency::HardKey);
    EXPECT_EQ(TransportPassPageReward(ERewardId::TransportPassVehiclePrincess).vehicle,
              EVehicleId::LMSPrincessCoronation6235);
}

TEST(TransportPassPages, ABuildingsFiguresReadAsTheirRowsSay) {
    // The flag asks for the value as a square's two sides, 3 giving "3x3". Without it the value
    // stands once, followed by the suffix.
    EXPECT_EQ(BuildingFigureText(3, true, ""), "3x3");
    EXPECT_EQ(BuildingFigureText(25, false, "%"), "25%");
    EXPECT_EQ(BuildingFigureText(120, false, "/24"), "120/24");
}

/// A page of the last free reward; the building variant has the four rows, the vehicle variant the vehicle's
/// capacity and rarity instead.
constexpr auto buildingPageJson = R"({"RectTransform": {}, "CanvasGroup": {},
    "CLastFreeRewardCarouselContent": {"button": "Show", "vehicleIcon": "Picture",
        "buildingAreaBoostCG": "Area", "areaBoostText": "Area",
        "buildingPopulationBoostCG": "Boost", "populationBoostText": "Boost",
        "MaxPopulationCG": "Population", "maxPopulationText": "Population",
        "MaxMailCG": "Mail", "maxMailText": "Mail"},
    "children": {"Show": {"RectTransform": {}, "Image": {}, "Button": {}},
        "Picture": {"RectTransform": {}, "Image": {}},
        "Area": {"RectTransform": {}, "CanvasGroup": {}, "Text": {}},
        "Boost": {"RectTransform": {}, "CanvasGroup": {}, "Text": {}},
        "Population": {"RectTransform": {}, "CanvasGroup": {}, "Text": {}},
        "Mail": {"RectTransform": {}, "CanvasGroup": {}, "Text": {}}}})";

// A figure's canvas group and text share one node, so Shown and TextOf take the same name.
// Capacity starts as "unset", which tells a text that the page left alone from one that it wrote.
constexpr auto vehiclePageJson = R"({"RectTransform": {}, "CanvasGroup": {},
    "CLastFreeRewardCarouselContent": {"button": "Show", "vehicleIcon": "Picture", "boxIcon": "Box",
        "vehicleCapacityCG": "Capacity", "vehicleCapacityText": "Capacity", "rarityCG": "Rarity",
        "rarityText": "Rarity"},
    "children": {"Show": {"RectTransform": {}, "Image": {}, "Button": {}},
        "Picture": {"RectTransform": {}, "Image": {}},
        "Box": {"RectTransform": {}, "Image": {}},
        "Capacity": {"RectTransform": {}, "CanvasGroup": {}, "Text": {"text": "unset"}},
        "Rarity": {"RectTransform": {}, "CanvasGroup": {}, "Text": {}}}})";

// All pages of a test share one pass manager, and each call of Page replaces its season. The tests
// therefore check a page before they make the next.
class LastFreeRewardPage : public ::Testing::StageTest {
protected:
    // Makes a season that ends its free track with `lastFree`, puts it in the pass manager, and
    // only then builds the page and refreshes it, so that Refresh reads the new season.
    CLastFreeRewardCarouselContent& Page(const char* json, ERewardId lastFree) {
        CPlayerDataTransportPassManager& pass = managers.managers.transportPass;
        // The counter goes up first, so the first page has season 101 and the prefab "Page1", the
        // second 102 and "Page2", and neither an id nor a name comes twice in a test.
        const int season = 100 + ++seasons;
        // The premium ScrewBox is only there to fill the track; these tests look at the free one.
        pass.ReplaceData(Season(season, lastFree, {{ERewardId::ScrewBox, false}}), season);
        auto& page = Platform::Instantiate(assets.AddPrefab(fmt::format("Page{0}", seasons), json))
                         .Require<CLastFreeRewardCarouselContent>();
        page.Construct(nullptr, pass, nullptr);
        page.Refresh();
        return page;
    }
    // Reads the alpha alone: a row counts as hidden when its canvas group is fully transparent,
    // whether or not its node is active.
    static bool Shown(CLastFreeRewardCarouselContent& page, std::string_view part) {
        return page.Owner().Find(part)->Require<Platform::CanvasGroup>().Alpha() > 0;
    }
    static std::string TextOf(CLastFreeRewardCarouselContent& page, std::string_view part) {
        return page.Owner().Find(part)->Require<Platform::Text>().GetText();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // The managers are built from the game, so the game must be declared first.
    Testing::CLocalGame game{"level12"};
    Testing::CLocalManagers managers{game};
    int seasons = 0;
};

TEST_F(LastFreeRewardPage, ABuildingFillsTheRowsOfItsTopLevelOnlyWhereThePageHasNoVehicleFigures) {
    CLastFreeRewardCarouselContent& building = Page(buildingPageJson, ERewardId::TransportPass_Building);
    // The expected figures are read from the config, so a change of the building's numbers there
    // does not break the test.
    const CConfigStaticCityBuildingItem* pearl = CConfigStatic::CityBuildings().GetBuilding(ECityBuildingId::ThePearl);
    ASSERT_TRUE(pearl);
    const CConfigStaticCityBuildingUpgradeItem* top = pearl->GetUpgradeConfigForLevel(pearl->MaxLevel());
    ASSERT_TRUE(top);
    // Gives the level's total for a kind, or nothing if the level has no such reward. That differs
    // from a total of 0, for which the row would still be expected.
    const auto total = [top](EBuildingReward kind) -> std::optional<int> {
        for (const SBuildingUpgradeReward& reward : top->Rewards)
            if (reward.id == kind)
                return reward.TotalValueOnLevel;
        return std::nullopt;
    };
    // The texts are written out here rather than taken from BuildingFigureText, so a mistake there
    // is not repeated in the expectation. A value of 5 reads "5x5", "5%", "5" or "5/24" by row.
    // The lambdas capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* row;
        EBuildingReward kind;
        std::string (*text)(int);
    } rows[] = {
        {"Area", EBuildingReward::BoostAreaRange, [](int v) { return fmt::format("{0}x{0}", v); }},
        {"Boost", EBuildingReward::BoostPopulation, [](int v) { return fmt::format("{0}%", v); }},
        {"Population", EBuildingReward::Population, [](int v) { return std::to_string(v); }},
        {"Mail", EBuildingReward::PostalPackage, [](int v) { return fmt::format("{0}/24", v); }},
    };
    int shown = 0;
    for (const auto& row : rows) {
        const std::optional<int> value = total(row.kind);
        // Checks both ways: a row with a figure must show, and one without must be hidden.
        EXPECT_EQ(Shown(building, row.row), value.has_value()) << row.row;
        // Without a figure there is no value to dereference, and the hidden row's text does not
        // matter.
        if (value) {
            EXPECT_EQ(TextOf(building, row.row), row.text(*value)) << row.row;
            ++shown;
        }
    }
    // If the top level had none of the four kinds, the loop would only find hidden rows and pass
    // without comparing a single text.
    EXPECT_GT(shown, 0) << "the building of the pass has figures to show";

    // On the vehicles' page a building hides the vehicle's figures and touches nothing else.
    CLastFreeRewardCarouselContent& vehicles = Page(vehiclePageJson, ERewardId::TransportPass_Building);
    EXPECT_FALSE(Shown(vehicles, "Capacity"));
    // The rarity stays visible and the capacity keeps the prefab's text, which shows that the page
    // wrote to neither.
    EXPECT_TRUE(Shown(vehicles, "Rarity"));
    EXPECT_EQ(TextOf(vehicles, "Capacity"), "unset");
}

TEST_F(LastFreeRewardPage, AVehicleShowsItsCapacityAndACrateOnlyItsRarity) {
    CLastFreeRewardCarouselContent& vehicle = Page(vehiclePageJson, ERewardId::TransportPassVehiclePrincess);
    const auto& vehicles = CConfigStatic::Vehicles();
    // This is the vehicle that the reward id stands for, as the test of the kinds above checks.
    const CConfigStaticVehicleItem* princess = vehicles.GetVehicle(EVehicleId::LMSPrincessCoronation6235);
    ASSERT_TRUE(princess);
    EXPECT_TRUE(Shown(vehicle, "Capacity"));
    EXPECT_TRUE(Shown(vehicle, "Rarity"));
    // The first number depends on the rarity alone, the second on the vehicle itself.
    EXPECT_EQ(TextOf(vehicle, "Capacity"), fmt::format("{0}/{1}", vehicles.GetInitialCapacity(princess->Rarity),
                                                       vehicles.GetMaxCapacity(*princess)));

    // A crate reads as VehicleBox and not as Vehicle, so the page has no one vehicle whose
    // capacity it could show.
    CLastFreeRewardCarouselContent& crate = Page(vehiclePageJson, ERewardId::EpicVehicleBox);
    EXPECT_FALSE(Shown(crate, "Capacity"));

    // Keys are a currency, with neither a capacity nor a rarity, so both figures go.
    CLastFreeRewardCarouselContent& keys = Page(vehiclePageJson, ERewardId::TransportPassHardKeyNormal);
    EXPECT_FALSE(Shown(keys, "Capacity"));
    EXPECT_FALSE(Shown(keys, "Rarity"));
}

}  // namespace
}  // namespace Brinmoor
