/// The open bundles of a stage, which together are its `AssetSource`. Names are unique within a kind across all
/// bundles. To open a bundle without holding up a frame, or one from the network, see BundleRequest.h.
#pragma once

#include "platform/assets/Bundle.h"
#include "platform/assets/BundleCatalog.h"
#include "platform/scene/RereadingSource.h"

#include <functional>

namespace Platform {

class Assets final : public AssetSource, public RereadingSource, public Tracked {
public:
    /// Where the bundles that come with the build lie: beside the running program.
    static std::filesystem::path PackagedFolder();
    /// Becomes the asset source of the current stage, and opens the built-in bundles. Throws `DataError`.
    static Assets& Install(const std::filesystem::path& folder = PackagedFolder());
    /// That of the current stage. Throws when there is none.
    static Assets& Current();

    const std::filesystem::path& Folder() const { return folder; }
    const BundleCatalog& Catalog() const { return catalog; }

    std::shared_ptr<Asset> FindAsset(std::string_view kind, std::string_view name) override;
    /// Reads from the open bundles as they are when it is called.
    Rereader RereaderOf(std::string_view kind, std::string_view name) override;

    /// Null when it is not open.
    Bundle* FindBundle(std::string_view name) const;
    /// Opens a bundle of the catalog and its dependencies at once, as far as they are not open. Throws `DataError`.
    Bundle& Open(std::string_view name);
    /// Opens what the scene needs to be loaded. Throws `DataError`, also when there is no such scene.
    void OpenForScene(std::string_view scene);
    /// Its templates die with it; any other asset lives on for as long as something holds it.
    void Unload(Bundle& bundle);
    /// Frees the assets that nothing holds, other than templates. They are loaded again when they are asked for.
    void UnloadUnused();
    /// Lets go of the large part of the assets that nothing has used since they were loaded, such as the pixels of a
    /// picture that no screen has drawn; each reads it again from its bundle when it is wanted. Returns the bytes.
    size_t LetUnusedBytesGo();
    /// Lets the GPU copies go of the assets that nothing has drawn for a while, such as the pages of a closed menu's
    /// pictures or the meshes of a mode not shown; each is read and sent again when it is next drawn. Returns the bytes.
    size_t LetIdleCopiesGo();

private:
    friend class Bundle;
    friend class BundleRequest;

    explicit Assets(std::filesystem::path folder);
    Bundle& OpenAlone(std::string_view name);
    Bundle& Add(std::string name, BundleFile file);
    void AnswerWaiting();

    std::filesystem::path folder;
    BundleCatalog catalog;
    std::vector<std::unique_ptr<Bundle>> bundles;
    std::vector<std::function<void()>> nextFrame;
};

}  // namespace Platform
