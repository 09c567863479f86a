/*
 * Keeps pictures in memory and as PNG files, and fetches new ones in the background. The cache
 * reads its folder once, when constructed; after that lookups go to memory, and Save also writes
 * to disk. The downloader turns an address into a name, downloads and decodes on a pool thread,
 * and queues the result; Update then runs Finish, where the picture or the failed address reaches
 * the cache. The cache takes no lock, so it is to be used from the thread that calls Update.
 */
#include "game/core/model/CPersistentSpriteCache.h"

#include "engine/base/CDebug.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/net/Http.h"
#include "platform/services/Pictures.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace Brinmoor {

using OrvelEngine::CDebug;

std::filesystem::path CPersistentSpriteCache::CachePath() {
    return Platform::DataFolder::Current().Path() / CacheFolder;
}

// A path of "/offers/spring.v2.png?s=1" gives "spring.v2": the query goes first, then the folders,
// then the last extension. Save adds ".png" to this name and LoadCache takes the stem again, so a
// picture keeps its name across starts.
std::optional<std::string> CPersistentSpriteCache::NameOf(std::string_view url) {
    const std::string_view path = url.substr(0, url.find_first_of("?#"));
    std::string_view file =
        path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
    if (const size_t dot = file.find_last_of('.'); dot != std::string_view::npos)
        file = file.substr(0, dot);
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can have.
    const bool plain = std::ranges::all_of(
        file, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'; });
    // A path that ends in '/' leaves an empty name, and a file called "..." leaves "..", which the
    // test for a leading dot refuses.
    if (file.empty() || file.size() > 120 || !plain || file.starts_with('.'))
        return std::nullopt;
    return std::string(file);
}

CPersistentSpriteCache::CPersistentSpriteCache() {
    // No listener can be attached during construction, so OnSpriteLoaded reaches nobody for the
    // pictures read from disk.
    LoadCache();
}

void CPersistentSpriteCache::LoadCache() {
    std::error_code error;
    if (!std::filesystem::is_directory(CachePath(), error))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(CachePath(), error)) {
        const std::string name = entry.path().stem().string();
        try {
            std::string failure;
            // A file that cannot be read is decoded as empty bytes and so is handled like a
            // damaged one.
            std::optional<Platform::Pixels> pixels =
                Platform::Pictures::DecodePng(Platform::Files::Read(entry.path()).value_or(""), failure);
            if (!pixels)
                throw std::runtime_error(failure);
            AddToDb(std::make_shared<CSprite>(CSprite{name, std::move(*pixels)}));
        } catch (const std::exception& failure) {
            // Gone from the cache, the picture is downloaded again when it is next wanted.
            CDebug::LogWarning(
                fmt::format("{0} is damaged, so it was removed: {1}", entry.path().string(), failure.what()));
            std::filesystem::remove_all(entry.path(), error);
        }
    }
}

std::shared_ptr<const CSprite> CPersistentSpriteCache::GetSprite(std::string_view name) const {
    const auto found = localDb.find(name);
    return found == localDb.end() ? nullptr : found->second;
}

void CPersistentSpriteCache::AddToDb(std::shared_ptr<const CSprite> sprite) {
    if (localDb.contains(sprite->name))
        return;
    // Stored before the event, so that a listener can already find the picture with GetSprite.
    localDb.emplace(sprite->name, sprite);
    OnSpriteLoaded.Invoke(sprite);
}

void CPersistentSpriteCache::Save(std::shared_ptr<const CSprite> sprite) {
    if (localDb.contains(sprite->name))
        return;
    // Memory comes first: when the disk write fails, the picture can still be used until the game
    // ends.
    AddToDb(sprite);
    try {
        std::filesystem::create_directories(CachePath());
        const std::filesystem::path file = CachePath() / (sprite->name + ".png");
        // Written under a second name and then renamed, so that an interrupted write leaves no
        // half picture under the final name.
        std::filesystem::path written = file;
        written += ".new";
        sprite->pixels.SavePng(written);
        std::filesystem::rename(written, file);
    } catch (const std::exception& failure) {
        CDebug::LogError(fmt::format("The picture {0} could not be cached: {1}", sprite->name, failure.what()));
    }
}

