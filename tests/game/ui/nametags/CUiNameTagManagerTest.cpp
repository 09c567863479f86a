#include "engine/core/CConfigOrvel.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/resources/CResources.h"
#include "game/ui/nametags/CUiFloatingTextManager.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagItems.h"
#include "game/ui/nametags/CUiNameTagManagerDepthSorting.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/text/Font.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMaterials.h"
#include "tests/platform/ui/UiTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"

namespace Brinmoor {
namespace {

/// A tag that counts its taps and what it was told of its visibility.
class CTestTag : public CUiNameTagBase {
public:
    ENameTagType Type() const override { return ENameTagType::BuildingState; }
    void OnButtonClick() override { ++clicks; }
    void OnVisibilityChanged(bool visible) override { lastVisible = visible; }
    bool IsShownFrom(float distance) const override { return distance <= shownWithin; }

    int clicks = 0;
    bool lastVisible = false;
    float shownWithin = 1000;

private:
    COMPONENT(CTestTag, CUiNameTagBase)
};
DEFINE_COMPONENT(CTestTag)

class CTestManager : public CUiNameTagManagerBase {
public:
    EGameMode GameMode() const override { return mode; }
    bool GivesWayToTagsOverIt(const CUiNameTagBase&) const override { return crowded; }
    bool Crowded() const override { return crowded; }
    void Add(CUiNameTagBase& tagTemplate, int size) { nameTags.push_back({&tagTemplate, size}); }

    EGameMode mode = EGameMode::City;
    bool crowded = false;

private:
    COMPONENT(CTestManager, CUiNameTagManagerBase)
};
DEFINE_COMPONENT(CTestManager)

/// A camera at the origin looking along +z, and a manager with two tags of one kind to start with.
class CUiNameTagManagerTest : public Testing::UiTest {
protected:
    CUiNameTagManagerTest() {
        canvasNode.Add<Platform::GraphicRaycaster>();
        Platform::Node& cameraNode = Platform::Node::Create("Camera");
        Platform::Camera& camera = cameraNode.Add<Platform::Camera>();
        cameras = &cameraNode.Add<CCameraController>();
        cameras->gameCamera = &camera;
        manager = MakeManager("Tags");
    }

    CTestManager* MakeManager(std::string name) {
        Platform::Node& node = Box(std::move(name), Platform::Anchor::Stretch, {0, 0}, {0, 0}).Owner();
        CTestManager& made = node.Add<CTestManager>();
        made.Construct(nullptr, *cameras, nullptr, &global);
        made.Add(MakeTemplate(node), 2);
        return &made;
    }

    CTestTag& MakeTemplate(Platform::Node& under) {
        Platform::Node& tag = Box("Tag", Platform::Anchor::Center, {0, 0}, {200, 80}, &under).Owner();
        Platform::Node& content = Box("Content", Platform::Anchor::Stretch, {0, 0}, {0, 0}, &tag).Owner();
        content.Add<Platform::Image>().SetColor(Platform::Color::white);
        CTestTag& made = tag.Add<CTestTag>();
        made.canvasGroupContent = &content.Add<Platform::CanvasGroup>();
        Platform::Node& touch = Box("Touch", Platform::Anchor::Stretch, {0, 0}, {0, 0}, &content).Owner();
        touch.Add<Platform::Image>();
        made.buttons = {&touch.Add<CUiNameTagButton>()};
        return made;
    }

    static CNameTagDataBase At(Platform::Vec3 position) {
        CNameTagDataBase data;
        data.SetWorldPosition(position);
        return data;
    }

    Platform::CanvasGroup::Effect Groups(int id) const {
        CUiNameTagBase* tag = manager->GetNameTag(id);
        const auto* content = tag->Owner().Find("Content");
        return Platform::CanvasGroup::At(*content);
    }

