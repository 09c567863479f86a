/// The garbage tag over a waste dump or container: which state it starts in, the search's countdown and ring, and
/// where its taps go.
#include "game/ui/nametags/CUiNameTagGarbage.h"

#include "game/core/camera/CCameraController.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "game/ui/nametags/IWasteNameTags.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

/// A dump or a container that counts what its tag asks of it.
struct CFakeWaste final : IWasteTagObject {
    bool IsContainer() const override { return container; }
    bool IsInCity() const override { return inCity; }
    bool IsSearchActive() const override { return searching; }
    float RequiredTime() const override { return left; }
    // Counts starts and not calls: asking again during a search changes nothing.
    void TryClickOnWasteDump() override {
        if (!searching)
            ++searchesStarted;
        searching = true;
    }
    void StopParticles() override { ++particlesStopped; }

    CFakeWaste(bool container, bool searching, float left) : container(container), searching(searching), left(left) {}

    bool container = false;
    bool inCity = true;
    bool searching = false;
    // Nothing here lowers this value, so a countdown seen in a test is kept by the tag itself.
    float left = 5;
    int searchesStarted = 0;
    int particlesStopped = 0;
};

// Records the calls in order and as plain pointers, so that a test can compare them with the very
// objects it spawned.
struct CFakeWasteTags final : IWasteDumpNameTags {
    void ClaimReward(IWasteTagObject& object, Platform::Ref<Platform::RectTransform> source) override {
        claimed.push_back(&object);
        sources.push_back(source.Get());
    }
    void OnFirstNameTagClick(IWasteTagObject& object) override { firstClicks.push_back(&object); }
    void EnableNameTags() override {}
    void DisableNameTags() override {}

    std::vector<IWasteTagObject*> claimed, firstClicks;
    std::vector<Platform::RectTransform*> sources;
};

// The percent sign marks where Panel puts the state's name.
constexpr std::string_view panel = R"("CanvasGroup": {}, "CUiNameTagGarbageState": {"state": "%", "canvasGroup": "."})";

// Builds the JSON of one state's panel. The panel text goes in as a format argument, so its own
// braces need no doubling; only those in the format string do. Without children the key is left
// out altogether.
std::string Panel(std::string_view state, std::string_view children = "") {
    std::string text(panel);
    text.replace(text.find('%'), 1, state);
    return fmt::format(R"({{{}{}}})", text, children.empty() ? "" : fmt::format(R"(, "children": {{{}}})", children));
}

