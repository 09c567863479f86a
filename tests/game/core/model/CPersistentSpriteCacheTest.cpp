/*
 * Downloads pictures from a loopback web server into a cache that keeps them as PNG files in the
 * ImageCache folder. A test calls Init, asks for an address and pumps the downloader until the
 * cache holds the name or marks the address bad. Building a second cache over the same folder
 * plays the next start of the game, because the constructor reads the files.
 */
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

// Pixels are saved to a path, so the bytes go through a scratch file and are read back. Callers
// put it beside the data folder, not in ImageCache, where a cache would load it as a picture. A
// later call may overwrite it, since the bytes were already returned.
std::string PngOf(Platform::Int2 size, const std::filesystem::path& scratch) {
    Platform::Pixels pixels(size);
    pixels.SavePng(scratch);
    return Platform::Files::Read(scratch).value();
}

/// A grey JPEG of 4 by 2 pixels.
const std::string_view
    greyJpeg("\xFF\xD8\xFF\xDB\x00\x43\x00\x10\x0B\x0C\x0E\x0C\x0A\x10\x0E\x0D\x0E\x12\x11\x10\x13\x18\x28\x1A"
             "\x18\x16\x16\x18\x31\x23\x25\x1D\x28\x3A\x33\x3D\x3C\x39\x33\x38\x37\x40\x48\x5C\x4E\x40\x44\x57"
             "\x45\x37\x38\x50\x6D\x51\x57\x5F\x62\x67\x68\x67\x3E\x4D\x71\x79\x70\x64\x78\x5C\x65\x67\x63\xFF"
             "\xC0\x00\x0B\x08\x00\x02\x00\x04\x01\x01\x11\x00\xFF\xC4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00"
             "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00"
             "\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9",
             141);

class SpriteCacheTest : public testing::Test {
protected:
    // Gives up after 2000 rounds of at least 2 ms, about 4 seconds. The condition is asked once
    // more at the end, so a result of the last round still counts.
    bool PumpUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < 2000 && !condition(); ++i) {
            downloader.Update();
            std::this_thread::sleep_for(2ms);
        }
        return condition();
    }

    ::Testing::TemporaryFolder folder;
    // Must stand before the cache, whose constructor already looks into the data folder. The
    // downloader is declared after the cache it is given, so it is destroyed first.
    std::unique_ptr<Platform::DataFolder> dataFolder = std::make_unique<Platform::DataFolder>(folder / "data");
    Testing::LoopbackHttpServer web;
    CPersistentSpriteCache cache;
    CSpriteDownloader downloader;
};

TEST_F(SpriteCacheTest, ANameIsTheAddresssFileNameAndNeverLeavesTheFolder) {
    // The name is the last path segment without query and extension, so the same file name on two
    // hosts shares one entry. Plain "../" segments fall away with the rest of the path, while an
    // encoded slash, a backslash or an empty base name gives no name at all.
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
    // The cache is asked for "winter", from the address; the second argument of LoadTexture does
    // not become the name.
    ASSERT_TRUE(PumpUntil([&] { return cache.GetSprite("winter") != nullptr; }));
    EXPECT_THAT(loaded, testing::ElementsAre("winter"));
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "ImageCache" / "winter.png"));

    // No downloader is attached to this cache, so the picture can only come from the disk.
    CPersistentSpriteCache restarted;
    ASSERT_TRUE(restarted.GetSprite("winter"));
    EXPECT_EQ(restarted.GetSprite("winter")->pixels.size, (Platform::Int2{4, 2}));
    // An empty list spares nothing: the picture must leave both the memory and the folder.
    restarted.ClearAllExpectFiles({});
    EXPECT_FALSE(restarted.GetSprite("winter"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "ImageCache" / "winter.png"));
}