    static constexpr Platform::Vec3 ahead{0, 0, 20};
    static constexpr Platform::Vec3 behind{0, 0, -20};

    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
    CCameraController* cameras = nullptr;
    CUiNameTagManagerGlobal& global = Platform::Node::Create("Global").Add<CUiNameTagManagerGlobal>();
    CTestManager* manager = nullptr;
    CInputLock intro{"Intro"};
    CInputLock showcase{"Showcase"};
};

TEST_F(CUiNameTagManagerTest, PoolsGrowByOneAndHandReleasedIdsOutAgain) {
    manager->Init();
    EXPECT_EQ(manager->InstanceCount(), 2);
    const int first = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    const int second = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    const int third = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    EXPECT_EQ((std::vector{first, second, third}), (std::vector{0, 1, 2}));
    EXPECT_EQ(manager->InstanceCount(), 3);

    manager->ReleaseNameTag(second);
    manager->ReleaseNameTag(second);
    EXPECT_EQ(manager->GetNameTag(second), nullptr);
    EXPECT_EQ(manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead)), second);
    EXPECT_EQ(manager->InstanceCount(), 3);

    manager->ReleaseNameTags();
    manager->UpdateNameTag(first, At(behind));
    manager->ReleaseNameTag(first);
    EXPECT_EQ(manager->GetNameTag(first), nullptr);
    EXPECT_EQ(manager->InstanceCount(), 3);
}

TEST_F(CUiNameTagManagerTest, AKindWithoutAPoolIsLoggedAndGetsNoId) {
    Testing::LogCapture log;
    manager->Add(MakeTemplate(manager->Owner()), 1);
    manager->Init();
    EXPECT_EQ(manager->SpawnNameTag(ENameTagType::Factory, At(ahead)), -1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Queue with BuildingState nameTags is already "
                                                                      "created"),
                                                   testing::HasSubstr("Queue with type Factory is not created")));
}

TEST_F(CUiNameTagManagerTest, ATagShowsOnceTheCameraHasSeenItsPoint) {
    manager->Init();
    const int seen = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    const int unseen = manager->SpawnNameTag(ENameTagType::BuildingState, At(behind));
    auto& shown = static_cast<CTestTag&>(*manager->GetNameTag(seen));
    CUiNameTagBase& hidden = *manager->GetNameTag(unseen);
    // New instances start with their root off; the test of a later frame fades the seen one in.
    EXPECT_EQ(Platform::CanvasGroup::At(shown.Owner()).alpha, 0);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(*shown.Owner().Find("Content")).alpha, 1);
    EXPECT_TRUE(shown.IsActive());
    EXPECT_TRUE(hidden.IsCulled());
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(*hidden.Owner().Find("Content")).alpha, 0);
    // The seen tag stands over its point: straight ahead is the canvas's middle.
    EXPECT_NEAR(shown.Owner().LocalPosition().x, 0, 0.01f);
    EXPECT_NEAR(shown.Owner().LocalPosition().y, 0, 0.01f);

    // The point moves out of view, and the tag fades out.
    manager->UpdateNameTag(seen, At(behind));
    RunSeconds(0.5f);
    EXPECT_TRUE(shown.IsCulled());
    EXPECT_FALSE(shown.lastVisible);
}

TEST_F(CUiNameTagManagerTest, TagsComeBackWhenTheLastHideLockGoes) {
    manager->Init();
    const int id = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    RunSeconds(0.5f);
    manager->HideNameTags(true, intro);
    manager->HideNameTags(true, showcase);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Groups(id).alpha, 0);

    // One spawned while hidden is hidden at once, without a fade.
    const int later = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    EXPECT_TRUE(manager->GetNameTag(later)->IsHidden());

    manager->HideNameTags(false, intro);
    RunSeconds(0.5f);
    EXPECT_FALSE(manager->VisibleState());
    EXPECT_FLOAT_EQ(Groups(id).alpha, 0);
    manager->HideNameTags(false, showcase);
    EXPECT_TRUE(manager->VisibleState());
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(Groups(id).alpha, 1);
    EXPECT_FLOAT_EQ(Groups(later).alpha, 1);
}

