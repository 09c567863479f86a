/*
 * Checks the settings that a build carries, the naming of its assets, and the strings that KLC
 * keeps on disk. The tests on CBuildConfigTest use the content fixture, while the rest need no
 * content. The KLC test works in temporary folders of its own, because what Load makes stays in a
 * file and is read again by later calls.
 */
#include "engine/base/KLC.h"
#include "engine/core/CConfigOrvel.h"
#include "engine/core/CConfigVersion.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "platform/base/DataFolder.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/content/ContentTest.h"

namespace OrvelEngine {
namespace {

using testing::ElementsAre;

class CBuildConfigTest : public Testing::ContentTest {};

TEST_F(CBuildConfigTest, TheBuildCarriesItsSwitchesAndTheBundleManager) {
    const std::shared_ptr<CConfigOrvel> switches = CConfigOrvel::Instance();
    ASSERT_NE(switches, nullptr);
    EXPECT_TRUE(switches->UseBundles);
    EXPECT_TRUE(switches->BundleOfflineMode);
    EXPECT_TRUE(CConfigVersion::Exists());
    EXPECT_EQ(CConfigVersion::Instance()->Version(), GameVersion());
    EXPECT_EQ(CConfigVersion::fullVaunaPath(), "Resources/Configs/ConfigVersion.asset");

    Node& holder = Spawn("Singletons/_BundleManager");
    CBundleManagerBase& manager = holder.Require<CBundleManagerBase>();
    manager.Init();
    EXPECT_THAT(manager.GetLoadedBundleIds(), ElementsAre(2));  // built in, so open from the start
    EXPECT_NE(manager.LoadItem<CConfigVersion>({2, {"Configs/ConfigVersion"}}), nullptr);
}

TEST(CScriptableSingletonTest, FileNamesDropOnlyAPrefix) {
    EXPECT_EQ(ScriptableFileName("CConfigServer"), "ConfigServer");
    EXPECT_EQ(ScriptableFileName("KLC"), "KLC");
    // A leading C alone does not make a prefix: this name stays whole, while CConfigServer loses
    // its C.
    EXPECT_EQ(ScriptableFileName("Cx"), "Cx");
    EXPECT_EQ(JoinAssetPath("Configs/GameDesign/", "ConfigGameDesignCrateOpening"),
              "Configs/GameDesign/ConfigGameDesignCrateOpening");
    // An empty folder must not put a slash before the name.
    EXPECT_EQ(JoinAssetPath("", "KLC"), "KLC");
}

TEST(CConfigVersionTest, TheFullVersionNamesTheStoreBuild) {
    CConfigVersion version;
    version.version = "2.4.0";
    version.androidBundleVersion = 130;
    EXPECT_EQ(version.FullVersion(), "2.4.0 (130)");
}

TEST(KLCTest, TheStringsAreMadeOnceAndKeptFromTheOwner) {
    const Testing::TemporaryFolder folder;
    const KLC made = KLC::Load(folder.Path());
    EXPECT_EQ(made.R1().size(), 32u);
    EXPECT_NE(made.R1(), made.R2());
    // Mode 0600 lets the owner read and write the file and shuts out everyone else.
    EXPECT_EQ(std::filesystem::status(folder / "cipher.json").permissions(), std::filesystem::perms(0600));
    // The second load from the same folder must read the file; making the strings again would give
    // different ones.
    const KLC read = KLC::Load(folder.Path());
    EXPECT_EQ(read.R4(), made.R4());

    const Testing::TemporaryFolder other;
    // Another folder gets strings of its own, which shows that they are not constants in the
    // program.
    EXPECT_NE(KLC::Load(other.Path()).R1(), made.R1());

    // Makes the first folder the data folder, so that Instance finds the file written above.
    const DataFolder data(folder.Path());
    EXPECT_EQ(KLC::Instance().R3(), made.R3());
}

}  // namespace
}  // namespace OrvelEngine
