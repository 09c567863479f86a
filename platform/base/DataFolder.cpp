#include "platform/base/DataFolder.h"

#include "platform/base/Preferences.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Platform {
namespace {

/// Never destroyed, since a folder that a static holds may be destroyed after it.
std::vector<DataFolder*>& OpenFolders() {
    static auto* const folders = new std::vector<DataFolder*>;
    return *folders;
}

/// The convention is to pass over a relative path.
std::optional<std::filesystem::path> FolderFromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && value[0] == '/' ? std::optional(value) : std::nullopt;
}

}  // namespace

DataFolder& DataFolder::Current() {
    if (!OpenFolders().empty())
        return *OpenFolders().back();
    static DataFolder byDefault(DefaultPath());
    return byDefault;
}

std::filesystem::path DataFolder::DefaultPath() {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"))
        return *data / "brinmoor";
    if (const auto home = FolderFromEnvironment("HOME"))
        return *home / ".local/share/brinmoor";
    throw std::runtime_error("There is no data folder, because neither XDG_DATA_HOME nor HOME is set");
}

DataFolder::DataFolder(std::filesystem::path path)
    : path(std::move(path)),
      preferences(std::make_unique<Preferences>(Path() / "preferences.json")),
      credentials(std::make_unique<CredentialStore>(Path() / "credentials.json")) {
    OpenFolders().push_back(this);
}

DataFolder::~DataFolder() {
    std::erase(OpenFolders(), this);
}

}  // namespace Platform
