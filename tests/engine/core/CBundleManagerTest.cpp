/*
 * Takes the bundle manager from a request to a loaded asset, first with bundles that come with the
 * build and then with ones fetched over HTTP into a cache folder. A test asks for bundles, runs
 * frames until the request is finished, unpacks it, and then reads marker assets or loaded ids to
 * prove which bundles really opened. The default set is a chain, city needing roads and roads
 * needing trees, so direct and indirect dependencies can be told apart. Faults are made in a
 * bundle's record, its file or the served bytes, before the bundle is asked for.
 */
#include "engine/core/CConfigVersion.h"
#include "engine/core/CPlatform.h"
#include "tests/engine/core/BundleFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/net/LoopbackHttpServer.h"

namespace OrvelEngine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The error text expected for an asset that isn't found spells out 12, so a change to trees has to
// be made there too. The unknown id 99 must stay unused.
constexpr int city = 10, roads = 11, trees = 12;

class CBundleManagerTest : public BundleFixture {
protected:
    void SetUp() override {
        // Each entry gives a name, an id and the names of the direct dependencies. City names only
        // roads, though it needs trees through it.
        MakeBundles({{"city", city, {"roads"}}, {"roads", roads, {"trees"}}, {"trees", trees, {}}});
    }

    // The list is optional, and value() throws when there is none, so a test that expects no list
    // has to check the optional itself. An empty list simply gives no names.
    std::vector<std::string>
    NamesOf(const std::optional<std::vector<std::shared_ptr<CBundleManagerBase::CLoadingBundleBase>>>& loaders) {
        std::vector<std::string> names;
        for (const auto& loader : loaders.value())
            names.push_back(loader->OrvelBundle()->Filename());
        return names;
    }

    // Reads the asset through the persistent cache. A null result becomes "none", which can't
    // equal an id, so the comparison fails with readable text instead of a crash. For id 10 and
    // "city" it asks for city.marker, and the tests expect "10".
    std::string MarkerOf(int id, std::string_view bundle) {
        const std::shared_ptr<CConfigVersion> marker =
            manager->LoadItem<CConfigVersion>({id, {std::string(bundle) + ".marker"}}, EBundleCacheType::Persistent);
        return marker ? marker->Version() : "none";
    }
};

// A device build opens the packaged files through the web loader, by their local paths; others read them directly.
class CBundleManagerOnPlatformTest : public CBundleManagerTest, public testing::WithParamInterface<EPlatform> {
protected:
    void SetUp() override {
        // Installed ahead of the base SetUp, so that everything made there already finds the
        // platform of this run.
        stage.Install(std::make_unique<CPlatform>(CPlatform::For(GetParam())));
        CBundleManagerTest::SetUp();
    }
};

TEST_P(CBundleManagerOnPlatformTest, LoadsFromTheBuildWithItsDirectDependencies) {
    const std::shared_ptr<CBundleRequest> request = manager->LoadBundles({city});
    EXPECT_THAT(NamesOf(request->BundlesToLoad), ElementsAre("city", "roads"));  // not the dependency's own
    EXPECT_THAT(NamesOf(request->BundlesToDownload), ElementsAre());             // all come with the build
    EXPECT_TRUE(RunUntil([&] { return !request->IsProcessing(); }));
    EXPECT_FALSE(request->Failed());
    EXPECT_EQ(request->DownloadProgress(), 1);
    // A finished request has only got hold of the bundles. They count as loaded once UnpackBundles
    // has run.
    EXPECT_FALSE(manager->IsBundleLoaded(city));

    // Unpacking is a routine that moves on with the frames, so it has to be started on the manager
    // and then driven. The checks after it mean nothing unless it has ended, hence the ASSERT.
    const RoutineHandle unpacking = manager->Start(request->UnpackBundles());
    ASSERT_TRUE(RunUntil([&] { return unpacking.IsDone(); }));
    EXPECT_EQ(request->Error(), EBundleLoadResult::None);
    EXPECT_EQ(request->LoadProgress(), 1);
    EXPECT_THAT(manager->GetLoadedBundleIds(), ElementsAre(city, roads));
    EXPECT_EQ(MarkerOf(city, "city"), std::to_string(city));
    EXPECT_EQ(MarkerOf(roads, "roads"), std::to_string(roads));

    // Now nothing is left to do.
    const std::shared_ptr<CBundleRequest> again = manager->LoadBundles({city});
    // No list at all, rather than an empty one, marks a request with nothing to load. Its progress
    // is still 1, so a caller that waits for full progress isn't held up.
    EXPECT_FALSE(again->BundlesToLoad);
    EXPECT_FALSE(again->IsProcessing());
    EXPECT_EQ(again->LoadProgress(), 1);
}

