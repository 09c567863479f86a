/*
 * Checks a menu image that takes its look from a remote configuration value. The part reads the
 * value under its key and looks for the state that names the same text; the state found gives the
 * sprite, and flags decide whether its position and size count too. Make builds such a part from
 * an inline prefab, and the tests then call InitMenuPart and OnMenuOpenStart, since the change
 * comes with the opening of the menu.
 */
#include "game/core/ui/CAbTestingAdjustableImage.h"

#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/services/model/CAnalytics.h"
#include "game/services/model/CFirebase.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Container.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/render/RenderTest.h"
#include "tests/support/scene/InlineAssets.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;

class AbTestingAdjustableImage : public ::Testing::RenderTest {
protected:
    AbTestingAdjustableImage() {
        Services::ResetToDesktop();
        // Without a working configuration no state could match, and the tests below would fail for
        // another reason than the one they look for.
        EXPECT_TRUE(firebase.Init());
        container.Bind<CRemoteConfigQuenta>(remote);
        for (const char* name : {"Plain", "Big"}) {
            const auto sprite =
                std::make_shared<Sprite>(std::make_shared<Texture>(Pixels(Int2(name[0] == 'B' ? 64 : 16))));
            assets.Put(Sprite::kind, name, sprite);
        }
    }
    // Puts back what is shared between tests, so that the next one starts from the desktop's own
    // services.
    ~AbTestingAdjustableImage() override {
        CAnalytics::ResetForTests();
        Services::ResetToDesktop();
    }

    /// A part whose second state names `value`; the configuration's own value of the dispatchers' speed-up price is
    /// "15".
    CAbTestingAdjustableImage& Make(std::string_view flags, std::string_view value,
                                    std::string_view key = "DispatcherSpeedUpPrice") {
        // Doubled braces stand for single ones in the format. The flags go in just before
        // "states", so they are either empty or end with a comma. The counter gives each prefab a
        // name of its own: Banner1, then Banner2.
        const Node& prefab = assets.AddPrefab(fmt::format("Banner{}", ++made), fmt::format(R"({{
                "RectTransform": {{"at": [1, 2], "size": [30, 40]}},
                "Image": {{"sprite": "Plain"}},
                "CAbTestingAdjustableImage": {{"key": "{2}", {0}
                    "states": [{{"AbTestValue": "1"}},
                               {{"AbTestValue": "{1}", "Sprite": "Big", "AnchoredPosition": [50, 60],
                                 "SizeDelta": [70, 80]}}]}}}})",
                                                                                           flags, value, key));
        Node& node = Instantiate(prefab, &canvasNode, &container);
        RunFrames();
        return node.Require<CAbTestingAdjustableImage>();
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Node& canvasNode = Node::Create("Canvas");
    Canvas& canvas = canvasNode.Add<Canvas>();
    CRemoteConfigQuenta remote;
    // Holds a reference to the configuration, which is therefore declared first and destroyed
    // last.
    CFirebase<CRemoteConfigQuenta> firebase{remote};
    Container container;
    int made = 0;
};

TEST_F(AbTestingAdjustableImage, TheMatchingStateChangesOnlyWhatItMayAtEachOpening) {
    // The prefab starts at {1, 2} with size {30, 40}, and these values in a row mean that the flag
    // was off or that no state matched. The first row sets both size flags: the state's own {70,
    // 80} wins over the sprite's native size. The third sets none, yet the sprite still changes.
    const struct {
        std::string_view flags;
        std::string_view value;
        bool changed;
        Vec2 position;
        Vec2 size;
    } cases[] = {
        {R"("setNativeSize": true, "setAnchoredPos": true, "setSize": true,)", "15", true, {50, 60}, {70, 80}},
        {R"("setAnchoredPos": true,)", "15", true, {50, 60}, {30, 40}},
        {"", "15", true, {1, 2}, {30, 40}},
        {R"("setAnchoredPos": true, "setSize": true,)", "15 ", false, {1, 2}, {30, 40}},  // letter for letter
        {R"("setAnchoredPos": true, "setSize": true,)", "16", false, {1, 2}, {30, 40}},
    };
    for (const auto& test : cases) {
        CAbTestingAdjustableImage& part = Make(test.flags, test.value);
        part.InitMenuPart();
        part.OnMenuOpenStart();
        const Image& image = part.Owner().Require<Image>();
        const RectTransform& rect = RectTransform::Of(part.Owner());
        const std::string label = fmt::format("{} with {}", test.flags, test.value);
        EXPECT_EQ(image.GetSprite() == assets.FindAsset(Sprite::kind, "Big"), test.changed) << label;
        EXPECT_EQ(rect.AnchoredPosition(), test.position) << label;
        EXPECT_EQ(rect.SizeDelta(), test.size) << label;
        // The part keeps the matching state; null means that none matched.
        EXPECT_EQ(part.GetState() != nullptr, test.changed) << label;
    }
}

TEST_F(AbTestingAdjustableImage, ANativeSizeComesFromTheSpriteAndAKeyWithoutAValueChangesNothing) {
    CAbTestingAdjustableImage& native = Make(R"("setNativeSize": true,)", "15");
    native.InitMenuPart();
    native.OnMenuOpenStart();
    const auto big = std::static_pointer_cast<Sprite>(assets.FindAsset(Sprite::kind, "Big"));
    // Without setSize the state's {70, 80} is not used, so the size is the new sprite's own.
    EXPECT_EQ(RectTransform::Of(native.Owner()).SizeDelta(), big->Size());

    // The configuration knows this key but holds no value for it, so even an empty state does not match.
    CAbTestingAdjustableImage& unset = Make(R"("setNativeSize": true, "setSize": true,)", "", "DynamicPopUpOffer");
    unset.InitMenuPart();
    unset.OnMenuOpenStart();
    EXPECT_EQ(unset.GetState(), nullptr);
    EXPECT_NE(unset.Owner().Require<Image>().GetSprite(), big);
    // Both size flags are set, but without a state neither has any effect.
    EXPECT_EQ(RectTransform::Of(unset.Owner()).SizeDelta(), Vec2(30, 40));
}

}  // namespace
}  // namespace Brinmoor
