/*
 * Loads the extended fonts' bundle behind a progress menu. `DownloadLanguagePack` only stores the
 * work; the end of the opening starts the `Download` coroutine, which updates the bar each frame,
 * unpacks, queues the closing and calls back. On a failure it opens an error dialog and ends
 * without closing the menu or calling back.
 */
#include "game/core/ui/CUiMenuDownloadFont.h"

#include "game/core/resources/CFontAssetMappings.h"
#include "game/core/resources/CResources.h"
#include "game/core/scene/CBaseGame.h"
#include "game/core/scene/CBundleManager.h"
#include "game/core/scene/CSceneManager.h"
#include "game/core/scene/IDialogMenu.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CUiMenuDownloadFont)

OrvelEngine::CMenuBase& CUiMenuDownloadFont::Init(OrvelEngine::CMenuManagerBase& owner) {
    progressBar.Init();
    progressText.Init();
    return CMenuQuentaBase::Init(owner);
}

// Resets what an earlier opening may have left on the bar and in the text.
void CUiMenuDownloadFont::MenuOpenStart() {
    CMenuQuentaBase::MenuOpenStart();
    progressBar.SetValue(0);
    progressText.Clear();
}

void CUiMenuDownloadFont::MenuOpenEnd() {
    CMenuQuentaBase::MenuOpenEnd();
    // The exchange empties `onOpened` before the call, so a later opening doesn't repeat the
    // download. With nothing stored, the menu just stays open.
    if (Action action = std::exchange(onOpened, nullptr))
        action();
}

// Must be called before the opening ends, or the work waits for the next opening. A second call
// before then replaces the first.
void CUiMenuDownloadFont::DownloadLanguagePack(Action onComplete) {
    onOpened = Action(this, [this, onComplete = std::move(onComplete)] { Start(Download(onComplete)); });
}

bool CUiMenuDownloadFont::IsNeededFor(ELanguage language) {
    const CResources* const resources = CResources::Instance();
    if (!resources || !resources->FontAssetMappings() || CBaseGame::IsNull())
        return false;
    const int bundle = resources->FontAssetMappings()->GetMapping(language, false).Font.BundleId;
    // Bundle id 0 counts as nothing to fetch.
    return bundle != 0 && !CBaseGame::Instance()->BundleManager().IsBundleLoaded(bundle);
}

Routine CUiMenuDownloadFont::Download(Action onComplete) {
    // Whatever language was picked, its glyphs are among the extended fonts.
    const std::shared_ptr<CBundleManager::CBundleRequest> request =
        CBaseGame::Instance()->BundleManager().LoadBundles({int(EBundleId::ExtendedFonts)});
    // Without a request there is nothing to wait for, and this counts as success.
    if (request) {
        const float total = request->SizeToDownloadInMb();
        while (request->IsProcessing()) {
            ShowProgress(total * request->DownloadProgress(), total);
            co_await EndOfFrame();
        }
        if (request->Failed()) {
            OpenErrorDialog();
            co_return;
        }
        co_await request->UnpackBundles();
        // Unpacking can fail after a good download, hence the second check.
        if (request->Failed()) {
            OpenErrorDialog();
            co_return;
        }
    }
    co_await EndOfFrame();
    QueuCloseThisMenu();
    if (onComplete)
        onComplete();
}

void CUiMenuDownloadFont::ShowProgress(float downloaded, float total) {
    // A total of 0 would divide by zero, so the bar stays empty. With 3.14159 of 12.5, the bar is
    // at about 0.25 and the text reads "3.14/12.5 MB".
    progressBar.SetValue(total > 0 ? downloaded / total : 0);
    const double shown = std::round(static_cast<double>(downloaded) * 100) / 100;
    progressText.SetText(fmt::format("{0}/{1} MB", shown, total));
}

void CUiMenuDownloadFont::OpenErrorDialog() {
    // The menu stays behind the dialog; the restart replaces it with everything else.
    CBaseGame::Instance()->OpenDialog(Unowned([](IDialogMenu& dialog) {
        dialog
            .InitAsOneButton(Unowned([] { CBaseGame::Instance()->SceneManager().LoadConnectionScreen(); }),
                             "Dialog.Error.BundleLoadError")
            .SetHeaderText("Dialog.Header.Error.Bundles", false)
            .SetButtonText(EDialogButton::Confirm, "Server.Dialog.Button.RestartGame")
            .SetType(EDialogType::Error);
    }));
}

}  // namespace Brinmoor
