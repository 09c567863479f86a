#include "game/ui/popups/CPopUpIcons.h"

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
    context.UpdateValues(0, 1, 1);
    EXPECT_FALSE(context.Started);
    context.UpdateValues(1, 0, 0);
    EXPECT_TRUE(context.Started);
    EXPECT_TRUE(context.IsAbsorbingParticles) << "one of one counts as taking it in";
    EXPECT_EQ(visual.shown.back(), (std::array{1, 1, 4, 5}));
}

TEST_F(PopUpIconContext, ARunThatJoinsAddsItsPicturesAndTheFlightEndsWithTheLastOfAll) {
    CParticleContext context{.startValue = 0, .endValue = 0};
    context.UpdateValues(0, 1, 1);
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
    EXPECT_THAT(text.GetText(), testing::MatchesRegex("3/<color=#[0-9A-F]{8}>6<color=#[0-9A-F]{8}>"));
}

TEST_F(PopUpIconContext, TheScrewsCountTowardsTheirEndWithThePictureOfTheRarityThatFlies) {
    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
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
    display.OnVisibilityChanged.AddListener(&node, [&heard](bool state) { heard.push_back(state); });
    display.Init();
    display.SetVisible(true);
    EXPECT_TRUE(display.IsVisible());

    display.SetInitial(EParticleModule::RareScrew, 10);
    EXPECT_EQ(text.GetText(), "10");
    EXPECT_EQ(icon.ActiveIndex(), 2);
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
    EXPECT_THAT([&] { display.UpdateVisual(1, 2, 0, 10, EParticleModule::Materials); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("Unknow particle type")));
    display.SetVisible(false);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace Brinmoor
