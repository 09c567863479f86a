/*
 * Follows the pop-up icons from the counting of pictures up to a whole flight. The first tests
 * feed a particle context by hand and look at its totals and flags, the next ones drive the value
 * displays for dispatchers and screws directly. The flight tests then build a HUD with a real icon
 * manager and particle manager, raise a city event and step frames while the icon is lifted,
 * receives its pictures and drops back. In that set-up the particle manager has to exist and be
 * initialised before the displays and the icon manager are constructed with it.
 */
#include "game/ui/popups/CPopUpIcons.h"

#include "engine/render/CUiSheetParticleModule.h"
#include "game/city/model/CPlayerDataCity.h"
#include "game/city/model/CPlayerDataCityManager.h"
#include "game/ui/effects/CParticlesManager.h"
#include "game/ui/widgets/CMultiImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

/// A value display that keeps what it was asked to show.
class CRecordingVisual final : public CPopUpIconValueVisualBase {
public:
    // Keeps only the four numbers; the particle module is ignored, so a test can compare a plain
    // array.
    void UpdateVisual(int particlesSoFar, int totalParticles, int startValue, int endValue, EParticleModule) override {
        shown.push_back({particlesSoFar, totalParticles, startValue, endValue});
    }
    std::vector<std::array<int, 4>> shown;

private:
    COMPONENT(CRecordingVisual, CPopUpIconValueVisualBase)
};
DEFINE_COMPONENT(CRecordingVisual)

class PopUpIconContext : public ::Testing::StageTest {};

TEST_F(PopUpIconContext, ASinglePictureStartsTheFlightAtItsArrivalAndAbsorbsNoMore) {
    CRecordingVisual& visual = Platform::Node::Create("Visual").Add<CRecordingVisual>();
    CParticleContext context{.valueVisual = &visual, .startValue = 4, .endValue = 4};
    // Raises the total to 1 and the end value from 4 to 5, but nothing has arrived yet, so the
    // flight does not count as started.
    context.UpdateValues(0, 1, 1);
    EXPECT_FALSE(context.Started);
    context.UpdateValues(1, 0, 0);
    EXPECT_TRUE(context.Started);
    // With a total of one, the first arrival is also the last. The flag is set all the same, while
    // in the next test the last of two pictures clears it.
    EXPECT_TRUE(context.IsAbsorbingParticles) << "one of one counts as taking it in";
    EXPECT_EQ(visual.shown.back(), (std::array{1, 1, 4, 5}));
}

TEST_F(PopUpIconContext, ARunThatJoinsAddsItsPicturesAndTheFlightEndsWithTheLastOfAll) {
    CParticleContext context{.startValue = 0, .endValue = 0};
    context.UpdateValues(0, 1, 1);
    // Joins the flight instead of replacing it: the total goes 0 + 1 + 1 = 2 and so does the end
    // value. The first arrival is then one of two and leaves the flight open.
    context.UpdateValues(0, 1, 1);  // a second building while the first flies
    EXPECT_EQ(context.TotalParticles(), 2);
    context.UpdateValues(1, 0, 0);
    EXPECT_TRUE(context.Started);
    EXPECT_TRUE(context.IsAbsorbingParticles);
    context.UpdateValues(1, 0, 0);
    EXPECT_TRUE(context.Started);
    EXPECT_FALSE(context.IsAbsorbingParticles);
    EXPECT_EQ(context.endValue, 2);
}

TEST_F(PopUpIconContext, TheDispatchersShowBusyOfAllWithTheTotalInColourWhileATemporaryOneIsHired) {
    Platform::Node& node = Platform::Instantiate(::Testing::InlineAssets::Install().AddPrefab(
        "Dispatchers", R"({"RectTransform": {}, "Text": {}, "CPopUpIconValueVisualDispatcher": {"text": "."}})"));
    const Platform::Text& text = node.Require<Platform::Text>();
    CPopUpIconValueVisualDispatcher& display = node.Require<CPopUpIconValueVisualDispatcher>();
    display.Init();
    display.Set(3, 5, false);
    EXPECT_EQ(text.GetText(), "3/5");
    display.Set(3, 6, true);
    // Only the total stands between the colour tags, while the busy count and the slash stay
    // plain. The hex digits are left open, so a change of colour does not break the test.
    EXPECT_THAT(text.GetText(), testing::MatchesRegex("3/<color=#[0-9A-F]{8}>6<color=#[0-9A-F]{8}>"));
}

