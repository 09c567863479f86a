/*
 * Turns the catalog into JSON and back through the fields that its records declare, and finds
 * records by searching the list from the front. Failures to read come out as `DataError` with the
 * path in them, whether the file is absent or cannot be parsed.
 */
#include "platform/assets/BundleCatalog.h"

#include "platform/base/Files.h"
#include "platform/base/Json.h"

namespace Platform {
namespace {

constexpr std::string_view fileName = "catalog.json";

}  // namespace

BundleCatalog BundleCatalog::Read(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / fileName;
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        throw DataError(fmt::format("The game's content is missing: there is no {}", path.string()));
    try {
        return FromJson<BundleCatalog>(*text);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{} is damaged: {}", path.string(), error.what()));
    }
}

void BundleCatalog::Write(const std::filesystem::path& folder) const {
    const std::string text = ToJson(*this, JsonLayout::Indented);
    // An unchanged catalog is not written again, so its file keeps its modification time. A
    // missing file reads as an empty optional, which differs from any text and so is written.
    if (Files::Read(folder / fileName) != text)
        Files::Write(folder / fileName, text);
}

const BundleRecord* BundleCatalog::Find(std::string_view name) const {
    // The pointer returned leads into `bundles`, so it holds only until that vector changes.
    const auto found = std::ranges::find(bundles, name, &BundleRecord::name);
    return found != bundles.end() ? &*found : nullptr;
}

const BundleRecord* BundleCatalog::FindByScene(std::string_view scene) const {
    const auto found = std::ranges::find_if(
        bundles, [&](const BundleRecord& record) { return std::ranges::count(record.scenes, scene) > 0; });
    return found != bundles.end() ? &*found : nullptr;
}

}  // namespace Platform