TEST_F(CUiNameTagManagerTest, TheGlobalLockAddsToEachManagersOwnLocks) {
    CTestManager& world = *MakeManager("WorldTags");
    world.mode = EGameMode::World;
    manager->Init();
    world.Init();
    EXPECT_EQ(global.Manager(EGameMode::World), &world);

    world.HideNameTags(true, intro);
    global.HideNameTags(true);
    EXPECT_FALSE(manager->VisibleState());
    global.HideNameTags(false);
    EXPECT_TRUE(manager->VisibleState());
    // The world's intro still holds its own lock.
    EXPECT_FALSE(world.VisibleState());

    // A manager of the same mode, as after the city is loaded again, takes the place of the first.
    CTestManager& again = *MakeManager("CityAgain");
    again.Init();
    EXPECT_EQ(global.Manager(EGameMode::City), &again);
}

TEST_F(CUiNameTagManagerTest, ATapReachesTheTagOnceAndNotWhileLocked) {
    manager->Init();
    const int id = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    RunSeconds(0.5f);
    auto& tag = static_cast<CTestTag&>(*manager->GetNameTag(id));
    const Platform::Vec2 middle{960, 540};

    Tap(middle);
    EXPECT_EQ(tag.clicks, 1);
    // A second tap within ten frames of the first is the same tap.
    Tap(middle);
    EXPECT_EQ(tag.clicks, 1);
    RunFrames(12);

    // A finger that moves before it lets go clicks nothing.
    Press(middle);
    DragBy({200, 0});
    Release();
    EXPECT_EQ(tag.clicks, 1);
    RunFrames(12);

    const int lock = 0;
    manager->AddInputLock(&lock);
    Tap(middle);
    EXPECT_EQ(tag.clicks, 1);
    manager->RemoveInputLock(&lock);
    RunFrames(12);
    Tap(middle);
    EXPECT_EQ(tag.clicks, 2);
}

TEST_F(CUiNameTagManagerTest, ACullOutAndStraightBackInEndsShown) {
    manager->Init();
    const int id = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    RunSeconds(0.5f);
    CUiNameTagBase& tag = *manager->GetNameTag(id);
    tag.Cull(true);
    tag.Cull(false);
    EXPECT_FALSE(tag.IsCulled());
    RunSeconds(0.5f);
    EXPECT_FALSE(tag.IsCulled());
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(tag.Owner()).alpha, 1);

    // Hiding a culled tag needs no fade.
    tag.Cull(true);
    RunSeconds(0.5f);
    tag.Hide(true, false);
    EXPECT_FLOAT_EQ(Groups(id).alpha, 0);
}

TEST_F(CUiNameTagManagerTest, ATagThatGivesWayFromAfarFadesOutAndBackAsACullDoes) {
    manager->Init();
    const int id = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    auto& tag = static_cast<CTestTag&>(*manager->GetNameTag(id));
    tag.shownWithin = 10;  // the tag stands 20 ahead: it gives way before its first culling test
    RunSeconds(0.5f);
    EXPECT_TRUE(tag.IsAfar());
    EXPECT_TRUE(tag.IsCulled()) << "the culling test, which sees its point, does not bring it back";
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(tag.Owner()).alpha, 0);

    tag.shownWithin = 30;
    RunSeconds(0.5f);
    EXPECT_FALSE(tag.IsAfar());
    EXPECT_FALSE(tag.IsCulled());
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(tag.Owner()).alpha, 1);

    // Out of view it stays culled when the camera comes near enough again, and back in view it shows.
    manager->UpdateNameTag(id, At(behind));
    tag.shownWithin = 10;
    RunSeconds(0.5f);
    tag.shownWithin = 30;
    RunSeconds(0.5f);
    EXPECT_TRUE(tag.IsCulled());
    manager->UpdateNameTag(id, At(ahead));
    RunSeconds(0.5f);
    EXPECT_FALSE(tag.IsCulled());
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(tag.Owner()).alpha, 1);
}

