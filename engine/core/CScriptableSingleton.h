/// A build-time configuration asset of which there is one: loaded from the stage's assets, once, under the folder that
/// its class names and a file name made from the class name.
///
///     class CConfigVersion : public CScriptableSingleton<CConfigVersion> {
///     public:
///         static constexpr CAssetPathAttribute assetPath{"Configs"};
///         ...
///     };
#pragma once

#include "engine/Namespace.h"
#include "platform/base/TypeId.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Stage.h"

#include <memory>
#include <string>

namespace OrvelEngine {

/// The folder of a configuration asset among the built-in resources.
struct CAssetPathAttribute {
    std::string_view path;
    constexpr std::string_view Path() const { return path; }
};

/// "Configs" and "ConfigServer" give "Configs/ConfigServer"; nothing is added after an empty folder or a slash.
std::string JoinAssetPath(std::string_view folder, std::string_view name);

/// `CConfigServer` gives "ConfigServer"; `KLC` and `Cx` stay as they are.
std::string ScriptableFileName(std::string_view className);

template <class T>
class CScriptableSingleton : public DataAsset {
public:
    static constexpr std::string_view EXTENSION = ".asset";

    /// Empty while the asset is missing; each call then tries again.
    static std::shared_ptr<T> Instance() {
        if (!Inited())
            CreateInstance();
        return State()._instance;
    }

    static void CreateInstance() {
        State()._instance = Stage::Current().Get<AssetSource>().template Find<T>(ResourcePath());
        State().inited = State()._instance != nullptr;
    }

    static bool Exists() { return Stage::Current().Get<AssetSource>().template Find<T>(ResourcePath()) != nullptr; }
    static bool Inited() { return State().inited; }

    static std::string fileName() { return ScriptableFileName(TypeName<T>()); }
    static std::string_view resourcesFilePath() { return T::assetPath.Path(); }
    static std::string fullFileName() { return fileName() + std::string(EXTENSION); }
    static std::string fullVaunaPath() {
        return JoinAssetPath(JoinAssetPath("Resources/", resourcesFilePath()), fullFileName());
    }

private:
    /// Kept by the stage, so that each start of the game loads afresh.
    struct SState {
        std::shared_ptr<T> _instance;
        bool inited = false;
    };

    static SState& State() { return Stage::Current().Get<SState>(); }
    static std::string ResourcePath() { return JoinAssetPath(resourcesFilePath(), fileName()); }
};

}  // namespace OrvelEngine
