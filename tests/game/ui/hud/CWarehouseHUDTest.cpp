#include "game/ui/hud/CWarehouseHUD.h"

#include "game/core/model/CPlayerDataProfile.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/hud/HudTest.h"

namespace Brinmoor {
namespace {

using ServerData::EMaterialId;

class CLeagueRoom final : public IWarehousePeers {
public:
    int LeagueWarehouseCapacityBonus() const override { return bonus; }
    int Population() const override { return 0; }
    void UpdateSpecialTasks() override {}
    void CountDestroyedMaterial(int) override {}

    int bonus = 0;
};

class WarehouseHUD : public Testing::HudTest {
protected:
    WarehouseHUD() {
        profile.Construct(hits, progress, currencies, nullptr, nullptr, nullptr);
        materials.Construct(hits, currencies, profile, modifiedData, nullptr, nullptr, nullptr, &league);
        for (const CMaterialItem* item : materials.GetAllMaterials())
            materials.GetMaterial(item->Id).Amount.LocalValue = 0;
    }

    CWarehouseHUD& Make() {
        CWarehouseHUD& widget = HudTest::Make<CWarehouseHUD>(R"({"RectTransform": {}, "Button": {},
            "CWarehouseHUD": {"warehouseButton": ".", "currentSlashTotalCapacity": "Amount", "warehouseIcon": "Icon",
                "holder": "Extra", "materialAmount": {"text": "Extra/Content/Amount"}, "materialImage": "Extra/Content/Icon",
                "holderCg": "Extra", "materialImageCg": "Extra/Content"},
            "children": {"Icon": {"RectTransform": {}}, "Amount": {"RectTransform": {}, "Text": {}},
                "Extra": {"RectTransform": {}, "CanvasGroup": {}, "children": {"Content": {"RectTransform": {},
                    "CanvasGroup": {}, "children": {"Icon": {"RectTransform": {}, "Image": {}},
                    "Amount": {"RectTransform": {}, "Text": {}}}}}}}})");
        widget.Construct(materials, nullptr, &progress, &profile, &currencies, nullptr, &leagueManager, nullptr);
        widget.Init();
        return widget;
    }
    static std::string Shown(const CWarehouseHUD& widget) {
        return widget.Owner().Find("Amount")->Require<Platform::Text>().GetText();
    }
    /// Sets the stock to `amount` of coal, the room to `capacity`.
    void Stock(int amount, int capacity) {
        league.bonus = 0;
        league.bonus = capacity - materials.WarehouseMaxCapacity();  // the room of the first level, and the rest
        materials.GetMaterial(EMaterialId::Coal).Amount.LocalValue = amount;
    }
    /// Frames until the count stops; how long that took.
    double CountSeconds(const CWarehouseHUD& widget) {
        int frames = 0;
        for (; widget.IsCounting() && frames < 600; ++frames)
            RunFrames(1);
        return frames / 60.0;
    }

    CLeagueRoom league;
    CPlayerDataLeagueManager leagueManager{playerData.League()};
    CPlayerDataProfileManager profile{playerData.Profile()};
    CPlayerDataMaterialsManager materials{playerData.Materials()};
};

TEST_F(WarehouseHUD, ShowsTheStockAgainstTheRoomWithGroupedNumbersAndAFullWarehouseInTheColourOfWhatIsShort) {
    const struct {
        int amount, capacity;
        std::string text;
    } cases[] = {
        {499, 500, "499/500"},
        {500, 500, "<color=#D2493FFF>500</color>/500"},
        {1234, 5000, "1 234/5 000"},
    };
    for (const auto& [amount, capacity, text] : cases) {
        Stock(amount, capacity);
        EXPECT_EQ(Shown(Make()), text);
    }
}

TEST_F(WarehouseHUD, TheEmptyPanelOfAMaterialIsHiddenFromTheFirstFrameAndShowsOnceADispatchMenuFillsIt) {
    Stock(120, 500);
    CWarehouseHUD& widget = Make();
    const auto& panel = widget.Owner().Find("Extra")->Require<Platform::CanvasGroup>();
    EXPECT_EQ(panel.Alpha(), 0.0f);  // nothing lies over the count as the game starts
    EXPECT_EQ(widget.Owner().Find("Extra")->LocalScale().x, 0.0f);
    widget.ShowSpecificMaterial(EMaterialId::Coal, true);
    EXPECT_EQ(panel.Alpha(), 1.0f);
    RunFrames(90);
    EXPECT_EQ(widget.Owner().Find("Extra")->LocalScale().x, 1.0f);
    widget.HideShownMaterial();
    RunFrames(90);
    EXPECT_EQ(panel.Alpha(), 0.0f);
}

TEST_F(WarehouseHUD, AGainCountsUpWithinItsShareOfTheDurationAndEndsOnTheTotal) {
    Stock(0, 5000);
    CWarehouseHUD& widget = Make();
    for (const auto [gain, seconds] : {std::pair{30, 1.2}, std::pair{200, 2.0}}) {
        materials.AddMaterial(EMaterialId::Coal, gain);
        EXPECT_NEAR(CountSeconds(widget), seconds, 0.05) << gain;
        EXPECT_EQ(widget.CurrentWarehouseValue(), materials.GetTotalMaterialsAmount());
    }
    materials.AddMaterial(EMaterialId::Coal, -30);  // spending counts down
    EXPECT_TRUE(widget.IsCounting());
    CountSeconds(widget);
    EXPECT_EQ(Shown(widget), "200/5 000");
}

TEST_F(WarehouseHUD, AChangeOfNothingOnlyRewritesTheTextWithTheRoomOfNow) {
    Stock(100, 500);
    CWarehouseHUD& widget = Make();
    league.bonus += 500;
    materials.OnMaterialChanged.Invoke({EMaterialId::Coal, 0, {}});  // as a delta of the server raises it
    EXPECT_FALSE(widget.IsCounting());
    EXPECT_EQ(Shown(widget), "100/1 000");
}

/// The league's bonus is part of the room, so a new league repaints it at once, with the full warehouse's colour gone.
TEST_F(WarehouseHUD, ANewLeagueRepaintsTheRoom) {
    Stock(500, 500);
    CWarehouseHUD& widget = Make();
    league.bonus += 500;
    leagueManager.OnLeagueChanged.Invoke();
    EXPECT_EQ(Shown(widget), "500/1 000");
    widget.Dispose();
}

/// The marker asks for the upgrade once the city's building tutorial is done: until the dialog has been seen today,
/// and after that only while the upgrade could be paid, which here it cannot; never at the last level.
TEST_F(WarehouseHUD, TheUpgradeMarkerWaitsForTheTutorialAndGoesOnceSeenTodayOrAtTheLastLevel) {
    CWarehouseHUD& widget = Make();
    EXPECT_EQ(widget.UpgradeMarkerValue(), 0) << "the tutorial is still to come";
    progress.SetTutorialStateCityBuilding(ServerData::ETutorialStateCityBuilding::Done);
    EXPECT_EQ(widget.UpgradeMarkerValue(), 1);
    const int level = profile.WarehouseLevel();
    profile.SetWarehouseLevel(1000, true);
    EXPECT_EQ(widget.UpgradeMarkerValue(), 0) << "no level after the last";
    profile.SetWarehouseLevel(level, true);
    profile.SetWarehouseUpgradeSeen();
    EXPECT_EQ(widget.UpgradeMarkerValue(), 0);
}

}  // namespace
}  // namespace Brinmoor