/// The UI over the map, such as the HUD, lies on a canvas drawn above the tags'. A tag that such a canvas's graphic
/// covers at its middle or over a third of it fades out as a cull does and comes back once nothing covers it; one
/// whose edge alone slips under stays, and a graphic of a canvas under the tags' covers nothing.
TEST_F(CUiNameTagManagerTest, ATagThatTheUiAboveCoversGivesWayAsACullDoes) {
    const auto layer = [&](std::string name, int sortingOrder) -> Platform::Node& {
        Platform::Node& node = Platform::Node::Create(std::move(name));
        Platform::Canvas& made = node.Add<Platform::Canvas>();
        made.sortingOrder = sortingOrder;
        node.Add<Platform::CanvasScaler>();
        node.Add<Platform::GraphicRaycaster>();
        return node;
    };
    canvas.sortingOrder = 50;
    Platform::Node& hud = layer("Hud", 100);
    Platform::Node& under = layer("Under", 10);
    // The tag is 200 x 80 at the middle of the screen, in cells of 66.7 x 26.7. One pill over two cells of its top
    // row, another over the whole top row, and a dot over its middle alone.
    Platform::Image& edge = Solid("Edge", Platform::Color::white, Platform::Anchor::Center, {-40, 60}, {120, 80}, &hud);
    Platform::Image& pill = Solid("Pill", Platform::Color::white, Platform::Anchor::Center, {0, 50}, {240, 60}, &hud);
    Platform::Image& dot = Solid("Dot", Platform::Color::white, Platform::Anchor::Center, {0, 0}, {20, 20}, &hud);
    Solid("Ground", Platform::Color::white, Platform::Anchor::Center, {0, 0}, {400, 400}, &under);
    pill.Owner().SetActive(false);
    manager->Init();
    const int id = manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead));
    CUiNameTagBase& tag = *manager->GetNameTag(id);
    RunSeconds(0.5f);
    EXPECT_TRUE(tag.IsCovered()) << "its middle is covered";
    dot.Owner().SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(tag.IsCovered()) << "an edge under the UI leaves the tag readable";
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(tag.Owner()).alpha, 1);

    edge.Owner().SetActive(false);
    pill.Owner().SetActive(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(tag.IsCovered());
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(tag.Owner()).alpha, 0);

    pill.Owner().SetActive(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(tag.IsCovered()) << "the canvas under the tags' covers nothing";
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(tag.Owner()).alpha, 1);

    pill.Owner().SetActive(true);
    RunSeconds(0.5f);
    manager->UpdateNameTag(id, At(behind));  // out of view as well: it stays out when the pill goes
    pill.Owner().SetActive(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(tag.IsCulled());
    manager->UpdateNameTag(id, At(ahead));
    RunSeconds(0.5f);
    EXPECT_FALSE(tag.IsCulled());
}

/// Where the tags stand crowded, one that a nearer tag lies over gives way as under the UI, and comes back once the
/// nearer one goes; of two as near, the one of the lower id stays, so that neither waits for the other. Elsewhere tags
/// that pass each other stay.
TEST_F(CUiNameTagManagerTest, InACrowdedModeATagThatANearerOneCoversGivesWay) {
    manager->crowded = true;
    manager->Init();
    const auto spawn = [&](Platform::Vec3 at) {
        return manager->GetNameTag(manager->SpawnNameTag(ENameTagType::BuildingState, At(at)));
    };
    // All three on the line of sight, so one over the other on the screen.
    CUiNameTagBase& far = *spawn({0, 0, 40});
    CUiNameTagBase& near = *spawn({0, 0, 20});
    CUiNameTagBase& middle = *spawn({0, 0, 30});
    RunSeconds(0.5f);
    EXPECT_FALSE(near.IsCovered());
    EXPECT_TRUE(middle.IsCovered());
    EXPECT_TRUE(far.IsCovered());
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(far.Owner()).alpha, 0);

    manager->ReleaseNameTag(near.Index());
    RunSeconds(0.5f);
    EXPECT_FALSE(middle.IsCovered()) << "the nearest left is shown";
    EXPECT_FLOAT_EQ(Platform::CanvasGroup::At(middle.Owner()).alpha, 1);
    EXPECT_TRUE(far.IsCovered());

    CUiNameTagBase& twin = *spawn({0, 0, 30});
    RunSeconds(0.5f);
    CUiNameTagBase& first = middle.Index() < twin.Index() ? middle : twin;
    CUiNameTagBase& second = &first == &middle ? twin : middle;
    EXPECT_FALSE(first.IsCovered()) << "the lower id";
    EXPECT_TRUE(second.IsCovered());
    RunSeconds(0.5f);
    EXPECT_FALSE(first.IsCovered()) << "and it stays so";
    EXPECT_TRUE(second.IsCovered());

    manager->crowded = false;
    RunSeconds(0.5f);
    EXPECT_FALSE(far.IsCovered());
    EXPECT_FALSE(twin.IsCovered());
}

