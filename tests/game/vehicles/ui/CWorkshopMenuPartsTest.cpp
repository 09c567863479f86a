/// The workshop tab's parts that need no player: the panel's order and the tubes' flow.
#include "game/vehicles/ui/workshop/CWorkshopMenu.h"
#include "game/vehicles/ui/workshop/CWorkshopMenuMerging.h"
#include "platform/render/Material.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::EMaterialId;
using ::testing::ElementsAre;

// Rows are tiers, columns the families; the last tier cannot be merged and is left out.
TEST(WorkshopPanel, ShowsATierToARowAndAFamilyToAColumn) {
    const auto order = CWorkshopMenuPanelPool::PanelOrder();
    EXPECT_THAT(order, ElementsAre(EMaterialId::PlaneEngine1, EMaterialId::ShipPropeller1, EMaterialId::TruckWheel1,
                                   EMaterialId::TrainAxle1, EMaterialId::PlaneEngine2, EMaterialId::ShipPropeller2,
                                   EMaterialId::TruckWheel2, EMaterialId::TrainAxle2, EMaterialId::PlaneEngine3,
                                   EMaterialId::ShipPropeller3, EMaterialId::TruckWheel3, EMaterialId::TrainAxle3,
                                   EMaterialId::PlaneEngine4, EMaterialId::ShipPropeller4, EMaterialId::TruckWheel4,
                                   EMaterialId::TrainAxle4));
}

constexpr std::string_view tubesPrefab = R"({"RectTransform": {},
    "CWorkshopMenuMergingTubesFill": {"tubes": ["Pipes"]},
    "children": {"Pipes": {"RectTransform": {}, "Image": {}}}})";

class WorkshopTubes : public ::Testing::StageTest {
protected:
    WorkshopTubes() {
        Node& root = Instantiate(::Testing::InlineAssets::Install().AddPrefab("Tubes", tubesPrefab));
        tubes = &root.Require<CWorkshopMenuMergingTubesFill>();
        pipes = &root.Find("Pipes")->Require<Image>();
        tubes->Init();
    }
    float Slider() const { return pipes->GetMaterial()->GetFloat(CWorkshopMenuMergingTubesFill::shaderFillSlider); }

    CWorkshopMenuMergingTubesFill* tubes = nullptr;
    Image* pipes = nullptr;
};

// Two seconds to fill, two to drain, the fill's direction turned at each end, and the value written to the shared
// UI material as it goes.
TEST_F(WorkshopTubes, FillInTwoSecondsAndDrainInTwoTurningTheFillAtEachEnd) {
    EXPECT_FALSE(tubes->IsShown()) << "hidden until a merge plays";
    tubes->Start();
    ASSERT_TRUE(tubes->IsShown());
    const struct {
        float at;
        bool filling;
        float value;
    } moments[] = {
        {1, true, 0.5f}, {1.9f, true, 0.95f}, {2.5f, false, 0.75f}, {3.5f, false, 0.25f}, {4.5f, true, 0.25f}};
    float elapsed = 0;
    for (const auto& moment : moments) {
        RunSeconds(moment.at - elapsed);
        elapsed = moment.at;
        SCOPED_TRACE(moment.at);
        EXPECT_EQ(tubes->IsFillingIn(), moment.filling);
        EXPECT_EQ(tubes->IsInverted(), !moment.filling);
        EXPECT_NEAR(tubes->Value(), moment.value, 0.05f);
        EXPECT_FLOAT_EQ(Slider(), tubes->Value());
        EXPECT_TRUE(tubes->IsShown());
    }
}

// A stop waits for the end of the drain, whenever it is asked, and the next start begins afresh.
TEST_F(WorkshopTubes, StopAtTheEndOfTheDrain) {
    for (const float stopAt : {0.5f, 3.f}) {
        SCOPED_TRACE(stopAt);
        tubes->Start();
        RunSeconds(stopAt);
        tubes->Stop();
        RunSeconds(3.8f - stopAt);
        EXPECT_TRUE(tubes->IsShown()) << "still draining";
        RunSeconds(0.4f);
        EXPECT_FALSE(tubes->IsShown());
        EXPECT_FALSE(tubes->IsStopRequested());
        EXPECT_LE(tubes->Value(), 0.f);
    }
    tubes->Start();
    EXPECT_FLOAT_EQ(tubes->Value(), 0);
    EXPECT_TRUE(tubes->IsFillingIn());
    EXPECT_FALSE(tubes->IsInverted());
}

}  // namespace
}  // namespace Brinmoor