class CUiNameTagGarbageTest : public Testing::UiTest {
protected:
    // Builds a camera, a world tag manager with one garbage tag and one text as templates, and
    // joins them before Init. The JSON is put together in two passes, the panels into the content
    // and the content into the prefab, so literal braces are doubled in each format string.
    CUiNameTagGarbageTest() {
        Platform::Node& cameraNode = Platform::Node::Create("Camera");
        cameras = &cameraNode.Add<CCameraController>();
        cameras->gameCamera = &cameraNode.Add<Platform::Camera>();
        const std::string content = fmt::format(
            R"("Touch": {{"Image": {{}}, "CUiNameTagButton": {{}}}}, "Ring": {{"Image": {{"type": "Filled"}}}},
               "Time": {{"RectTransform": {{}}}}, "Showcase": {}, "Waiting": {}, "Info": {}, "Reward": {})",
            Panel("Showcase", R"("Icon": {"RectTransform": {}, "children": {"Junkyard": {"CanvasGroup": {}},
                                                                  "Container": {"CanvasGroup": {}}}})"),
            Panel("Waiting"), Panel("Info"), Panel("Reward", R"("Icon": {"RectTransform": {}})"));
        const std::string prefab = fmt::format(R"({{
            "RectTransform": {{}},
            "CUiNameTagManagerWorld": {{"nameTagTexts": ["Texts/Standard"], "nameTags": [{{"NameTag": "Tags/Garbage", "Size": 2}}]}},
            "children": {{
                "Tags": {{"children": {{"Garbage": {{
                    "RectTransform": {{}},
                    "CUiNameTagGarbage": {{"liftOnMap": 52, "canvasGroupContent": "Content", "buttons": ["Content/Touch"],
                        "textTransform": "Content/Time", "progressImage": "Content/Ring",
                        "animationTransforms": ["Content/Reward/Icon", "Content/Showcase/Icon"],
                        "typeData": [{{"State": "Junkyard", "CanvasGroup": "Content/Showcase/Icon/Junkyard"}},
                                     {{"State": "Container", "CanvasGroup": "Content/Showcase/Icon/Container"}}]}},
                    "children": {{"Content": {{"RectTransform": {{}}, "CanvasGroup": {{}}, "children": {{{}}}}}}}}}}}}},
                "Texts": {{"children": {{"Standard": {{"RectTransform": {{}}, "Text": {{}}, "CanvasGroup": {{}},
                    "CUiNameTagText": {{"type": "Standard", "textMesh": ".", "canvasGroupContent": "."}}}}}}}}}}}})",
                                               content);
        // The assets member is declared further down but is ready here, as member initializers run
        // before the constructor's body.
        manager = &Instantiate(assets.AddPrefab("GarbageTags", prefab), &canvasNode).Require<CUiNameTagManagerWorld>();
        // The qualified name selects the base class's Construct, which takes other arguments than
        // the world manager's own. Both come before Init.
        manager->CUiNameTagManagerBase::Construct(nullptr, *cameras, nullptr, &global);
        manager->Construct(nullptr, nullptr, nullptr, nullptr, nullptr, &wasteTags);
        manager->Init();
    }

    // Spawns a tag over the given object, 20 units along z. The record holds the object's address,
    // so the object must outlive the tag's use of it. The cast is unchecked and relies on the
    // prefab listing a CUiNameTagGarbage under this type.
    CUiNameTagGarbage& Spawn(CFakeWaste& waste) {
        CNameTagDataGarbage record;
        record.SetWasteDumpObject(&waste).SetWorldPosition({0, 0, 20});
        return static_cast<CUiNameTagGarbage&>(
            *manager->GetNameTag(manager->SpawnNameTag(ENameTagType::Garbage, record)));
    }

    static std::string Text(const CUiNameTagGarbage& tag) { return tag.NameTagTexts().front()->GetText(); }

    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    CCameraController* cameras = nullptr;
    CUiNameTagManagerGlobal& global = Platform::Node::Create("Global").Add<CUiNameTagManagerGlobal>();
    CUiNameTagManagerWorld* manager = nullptr;
    CFakeWasteTags wasteTags;
};

TEST_F(CUiNameTagGarbageTest, ASearchWithThreeSecondsLeftCountsDownWhileTheRingFillsItsLastPart) {
    CFakeWaste dump(false, true, 3);
    CUiNameTagGarbage& tag = Spawn(dump);
    EXPECT_EQ(tag.State(), ENameTagGarbageState::Waiting);
    EXPECT_EQ(tag.WasteType(), ENameTagGarbageType::Junkyard);
    EXPECT_EQ(Text(tag), "3s");
    EXPECT_NEAR(tag.Progress(), 0.4f, 0.02f);
    RunSeconds(1.5f);
    EXPECT_EQ(Text(tag), "1s");
    EXPECT_NEAR(tag.Progress(), 0.7f, 0.03f);
    EXPECT_EQ(tag.State(), ENameTagGarbageState::Waiting);
    // 3.1 seconds have now passed in all, just beyond the 3 that were left.
    RunSeconds(1.6f);
    EXPECT_EQ(tag.State(), ENameTagGarbageState::Reward);
    EXPECT_FLOAT_EQ(tag.Progress(), 1);
    EXPECT_EQ(dump.particlesStopped, 1);
}

TEST_F(CUiNameTagGarbageTest, OnTheMapTheTagRestsOnItsPointWhereTheCitysStandsCentredOnIt) {
    CFakeWaste inCity(false, false, 5);
    CFakeWaste onMap(false, false, 5);
    // Set before the spawn, so the tag never sees this object as being in the city.
    onMap.inCity = false;
    const CUiNameTagGarbage& city = Spawn(inCity);
    const CUiNameTagGarbage& map = Spawn(onMap);
    RunFrames(2);
    // Both tags stand on the same world point, so the difference between them is the lift alone:
    // the prefab's 52, scaled with the tag.
    const Platform::Vec3 lift = map.Owner().LocalPosition() - city.Owner().LocalPosition();
    EXPECT_FLOAT_EQ(lift.x, 0);
    EXPECT_NEAR(lift.y, 52 * map.Owner().LocalScale().y, 1e-3f);
    EXPECT_GT(lift.y, 0.f);
    // Its time stays under its badge.
    EXPECT_EQ(map.NameTagTexts().front()->Owner().Position(), map.textTransform->Owner().Position());
}