TEST_F(CUiNameTagManagerTest, NearerTagsAreDrawnOverFartherOnes) {
    manager->Init();
    CUiNameTagManagerDepthSorting& sorting =
        Box("Sorted", Platform::Anchor::Stretch, {0, 0}, {0, 0}).Owner().Add<CUiNameTagManagerDepthSorting>();
    sorting.root = &sorting.Owner();
    sorting.Init();
    std::vector<CUiNameTagBase*> tags;
    for (int i = 0; i < 101; ++i) {
        tags.push_back(manager->GetNameTag(manager->SpawnNameTag(ENameTagType::BuildingState, At(ahead))));
        sorting.AddNameTag(*tags.back());
    }
    EXPECT_EQ(sorting.BufferLength(), 200);

    sorting.UpdateNameTag(*tags[0], 50);
    sorting.UpdateNameTag(*tags[1], 40);
    sorting.UpdateNameTag(*tags[2], 10);
    const std::vector<CUiNameTagBase*> order = sorting.Order();
    EXPECT_EQ((std::vector(order.begin(), order.begin() + 3)), (std::vector{tags[2], tags[1], tags[0]}));
    EXPECT_GT(tags[2]->Owner().SiblingIndex(), tags[1]->Owner().SiblingIndex());
    EXPECT_GT(tags[1]->Owner().SiblingIndex(), tags[0]->Owner().SiblingIndex());
    // One that moves away is not sent back.
    sorting.UpdateNameTag(*tags[2], 90);
    EXPECT_EQ(sorting.Order().front(), tags[2]);

    sorting.RemoveNameTag(*tags[1]);
    EXPECT_EQ(sorting.BufferSize(), 100);
    ::Testing::LogCapture log;
    sorting.UpdateNameTag(*tags[1], 1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("NameTagSorting - Internal Error")));
}

