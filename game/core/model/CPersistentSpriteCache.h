/// The backgrounds of server-defined offers: downloaded once, kept as PNG files in "ImageCache" in the data folder,
/// and read from there at every start. A picture is named after its address's file name without extension; a name
/// that is not plain letters, digits, '-', '_' and '.' is refused, so no address can choose a file outside the folder.
/// Only http and https addresses are fetched, and bytes and pixels are capped.
#pragma once

#include "engine/base/CEvent.h"
#include "engine/base/CMainThreadActions.h"
#include "platform/base/ThreadPool.h"
#include "platform/render/Pixels.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brinmoor {

/// A picture and its name.
struct CSprite {
    std::string name;
    Platform::Pixels pixels;
};

class CPersistentSpriteCache {
public:
    static constexpr std::string_view CacheFolder = "ImageCache";

    /// Loads the folder's pictures.
    CPersistentSpriteCache();

    static std::filesystem::path CachePath();
    /// The picture's name for an address, or empty for one whose name cannot be a file of the folder.
    static std::optional<std::string> NameOf(std::string_view url);

    std::shared_ptr<const CSprite> GetSprite(std::string_view name) const;
    void Save(std::shared_ptr<const CSprite> sprite);
    void SaveFailedUrl(std::string_view url);
    bool IsUrlBad(std::string_view url) const;
    void ClearAllExpectFiles(const std::vector<std::string>& namesToKeep);
    void DeleteFile(std::string_view name);

    OrvelEngine::CEvent<std::shared_ptr<const CSprite>> OnSpriteLoaded;

private:
    void LoadCache();
    void AddToDb(std::shared_ptr<const CSprite> sprite);

    std::map<std::string, std::shared_ptr<const CSprite>, std::less<>> localDb;
    std::vector<std::string> failedUrls;
};

/// Runs the downloads in the background, up to three attempts each, and hands the pictures to the cache in `Update`.
class CSpriteDownloader {
public:
    static constexpr int attempts = 3;

    ~CSpriteDownloader();

    void Init(CPersistentSpriteCache& cache) { spriteCache = &cache; }
    /// Nothing when the cache has the picture already.
    void LoadTexture(std::string url, std::string offerAnalyticsId);
    /// Once a frame.
    void Update() { finished->Run(); }

private:
    void Finish(const std::string& url, std::optional<CSprite> sprite, const std::string& failure);

    CPersistentSpriteCache* spriteCache = nullptr;
    std::shared_ptr<OrvelEngine::CMainThreadActions> finished = std::make_shared<OrvelEngine::CMainThreadActions>();
    // Last, so that its work ends before the rest goes.
    Platform::ThreadPool pool{2};
};

}  // namespace Brinmoor
