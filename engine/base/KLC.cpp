/*
 * Supplies four strings from a file in the data folder, and writes that file with random ones if
 * it does not exist. The instance is kept between calls and loaded again when the current folder
 * is another one. One lock covers both the comparison and the load.
 */
#include "engine/base/KLC.h"

#include "platform/base/Codec.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/RecordFiles.h"

#include <mutex>
#include <random>

namespace OrvelEngine {
namespace {

constexpr std::string_view fileName = "cipher.json";
constexpr size_t stringLength = 32;

std::string RandomString(std::random_device& source) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(stringLength, ' ');
    for (char& c : text)
        c = alphabet[pick(source)];
    return text;
}

}  // namespace

const KLC& KLC::Instance() {
    static std::mutex mutex;
    static std::filesystem::path folder;
    static KLC strings;
    const std::lock_guard lock(mutex);
    if (const std::filesystem::path& current = DataFolder::Current().Path(); current != folder) {
        // The folder is noted only after a successful load, so that when `Load` throws, the next
        // call tries again.
        strings = Load(current);
        folder = current;
    }
    return strings;
}

KLC KLC::Load(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / fileName;
    if (const std::optional<std::string> stored = Files::ReadRecord(path)) {
        KLC strings = FromJson<KLC>(*stored);
        // An empty string is an error and is not filled in at random, since the other side would
        // not have the same one.
        for (const std::string* r : {&strings.r1, &strings.r2, &strings.r3, &strings.r4})
            if (r->empty())
                throw DataError(fmt::format("{} lacks one of its strings", path.string()));
        return strings;
    }
    std::random_device source;
    KLC strings{RandomString(source), RandomString(source), RandomString(source), RandomString(source)};
    // Written before they are returned, so that strings which could not be stored never come into
    // use.
    Files::Write(path, ToJson(strings, JsonLayout::Indented), Files::ownerOnly);
    return strings;
}

}  // namespace OrvelEngine