TEST_F(CUiNameTagManagerTest, APackageLabelRisesFadesAndGoesBackToItsPool) {
    Platform::Node& node = Box("Floating", Platform::Anchor::Stretch, {0, 0}, {0, 0}).Owner();
    Platform::Node& label = Box("Label", Platform::Anchor::Center, {0, 0}, {200, 60}, &node).Owner();
    label.Add<Platform::Text>();
    CUiFloatingTextManager& texts = node.Add<CUiFloatingTextManager>();
    texts.Construct(*cameras);
    texts.textData = {{&label.Add<CUiFloatingTextPackage>(), 1}};
    texts.Init();

    CFloatingTextDataBase data;
    data.SetPosition(ahead).SetText("+1 package");
    texts.SpawnText(EFloatingTextType::Package, data);
    texts.SpawnText(EFloatingTextType::Package, data);
    // One was made at the start, and the second spawn makes another with an id of its own.
    EXPECT_EQ(texts.MadeCount(), 2);
    EXPECT_EQ(texts.ActiveCount(), 2);

    RunSeconds(0.7f);
    const Platform::Node* shown = node.Children()[1].get();
    // Half way, the curve stands at its middle: half a rise up and a scale of 0.8.
    EXPECT_NEAR(shown->LocalScale().x, 0.8f, 0.05f);
    EXPECT_GT(Platform::CanvasGroup::At(*shown).alpha, 0.99f);
    RunSeconds(0.5f);
    EXPECT_LT(Platform::CanvasGroup::At(*shown).alpha, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(texts.ActiveCount(), 0);

    texts.SpawnText(EFloatingTextType::Package, data);
    EXPECT_EQ(texts.MadeCount(), 2);
}

TEST_F(CUiNameTagManagerTest, AFactorySlotWarnsInOrangeEvenWhenFull) {
    Platform::Node& slot = Box("Slot", Platform::Anchor::Center, {0, 0}, {64, 64}).Owner();
    CUiNameTagItemFactory& item = slot.Add<CUiNameTagItemFactory>();
    item.fillImage = &Box("Fill", Platform::Anchor::Stretch, {0, 0}, {0, 0}, &slot).Owner().Add<Platform::Image>();
    item.elementTextTransform = &Box("Amount", Platform::Anchor::Bottom, {0, 0}, {64, 32}, &slot);
    Platform::Node& warning = Box("Warning", Platform::Anchor::TopRight, {0, 0}, {24, 24}, &slot).Owner();
    item.warningCanvas = &warning.Add<Platform::CanvasGroup>();
    ::Testing::LogCapture log;  // the manager here has no text templates
    item.Init(*manager);
    EXPECT_EQ(Platform::CanvasGroup::At(warning).alpha, 0);

    item.SetFillAmount(0.5f);
    EXPECT_EQ(item.fillImage->GetColor(), CUiNameTagItemBase::ProcessingColor);
    item.SetFillAmount(1);
    EXPECT_EQ(item.fillImage->GetColor(), CUiNameTagItemBase::CompletedColor);
    item.SetWarning(true);
    item.SetFillAmount(1);
    EXPECT_EQ(item.fillImage->GetColor(), CUiNameTagItemBase::ProcessingColor);
}

// Once the extended fonts are there, a tag's text takes the Korean font and the Korean form of its preset, whatever
// the language; before, and on spawns before, it keeps its template's.
TEST_F(CUiNameTagManagerTest, TextsTakeTheExtendedFontOnceItIsLoaded) {
    using namespace Platform;
    const auto latin = std::make_shared<Font>(*Files::Read("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"));
    const auto korean = std::make_shared<Font>(*Files::Read("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"));
    const std::shared_ptr<Material> plain = UiMaterials::Grey(), koreanPlain = UiMaterials::Grey();
    assets.Put(Font::kind, "lato", latin);
    assets.Put(Material::kind, "plain", plain);
    assets.Add<DataAsset>("Fonts", R"({"type": "CFontAssetMappings",
        "defaultLanguage": {"Language": "En", "Font": "lato", "Materials": ["plain"]},
        "mappings": [{"Language": "Ko", "Font": {"BundleId": 10, "Object": {"fileName": "noto"}}}]})");
    CResources& resources = Instantiate(assets.AddPrefab("Root", R"({"CResources": {"fontAssetMappings": "Fonts"}})"))
                                .Require<CResources>();
    resources.Init();
    CFontAssetMappings::CFontForLanguage& ko = resources.FontAssetMappings()->GetMapping(ELanguage::Ko, false);
    ko.FontAsset = korean;
    ko.materialInstances = {koreanPlain};
    ko.IsInitialized = true;

    CUiNameTagText& text = Instantiate(assets.AddPrefab("TagText", R"({"Text": {}, "CanvasGroup": {},
        "CUiNameTagText": {"textMesh": ".", "canvasGroupContent": "."}})"))
                               .Require<CUiNameTagText>();
    Text& label = text.Owner().Require<Text>();
    label.style.font = latin;
    label.SetMaterial(plain);
    RectTransform& anchor = Box("Anchor", Anchor::Center, {0, 0}, {100, 40});
    text.Init(anchor, manager);
    EXPECT_EQ(label.style.font, latin);

    // Content without bundles counts every bundle as loaded.
    assets.Add<DataAsset>(OrvelEngine::JoinAssetPath(OrvelEngine::CConfigOrvel::resourcesFilePath(),
                                                     OrvelEngine::CConfigOrvel::fileName()),
                          R"({"type": "CConfigOrvel", "UseBundles": false})");
    global.Construct(&Node::Create("Bundles").Add<OrvelEngine::CBundleManagerBase>());
    text.Spawn();
    EXPECT_EQ(label.style.font, korean);
    EXPECT_EQ(label.GetMaterial(), koreanPlain);
    text.SetTextStyle(true);
    EXPECT_TRUE(label.style.upperCase);

    // Shown or hidden, the text lets taps through to what lies under it.
    for (const bool shown : {false, true}) {
        text.SetState(shown);
        EXPECT_FALSE(text.Owner().Require<CanvasGroup>().BlocksRaycasts()) << shown;
    }
}

}  // namespace
}  // namespace Brinmoor
