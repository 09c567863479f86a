/*
 * Builds a set of bundles on disk and starts a manager over it. MakeBundles writes the bundle
 * files and their catalog, installs the folder, registers one record for each source and then
 * calls Init. It has to run before BytesOf, which reads the files it wrote, and before Record and
 * LoadAndUnpack, which use the manager it sets. Loading is driven by frames, which RunUntil runs
 * until a condition holds.
 */
#include "tests/engine/core/BundleFixture.h"

#include "engine/core/CConfigVersion.h"
#include "platform/assets/Assets.h"
#include "platform/assets/BundleFile.h"
#include "platform/assets/Checksums.h"
#include "platform/assets/ValueBytes.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"

#include <thread>

namespace OrvelEngine {
namespace {

// Lets the fixture describe assets as readable JSON and still store them in the encoded form that
// bundle entries hold.
std::string Encoded(std::string_view json) {
    return EncodeValue(ParseJson(json));
}

}  // namespace

// Custom descriptions must be in `models` before this call, because the templates are written
// here.
void BundleFixture::MakeBundles(const std::vector<SBundleSource>& sources) {
    const std::filesystem::path packaged = folder / "packaged";
    std::filesystem::create_directories(packaged);
    const std::string orvel = Encoded(R"({"type": "CConfigOrvel", "UseBundles": true, "BundleOfflineMode": true})");
    const std::string version = Encoded(R"({"type": "CConfigVersion", "version": "1.10.2"})");
    const std::vector<BundleFile::Entry> settings{{"data", "Configs/ConfigOrvel", orvel},
                                                  {"data", "Configs/ConfigVersion", version}};
    BundleFile::Write(packaged / "settings", settings);
    BundleCatalog catalog;
    // The checksum is taken from the finished file, so the bundle has to be written first.
    catalog.bundles.push_back({.name = "settings", .builtIn = true, .crc = Crc32(*Files::Read(packaged / "settings"))});
    for (const SBundleSource& source : sources) {
        // The version carries the bundle's id, so a loaded marker tells which bundle it came from.
        // Doubled braces are literal ones to fmt: id 20 gives "version": "20".
        const std::string marker = Encoded(fmt::format(R"({{"type": "CConfigVersion", "version": "{}"}})", source.id));
        const std::string markerName = source.name + ".marker";
        const std::string modelName = source.name + ".model";
        const auto custom = models.find(source.name);
        const std::string model = Encoded(custom != models.end() ? custom->second : R"({"children": {"Wheel": {}}})");
        const std::vector<BundleFile::Entry> entries{{"data", markerName, marker}, {"prefab", modelName, model}};
        BundleFile::Write(packaged / source.name, entries);
        // Read back from disk so that hash, checksum and size all describe the very bytes that
        // will be loaded.
        const std::string bytes = *Files::Read(packaged / source.name);
        catalog.bundles.push_back({.name = source.name,
                                   .id = source.id,
                                   .hash = ContentHash(bytes),
                                   .crc = Crc32(bytes),
                                   .size = static_cast<int64_t>(bytes.size())});
    }
    // The catalog must be complete and on disk before the folder is installed, and the switches
    // are fetched only after that, since they lie in the "settings" bundle.
    catalog.Write(packaged);
    Assets::Install(packaged);
    switches = CConfigOrvel::Instance();

    manager = &MakeManager();
    for (const SBundleSource& source : sources) {
        auto record = std::make_shared<CAssetBundle>();
        record->bundleId = source.id;
        record->filename = source.name;
        // Both platforms get the same delivery, so a test does not depend on which of the two
        // fields is read.
        record->androidDeliveryType = record->iosDeliveryType = source.delivery;
        manager->bundles.push_back(record);
    }
    // Dependencies are linked in a second pass because a source may name one that comes later in
    // the list, and Record throws for a name that is not registered yet.
    for (const SBundleSource& source : sources)
        for (const std::string& dependency : source.dependencies)
            Record(source.name)->dependencies.push_back(Record(dependency));
    manager->Init();
}

std::string BundleFixture::BytesOf(std::string_view bundle) const {
    return *Files::Read(folder / "packaged" / bundle);
}

std::shared_ptr<CAssetBundle> BundleFixture::Record(std::string_view bundle) const {
    for (const std::shared_ptr<CAssetBundleBase>& record : manager->bundles)
        if (record->Filename() == bundle)
            return std::static_pointer_cast<CAssetBundle>(record);
    throw std::invalid_argument(std::string(bundle));
}

bool BundleFixture::RunUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the first frame, so one that already holds costs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        // The pause gives work outside the frame loop some real time to move on.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames();
    }
    return true;
}

std::shared_ptr<BundleFixture::CBundleRequest> BundleFixture::LoadAndUnpack(std::vector<int> ids) {
    std::shared_ptr<CBundleRequest> request = manager->LoadBundles(std::move(ids));
    // Running out of time marks the test as failed but does not leave this helper, so the caller
    // still gets the request.
    EXPECT_TRUE(RunUntil([&] { return !request->IsProcessing(); }));
    // A failed request is returned as it is, without unpacking, so that a test can look at its
    // error.
    if (!request->Failed()) {
        const RoutineHandle unpacking = manager->Start(request->UnpackBundles());
        EXPECT_TRUE(RunUntil([&] { return unpacking.IsDone(); }));
    }
    return request;
}

}  // namespace OrvelEngine
