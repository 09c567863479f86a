/*
 * Covers the path from whole-file writes in Files up to the key-value stores, Preferences and
 * CredentialStore, that keep their values in such files. Each test works in a temporary folder of
 * its own and often opens a second store on the same path, to see what really reached the disk.
 * DataFolder makes its folder the current one while it lives, and Preferences are reached through
 * it.
 */
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Preferences.h"
#include "platform/base/RecordFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;

TEST(Files, WritesWholeFilesAndLeavesNothingElseBehind) {
    const Testing::TemporaryFolder folder;
    const fs::path file = folder / "a/b/file";
    EXPECT_EQ(Files::Read(file), std::nullopt);

    const std::string large(200'000, '\0');
    Files::Write(file, large);
    EXPECT_EQ(Files::Read(file), large);
    Files::Write(file, "short", Files::ownerOnly);
    EXPECT_EQ(Files::Read(file), "short");
    EXPECT_EQ(fs::status(file).permissions(), Files::ownerOnly);
    EXPECT_EQ(Files::ReadRecord(file), "short");
    // One byte over the limit is enough for ReadRecord to refuse, and the error must name the
    // file.
    Files::Write(file, std::string(Files::recordLimit + 1, ' '));
    try {
        Files::ReadRecord(file);
        ADD_FAILURE() << "read beyond its limit";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_too_large);
        EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
    }

    EXPECT_THROW(Files::Write(folder / "a/b", "a folder is in the way"), std::system_error);
    EXPECT_THROW(Files::Read(folder / "a/b"), std::system_error);
    // The three entries are a, a/b and a/b/file, so neither the replaced contents nor the failed
    // write left a temporary file.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 3);
}

TEST(Preferences, SurviveARestart) {
    const Testing::TemporaryFolder folder;
    {
        const DataFolder data(folder.Path());
        Preferences& preferences = DataFolder::Current().GetPreferences();
        preferences.SetInt("lowest", INT32_MIN);
        preferences.SetString("name", "Žofie \"7\"\n");
        preferences.SetInt("gone", 1);
        preferences.Save();
        // The key is deleted after Save, so the file still holds it until the end of this block
        // writes the change. The refused text below must leave the earlier name in place.
        preferences.DeleteKey("gone");
        EXPECT_THROW(preferences.SetString("name", "\xFF"), std::invalid_argument);
    }
    EXPECT_NE(DataFolder::Current().Path(), folder.Path());

    const DataFolder data(folder.Path());
    EXPECT_EQ(data.GetPreferences().GetInt("lowest"), INT32_MIN);
    EXPECT_EQ(data.GetPreferences().GetString("name"), "Žofie \"7\"\n");
    // A key that holds a text counts as missing when read as a number, so the default 5 comes
    // back.
    EXPECT_EQ(data.GetPreferences().GetInt("name", 5), 5);
    EXPECT_FALSE(data.GetPreferences().HasKey("gone"));
}

TEST(Preferences, ReachTheDiskUnasked) {
    const Testing::TemporaryFolder folder;
    Preferences preferences(folder / "file");
    preferences.SetInt("count", 1);
    // Nothing calls Save here. The loop waits up to 3000 times 10 ms, 30 seconds, for the file to
    // appear by itself.
    for (int tries = 0; tries < 3000 && !fs::exists(folder / "file"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Preferences(folder / "file").GetInt("count"), 1);
}

TEST(Preferences, ADamagedFileGivesDefaultsAndAWarning) {
    // The last text is valid JSON, but 99999999999 does not fit an int. That one value makes the
    // whole file count as damaged, so count gives 7 and not 1.
    for (const char* damaged : {"", "{\"count\": 1", "[1]", "{\"count\": 1, \"large\": 99999999999}"}) {
        const Testing::TemporaryFolder folder;
        const Testing::LogCapture log;
        Files::Write(folder / "file", damaged);
        EXPECT_EQ(Preferences(folder / "file").GetInt("count", 7), 7) << damaged;
        EXPECT_EQ(log.Warnings().size(), 1u) << damaged;
    }
}

TEST(CredentialStore, WritesAtOnceForItsOwnerOnlyAndTriesAgainAfterAFailure) {
    const Testing::TemporaryFolder folder;
    // The store needs a folder at the place where the next line puts a file, so its first write
    // must fail.
    CredentialStore store(folder / "blocked/file");
    Files::Write(folder / "blocked", "");
    EXPECT_THROW(store.SetString("token", "secret"), std::system_error);

    fs::remove(folder / "blocked");
    // Sets the same value as the failed call. A store that skipped unchanged values without noting
    // the failure would write nothing here.
    store.SetString("token", "secret");
    EXPECT_EQ(CredentialStore(folder / "blocked/file").GetString("token"), "secret");
    EXPECT_EQ(fs::status(folder / "blocked/file").permissions(), Files::ownerOnly);
}

}  // namespace
}  // namespace Platform
