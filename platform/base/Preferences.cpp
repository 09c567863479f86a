/*
 * Keeps a store's entries in memory behind a mutex and decides by counting changes when the file
 * needs writing. Each real change raises a revision, and a save writes only when that differs from
 * the revision last written. A plain store leaves the write to a background thread that gathers
 * changes first, while a secret one writes before the change returns. The public methods check or
 * convert values and pass them on to the store.
 */
#include "platform/base/Preferences.h"

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/RecordFiles.h"
#include "platform/base/Unicode.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

namespace Platform {
namespace {

using Entry = std::variant<int, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

constexpr std::chrono::seconds gatheringTime(1);

Entries Load(const std::filesystem::path& file) try {
    const Value stored = ParseJson(Files::ReadRecord(file).value_or("{}"));
    Entries entries;
    for (const auto& [key, value] : stored.AsMap())
        entries[key] = value.IsText() ? Entry(value.AsText()) : Entry(FromValue<int>(value));
    return entries;
} catch (const std::runtime_error& error) {
    Log::Warning("{} is damaged, so its values are back at their defaults: {}", file.string(), error.what());
    return {};
}

std::string ToText(const Entries& entries) {
    Value::Map members;
    for (const auto& [key, entry] : entries)
        members.push_back({key, std::visit([](const auto& held) { return Value(held); }, entry)});
    return WriteJson(std::move(members), JsonLayout::Indented);
}

void RequireUtf8(std::string_view text) {
    if (!Unicode::IsValid(text))
        throw std::invalid_argument("Only UTF-8 can be stored as a preference");
}

}  // namespace

class Preferences::Store {
public:
    Store(std::filesystem::path file, Content content) : file(std::move(file)), content(content) {}
    ~Store() {
        // Assigning an empty thread requests a stop and joins the writer, so the save below runs
        // after it and picks up what it left unsaved.
        writer = {};
        SaveOrWarn();
    }

    std::optional<Entry> Find(std::string_view key) {
        const std::lock_guard lock(mutex);
        const auto found = Loaded().find(key);
        return found == Loaded().end() ? std::nullopt : std::optional(found->second);
    }

    void Set(std::string_view key, Entry entry) {
        RequireUtf8(key);
        Change([&](Entries& all) {
            const auto [place, added] = all.try_emplace(std::string(key), entry);
            // An equal value counts as no change: setting 5 over 5 keeps the revision.
            return added || std::exchange(place->second, entry) != entry;
        });
    }

    /// `edit` returns whether it changed anything.
    template <class Edit>
    void Change(Edit edit) {
        // The lock ends with this if statement. Save locks `mutex` itself, after `fileMutex`, so
        // calling it from inside would deadlock.
        if (const std::lock_guard lock(mutex); edit(Loaded())) {
            ++revision;
            if (content == Content::Plain)
                WakeWriter();
        }
        // Runs even when the edit changed nothing, so a change whose write failed earlier gets
        // another try.
        if (content == Content::Secret)
            Save();
    }

    void Save() {
        const std::lock_guard oneWriteAtATime(fileMutex);
        std::unique_lock lock(mutex);
        const uint64_t saving = revision;
        if (saving == savedRevision)
            return;
        const std::string text = ToText(Loaded());
        // The text is a snapshot of revision `saving`, so other threads can read and change
        // entries during the slow write.
        lock.unlock();
        Files::Write(file, text, content == Content::Secret ? Files::ownerOnly : Files::ordinary);
        // Reached only when the write did not throw; otherwise the revisions still differ and the
        // next save tries again.
        savedRevision = saving;
    }

private:
    // The caller holds `mutex`, and keeps it for as long as it uses the reference.
    Entries& Loaded() { return entries ? *entries : entries.emplace(Load(file)); }

    // For the writer thread and the destructor, where an escaping exception would end the process.
    void SaveOrWarn() {
        try {
            Save();
        } catch (const std::exception& error) {
            Log::Warning("{}", error.what());
        }
    }

    void WakeWriter() {
        if (!writer.joinable())
            writer = std::jthread([this](std::stop_token stop) { SaveAfterChanges(stop); });
        changed.notify_one();
    }

    void SaveAfterChanges(std::stop_token stop) {
        std::unique_lock lock(mutex);
        for (uint64_t seen = 0; changed.wait(lock, stop, [&] { return revision != seen; });) {
            // The predicate is never true, so this sleeps the full second unless a stop is
            // requested. Changes at 0.0 and 0.4 s go out in one write at about 1 s.
            changed.wait_for(lock, stop, gatheringTime, [] { return false; });
            if (stop.stop_requested())
                return;
            // Noted before unlocking: a change made during the save moves `revision` past it, and
            // the next wait returns at once.
            seen = revision;
            lock.unlock();
            SaveOrWarn();
            lock.lock();
        }
    }

    const std::filesystem::path file;
    const Content content;

    std::mutex mutex;
    std::optional<Entries> entries;
    uint64_t revision = 0;
    std::condition_variable_any changed;
    std::jthread writer;

    /// Taken before `mutex`, and held through the slow part of a save, when that is free again.
    std::mutex fileMutex;
    // Guarded by `fileMutex`, as `revision` is by `mutex`. Both start at 0, so an unchanged store
    // writes nothing.
    uint64_t savedRevision = 0;
};

Preferences::Preferences(std::filesystem::path file, Content content)
    : store(std::make_unique<Store>(std::move(file), content)) {}

Preferences::~Preferences() = default;

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::optional<Entry> entry = store->Find(key);
    return entry && std::holds_alternative<int>(*entry) ? std::get<int>(*entry) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::optional<Entry> entry = store->Find(key);
    return entry && std::holds_alternative<std::string>(*entry) ? std::get<std::string>(*entry) : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const {
    return store->Find(key).has_value();
}

void Preferences::SetInt(std::string_view key, int value) {
    store->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view text) {
    RequireUtf8(text);
    store->Set(key, std::string(text));
}

void Preferences::DeleteKey(std::string_view key) {
    store->Change([&](Entries& all) { return all.erase(std::string(key)) > 0; });
}

void Preferences::DeleteAll() {
    store->Change([](Entries& all) { return !std::exchange(all, {}).empty(); });
}

void Preferences::Save() {
    store->Save();
}

}  // namespace Platform
