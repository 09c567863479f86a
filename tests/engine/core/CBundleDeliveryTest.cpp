/*
 * Drives downloads through a fake app store to see how its failures reach a bundle request. The
 * fixture registers two store bundles and one web bundle and gives the manager a CFakeDelivery,
 * which must be in place before the first load. The fake keeps each pack request it hands out, so
 * a test can set its status and see whether it was canceled. CNoFallbackBundleManager turns the
 * fallback off, so a store error ends the request and no other source is tried.
 */
#include "platform/scene/ComponentType.h"
#include "tests/engine/core/BundleFixture.h"
#include "tests/support/LogCapture.h"

namespace OrvelEngine {

/// Where the app store's failures are final.
class CNoFallbackBundleManager : public CBundleManagerBase {
public:
    bool UseFallback() const override { return false; }
    COMPONENT(CNoFallbackBundleManager, CBundleManagerBase)
};

DEFINE_COMPONENT(CNoFallbackBundleManager)

namespace {

using testing::ElementsAre;

// Makes no progress by itself: it stays at Downloading until a test changes its fields, and
// canceling only leaves a mark.
class CFakePackRequest : public IAssetPackRequest {
public:
    bool IsDone() const override { return done; }
    EAssetPackStatus Status() const override { return status; }
    int Error() const override { return error; }
    float DownloadProgress() const override { return done ? 1 : 0.5f; }
    void Cancel() override { canceled = true; }
    // No test here lets a pack finish, so there is no bundle to hand out.
    std::shared_ptr<BundleRequest> LoadAssetBundleAsync(const std::string&, uint32_t) override { return nullptr; }

    bool done = false;
    EAssetPackStatus status = EAssetPackStatus::Downloading;
    int error = NoError;
    bool canceled = false;
};

// A user who has already answered no. Failed stays false, so that the refusal is not mistaken for
// a dialog that could not be shown.
class CFakeConfirmation : public IAssetPackConfirmation {
public:
    bool IsDone() const override { return true; }
    bool Failed() const override { return false; }
    bool Accepted() const override { return false; }
};

class CFakeDelivery : public IAssetPackDelivery {
public:
    // Throws to show that the manager catches the store's exceptions when it asks about its cache.
    bool IsPackDownloaded(const std::string&) override { throw std::runtime_error("The store is gone"); }
    std::shared_ptr<IAssetPackRequest> RetrieveAssetPackAsync(const std::string& pack) override {
        // Throws before anything is added to `requests`, so the list holds only packs that were
        // really asked for.
        if (pack == "broken")
            throw std::runtime_error("No such pack");
        return requests.emplace_back(std::make_shared<CFakePackRequest>());
    }
    std::shared_ptr<IAssetPackConfirmation> ShowCellularDataConfirmation() override {
        ++confirmations;
        return std::make_shared<CFakeConfirmation>();
    }

    // Ownership is shared with the manager, so a test can still look at a request after the
    // manager has let it go.
    std::vector<std::shared_ptr<CFakePackRequest>> requests;
    int confirmations = 0;
};

class CBundleDeliveryTest : public BundleFixture {
protected:
    void SetUp() override {
        MakeBundles({{"pack", 1, {}, EBundleType::PlayDelivery},
                     {"broken", 2, {}, EBundleType::PlayDelivery},
                     {"web", 3, {}, EBundleType::Remote}});
        // The "settings" bundle turns offline mode on, but these tests need downloads, so it goes
        // off before any request is made.
        switches->BundleOfflineMode = false;
        manager->SetAssetDelivery(&delivery);
    }

    // Called from within MakeBundles, so the bundles are registered with this kind of manager from
    // the start.
    CBundleManagerBase& MakeManager() override { return Make<CNoFallbackBundleManager>(); }

    CFakeDelivery delivery;
    const Testing::LogCapture log;
};

TEST_F(CBundleDeliveryTest, WithoutAFallbackTheStoresFailuresAreFinal) {
    // A pack that cannot be asked for fails the request, and the other pack is aborted at once.
    const std::shared_ptr<CBundleRequest> request = manager->LoadBundles({2, 1});
    EXPECT_FALSE(manager->IsBundleCached(1));  // the store's exception counts as not cached
    EXPECT_TRUE(RunUntil([&] { return !request->IsProcessing(); }));
    EXPECT_TRUE(request->Failed());
    EXPECT_EQ(request->Error(), EBundleLoadResult::InvalidBundle);
    // One more frame lets the abort reach the pack that was still downloading.
    RunFrames();
    // Two bundles were asked for, but "broken" threw before it was recorded, so the one request
    // belongs to "pack".
    ASSERT_EQ(delivery.requests.size(), 1u);
    EXPECT_TRUE(delivery.requests[0]->canceled);
}

TEST_F(CBundleDeliveryTest, RefusingMobileDataAbortsTheDownload) {
    const std::shared_ptr<CBundleRequest> request = manager->LoadBundles({1});
    // The request is already there: LoadBundles asks the store before it returns, without waiting
    // for a frame.
    delivery.requests.at(0)->status = EAssetPackStatus::WaitingForWifi;
    EXPECT_TRUE(RunUntil([&] { return !request->IsProcessing(); }));
    EXPECT_EQ(request->Error(), EBundleLoadResult::Aborted);
    // The status stays at WaitingForWifi while frames run, yet the user must be asked only once.
    EXPECT_EQ(delivery.confirmations, 1);
}

TEST_F(CBundleDeliveryTest, OpeningWhatWasNeverFetchedIsAnError) {
    const std::shared_ptr<CBundleRequest> request = manager->LoadBundles({1, 3});
    // Both loaders are asked to open before their downloads have even begun to end.
    const auto pad = std::make_shared<CBundleManagerBase::CLoadingBundlePad>(*manager->GetBundleInfo(1), *manager);
    const RoutineHandle padOpening = manager->Start(pad->UnpackBundle());
    // No frame is run here: starting the routine takes it as far as its check, so the result can
    // be read at once.
    EXPECT_EQ(pad->Result(), EBundleLoadResult::InvalidBundle);
    const auto web =
        std::make_shared<CBundleManagerBase::CLoadingBundleWeb>(*manager->GetBundleInfo(3), *manager, "/nowhere");
    const RoutineHandle webOpening = manager->Start(web->UnpackBundle());
    // The web loader reports a missing download as a failed unpacking, unlike the store's loader
    // above.
    EXPECT_EQ(web->Result(), EBundleLoadResult::UnpackFailed);
    EXPECT_FALSE(manager->IsBundleLoaded(1));
    // The first request is still under way, so it is ended before the fixture is taken down.
    request->Abort();
}

}  // namespace
}  // namespace OrvelEngine