INSTANTIATE_TEST_SUITE_P(Platforms, CBundleManagerOnPlatformTest, testing::Values(EPlatform::Android, EPlatform::IOs));

TEST_F(CBundleManagerTest, WithBundlesOffEverythingCountsAsLoadedAndNothingLoads) {
    switches->UseBundles = false;
    const std::shared_ptr<CBundleRequest> request = manager->LoadBundles({city});
    EXPECT_FALSE(request->IsProcessing());
    EXPECT_FALSE(request->Failed());
    EXPECT_EQ(request->DownloadProgress(), 1);
    // Even trees, which nobody asked for, reports as loaded, while a lookup of an asset gives
    // null.
    EXPECT_TRUE(manager->IsBundleLoaded(trees));
    EXPECT_EQ(manager->LoadItem<CConfigVersion>({city, {"city.marker"}}), nullptr);

    // An asynchronous load still answers, so that nobody waits for ever.
    bool answered = false;
    // No frame is run before the flag is checked, so the null answer has to come inside the call
    // itself.
    manager->LoadItemAsync<CConfigVersion>(
        {city, {"city.marker"}},
        Unowned([&](std::shared_ptr<CConfigVersion> found, std::shared_ptr<void>) { answered = found == nullptr; }));
    EXPECT_TRUE(answered);
}

TEST_F(CBundleManagerTest, ARetryAfterADependencyFailedToOpenFailsAgain) {
    const Testing::LogCapture log;
    // Flipping one bit gives a CRC that differs from the right one whatever that is. The change is
    // in the record, and the bundle file stays as it was.
    Record("roads")->crc ^= 1;
    const std::shared_ptr<CBundleRequest> first = LoadAndUnpack({city});
    EXPECT_TRUE(first->Failed());
    // The bundle asked for opens even though its dependency doesn't, but the request as a whole
    // counts as failed.
    EXPECT_TRUE(manager->IsBundleLoaded(city));
    EXPECT_FALSE(manager->IsBundleLoaded(roads));

    // City is loaded by now, so only roads is left on the list. Its CRC is still wrong, and the
    // failure has to be reported again rather than be hidden by the loaded city.
    const std::shared_ptr<CBundleRequest> retry = LoadAndUnpack({city});
    EXPECT_THAT(NamesOf(retry->BundlesToLoad), ElementsAre("roads"));
    EXPECT_TRUE(retry->Failed());
    EXPECT_EQ(retry->Error(), EBundleLoadResult::UnpackFailed);
}

TEST_F(CBundleManagerTest, AMissingFileOnADesktopFailsToOpen) {
    const Testing::LogCapture log;
    stage.Install(std::make_unique<CPlatform>(CPlatform::For(EPlatform::Standalone)));
    // Trees is the dependency of roads, so roads itself still loads below. The file goes after the
    // bundles were made and before they are asked for.
    std::filesystem::remove(folder / "packaged" / "trees");
    const std::shared_ptr<CBundleRequest> request = LoadAndUnpack({roads});
    EXPECT_EQ(request->Error(), EBundleLoadResult::InvalidBundle);
    EXPECT_TRUE(request->Failed());
    EXPECT_FALSE(request->IsProcessing());
    EXPECT_TRUE(manager->IsBundleLoaded(roads));
    EXPECT_THAT(log.Warnings(), testing::Contains(HasSubstr("FileDontExist ")));
}

