#include "game/core/model/CPersistentSpriteCache.h"

#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/net/LoopbackHttpServer.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace std::chrono_literals;

std::string PngOf(Platform::Int2 size, const std::filesystem::path& scratch) {
    Platform::Pixels pixels(size);
    pixels.SavePng(scratch);
    return Platform::Files::Read(scratch).value();
}

class SpriteCacheTest : public testing::Test {
protected:
    bool PumpUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 2000 && !condition(); ++i) {
            downloader.Update();
            std::this_thread::sleep_for(2ms);
        }
        return condition();
    }

    ::Testing::TemporaryFolder folder;
    std::unique_ptr<Platform::DataFolder> dataFolder = std::make_unique<Platform::DataFolder>(folder / "data");
    Testing::LoopbackHttpServer web;
    CPersistentSpriteCache cache;
    CSpriteDownloader downloader;
};

TEST_F(SpriteCacheTest, ANameIsTheAddresssFileNameAndNeverLeavesTheFolder) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"https://cdn.example/offers/winter.jpg", "winter"},
        {"https://other.example/x/winter.png?size=2", "winter"},
        {"https://cdn.example/../../etc/passwd", "passwd"},
        {"https://cdn.example/a%2F..%2Fb.png", std::nullopt},
        {"https://cdn.example/..\\..\\b.png", std::nullopt},
        {"https://cdn.example/.png", std::nullopt},
        {"https://cdn.example/", std::nullopt},
    };
    for (const auto& [url, name] : cases)
        EXPECT_EQ(CPersistentSpriteCache::NameOf(url), name) << url;
}

TEST_F(SpriteCacheTest, ADownloadedPictureIsKeptAndReadAgainAtTheNextStart) {
    downloader.Init(cache);
    const std::string url = web.Serve("/offers/winter.jpg", {.body = PngOf({4, 2}, folder / "scratch.png")});
    std::vector<std::string> loaded;
    cache.OnSpriteLoaded.AddListener(
        Platform::Unowned([&](std::shared_ptr<const CSprite> sprite) { loaded.push_back(sprite->name); }));
    downloader.LoadTexture(url, "WinterOffer");
    ASSERT_TRUE(PumpUntil([&] { return cache.GetSprite("winter") != nullptr; }));
    EXPECT_THAT(loaded, testing::ElementsAre("winter"));
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "ImageCache" / "winter.png"));

    CPersistentSpriteCache restarted;
    ASSERT_TRUE(restarted.GetSprite("winter"));
    EXPECT_EQ(restarted.GetSprite("winter")->pixels.size, (Platform::Int2{4, 2}));
    restarted.ClearAllExpectFiles({});
    EXPECT_FALSE(restarted.GetSprite("winter"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "ImageCache" / "winter.png"));
}

TEST_F(SpriteCacheTest, RefusedAddressesAndOversizedPicturesMarkTheAddressBad) {
    downloader.Init(cache);
    Platform::Files::Write(folder / "secret.png", PngOf({1, 1}, folder / "scratch.png"));
    const std::string local = "file://" + (folder / "secret.png").string();
    const std::string huge = web.Serve("/huge.png", {.body = PngOf({2049, 1}, folder / "scratch.png")});
    const std::string missing = web.AddressOf("/missing.png");
    ::Testing::LogCapture log;
    for (const std::string& url : {local, huge, missing})
        downloader.LoadTexture(url, "Offer");
    ASSERT_TRUE(PumpUntil([&] { return cache.IsUrlBad(local) && cache.IsUrlBad(huge) && cache.IsUrlBad(missing); }));
    EXPECT_FALSE(cache.GetSprite("secret"));
    EXPECT_FALSE(cache.GetSprite("huge"));
    EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
}  // namespace Brinmoor
