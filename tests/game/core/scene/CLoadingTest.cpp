/*
 * Checks how loading progress is worked out and how raw error text is cut for display, with no
 * game running. The progress tests set the fields of CLoadingProgressData by hand and read its
 * getters between the steps, so the order of assignments matters. The text test counts decoded
 * characters.
 */
#include "game/core/scene/CBaseGameErrorManager.h"
#include "game/core/scene/CLoadingProgressData.h"
#include "platform/base/Unicode.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

TEST(LoadingProgress, ScenesCountEvenlyAndAnEmptyEntryCountsNothing) {
    CLoadingProgressData data;
    EXPECT_EQ(data.SceneLoadProgress(), 0);
    // The list now exists but is empty, which must still give 0 rather than divide by a count of
    // zero.
    data.SceneLoadOperations.emplace();
    EXPECT_EQ(data.SceneLoadProgress(), 0);
    auto done = std::make_shared<CSceneLoadProgress>();
    done->IsDone = true;
    data.SceneLoadOperations->push_back(done);
    data.SceneLoadOperations->push_back(nullptr);
    data.SceneLoadOperations->push_back(std::make_shared<CSceneLoadProgress>());
    data.SceneLoadOperations->push_back(std::make_shared<CSceneLoadProgress>());
    // One done scene among four entries gives 1 / 4: the null entry adds no progress but stays in
    // the divisor, otherwise this would be 1 / 3.
    EXPECT_FLOAT_EQ(data.SceneLoadProgress(), 0.25f);
    EXPECT_FALSE(data.AllScenesLoaded());
}

TEST(LoadingProgress, WithoutARequestTheDownloadIsPendingUntilItSucceeded) {
    CLoadingProgressData data;
    EXPECT_TRUE(data.BundleDownloadProcessing());
    EXPECT_EQ(data.BundleDownloadProgress(), 0);
    EXPECT_EQ(data.SizeToDownloadInMb(), 0);
    // With no request to ask, these flags alone take the download from pending at 0 to finished at
    // 1.
    data.BundleDownloadSuccess = true;
    data.BundleUnpackSuccess = true;
    EXPECT_FALSE(data.BundleDownloadProcessing());
    EXPECT_EQ(data.BundleDownloadProgress(), 1);
    EXPECT_EQ(data.BundleUnpackProgress(), 1);
}

TEST(LoadingProgress, AllScenesLoadedNeedsTheDoneEventToo) {
    CLoadingProgressData data;
    auto scene = std::make_shared<CSceneLoadProgress>();
    scene->IsDone = true;
    data.SceneLoadOperations.emplace({scene});
    EXPECT_FALSE(data.AllScenesLoaded());
    data.OnLoadingDoneFired = true;
    EXPECT_TRUE(data.AllScenesLoaded());
}

TEST(ErrorDialogs, ARawTextKeepsItsLastCharacterAndStopsAt450) {
    const struct {
        std::string text;
        size_t shown;
    } cases[] = {{std::string(600, 'a'), 450}, {std::string(10, 'a'), 10}, {"", 0}, {std::string(450, 'b'), 450}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Platform::Unicode::Decode(CBaseGameErrorManager::ShownRawText(text)).size(), shown) << text.size();
    // Characters, not bytes, and never half of one.
    std::string accents;
    for (int i = 0; i < 500; ++i)
        accents += "é";
    // The input is 500 characters in 1000 bytes, so a cut at 450 bytes would leave only 225
    // characters.
    const std::string cut = CBaseGameErrorManager::ShownRawText(accents);
    EXPECT_TRUE(Platform::Unicode::IsValid(cut));
    EXPECT_EQ(Platform::Unicode::Decode(cut).size(), 450u);
}

}  // namespace
}  // namespace Brinmoor