TEST_F(CBundleManagerTest, AssetsComeFromTheCachesUntilTheyAreCleared) {
    LoadAndUnpack({trees});
    const SBundleLink link{trees, {"trees.marker"}};
    const std::shared_ptr<CConfigVersion> persistent =
        manager->LoadItem<CConfigVersion>(link, EBundleCacheType::Persistent);
    ASSERT_NE(persistent, nullptr);
    // Shared pointers compare by address, so this asks for the very same object and not for an
    // equal one.
    EXPECT_EQ(manager->LoadItem<CConfigVersion>(link, EBundleCacheType::Persistent), persistent);

    bool early = false;
    manager->LoadItemAsync<CConfigVersion>(
        link,
        Unowned([&](std::shared_ptr<CConfigVersion> found, std::shared_ptr<void>) { early = found == persistent; }),
        EBundleCacheType::Persistent);
    EXPECT_TRUE(early);  // a hit calls back before the call returns

    const Testing::LogCapture log;
    std::shared_ptr<CConfigVersion> later;
    // The last argument is handed through to the callback. It travels as a pointer to void, so the
    // callback has to cast it back to the type that was put in, here an int of 7.
    manager->LoadItemAsync<CConfigVersion>(
        {trees, {"nothing"}}, Unowned([&](std::shared_ptr<CConfigVersion> found, std::shared_ptr<void> data) {
            later = found;
            EXPECT_EQ(*std::static_pointer_cast<int>(data), 7);
        }),
        EBundleCacheType::None, false, std::make_shared<int>(7));
    RunFrames(2);
    EXPECT_EQ(later, nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("object nothing typu CConfigVersion nebyl nalezen v bundu 12"));

    manager->Unload(trees, true);
    EXPECT_EQ(manager->LoadItem<CConfigVersion>(link, EBundleCacheType::Persistent), nullptr);  // gone with its bundle
}

TEST_F(CBundleManagerTest, SizesCountWhatIsStillToFetch) {
    Record("city")->sizeInKb = 12345;
    Record("roads")->sizeInKb = 250;
    // A megabyte is 1000 KB here: 12345 KB gives 12.3, where 1024 would give about 12.1. The
    // second case pins the last digit, as 0.25 becomes 0.2 and not 0.3.
    EXPECT_FLOAT_EQ(Record("city")->CachedSizeInMb(), 12.3f);
    EXPECT_FLOAT_EQ(Record("roads")->CachedSizeInMb(), 0.2f);
    // The total takes in the dependency, 12345 for city and 250 for roads.
    EXPECT_EQ(manager->GetBundleSize(std::vector{city}), 12345 + 250);
    EXPECT_EQ(manager->GetBundleSizeExceptLoadedInMb(std::vector{city}), 0);  // they come with the build
    EXPECT_THAT(manager->GetAllBundleIds(), ElementsAre(city, roads, trees));

    // By default the path is put together from the server address, the version, the platform and
    // the bundle's name. A path set in the record replaces all of it.
    EXPECT_EQ(Record("city")->DownloadPath(),
              fmt::format("{}/1.10.2/Android/city", CAssetBundle::BUNDLE_SERVER_CDN_URL));
    Record("roads")->downloadPath = "https://elsewhere.invalid/roads";
    EXPECT_EQ(Record("roads")->DownloadPath(), "https://elsewhere.invalid/roads");
    CAssetBundleScene scenes;
    scenes.containingScenes = {"City", "CityNight"};
    // Scene names are compared with their case, and the first in the list is the root scene.
    EXPECT_TRUE(scenes.ContainsScene("CityNight"));
    EXPECT_FALSE(scenes.ContainsScene("city"));
    EXPECT_EQ(scenes.RootSceneName(), "City");
    EXPECT_FALSE(SBundleObject{}.IsAssigned());

    const Testing::LogCapture log;
    // An id without a record is answered with false and one logged error, not with an exception.
    EXPECT_FALSE(manager->IsBundleLoaded(99));
    EXPECT_THAT(log.Errors(), ElementsAre("Bundle 99 není v databázi"));
}

