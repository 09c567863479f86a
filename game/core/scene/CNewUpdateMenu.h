/// The menu for a version that the server no longer takes, when no update was installed: it says whether the new
/// version is in the store yet, and leads there or to the page about store troubles. The back key does not close it.
#pragma once

#include "engine/ui/CMenuBase.h"

#include <cstdint>
#include <string_view>

namespace Platform {
class Text;
}

namespace Brinmoor {

class CNewUpdateMenu final : public OrvelEngine::CMenuBase {
public:
    static constexpr std::string_view troubleshootingUrl = "https://brinmoor.invalid/help/store";
    static constexpr int minElapsedTimeMinutes = 30;

    int GetMenuId() const override;
    bool CanBeClosedByEscape() const override { return false; }
    CMenuBase& Init(OrvelEngine::CMenuManagerBase& owner) override;

    /// "Available" once the server's version has run for half an hour, else "in progress".
    void SetUpdateStatusText(int64_t serverStartTime, int64_t currentTime);
    static bool IsServerAvailable(int64_t serverStartTime, int64_t currentTime);
    void OnUpdateButtonClick();
    void OnTroubleshootButtonClick();

private:
    void OnDestroy() override;

    Platform::Ref<Platform::Button> updateButton;
    Platform::Ref<Platform::Button> troubleshootButton;
    Platform::Ref<Platform::Text> updateStatusText;
    COMPONENT(CNewUpdateMenu, OrvelEngine::CMenuBase, updateButton, troubleshootButton, updateStatusText)
};

}  // namespace Brinmoor
