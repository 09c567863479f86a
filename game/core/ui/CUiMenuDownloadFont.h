/// The global menu that fetches the bundle of the extended fonts, which some interface languages need, with a progress
/// bar. The caller opens it and, from its opening callback, calls `DownloadLanguagePack`: the download starts once the
/// menu has finished opening, and the menu closes itself when the fonts are loaded.
///
///     globalMenus.OpenMenu<CUiMenuDownloadFont>(int(EGlobalMenuId::DownloadFont),
///                                              {this, [this](CUiMenuDownloadFont* menu) {
///                                                  menu->DownloadLanguagePack({this, [this] { Switch(); }});
///                                              }});
#pragma once

#include "engine/ui/CUiWrappers.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuQuentaBase.h"
#include "platform/base/Callback.h"

namespace Brinmoor {

class CUiMenuDownloadFont final : public CMenuQuentaBase {
public:
    /// The back key leaves it open: the download has no way back.
    bool CanBeClosedByEscape() const override { return false; }
    int GetMenuId() const override { return int(EGlobalMenuId::DownloadFont); }
    OrvelEngine::CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;
    /// `onComplete` runs once the closing has been queued; a failure shows the bundle error dialog instead.
    void DownloadLanguagePack(Platform::Action onComplete);
    /// Whether the language's font lies in a bundle that is not loaded yet.
    static bool IsNeededFor(ELanguage language);

protected:
    void MenuOpenStart() override;
    void MenuOpenEnd() override;

private:
    Platform::Routine Download(Platform::Action onComplete);
    void ShowProgress(float downloaded, float total);
    static void OpenErrorDialog();

    OrvelEngine::CUiSlider progressBar;
    OrvelEngine::CUiText progressText;
    COMPONENT(CUiMenuDownloadFont, CMenuQuentaBase, progressBar, progressText)

    /// Runs once when the menu has finished opening.
    Platform::Action onOpened;
};

}  // namespace Brinmoor
