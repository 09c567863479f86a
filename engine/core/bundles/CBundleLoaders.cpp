/*
 * Brings one bundle into memory in two stages: a download stage that ends in Downloaded or a
 * failure, and UnpackBundle, which opens the bundle and stores it in the shared bundle info. The
 * local loader reads from the build, the web loader fetches from an address, and the legacy loader
 * picks one of these two and forwards to it. The app-store loader asks for an asset pack and can
 * switch to a legacy loader over the web, which from then on answers for its progress and result.
 * Unpacking relies on the request that the download stage left behind.
 */
#include "engine/base/CDebug.h"
#include "engine/core/CPlatform.h"
#include "engine/core/bundles/CBundleManagerBase.h"

#include <filesystem>

namespace OrvelEngine {

using CLoadingBundleBase = CBundleManagerBase::CLoadingBundleBase;
using CLoadingBundleLegacy = CBundleManagerBase::CLoadingBundleLegacy;
using CLoadingBundleLocal = CBundleManagerBase::CLoadingBundleLocal;
using CLoadingBundleWeb = CBundleManagerBase::CLoadingBundleWeb;
using CLoadingBundlePad = CBundleManagerBase::CLoadingBundlePad;

// The base

CLoadingBundleBase::CLoadingBundleBase(CBundleInfo& bundleInfo, CBundleManagerBase& bundleManager)
    : bundleInfo(bundleInfo), bundleManager(bundleManager) {
    // Set first, so that a derived constructor can still replace it with a failure.
    SetResult(EBundleLoadResult::Running);
}

std::string CLoadingBundleBase::ToString() const {
    return fmt::format("{0} {1}: {2}, {3}: {4}, {5}: {6}", OrvelBundle()->Filename(), "DownloadProgress",
                       DownloadProgress(), "LoadProgress", LoadProgress(), "Result", EnumName(Result()));
}

// Running, Downloaded and Done are the normal states; any other value marks the load as failed and
// logs a warning. Nothing here clears `failed`, so a missing file noted in a constructor stays on
// record when the result moves on.
void CLoadingBundleBase::SetResult(EBundleLoadResult state, std::string_view exception) {
    result = state;
    if (state == EBundleLoadResult::Running || state == EBundleLoadResult::Downloaded ||
        state == EBundleLoadResult::Done)
        return;
    failed = true;
    CDebug::LogWarning(
        fmt::format("Bundle {0} load ended with {1} {2}", OrvelBundle()->Id(), EnumName(Result()), exception));
}

void CLoadingBundleBase::FinishOpen(BundleRequest& request, EBundleLoadResult failure) {
    Platform::Bundle* const opened = request.TakeBundle();
    // Stored before the result changes, so whoever sees Done also finds the bundle. On failure a
    // null is stored and the request's error text goes into the warning.
    bundleInfo.SetBundle(opened);
    if (opened)
        SetResult(EBundleLoadResult::Done);
    else
        SetResult(failure, request.Error());
}

// From the build or over HTTP

CLoadingBundleLegacy& CLoadingBundleLegacy::Init(bool web) {
    // Must run before the download or unpack calls, which use the loader created here without
    // checking for it. The web choice is tested first and therefore wins on every platform.
    if (web)
        SetAsWebBundle(OrvelBundle()->DownloadPath());
    else if (CPlatform::Current().IsAndroidDevice())
        SetAsWebBundle(OrvelBundle()->StreamingAssetsPath());  // the packaged files are read as web addresses there
    else
        SetAsLocalBundle();
    return *this;
}

void CLoadingBundleLegacy::SetAsWebBundle(const std::string& url) {
    loadingBundle = std::make_unique<CLoadingBundleWeb>(bundleInfo, bundleManager, url);
}

void CLoadingBundleLegacy::SetAsLocalBundle() {
    loadingBundle = std::make_unique<CLoadingBundleLocal>(bundleInfo, bundleManager);
}

Routine CLoadingBundleLegacy::UpdateDownload() {
    co_await loadingBundle->UpdateDownload();
}

Routine CLoadingBundleLegacy::UnpackBundle() {
    co_await loadingBundle->UnpackBundle();
}

// From the build

CLoadingBundleLocal::CLoadingBundleLocal(CBundleInfo& bundleInfo, CBundleManagerBase& bundleManager)
    : CLoadingBundleBase(bundleInfo, bundleManager) {
    const std::string path = OrvelBundle()->StreamingAssetsPath();
    if (!std::filesystem::exists(path)) {
        CDebug::LogWarning("FileDontExist " + path);
        SetResult(EBundleLoadResult::FileDontExist);
    }
}

float CLoadingBundleLocal::LoadProgress() const {
    // Stays 0 until UnpackBundle has sent the request.
    return request ? request->Progress() : 0;
}

// There is nothing to fetch, but it remains a coroutine so that callers can await it like the
// other loaders.
Routine CLoadingBundleLocal::UpdateDownload() {
    SetResult(EBundleLoadResult::Downloaded);
    co_return;
}

Routine CLoadingBundleLocal::UnpackBundle() {
    SetResult(EBundleLoadResult::Running);
    // A bundle that is already loaded is not opened a second time; the load simply counts as done.
    if (bundleManager.IsBundleLoaded(OrvelBundle()->Id())) {
        SetResult(EBundleLoadResult::Done);
        co_return;
    }
    const CAssetBundleBase& record = *OrvelBundle();
    request = BundleRequest::Send({.name = record.Filename(),
                                   .location = record.StreamingAssetsPath(),
                                   .hash = record.Hash128(),
                                   .crc = record.Crc()});
    co_await request;
    FinishOpen(*request, EBundleLoadResult::InvalidBundle);
}

// Over HTTP

CLoadingBundleWeb::CLoadingBundleWeb(CBundleInfo& bundleInfo, CBundleManagerBase& bundleManager, std::string url)
    : CLoadingBundleBase(bundleInfo, bundleManager), downloadUrl(std::move(url)) {}

float CLoadingBundleWeb::DownloadProgress() const {
    return webRequest ? webRequest->Progress() : 0;
}

// The request made here serves both stages: UpdateDownload waits for it and UnpackBundle takes the
// bundle out of it.
void CLoadingBundleWeb::StartDownload() {
    SetResult(EBundleLoadResult::Running);
    const CAssetBundleBase& record = *OrvelBundle();
    webRequest = BundleRequest::Send(
        {.name = record.Filename(), .location = downloadUrl, .hash = record.Hash128(), .crc = record.Crc()});
}

// StartDownload must have run, because the request is used without a check.
Routine CLoadingBundleWeb::UpdateDownload() {
    co_await webRequest;
    const HttpResult result = webRequest->Result();
    // Only these two results count as network failures. Any other ends as Downloaded, and a bundle
    // that cannot be opened shows up in UnpackBundle.
    if (result == HttpResult::ConnectionError || result == HttpResult::ProtocolError) {
        SetResult(EBundleLoadResult::NetworkError);
        CDebug::LogError(fmt::format("Error when loading bundle from {0} e:'{1} | {2} | {3}'", downloadUrl,
                                     result == HttpResult::ConnectionError, result == HttpResult::ProtocolError,
                                     webRequest->Error()));
    } else {
        SetResult(EBundleLoadResult::Downloaded);
    }
}

Routine CLoadingBundleWeb::UnpackBundle() {
    SetResult(EBundleLoadResult::Running);
    if (bundleManager.IsBundleLoaded(OrvelBundle()->Id())) {
        SetResult(EBundleLoadResult::Done);
        co_return;
    }
    try {
        // The throw lands in the handler below, so a missing request ends in UnpackFailed like any
        // other error.
        if (!webRequest)
            throw std::logic_error("The bundle was never downloaded");
        FinishOpen(*webRequest, EBundleLoadResult::UnpackFailed);
        isBundleLoaded = bundleInfo.IsLoaded();
    } catch (const std::exception& error) {
        // An error, not a request that runs for ever.
        CDebug::LogError(error.what());
        SetResult(EBundleLoadResult::UnpackFailed, error.what());
    }
}

void CLoadingBundleWeb::Abort() {
    if (webRequest)
        webRequest->Abort();
}

// From the app store

float CLoadingBundlePad::DownloadProgress() const {
    if (fallbackLoader)
        return fallbackLoader->DownloadProgress();
    // Content that is local or already cached has nothing left to download.
    if (OrvelBundle()->DeliveryType() == EBundleType::Local || bundleManager.IsBundleCached(OrvelBundle()->Id()))
        return 1;
    if (!downloadRequest)
        return 0;
    // A finished request counts as 1 whatever its own progress says, even if it ended in an error.
    return downloadRequest->IsDone() ? 1 : downloadRequest->DownloadProgress();
}

float CLoadingBundlePad::LoadProgress() const {
    if (fallbackLoader)
        return fallbackLoader->LoadProgress();
    return loadRequest ? loadRequest->Progress() : 0;
}

EBundleLoadResult CLoadingBundlePad::Result() const {
    // Once the fallback exists its result is the one reported, so a state set on this object is no
    // longer visible through here.
    return fallbackLoader ? fallbackLoader->Result() : CLoadingBundleBase::Result();
}

void CLoadingBundlePad::StartDownload() {
    SetResult(EBundleLoadResult::Running);
    try {
        IAssetPackDelivery* const delivery = bundleManager.AssetDelivery();
        // Thrown so that a missing delivery service takes the same path as a failed request: the
        // fallback if allowed, else InvalidBundle.
        if (!delivery)
            throw std::runtime_error("The app store's asset delivery is unavailable");
        downloadRequest = delivery->RetrieveAssetPackAsync(OrvelBundle()->Filename());
    } catch (const std::exception& error) {
        CDebug::LogWarning(error.what());
        if (bundleManager.UseFallback())
            StartFallback();
        else
            SetResult(EBundleLoadResult::InvalidBundle, error.what());
    }
}

void CLoadingBundlePad::StartFallback() {
    // A second call must not replace a fallback whose download is already under way.
    if (fallbackLoader)
        return;
    fallbackLoader = std::make_unique<CLoadingBundleLegacy>(bundleInfo, bundleManager);
    // True selects the download address, never the copy in the build.
    fallbackLoader->Init(true).StartDownload();
}

Routine CLoadingBundlePad::UpdateFallback() {
    StartFallback();
    co_await fallbackLoader->UpdateDownload();
}

Routine CLoadingBundlePad::UpdateDownload() {
    if (fallbackLoader) {
        co_await fallbackLoader->UpdateDownload();
        co_return;
    }
    // Read once, so a change of the setting during the wait does not affect this download.
    const bool fallback = bundleManager.UseFallback();
    // StartDownload left no request, so there is nothing to wait for.
    if (!downloadRequest) {
        if (fallback)
            co_await UpdateFallback();
        else
            SetResult(EBundleLoadResult::InvalidBundle);
        co_return;
    }
    while (!downloadRequest->IsDone()) {
        // The store holds the download until the player agrees to use mobile data. An answer that
        // is missing, failed or negative ends the wait; after a yes the loop goes on checking once
        // per frame.
        if (downloadRequest->Status() == EAssetPackStatus::WaitingForWifi) {
            const std::shared_ptr<IAssetPackConfirmation> answer =
                bundleManager.AssetDelivery()->ShowCellularDataConfirmation();
            co_await answer;
            if (!answer || answer->Failed() || !answer->Accepted()) {
                if (fallback)
                    co_await UpdateFallback();
                else
                    SetResult(EBundleLoadResult::Aborted);
                co_return;
            }
        }
        co_await NextFrame();
    }
    // Being done does not mean success, so the error is checked before Downloaded is reported.
    if (downloadRequest->Error() != IAssetPackRequest::NoError) {
        if (fallback)
            co_await UpdateFallback();
        else
            SetResult(EBundleLoadResult::NetworkError);
        co_return;
    }
    SetResult(EBundleLoadResult::Downloaded);
}

Routine CLoadingBundlePad::UnpackBundle() {
    SetResult(EBundleLoadResult::Running);
    if (bundleManager.IsBundleLoaded(OrvelBundle()->Id())) {
        SetResult(EBundleLoadResult::Done);
        co_return;
    }
    // The fallback fetched the bundle, so it must also be the one to open it.
    if (fallbackLoader) {
        co_await fallbackLoader->UnpackBundle();
        co_return;
    }
    if (!downloadRequest) {
        SetResult(EBundleLoadResult::InvalidBundle);  // nothing was delivered, so there is no bundle to report
        co_return;
    }
    // Waits for the pack even if the caller did not, since the bundle can only be opened from a
    // delivered pack.
    co_await downloadRequest;
    if (downloadRequest->Error() != IAssetPackRequest::NoError) {
        SetResult(EBundleLoadResult::NetworkError);
        co_return;
    }
    loadRequest = downloadRequest->LoadAssetBundleAsync(OrvelBundle()->Filename(), OrvelBundle()->Crc());
    // The pack can refuse to start a load. The request's state is logged here because no load
    // request exists to give an error.
    if (!loadRequest) {
        CDebug::LogError(fmt::format("Load request is null {0} {1} {2} {3}", downloadRequest->Error(),
                                     EnumName(downloadRequest->Status()), downloadRequest->IsDone(),
                                     downloadRequest->DownloadProgress()));
        SetResult(EBundleLoadResult::UnpackFailed);
        co_return;
    }
    co_await loadRequest;
    FinishOpen(*loadRequest, EBundleLoadResult::InvalidBundle);
}

// The store request is kept when the fallback takes over, so both may exist and both are told to
// stop.
void CLoadingBundlePad::Abort() {
    if (downloadRequest)
        downloadRequest->Cancel();
    if (fallbackLoader)
        fallbackLoader->Abort();
}

}  // namespace OrvelEngine
