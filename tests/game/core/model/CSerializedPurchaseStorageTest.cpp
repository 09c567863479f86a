/*
 * Checks the one purchase record that is kept on disk until the purchase is finished. A record is
 * saved, read back through `GetExistingPurchase` with the project's own product type, and deleted.
 * It is encrypted with a key that belongs to the current data folder, so the file can be read only
 * as long as that key exists. A manual clock lets records age without waiting.
 */
#include "game/core/model/CSerializedPurchaseStorage.h"

#include "platform/base/Clock.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Preferences.h"
#include "platform/base/RecordFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>

namespace Brinmoor {
namespace {

// The project's part of a record. One of the two fields is enough to make it valid, and `FIELDS`
// names what is written to the file.
struct SProductInfo {
    bool IsValid() const { return ProductId != 0 || !DynamicOfferId.empty(); }

    int ProductId = 0;
    std::string DynamicOfferId;
    FIELDS(ProductId, DynamicOfferId)
};

class PurchaseStorageTest : public testing::Test {
protected:
    ::Testing::TemporaryFolder folder;
    std::unique_ptr<Platform::DataFolder> dataFolder = std::make_unique<Platform::DataFolder>(folder.Path());
    Platform::ManualClock clock;
    CSerializedPurchaseStorage storage;
};

TEST_F(PurchaseStorageTest, ARecordSurvivesARestartAndASecondReplacesIt) {
    storage.SavePurchase(CSerializedPurchaseStorage::Make("pack.small", SProductInfo{.ProductId = 4}));
    storage.SavePurchase(CSerializedPurchaseStorage::Make("offer", SProductInfo{.DynamicOfferId = "Noël-1"}));
    // The old folder has to go before the new one is made. Assigning directly would construct the
    // second while the first is still alive, which is no restart.
    dataFolder.reset();
    dataFolder = std::make_unique<Platform::DataFolder>(folder.Path());
    const auto record = storage.GetExistingPurchase<SProductInfo>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->productId, "offer");
    EXPECT_EQ(record->projectSpecificProductInfo.DynamicOfferId, "Noël-1");
    EXPECT_EQ(Platform::Files::Read(folder / "Purchase.bin")->find("offer"), std::string::npos);
    storage.DeletePurchase();
    EXPECT_FALSE(CSerializedPurchaseStorage::FileExists());
}

// The limit is 259200 seconds, three days. One second before it the empty record is not reported;
// two seconds later, at 259201, it is.
TEST_F(PurchaseStorageTest, AnEmptyRecordCountsOnlyOnceItHasTimedOut) {
    storage.SavePurchase(CSerializedPurchaseStorage::Make("", SProductInfo()));
    clock.Advance(std::chrono::seconds(259199));
    EXPECT_FALSE(storage.GetExistingPurchase<SProductInfo>());
    clock.Advance(std::chrono::seconds(2));
    EXPECT_TRUE(storage.GetExistingPurchase<SProductInfo>());

    // A record created 60 seconds in the future is reported at once, as one that has timed out is.
    CSerializedPurchase<SProductInfo> future{.creationTimestamp = CSerializedPurchaseStorage::Now() + 60};
    storage.SavePurchase(future);
    EXPECT_TRUE(storage.GetExistingPurchase<SProductInfo>());
}

TEST_F(PurchaseStorageTest, ADamagedFileReadsAsNoneWithAWarningAndIsRemoved) {
    const std::filesystem::path file = folder / "Purchase.bin";
    storage.SavePurchase(CSerializedPurchaseStorage::Make("pack.small", SProductInfo{.ProductId = 4}));
    // The damaged variants are derived from this intact text.
    const std::string good = *Platform::Files::Read(file);
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {"not Base64", [&] { Platform::Files::Write(file, "not base64 at all!"); }},
        {"empty", [&] { Platform::Files::Write(file, ""); }},
        {"truncated", [&] { Platform::Files::Write(file, good.substr(0, good.size() / 2)); }},
        {"a flipped byte",
         [&] { Platform::Files::Write(file, std::string(good).replace(4, 1, good[4] == 'A' ? "B" : "A")); }},
        {"huge", [&] { Platform::Files::Write(file, std::string(Platform::Files::recordLimit + 1, 'A')); }},
        {"its key lost with the credential store",
         [&] {
             // The file itself is intact here, but its key is gone. This case comes last because
             // the truncated and flipped texts above should fail with the key still present.
             Platform::DataFolder::Current().GetCredentials().DeleteAll();
             Platform::Files::Write(file, good);
         }},
    };
    for (const auto& [damage, make] : damages) {
        make();
        ::Testing::LogCapture log;
        EXPECT_FALSE(storage.GetExistingPurchase<SProductInfo>()) << damage;
        EXPECT_TRUE(log.Errors().empty()) << damage;
        EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr(file.string() + " is damaged"))) << damage;
        // Reading removes the damaged file, so the next look finds none and does not warn again.
        EXPECT_FALSE(CSerializedPurchaseStorage::FileExists()) << damage << ": met again at every look";
    }
    // The key was deleted by the last case, so saving has to work without the old one.
    EXPECT_TRUE(storage.SavePurchase(CSerializedPurchaseStorage::Make("pack.small", SProductInfo{.ProductId = 4})));
    EXPECT_TRUE(storage.GetExistingPurchase<SProductInfo>()) << "a new record after the damage";
}

TEST_F(PurchaseStorageTest, EachInstallationHasItsOwnKey) {
    const std::string first = CStringUtil::Crypt("same text");
    ::Testing::TemporaryFolder other;
    // This folder is the current one from here on, so the next call to `Crypt` uses its key.
    Platform::DataFolder otherFolder(other.Path());
    EXPECT_NE(CStringUtil::Crypt("same text"), first);
    EXPECT_EQ(CStringUtil::Decrypt(CStringUtil::Crypt("same text")), "same text");
}

}  // namespace
}  // namespace Brinmoor