TEST_F(CUiNameTagGarbageTest, ASearchAlreadyOverGoesFromWaitingToTheRewardAtOnce) {
    CFakeWaste dump(false, true, 0);
    // No frame runs in between, so the change to the reward happens within the spawn itself.
    EXPECT_EQ(Spawn(dump).State(), ENameTagGarbageState::Reward);
}

// Follows one tag through its whole course: showcase, waiting, info and back, then reward. A tap
// means something different in each state, and only the first may start a search.
TEST_F(CUiNameTagGarbageTest, TapsStartTheSearchOnceToggleItsTimeAndClaimTheReward) {
    CFakeWaste dump(false, false, 5);
    CUiNameTagGarbage& tag = Spawn(dump);
    EXPECT_EQ(tag.State(), ENameTagGarbageState::Showcase);
    tag.OnButtonClick();
    EXPECT_THAT(wasteTags.firstClicks, testing::ElementsAre(&dump));
    EXPECT_EQ(tag.State(), ENameTagGarbageState::Waiting);
    EXPECT_EQ(dump.searchesStarted, 1);
    // A full search shows an empty ring until its last five seconds, which are all of it.
    EXPECT_EQ(Text(tag), "5s");
    // One second of the five passes before the time is toggled, which gives the 0.2 expected
    // below.
    RunSeconds(1);
    tag.OnButtonClick();
    EXPECT_EQ(tag.State(), ENameTagGarbageState::Info);
    tag.OnButtonClick();
    EXPECT_EQ(tag.State(), ENameTagGarbageState::Waiting);
    EXPECT_NEAR(tag.Progress(), 0.2f, 0.03f) << "the countdown goes on";
    EXPECT_EQ(dump.searchesStarted, 1);
    // Together with the second above this makes 5.1, just past the end of the search.
    RunSeconds(4.1f);
    ASSERT_EQ(tag.State(), ENameTagGarbageState::Reward);
    // Reaching the reward claims nothing by itself; that takes the next tap.
    EXPECT_TRUE(wasteTags.claimed.empty());
    tag.OnButtonClick();
    EXPECT_THAT(wasteTags.claimed, testing::ElementsAre(&dump));
    EXPECT_THAT(wasteTags.sources, testing::ElementsAre(&tag.RectTransform()));
}

// Zero time left would send a searching dump to its reward at once, but a container that is not
// searching stays in its showcase. The tap claims without a first-click report and without a
// change of state.
TEST_F(CUiNameTagGarbageTest, AContainerNeverCountsDownAndItsTapGoesStraightToItsReward) {
    CFakeWaste container(true, false, 0);
    CUiNameTagGarbage& tag = Spawn(container);
    EXPECT_EQ(tag.State(), ENameTagGarbageState::Showcase);
    EXPECT_EQ(tag.WasteType(), ENameTagGarbageType::Container);
    tag.OnButtonClick();
    EXPECT_THAT(wasteTags.claimed, testing::ElementsAre(&container));
    EXPECT_TRUE(wasteTags.firstClicks.empty());
    EXPECT_EQ(tag.State(), ENameTagGarbageState::Showcase);
    EXPECT_EQ(container.searchesStarted, 0);
}

// With 2 of 5 seconds left the ring would stand at 0.6, so the zero shows that the release cleared
// it. The reference is still read afterwards: the test relies on a released tag being kept and not
// destroyed.
TEST_F(CUiNameTagGarbageTest, AReleasedTagStartsAgainFromNothing) {
    CFakeWaste dump(false, true, 2);
    CUiNameTagGarbage& tag = Spawn(dump);
    manager->ReleaseNameTags();
    EXPECT_EQ(tag.State(), ENameTagGarbageState::None);
    EXPECT_FALSE(tag.IsWaiting());
    EXPECT_FLOAT_EQ(tag.Progress(), 0);
}

}  // namespace
}  // namespace Brinmoor
