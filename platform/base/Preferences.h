/// Small values that survive a restart: whole numbers and texts, by key. The game's own stores are those of
/// `DataFolder::Current()`.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// Changes are gathered for a moment and then written in the background, so setting a value costs a frame nothing.
class Preferences {
public:
    /// The file is read on first use. A damaged one counts as empty, with a warning.
    explicit Preferences(std::filesystem::path file) : Preferences(std::move(file), Content::Plain) {}
    /// Saves; a failure is logged as a warning.
    ~Preferences();

    // A key that holds the other kind of value reads as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    // These throw `std::invalid_argument` for a key or a text that is not UTF-8.
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view text);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes now what has not been written yet. Throws `std::system_error`.
    void Save();

protected:
    enum class Content { Plain, Secret };

    Preferences(std::filesystem::path file, Content content);

private:
    class Store;

    std::unique_ptr<Store> store;
};

/// For tokens. Only the user can read the file, and a change is on the disk when its call returns: a lost token is a
/// lost account. A change that cannot be written throws `std::system_error`, and goes out with the next one.
class CredentialStore : public Preferences {
public:
    explicit CredentialStore(std::filesystem::path file) : Preferences(std::move(file), Content::Secret) {}
};

}  // namespace Platform