TEST_F(SpriteCacheTest, ADamagedCachedPictureIsRemovedWithAWarningAndTheOthersStay) {
    const std::filesystem::path cache = folder / "data" / "ImageCache";
    const std::string good = PngOf({2, 2}, folder / "scratch.png");
    Platform::Files::Write(cache / "Kept.png", good);
    // Each entry is damaged in its own way: no bytes, a valid signature with half the data, a
    // signature whose letters "PNG" (bytes 1 to 3) are replaced, and plain text.
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"Empty", ""},
        {"Truncated", good.substr(0, good.size() / 2)},
        {"Flipped", std::string(good).replace(1, 3, "XYZ")},
        {"Text", "{\"not\": \"a picture\"}"},
    };
    for (const auto& [name, bytes] : damages)
        Platform::Files::Write(cache / (name + ".png"), bytes);
    // A folder with a picture's extension cannot be read as a file, yet it has to be removed as
    // well.
    std::filesystem::create_directories(cache / "Folder.png");

    // The capture starts before the cache is built, because the warnings are written by the
    // constructor. One is expected for each damaged file and one for the folder: 4 + 1 = 5.
    const ::Testing::LogCapture log;
    const CPersistentSpriteCache loaded;
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(log.Warnings().size(), damages.size() + 1);
    EXPECT_TRUE(loaded.GetSprite("Kept"));
    for (const std::string& name : {"Empty", "Truncated", "Flipped", "Text", "Folder"}) {
        EXPECT_FALSE(loaded.GetSprite(name)) << name;
        EXPECT_FALSE(std::filesystem::exists(cache / (name + ".png"))) << name << ": met again at every start";
    }
}

TEST_F(SpriteCacheTest, AJpegIsKeptAsAPngOfItsAddresssBaseName) {
    downloader.Init(cache);
    const std::string url = web.Serve("/offers/spring.jpeg", {.body = std::string(greyJpeg)});
    downloader.LoadTexture(url, "SpringOffer");
    ASSERT_TRUE(PumpUntil([&] { return cache.GetSprite("spring") != nullptr; }));
    EXPECT_FALSE(cache.IsUrlBad(url));
    const std::filesystem::path file = folder / "data" / "ImageCache" / "spring.png";
    // The signature proves that the picture was encoded anew; the JPEG bytes under a .png name
    // would fail here.
    EXPECT_THAT(Platform::Files::Read(file).value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "ImageCache" / "spring.jpeg"));

    CPersistentSpriteCache restarted;
    ASSERT_TRUE(restarted.GetSprite("spring"));
    EXPECT_EQ(restarted.GetSprite("spring")->pixels.size, (Platform::Int2{4, 2}));
    // The last pixel of the 4 by 2 picture is checked, so a decoder that stops early is noticed.
    // The tolerance allows for the rounding of the JPEG.
    EXPECT_NEAR(restarted.GetSprite("spring")->pixels.At({3, 1}).r, 0.5f, 0.05f);
}

TEST_F(SpriteCacheTest, RefusedAddressesAndOversizedPicturesMarkTheAddressBad) {
    downloader.Init(cache);
    // The file exists and is a valid PNG, so a missing or broken picture cannot be the reason for
    // the refusal.
    Platform::Files::Write(folder / "secret.png", PngOf({1, 1}, folder / "scratch.png"));
    const std::string local = "file://" + (folder / "secret.png").string();
    // Only the width is large: with a height of 1 the picture has few pixels and few bytes.
    const std::string huge = web.Serve("/huge.png", {.body = PngOf({2049, 1}, folder / "scratch.png")});
    const std::string missing = web.AddressOf("/missing.png");
    ::Testing::LogCapture log;
    for (const std::string& url : {local, huge, missing})
        downloader.LoadTexture(url, "Offer");
    ASSERT_TRUE(PumpUntil([&] { return cache.IsUrlBad(local) && cache.IsUrlBad(huge) && cache.IsUrlBad(missing); }));
    EXPECT_FALSE(cache.GetSprite("secret"));
    EXPECT_FALSE(cache.GetSprite("huge"));
    // One error for each address, however many rounds the pump ran.
    EXPECT_EQ(log.Errors().size(), 3u);
}

}  // namespace
}  // namespace Brinmoor
