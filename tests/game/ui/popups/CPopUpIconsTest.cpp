#include "game/ui/popups/CPopUpIcons.h"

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

}  // namespace
}  // namespace Brinmoor
