#include "game/events/graphics/CLiveEventGraphics.h"

#include "game/events/model/CPlayerDataLiveEvents.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLiveEventBase.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "tests/game/ui/hud/HudTest.h"
#include "tests/support/LogCapture.h"

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ELiveEvent;

constexpr int64_t unlock = 1'761'048'000;

/// The event's looks over a player whose Halloween unlocks at `unlock`, by a server clock that the test sets. The
/// tests have no event bundles: what needs one is shown by the game's own test of the holidays.
class LiveEventGraphics : public Testing::HudTest {
protected:
    LiveEventGraphics() {
        liveEvents.Construct(hits, currencies, progress, queuedRewards, nullptr, "me");
        Run(ELiveEvent::Halloween, unlock + 60);
    }
    void Run(ELiveEvent event, int64_t now) {
        playerData.LiveEvents().ActiveLiveEvent.LocalValue = event;
        playerData.LiveEvents().EventUnlockTime.LocalValue = unlock;
        hits.ServerTime().EpochTime = now;
    }
    /// Switched off and on again with the manager, as the container would have handed it over before the enable.
    template <class T>
    T& Inject(T& component) {
        if constexpr (std::is_base_of_v<CLiveEventBasedGraphicsBase, T>)
            component.Construct(&liveEvents, nullptr);
        else if constexpr (std::is_same_v<T, CLiveEventColorSwapper>)
            component.Construct(&liveEvents, &hits.ServerTime());
        else
            component.Construct(&liveEvents, nullptr, &hits.ServerTime());
        component.Owner().SetActive(false);
        component.Owner().SetActive(true);
        return component;
    }

    CPlayerDataLiveEventsManager liveEvents{playerData.LiveEvents()};
};

TEST_F(LiveEventGraphics, AColourSwapperShowsTheRunningEventsColourOnceItHasUnlocked) {
    const Color orange{1, 0.5f, 0, 1}, green{0, 1, 0, 0.5f};
    struct SCase {
        std::string_view name;
        ELiveEvent event;
        int64_t at;
        bool obeyUnlockTime;
        float alpha;
        Color shown;
    } const cases[] = {
        {"the event's entry", ELiveEvent::Halloween, unlock + 60, true, 1, orange},
        {"at the unlock's very second", ELiveEvent::Halloween, unlock, true, 1, orange},
        {"before the unlock", ELiveEvent::Halloween, unlock - 1, true, 0, {}},
        {"before the unlock, not keeping to it", ELiveEvent::Halloween, unlock - 1, false, 1, orange},
        {"another entry's event", ELiveEvent::StPatricksDay, unlock + 60, true, 0.5f, green},
        {"an event without an entry", ELiveEvent::Christmas, unlock + 60, true, 0, {}},
        {"no event", ELiveEvent::None, unlock + 60, true, 0, {}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.name);
        Run(test.event, test.at);
        auto& swapper = Inject(Make<CLiveEventColorSwapper>(
            R"({"RectTransform": {}, "Image": {"color": "#123456"}, "CLiveEventColorSwapper": {"events": [
                {"eventId": "Halloween", "color": "#FF8000"}, {"eventId": "StPatricksDay", "color": "#00FF0080"}]}})"));
        swapper.obeyUnlockTime = test.obeyUnlockTime;
        swapper.Set();
        const Color color = swapper.Owner().Require<Image>().GetColor();
        EXPECT_NEAR(color.a, test.alpha, 0.01f);
        if (test.alpha > 0) {
            EXPECT_NEAR(color.r, test.shown.r, 0.01f);
            EXPECT_NEAR(color.g, test.shown.g, 0.01f);
        }
    }
}

TEST_F(LiveEventGraphics, ASpriteSwapperWithoutTheEventsSpriteIsClearAndKeepsItsColourForLater) {
    const ::Testing::LogCapture log;
    auto& swapper = Inject(Make<CLiveEventSpriteSwapper>(
        R"({"RectTransform": {}, "Image": {"color": "#FF000080"}, "CLiveEventSpriteSwapper": {"mandatory": true,
            "events": [{"Event": "Halloween", "Sprite": {"Object": {"fileName": "HalloweenToken"}}},
                       {"Event": "Easter", "Sprite": {"BundleId": 2, "Object": {"fileName": "EasterToken"}}}]}})"));
    Image& image = swapper.Owner().Require<Image>();

    // Before the unlock it keeps to nothing, and says nothing.
    Run(ELiveEvent::Halloween, unlock - 1);
    swapper.Set();
    EXPECT_EQ(image.Alpha(), 0);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());

    // Unlocked, the event's bundle is not open here: the picture stays clear, and a mandatory one says so.
    Run(ELiveEvent::Halloween, unlock);
    swapper.Set();
    EXPECT_EQ(image.Alpha(), 0);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Sprite not set for event Halloween")));

    // Every entry links into its own event's bundle, whatever the link said.
    const std::vector<OrvelEngine::SBundleLink> links = swapper.GetBundleLinks();
    ASSERT_EQ(links.size(), 2u);
    const auto bundleOf = [](ELiveEvent event) {
        return int(ServerData::CConfigStatic::LiveEvents().GetEventConfig(event)->Bundle);
    };
    EXPECT_EQ(links[0].BundleId, bundleOf(ELiveEvent::Halloween));
    EXPECT_EQ(links[1].BundleId, bundleOf(ELiveEvent::Easter));
    EXPECT_EQ(links[1].Object.FileName(), "EasterToken");
}