/// The bundles come from a web server on this machine into the cache.
class CBundleManagerHttpTest : public CBundleManagerTest {
protected:
    void SetUp() override {
        // Roads has no dependency in this set, so the chain ends one step earlier and trees
        // doesn't exist.
        MakeBundles({{"city", city, {"roads"}, EBundleType::Remote}, {"roads", roads, {}, EBundleType::PlayDelivery}});
        switches->BundleOfflineMode = false;
        // The records point to the loopback server in place of the default address. Serve returns
        // the address under which it offers the bytes.
        for (const char* name : {"city", "roads"})
            Record(name)->downloadPath = server.Serve(fmt::format("/{}", name), {.body = BytesOf(name)});
    }

    Testing::LoopbackHttpServer server;
};

TEST_F(CBundleManagerHttpTest, FetchesIntoTheCacheWithProgress) {
    // With no asset delivery in this build, the app-store bundle falls back to the same download.
    Record("city")->sizeInKb = 30'000;
    Record("roads")->sizeInKb = 10'000;
    // The answers are held back while size and progress are checked. Otherwise the download could
    // be over before the check that progress is below 1.
    server.Hold();
    const std::shared_ptr<CBundleRequest> request = manager->LoadBundles({city});
    EXPECT_THAT(NamesOf(request->BundlesToDownload), ElementsAre("city", "roads"));
    // 30,000 KB and 10,000 KB make 40 MB.
    EXPECT_EQ(request->SizeToDownloadInMb(), 40);
    EXPECT_LT(request->DownloadProgress(), 1);
    server.Release();
    const std::shared_ptr<CBundleRequest> done = LoadAndUnpack({city});
    // Each request fetches on its own, so the first may still be under way when the second is done.
    EXPECT_TRUE(RunUntil([&] { return !request->IsProcessing(); }));
    EXPECT_EQ(request->DownloadProgress(), 1);
    EXPECT_EQ(done->Error(), EBundleLoadResult::None);
    EXPECT_EQ(MarkerOf(roads, "roads"), std::to_string(roads));
    // The cached file lies under the bundle's name and then its hash, so a bundle with another
    // hash gets a path of its own.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "bundles" / "city" / Record("city")->Hash128()));
}

TEST_F(CBundleManagerHttpTest, EachFaultEndsTheRequestAndAFreshOneSucceeds) {
    struct SCase {
        std::string name;
        std::function<void()> spoil;
        EBundleLoadResult error;
    };
    // Taken before any fault: half of it serves as the truncated body, and the whole is served
    // again after each round.
    const std::string bytes = BytesOf("city");
    const std::vector<SCase> cases{
        {"wrong CRC", [&] { Record("city")->crc ^= 1; }, EBundleLoadResult::UnpackFailed},
        {"truncated", [&] { server.Serve("/city", {.body = bytes.substr(0, bytes.size() / 2)}); },
         EBundleLoadResult::UnpackFailed},
        {"missing", [&] { Record("city")->downloadPath = server.AddressOf("/gone"); }, EBundleLoadResult::NetworkError},
    };
    // Each round spoils the city bundle, sees the load fail, undoes the fault and loads once more,
    // so a failure must leave nothing behind that stops a new request.
    for (const SCase& fault : cases) {
        SCOPED_TRACE(fault.name);
        std::filesystem::remove_all(data.Path() / "bundles");  // else the sound copy of the last round is used
        const auto record = Record("city");
        // A copy by value, since spoil changes the record in place.
        const CAssetBundle sound = *record;
        fault.spoil();
        {
            const Testing::LogCapture log;
            EXPECT_EQ(LoadAndUnpack({city})->Error(), fault.error);
        }
        // Both fields are put back whichever one was spoiled, and the whole body is served again,
        // so no round depends on the one before.
        record->crc = sound.crc;
        record->downloadPath = sound.downloadPath;
        server.Serve("/city", {.body = bytes});
        EXPECT_EQ(LoadAndUnpack({city})->Error(), EBundleLoadResult::None);
        EXPECT_TRUE(manager->IsBundleLoaded(city));
        // A bundle that stays loaded would leave the next round nothing to fetch, and its fault
        // would go unseen.
        manager->Unload(city, true);
    }
}

}  // namespace
}  // namespace OrvelEngine
