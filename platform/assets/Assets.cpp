/*
 * Holds the bundles opened from one folder and looks assets up in them, in the order they were
 * opened. The catalog, read once at construction, gives each bundle's file, checksum and
 * dependencies; the stage owns the object and calls it in its loading phase.
 */
#include "platform/assets/Assets.h"

#include "platform/scene/Stage.h"

namespace Platform {

// Found from the running program through Linux's /proc, so the working directory does not matter:
// /opt/game/run gives /opt/game/bundles.
std::filesystem::path Assets::PackagedFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bundles";
}

Assets& Assets::Install(const std::filesystem::path& folder) {
    return static_cast<Assets&>(Stage::Current().Install(std::unique_ptr<AssetSource>(new Assets(folder))));
}

// Throws std::bad_cast if the stage's asset source is of another type.
Assets& Assets::Current() {
    return dynamic_cast<Assets&>(Stage::Current().Get<AssetSource>());
}

// The catalog is read from this->folder, because the parameter of the same name has been moved
// from.
Assets::Assets(std::filesystem::path folder) : folder(std::move(folder)), catalog(BundleCatalog::Read(this->folder)) {
    for (const BundleRecord& record : catalog.bundles)
        if (record.builtIn)
            OpenAlone(record.name);
    Stage::Current().During(Phase::Loading).Add(this, &Assets::AnswerWaiting);
}

std::shared_ptr<Asset> Assets::FindAsset(std::string_view kind, std::string_view name) {
    for (const std::unique_ptr<Bundle>& bundle : bundles)
        if (std::shared_ptr<Asset> asset = bundle->FindAsset(kind, name))
            return asset;
    return nullptr;
}

Rereader Assets::RereaderOf(std::string_view kind, std::string_view name) {
    // Copies both names, since the views may be gone when the function runs, and searches the
    // bundles open at that time.
    return [self = Ref<Assets>(this), kind = std::string(kind), name = std::string(name)]() -> std::optional<Value> {
        if (self)
            for (const std::unique_ptr<Bundle>& bundle : self->bundles)
                if (std::optional<Value> stored = bundle->file.Read(kind, name))
                    return stored;
        return std::nullopt;
    };
}

Bundle* Assets::FindBundle(std::string_view name) const {
    const auto found = std::ranges::find(bundles, name, &Bundle::Name);
    return found != bundles.end() ? found->get() : nullptr;
}

// Listed dependencies are opened first, without following their own lists. An unknown name ends in
// OpenAlone's DataError.
Bundle& Assets::Open(std::string_view name) {
    if (const BundleRecord* record = catalog.Find(name))
        for (const std::string& dependency : record->dependencies)
            OpenAlone(dependency);
    return OpenAlone(name);
}

void Assets::OpenForScene(std::string_view scene) {
    const BundleRecord* const record = catalog.FindByScene(scene);
    if (!record)
        throw DataError(fmt::format("There is no scene '{}'", scene));
    Open(record->name);
}

// Destroys the bundle, so the caller's reference is dead afterwards.
void Assets::Unload(Bundle& bundle) {
    bundle.ReadBackBeforeClosing();
    std::erase_if(bundles, [&](const std::unique_ptr<Bundle>& open) { return open.get() == &bundle; });
}

void Assets::UnloadUnused() {
    // What is dropped may have been the last holder of something else.
    while (std::ranges::count_if(bundles, &Bundle::DropUnusedAssets) > 0) {
    }
}

size_t Assets::LetUnusedBytesGo() {
    size_t bytes = 0;
    for (const std::unique_ptr<Bundle>& bundle : bundles)
        bytes += bundle->LetUnusedBytesGo();
    return bytes;
}

size_t Assets::LetIdleCopiesGo() {
    size_t bytes = 0;
    for (const std::unique_ptr<Bundle>& bundle : bundles)
        bytes += bundle->LetIdleCopiesGo();
    return bytes;
}

// Opening a bundle twice gives the same one.
Bundle& Assets::OpenAlone(std::string_view name) {
    if (Bundle* const open = FindBundle(name))
        return *open;
    const BundleRecord* const record = catalog.Find(name);
    if (!record)
        throw DataError(fmt::format("There is no bundle '{}'", name));
    return Add(record->name, BundleFile(folder / record->name, record->crc));
}

// Bundles are held by pointer, so references to them survive the list growing.
Bundle& Assets::Add(std::string name, BundleFile file) {
    return *bundles.emplace_back(std::make_unique<Bundle>(std::move(name), std::move(file), *this));
}

void Assets::AnswerWaiting() {
    // The list is emptied before the answers run, so one queued by an answer waits for the next
    // loading phase.
    for (const std::function<void()>& answer : std::exchange(nextFrame, {}))
        Log::Guard(answer);
}

}  // namespace Platform