TEST_F(PopUpIconContext, TheScrewsCountTowardsTheirEndWithThePictureOfTheRarityThatFlies) {
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    // The order of these names is repeated in the prefab's sprite list, and the index in that list
    // is what the test reads as the rarity: Common is 0, Rare 2, Legendary 4.
    for (const char* name : {"Common", "Uncommon", "Rare", "Epic", "Legendary"})
        assets.Put(Platform::Sprite::kind, name,
                   std::make_shared<Platform::Sprite>(std::make_shared<Platform::Texture>(Platform::Pixels({4, 4}))));
    Platform::Node& node = Platform::Instantiate(assets.AddPrefab("Screws", R"({"RectTransform": {}, "CanvasGroup": {},
        "CPopUpIconValueVisualScrew": {"text": "Amount", "icon": "Icon"}, "children": {
        "Amount": {"RectTransform": {}, "Text": {}},
        "Icon": {"RectTransform": {}, "Image": {}, "CMultiImage": {
            "sprites": ["Common", "Uncommon", "Rare", "Epic", "Legendary"]}}}})"));
    CPopUpIconValueVisualScrew& display = node.Require<CPopUpIconValueVisualScrew>();
    const Platform::Text& text = node.Find("Amount")->Require<Platform::Text>();
    const CMultiImage& icon = node.Find("Icon")->Require<CMultiImage>();
    std::vector<bool> heard;
    // Added before Init, so the list at the end also proves that neither Init nor the value
    // updates raise the event, only the two SetVisible calls.
    display.OnVisibilityChanged.AddListener(&node, [&heard](bool state) { heard.push_back(state); });
    display.Init();
    display.SetVisible(true);
    EXPECT_TRUE(display.IsVisible());

    // Shows the start value as it is, before any picture has arrived, and already picks the
    // picture from the module.
    display.SetInitial(EParticleModule::RareScrew, 10);
    EXPECT_EQ(text.GetText(), "10");
    EXPECT_EQ(icon.ActiveIndex(), 2);
    // The shown number is start + (end - start) * soFar / total, rounded with halves going up.
    // From 10 to 20, one of four gives 12.5 and shows 13, where rounding halves to even would show
    // 12; three of four gives 17.5 and shows 18. The picture follows the module of each update,
    // not the one set at the start.
    const struct {
        int soFar, total;
        EParticleModule module;
        std::string shown;
        int picture;
    } steps[] = {
        {1, 4, EParticleModule::LegendaryScrew, "13", 4},  // 10 + 2.5, to the nearest
        {3, 4, EParticleModule::CommonScrew, "18", 0},
        {4, 4, EParticleModule::CommonScrew, "20", 0},
    };
    for (const auto& [soFar, total, module, shown, picture] : steps) {
        display.UpdateVisual(soFar, total, 10, 20, module);
        EXPECT_EQ(text.GetText(), shown);
        EXPECT_EQ(icon.ActiveIndex(), picture);
    }
    // A module that is no screw has no picture here, so the display throws instead of keeping the
    // last one.
    EXPECT_THAT([&] { display.UpdateVisual(1, 2, 0, 10, EParticleModule::Materials); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Unknow particle type")));
    display.SetVisible(false);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

/// The HUD as the icons see it: only its particles.
struct CHudParticles final : IHudParticles {
    // Dereferences the pointer unchecked, so `particles` must be set before anything asks for the
    // manager.
    CParticlesManager& ParticlesManager() const override { return *particles; }
    CParticlesManager* particles = nullptr;
};

/// A stash icon over an empty city, whose building pictures fly in from a source.
class PopUpIconsFlight : public ::Testing::StageTest {
protected:
    PopUpIconsFlight() {
        ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
        // The icon paths are relative to the Icons node, and each icon is also its own value
        // display. Only buildings have a particle module; the screws have an icon and a recording
        // display but nothing that could fly. The inactive Picture is the template from which the
        // flying pictures are made.
        Platform::Node& hud = Platform::Instantiate(assets.AddPrefab("Hud", R"({"RectTransform": {}, "Canvas": {},
            "children": {
              "Bar": {"RectTransform": {}, "children": {
                  "Stash": {"RectTransform": {"anchor": "TopLeft", "at": [40, -40], "size": [80, 80]},
                            "CPopUpIconValueVisualBuilding": {}},
                  "Screws": {"RectTransform": {"anchor": "TopLeft", "at": [140, -40], "size": [80, 80]},
                             "CRecordingVisual": {}}}},
              "Source": {"RectTransform": {"anchor": "Center", "size": [100, 100]}},
              "Icons": {"RectTransform": {}, "CPopUpIconsManager": {"icons": [
                  {"type": "Buildings", "icon": "../Bar/Stash", "stayTime": 1, "valueVisual": "../Bar/Stash"},
                  {"type": "Screws", "icon": "../Bar/Screws", "stayTime": 1, "valueVisual": "../Bar/Screws"}]}},
              "Particles": {"RectTransform": {}, "CParticlesManager": {"modules": [{"Id": "Buildings", "Module": "Buildings"}]},
                "children": {"Buildings": {"RectTransform": {}, "CUiSheetParticleModule": {"particleTemplate": "Picture"},
                  "children": {"Picture": {"active": false, "RectTransform": {}, "Image": {}, "CUiSheetParticle": {}}}}}}}})"));
        stash = hud.Find("Bar/Stash");
        bar = hud.Find("Bar");
        source = &Platform::RectTransform::Of(*hud.Find("Source"));
        module = &hud.Find("Particles/Buildings")->Require<OrvelEngine::CUiSheetParticleModule>();
        // Set before the adapter is handed to the displays and to the icon manager below, which
        // reach the particles through it.
        particles.particles = &hud.Find("Particles")->Require<CParticlesManager>();
        particles.particles->Init();
        static_cast<CPopUpIconValueVisualBase&>(stash->Require<CPopUpIconValueVisualBuilding>()).Construct(particles);
        hud.Find("Bar/Screws")->Require<CRecordingVisual>().Construct(particles);
        manager = &hud.Find("Icons")->Require<CPopUpIconsManager>();
        manager->Construct(currencies, particles, city);
        RunFrames();  // the HUD has been laid out once when its main menu starts the icons
        manager->Init();
        RunFrames();
    }
    // Raises only the event, with the source rectangle that the picture flies from; the player's
    // data stays as it is. The icon manager is expected to hear it through the city given to
    // Construct.
    void AddToStash() {
        city.OnBuildingAddedToStash.Invoke(ServerData::ECityBuildingId::SmallPark, CParticleSource(source));
    }
    bool Lifted() const { return manager->IsLifted(EPopUpIconType::Buildings); }

    // Members are initialised in the order of their declaration, so the wallet has to stay above
    // the currency manager that takes it, and the city data above the city manager.
    CPlayerDataCurrencies wallet{std::vector<ServerData::SCurrency>{}};
    CPlayerDataCurrencyManager currencies{wallet};
    // Static, because it is called while the fixture's members are still being initialised.
    static ServerData::CPlayerDataCityDto EmptyCity() {
        return {.CityHall = std::make_shared<ServerData::CCityHallDto>()};
    }

    CPlayerDataCity cityData{EmptyCity(), nullptr};
    CPlayerDataCityManager city{cityData};
    CHudParticles particles;
    CPopUpIconsManager* manager = nullptr;
    OrvelEngine::CUiSheetParticleModule* module = nullptr;
    Platform::Node* stash = nullptr;
    Platform::Node* bar = nullptr;
    Platform::RectTransform* source = nullptr;
};

TEST_F(PopUpIconsFlight, TwoBuildingsOfOneFrameFlyInOneLiftAndTheIconDropsBackAMomentAfterTheLast) {
    // Taken before the lift. The lift changes the parent, so the test compares overall positions
    // with a small tolerance and not offsets within a parent.
    const Platform::Vec3 place = stash->Position();
    const auto atPlace = [&] { return glm::distance(stash->Position(), place) < 0.01f; };
    AddToStash();
    AddToStash();
    // Both requests were made before this frame, yet only one picture starts in it; the other has
    // to wait for the next frame and join the same lift.
    RunFrames();
    EXPECT_EQ(module->RunningCount(), 1) << "one emission of an icon a frame";
    RunFrames();
    EXPECT_EQ(module->RunningCount(), 2);
    EXPECT_TRUE(Lifted());
    EXPECT_NE(stash->Parent(), bar) << "lifted out from under its bar";
    EXPECT_TRUE(atPlace()) << "at the place that it had, not " << stash->Position().x << "," << stash->Position().y
                           << " for " << place.x << "," << place.y;

    // The limit of 600 frames turns a flight that never ends into a failed assertion below instead
    // of a hanging test.
    for (int frame = 0; module->RunningCount() > 0 && frame < 600; ++frame)
        RunFrames();
    ASSERT_EQ(module->RunningCount(), 0);
    EXPECT_TRUE(Lifted()) << "it stays a moment";
    // The prefab sets a stay time of 1 second, so 1.1 seconds is just past it.
    RunSeconds(1.1f);
    EXPECT_FALSE(Lifted());
    EXPECT_EQ(stash->Parent(), bar);
    EXPECT_TRUE(atPlace());
}

TEST_F(PopUpIconsFlight, ARunWithoutASourceOrWithoutPicturesLiftsNothing) {
    // The building run lacks a source. The screw run after it has one, but zeros for its numbers.
    manager->Run(EPopUpIconType::Buildings,
                 std::make_shared<CPopUpBuildingData>(ServerData::ECityBuildingId::SmallPark, nullptr, 0, 1));
    manager->Run(EPopUpIconType::Screws,
                 std::make_shared<CPopUpScrewsData>(ServerData::ECurrency::RareScrew, 0, 0, source));
    // In the flight test a picture starts in the frame after its request. Three frames therefore
    // show that these runs were refused and are not merely waiting.
    RunFrames(3);
    EXPECT_FALSE(Lifted());
    EXPECT_EQ(module->RunningCount(), 0);
    // A real gain with a valid source, sent through the currency manager, so that the icon manager
    // could react to it if it listened for screws.
    currencies.AddCurrencyAmount(ServerData::ECurrency::RareScrew, 5, source);
    RunFrames(3);
    EXPECT_FALSE(manager->IsLifted(EPopUpIconType::Screws)) << "no screws fly, and a gain of them pops nothing up";
}

}  // namespace
}  // namespace Brinmoor
