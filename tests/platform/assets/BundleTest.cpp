/*
 * Asks a bundle for one asset that exists and one that does not. Neither callback may run within
 * the call; once frames run, both have come in the order asked, the missing one as null.
 */
#include "platform/assets/Assets.h"
#include "platform/assets/TextAsset.h"
#include "tests/support/scene/StageTest.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

using BundleTest = Testing::StageTest;

TEST_F(BundleTest, AnAssetAskedForLaterComesInTheNextFrame) {
    Bundle& resources = Assets::Install().Open("resources");
    std::vector<std::string> found;
    const Callback<std::shared_ptr<TextAsset>> keep = Unowned(
        [&](const std::shared_ptr<TextAsset>& asset) { found.push_back(asset ? asset->text.substr(0, 2) : "none"); });
    resources.FindLater<TextAsset>("Localizations/build", keep);
    resources.FindLater<TextAsset>("Localizations/none", keep);
    EXPECT_TRUE(found.empty());
    RunFrames();
    EXPECT_EQ(found, (std::vector<std::string>{"en", "none"}));
}

}  // namespace
}  // namespace Platform
