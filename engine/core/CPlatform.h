/// For which platform the build was made, and whether it runs in the editor. The desktop build counts as an Android
/// device, so that the shipping paths run; a test may install others on its stage.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Enum.h"

#include <optional>
#include <string>

namespace OrvelEngine {

ENUM(EPlatform, None = 0, Android = 1, IOs = 2, Standalone = 3);

struct CPlatform {
    /// Those of the current stage.
    static const CPlatform& Current();
    /// A device build for the platform.
    static CPlatform For(EPlatform platform, bool editor = false);

    CPlatform() : CPlatform(For(EPlatform::Android)) {}

    bool IsEditor = false;
    bool IsAndroidPlatform = false;
    bool IsIosPlatform = false;
    bool IsStandalone = false;
    bool IsWindows = false;
    bool IsMac = false;
    bool IsLinux = false;

    EPlatform Platform() const;
    bool IsMobilePlatform() const { return IsAndroidPlatform || IsIosPlatform; }
    bool IsAndroidDevice() const { return IsAndroidPlatform && !IsEditor; }
    bool IsIosDevice() const { return IsIosPlatform && !IsEditor; }
    bool IsMobileDevice() const { return IsAndroidDevice() || IsIosDevice(); }
    bool IsStandaloneOrEditor() const { return IsStandalone || IsEditor; }

private:
    CPlatform(int) {}
};

/// The store page of the app on the running platform; empty where there is no store.
class COrvelEngine {
public:
    static constexpr std::string_view androidStoreUrl = "https://play.google.com";
    static constexpr std::string_view iosStoreUrl = "https://apps.apple.com";
    static constexpr std::string_view desktopStoreUrl = "https://store.steampowered.com";

    static std::optional<std::string> GetStoreURL(std::string_view applicationId, std::string_view iosId,
                                                  std::string_view steamId);
};

}  // namespace OrvelEngine
