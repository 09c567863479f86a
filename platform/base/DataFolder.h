/// The folder in which the game keeps what must survive a restart: `DataFolder::Current().Path() / "cipher.json"`.
#pragma once

#include <filesystem>
#include <memory>

namespace Platform {

class CredentialStore;
class Preferences;

/// The latest one made is the current one for as long as it lives. Make and destroy it while no other thread uses it.
class DataFolder {
public:
    /// Opens the default folder when nobody has chosen another.
    static DataFolder& Current();
    /// `$XDG_DATA_HOME/brinmoor`, or `~/.local/share/brinmoor`.
    static std::filesystem::path DefaultPath();

    /// The folder need not exist: writing the first file makes it.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    /// Saves the preferences.
    ~DataFolder();

    const std::filesystem::path& Path() const { return path; }
    Preferences& GetPreferences() const { return *preferences; }
    CredentialStore& GetCredentials() const { return *credentials; }

private:
    std::filesystem::path path;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<CredentialStore> credentials;
};

}  // namespace Platform
