/*
 * Builds the resource path and file name by which a configuration class finds its asset.
 */
#include "engine/core/CScriptableSingleton.h"

#include <cctype>

namespace OrvelEngine {

std::string JoinAssetPath(std::string_view folder, std::string_view name) {
    if (folder.empty() || folder.ends_with('/'))
        return std::string(folder).append(name);
    return fmt::format("{}/{}", folder, name);
}

std::string ScriptableFileName(std::string_view className) {
    // The cast is needed because `std::isupper` is undefined for negative `char` values.
    if (className.size() >= 2 && className[0] == 'C' && std::isupper(static_cast<unsigned char>(className[1])))
        className.remove_prefix(1);
    return std::string(className);
}

}  // namespace OrvelEngine
