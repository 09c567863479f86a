/*
 * Builds the set of platform flags, reads it back as one enumeration value and picks a store page
 * by it. The flags come from the current stage, so the store address follows whatever platform
 * that stage holds.
 */
#include "engine/core/CPlatform.h"

#include "platform/scene/Stage.h"

namespace OrvelEngine {

const CPlatform& CPlatform::Current() {
    return Stage::Current().Get<CPlatform>();
}

CPlatform CPlatform::For(EPlatform platform, bool editor) {
    // The `int` constructor leaves every flag false. The default constructor calls `For`, so using
    // it here would recurse without end.
    CPlatform flags(0);
    flags.IsEditor = editor;
    flags.IsAndroidPlatform = platform == EPlatform::Android;
    flags.IsIosPlatform = platform == EPlatform::IOs;
    flags.IsStandalone = platform == EPlatform::Standalone;
    flags.IsLinux = flags.IsStandalone;
    return flags;
}

EPlatform CPlatform::Platform() const {
    // Android is tested first and wins if several flags are set. The editor flag plays no part.
    if (IsAndroidPlatform)
        return EPlatform::Android;
    if (IsIosPlatform)
        return EPlatform::IOs;
    return IsStandalone ? EPlatform::Standalone : EPlatform::None;
}

std::optional<std::string> COrvelEngine::GetStoreURL(std::string_view applicationId, std::string_view iosId,
                                                     std::string_view steamId) {
    const CPlatform& platform = CPlatform::Current();
    if (platform.IsAndroidPlatform)
        return fmt::format("{}/store/apps/details?id={}", androidStoreUrl, applicationId);
    if (platform.IsIosPlatform)
        return fmt::format("{}/app/{}", iosStoreUrl, iosId);
    if (platform.IsStandalone)
        return fmt::format("{}/app/{}", desktopStoreUrl, steamId);
    return std::nullopt;
}

}  // namespace OrvelEngine
