/*
 * Builds a small content folder in a temporary place and checks the problems that the build
 * reports about the rows of the resource tables. The fixture writes a complete set: a row for
 * every nonzero identifier of every table, some icons and the one bundle that holds them. A test
 * then removes, adds or changes rows in the text of a table and builds again. Edits add up within
 * a test, so each expected list of problems depends on the steps before it.
 */
#include "game/core/resources/CResourceManagers.h"
#include "platform/base/Files.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/content/Builder.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

namespace fs = std::filesystem;
using namespace Brinmoor;
using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view tinySvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";

/// Content with a row for every identifier of every table, and nothing else in the rows.
class PresentationRowsTest : public testing::Test {
protected:
    // The names and numbers here are used by the tests: the link test relies on bundle 2 being
    // known and on the material Coal having an icon, and thereby a sprite.
    PresentationRowsTest() {
        Write("bundles.yaml", "main: {builtIn: true, folders: [icons, config]}\n");
        for (const ServerData::ECurrency id : EnumValues<ServerData::ECurrency>())
            Write(fmt::format("icons/{}.svg", id), std::string(tinySvg));
        for (const ServerData::EMaterialId id : EnumValues<ServerData::EMaterialId>())
            Write(fmt::format("icons/{}.svg", id), std::string(tinySvg));
        Write("config/bundles.data.yaml", "bundle.main: {type: CAssetBundle, bundleId: 2, filename: main}\n");
        Write("config/singletons.prefab.yaml",
              "Singletons/_BundleManager:\n  CBundleManagerBase: {bundles: [bundle.main]}\n");
        std::string tables = "Configs/ConfigsDb:\n  type: CBqConfigsManager\n  tables:\n";
// Expands once for each entry of RESOURCE_TABLES, so a table added there is listed and filled here
// without a change to this test. Each expansion adds the table to the list and writes its file;
// the list itself is saved after the last one.
#define WRITE_TABLE(Manager, Property, field, Key, Asset)                                                              \
    tables += "    - Resources/" #Asset "\n";                                                                          \
    WriteTable<Key>(#Asset);
        RESOURCE_TABLES(WRITE_TABLE)
#undef WRITE_TABLE
        Write("config/presentation.data.yaml", tables);
    }

    template <class Key>
    void WriteTable(std::string_view asset) const {
        // Doubled braces give single ones in the output, so a row reads "{type: CConfigMaterial,
        // id: Coal}". RemoveRow and the link test search for exactly this text, so the format has
        // to change in all of these places together.
        std::string text = fmt::format("Resources/{}:\n  type: CResourceTable\n  rows:\n", asset);
        // The identifier with the value 0 gets no row, and the first test shows that the build
        // asks for none.
        for (const Key id : EnumValues<Key>())
            if (static_cast<int32_t>(id) != 0)
                text += fmt::format("    - {{type: {}, id: {}}}\n", asset, id);
        Write(fmt::format("config/{}.data.yaml", asset), text);
    }

    // Paths are relative to the content folder. Missing parent folders are made first, as the
    // first file of icons or config needs them.
    void Write(const fs::path& path, std::string text) const {
        fs::create_directories((content / path).parent_path());
        Files::Write(content / path, text);
    }

    /// Changes the table's text as `edit` says.
    void Edit(std::string_view asset, const std::function<void(std::string&)>& edit) const {
        const fs::path path = content / fmt::format("config/{}.data.yaml", asset);
        std::string text = Files::Read(path).value();
        edit(text);
        Files::Write(path, text);
    }

    // The search includes the closing brace and the line break, so an identifier that merely
    // begins with the given one is not taken. If the row is absent, find gives npos and erase
    // throws, which fails the test instead of letting it pass without a change.
    void RemoveRow(std::string_view asset, std::string_view id) const {
        Edit(asset, [&](std::string& text) {
            const std::string row = fmt::format("    - {{type: {}, id: {}}}\n", asset, id);
            text.erase(text.find(row), row.size());
        });
    }

    // Runs a whole build each time. Output and cache stay in the same folders between the calls of
    // one test, so a later build must notice the edited tables despite the cache left by the
    // earlier one.
    std::vector<std::string> Problems() const {
        return BuildContent({.sources = content, .output = folder / "out", .cache = folder / "cache"}).problems;
    }

    Testing::TemporaryFolder folder;
    // Must stay declared after the temporary folder, from which it is initialised. Its last part,
    // "content", is also how the expected problems begin.
    fs::path content = folder / "content";
};

TEST_F(PresentationRowsTest, EveryIdentifierNeedsItsRowAndOnlyOne) {
    // Proves that the fixture's own content is complete, so that the problems found below come
    // from the edits alone.
    ASSERT_THAT(Problems(), IsEmpty());

    RemoveRow("CConfigMaterial", "Coal");
    EXPECT_THAT(Problems(), ElementsAre(StartsWith("content/config/CConfigMaterial.data.yaml:1: the EMaterialId Coal "
                                                   "has no row of CConfigMaterial")));

    // Mail already has a row, so this makes a second one. Coal is still missing at this point, yet
    // the only problem expected is the doubled identifier.
    Edit("CConfigMaterial", [](std::string& text) { text += "    - {type: CConfigMaterial, id: Mail}\n"; });
    EXPECT_THAT(Problems(), ElementsAre(StartsWith("content/config/CConfigMaterial.data.yaml:1: two rows of "
                                                   "CConfigMaterial have one identifier")));
}

// All and Top2 stand for several rarities at once and may lack a row, while a single rarity such
// as Legendary may not. Both sets are still absent in the last build, which names Legendary only.
TEST_F(PresentationRowsTest, SetsOfRaritiesNeedNoRows) {
    RemoveRow("CConfigRarity", "All");
    RemoveRow("CConfigRarity", "Top2");
    EXPECT_THAT(Problems(), IsEmpty());
    RemoveRow("CConfigRarity", "Legendary");
    EXPECT_THAT(Problems(), ElementsAre(StartsWith("content/config/CConfigRarity.data.yaml:1: the ERarity Legendary "
                                                   "has no row of CConfigRarity")));
}

TEST_F(PresentationRowsTest, EveryCityBuildingAndEveryFactoryHasItsRow) {
    for (const auto& [asset, id] :
         {std::pair("CConfigCityBuilding", "TimesSquare"), std::pair("CConfigFactory", "MailFactory2")}) {
        SCOPED_TRACE(asset);
        RemoveRow(asset, id);
        EXPECT_THAT(Problems(), ElementsAre(StartsWith(fmt::format("content/config/{}.data.yaml:1: the ", asset))));
        // Putting the row back at the end of the table is enough to clear the problem, so the
        // order of rows does not matter.
        Edit(asset, [&](std::string& text) { text += fmt::format("    - {{type: {}, id: {}}}\n", asset, id); });
        EXPECT_THAT(Problems(), IsEmpty());
    }
}

/// The special offers' table needs a row for every product that a set of special offers holds, and for no other.
TEST_F(PresentationRowsTest, EverySpecialOfferHasItsRowAndOtherProductsNeedNone) {
    // The fixture wrote rows for all products, including those that are no special offer. Removing
    // one of these must go unnoticed, whereas the row of a real offer is missed.
    RemoveRow("CConfigSpecialOffer", "MicroGoldPack");
    EXPECT_THAT(Problems(), IsEmpty());
    RemoveRow("CConfigSpecialOffer", "SpecialOffer_Titanic");
    EXPECT_THAT(Problems(), ElementsAre(StartsWith("content/config/CConfigSpecialOffer.data.yaml:1: the EProductId "
                                                   "SpecialOffer_Titanic has no row of CConfigSpecialOffer")));
}

/// The crates' table needs a row for every crate that the shop sells or one of its packs gives, and for no reward
/// that pays out what it holds.
TEST_F(PresentationRowsTest, EveryCrateOfTheShopHasItsRowAndOtherRewardsNeedNone) {
    RemoveRow("CConfigCrate", "MicroGoldPack");
    RemoveRow("CConfigCrate", "TransportPassVehiclePrincess");  // the pass's, shown by the pass
    EXPECT_THAT(Problems(), IsEmpty());
    for (const char* crate : {"LegendaryVehicleBox", "AdvancedScrewBox"}) {
        SCOPED_TRACE(crate);
        RemoveRow("CConfigCrate", crate);
        EXPECT_THAT(Problems(), ElementsAre(StartsWith(fmt::format(
                                    "content/config/CConfigCrate.data.yaml:1: the ERewardId {} has no row", crate))));
        // Restores the row so that the next crate is the only one missing; otherwise its build
        // would report two problems and ElementsAre with one entry would fail.
        Edit("CConfigCrate",
             [&](std::string& text) { text += fmt::format("    - {{type: CConfigCrate, id: {}}}\n", crate); });
    }
}

TEST_F(PresentationRowsTest, ALinkMustNameAnAssetOfABundleThatTheGameKnows) {
    const auto link = [&](std::string_view to) {
        // Works only on a row that has no link yet: once replaced, the plain row is not found
        // again and replace throws. The table is therefore written anew before each further link.
        Edit("CConfigDispatcher", [&](std::string& text) {
            const std::string row = "{type: CConfigDispatcher, id: Peter}";
            text.replace(text.find(row), row.size(),
                         fmt::format("{{type: CConfigDispatcher, id: Peter, spriteLink: {}}}", to));
        });
    };
    // Coal is a sprite from the icons folder and 2 is the bundle's number in the fixture, so both
    // halves of the link hold. The two links after it each break one half: Peter has no icon, and
    // no bundle has the number 7.
    link("{BundleId: 2, Object: {fileName: Coal}}");
    EXPECT_THAT(Problems(), IsEmpty());

    Write("config/CConfigDispatcher.data.yaml", "");
    WriteTable<ServerData::EDispatcher>("CConfigDispatcher");
    link("{BundleId: 2, Object: {fileName: Peter}}");
    EXPECT_THAT(Problems(), ElementsAre(StartsWith("content/config/CConfigDispatcher.data.yaml:1: the link of a row "
                                                   "of CConfigDispatcher names 'Peter', which is no sprite")));

    WriteTable<ServerData::EDispatcher>("CConfigDispatcher");
    link("{BundleId: 7, Object: {fileName: Coal}}");
    EXPECT_THAT(Problems(), ElementsAre(StartsWith("content/config/CConfigDispatcher.data.yaml:1: the link to 'Coal' "
                                                   "names the bundle 7, which the game does not know")));
}

}  // namespace
}  // namespace Tools