void CPersistentSpriteCache::SaveFailedUrl(std::string_view url) {
    if (!IsUrlBad(url))
        failedUrls.emplace_back(url);
}

bool CPersistentSpriteCache::IsUrlBad(std::string_view url) const {
    return std::ranges::find(failedUrls, url) != failedUrls.end();
}

void CPersistentSpriteCache::ClearAllExpectFiles(const std::vector<std::string>& namesToKeep) {
    std::error_code error;
    if (!std::filesystem::is_directory(CachePath(), error))
        return;
    // Collected first, because it is unspecified whether a directory iterator notices files
    // deleted while it runs.
    std::vector<std::string> gone;
    for (const auto& entry : std::filesystem::directory_iterator(CachePath(), error))
        if (std::ranges::find(namesToKeep, entry.path().stem().string()) == namesToKeep.end())
            gone.push_back(entry.path().stem().string());
    for (const std::string& name : gone)
        DeleteFile(name);
}

void CPersistentSpriteCache::DeleteFile(std::string_view name) {
    // Whoever still holds the shared pointer keeps the picture; only the cache lets go of it.
    localDb.erase(std::string(name));
    std::error_code error;
    std::filesystem::remove(CachePath() / (std::string(name) + ".png"), error);
}

// Downloads

CSpriteDownloader::~CSpriteDownloader() {
    // Downloads may still be running here. Each holds its own reference to the queue, so the queue
    // outlives this object if it must.
    finished->Close();
}

void CSpriteDownloader::LoadTexture(std::string url, std::string offerAnalyticsId) {
    const std::optional<std::string> name = CPersistentSpriteCache::NameOf(url);
    if (!name || !Platform::IsBrowsable(url)) {
        CDebug::LogError(
            fmt::format("The picture of offer {0} has an address that is not fetched: {1}", offerAnalyticsId, url));
        if (spriteCache)
            spriteCache->SaveFailedUrl(url);
        return;
    }
    // Only finished pictures are seen here. Two requests for one address before the first is done
    // both download, and Save ignores the second result.
    if (!spriteCache || spriteCache->GetSprite(*name))
        return;
    // Everything is captured by value, since the work outlives this call. The cache is left alone
    // on the pool thread.
    pool.Queue([this, url, id = std::move(offerAnalyticsId), name = *name, done = finished] {
        std::optional<CSprite> sprite;
        std::string failure;
        // Bytes that arrive but cannot be decoded use up an attempt just as a failed request does.
        for (int attempt = 0; attempt < attempts && !sprite; ++attempt) {
            std::atomic<float> progress = 0;
            const Platform::HttpResponse response = Platform::HttpGet(
                url, {.time = std::chrono::seconds(30), .bytes = Platform::Pictures::maxBytes}, progress, {});
            std::string error = response.error;
            if (response.result == Platform::HttpResult::Success) {
                if (std::optional<Platform::Pixels> pixels = Platform::Pictures::Decode(response.body, error)) {
                    sprite = CSprite{name, std::move(*pixels)};
                    break;
                }
            }
            failure = fmt::format("The picture of offer {0} could not be downloaded: {1} URL: {2}", id, error, url);
        }
        done->AddAction(Platform::Unowned(
            [this, url, sprite = std::move(sprite), failure]() mutable { Finish(url, std::move(sprite), failure); }));
    });
}

void CSpriteDownloader::Finish(const std::string& url, std::optional<CSprite> sprite, const std::string& failure) {
    // The text of a failed first attempt is still set when the second succeeds, so the sprite, not
    // the text, decides what is stored.
    if (!failure.empty())
        CDebug::LogError(failure);
    if (sprite)
        spriteCache->Save(std::make_shared<CSprite>(std::move(*sprite)));
    else
        spriteCache->SaveFailedUrl(url);
}

}  // namespace Brinmoor