TEST_F(LiveEventGraphics, ADecorationShowsOrHidesForItsEventOnceItUnlocksAndStaysSoAfter) {
    Run(ELiveEvent::Halloween, unlock);
    auto& shown = Inject(Make<CLiveEventBasedGraphicsSetActive>(
        R"({"CLiveEventBasedGraphicsSetActive": {"liveEventObject": {"eventId": "Halloween", "sceneObject": "Pumpkins",
            "activityState": true}}, "children": {"Pumpkins": {"active": false}}})"));
    auto& hidden = Inject(Make<CLiveEventBasedGraphicsSetActive>(
        R"({"CLiveEventBasedGraphicsSetActive": {"liveEventObject": {"eventId": "Halloween", "sceneObject": "Bench",
            "activityState": false}}, "children": {"Bench": {}}})"));
    Node& pumpkins = *shown.Owner().Find("Pumpkins");
    Node& bench = *hidden.Owner().Find("Bench");

    // Until the unlock's second has passed the world keeps its everyday look, even as the manager changes.
    liveEvents.OnChange.Invoke();
    EXPECT_FALSE(pumpkins.IsActiveSelf());
    EXPECT_TRUE(bench.IsActiveSelf());
    EXPECT_EQ(shown.CurrentLiveEvent(), ELiveEvent::None);

    // Past it, the next change dresses both.
    Run(ELiveEvent::Halloween, unlock + 1);
    liveEvents.OnChange.Invoke();
    EXPECT_TRUE(pumpkins.IsActiveSelf());
    EXPECT_FALSE(bench.IsActiveSelf());
    EXPECT_EQ(shown.CurrentLiveEvent(), ELiveEvent::Halloween);

    // The end undoes nothing; another event does, as it applies its own look.
    Run(ELiveEvent::None, unlock + 100);
    liveEvents.OnChange.Invoke();
    EXPECT_TRUE(pumpkins.IsActiveSelf());
    EXPECT_FALSE(bench.IsActiveSelf());
    Run(ELiveEvent::Christmas, unlock + 200);
    liveEvents.OnChange.Invoke();
    EXPECT_FALSE(pumpkins.IsActiveSelf());
    EXPECT_TRUE(bench.IsActiveSelf()) << "hidden only for its own event";

    // A preview applies at once, whatever runs.
    shown.SimulateEvent(ELiveEvent::Halloween);
    EXPECT_TRUE(pumpkins.IsActiveSelf());
}

TEST_F(LiveEventGraphics, WithoutTheEventsBundleNoMaterialOrPropChangesAndTheEventIsNotTriedAgain) {
    const ::Testing::LogCapture log;
    auto& material = Inject(Make<CLiveEventBasedGraphicsChangeMaterial>(
        R"({"MeshRenderer": {}, "CLiveEventBasedGraphicsChangeMaterial": {"liveEventMaterial": [
            {"eventId": "Halloween", "targetRenderer": ".", "materialLink": {"Object": {"fileName": "HalloweenGround"}}},
            {"eventId": "Easter", "targetRenderer": "."}]}})"));
    auto& prop = Inject(Make<CLiveEventBasedGraphicsSpawnObject>(
        R"({"CLiveEventBasedGraphicsSpawnObject": {"liveEventObjects": [
            {"eventId": "Halloween", "objectLink": {"Object": {"fileName": "HalloweenPumpkins"}}}]}})"));
    EXPECT_EQ(material.CurrentLiveEvent(), ELiveEvent::Halloween) << "applied as it was enabled";
    EXPECT_EQ(material.Owner().Require<MeshRenderer>().material, nullptr);
    EXPECT_TRUE(prop.Owner().Children().empty());
    EXPECT_TRUE(prop.BundleLink().Object.FileName().empty());
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "the bundles are not even asked";

    // Only the entries with an asset are listed, each in its event's bundle.
    ASSERT_EQ(material.GetBundleLinks().size(), 1u);
    EXPECT_EQ(material.GetBundleLinks()[0].BundleId,
              int(ServerData::CConfigStatic::LiveEvents().GetEventConfig(ELiveEvent::Halloween)->Bundle));
    ASSERT_EQ(prop.GetBundleLinks().size(), 1u);
    EXPECT_EQ(prop.GetBundleLinks()[0].Object.FileName(), "HalloweenPumpkins");
}

}  // namespace
}  // namespace Brinmoor
