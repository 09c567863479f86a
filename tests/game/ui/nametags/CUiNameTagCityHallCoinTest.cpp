/// The city hall's coin: hidden at first; shown, its animation runs, and telling it again that it shows leaves the
/// animation where it is; hidden, the animation stops.
#include "engine/core/tweens/CTween.h"
#include "engine/core/tweens/CTweener.h"
#include "game/ui/nametags/CUiNameTagCityHall.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/scene/StageTest.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

class CityHallCoin : public ::Testing::StageTest {
protected:
    CityHallCoin() {
        tweener.autoActive = false;
        auto grow = std::make_shared<OrvelEngine::CScaleTween>();
        grow->endScale = Platform::Vec3(2);
        grow->timeSeconds = 1;
        grow->repeatCount = 0;
        tweener.tween = grow;
        coin.coinTween = &tweener;
        coin.Init();
    }

    float Scale() const { return coin.Owner().LocalScale().x; }
    float Alpha() const { return coin.Owner().Get<Platform::CanvasGroup>()->Alpha(); }

    CUiNameTagCityHallCoin& coin = Make<CUiNameTagCityHallCoin>();
    OrvelEngine::CTweener& tweener = coin.Owner().Add<OrvelEngine::CTweener>();
};

TEST_F(CityHallCoin, ShownAgainKeepsItsAnimationGoingAndHiddenStopsIt) {
    EXPECT_FALSE(coin.State());
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(tweener.IsTweening());

    coin.SetState(true);
    EXPECT_EQ(Alpha(), 1.f);
    RunSeconds(0.5f);
    const float halfway = Scale();
    EXPECT_NEAR(halfway, 1.5f, 0.1f);
    coin.SetState(true);
    RunSeconds(0.1f);
    EXPECT_GT(Scale(), halfway) << "not started again from the beginning";
    EXPECT_TRUE(tweener.IsTweening());

    coin.SetState(false);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(tweener.IsTweening());
}

}  // namespace
}  // namespace Brinmoor
