/*
 * Builds small content folders and checks the problems that a build reports and the files that it
 * leaves. The fixture writes a full set of sources that builds without a problem; the tests then
 * replace, add or remove single files and build again. Sources, outputs and caches live in one
 * temporary folder, and a build under a name used before goes on from what the earlier one left,
 * so the order of writes and builds inside a test matters. The last test leaves the content aside
 * and asks the build cache directly.
 */
#include "platform/assets/BundleCatalog.h"
#include "platform/audio/Sound.h"
#include "platform/base/Files.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/AssetType.h"
#include "platform/services/Pictures.h"
#include "serverdata/config/ids/Currencies.h"
#include "serverdata/config/ids/Materials.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/content/BuildCache.h"
#include "tools/content/Builder.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

namespace fs = std::filesystem;

/// How a card of the shop looks: a data asset that names one of each kind.
class CardLook : public DataAsset {
public:
    // The three fields cover the three kinds of reference that data can hold here. A test below
    // breaks them one at a time, each in a card of its own.
    std::shared_ptr<Sprite> icon;
    std::shared_ptr<Mesh> model;
    std::shared_ptr<Sound> chime;
    DATA_ASSET(CardLook, DataAsset, icon, model, chime)
};
DEFINE_ASSET(CardLook)

constexpr std::string_view tinySvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";

// Starts every test from content that builds, so that a problem found later comes from what the
// test itself wrote.
class BuildTest : public testing::Test {
protected:
    BuildTest() {
        Write("bundles.yaml", "main: {builtIn: true, folders: [icons, models, sounds, shop]}\n");
        // Walking the enums keeps the set of pictures full when an id is added to them.
        for (const ServerData::ECurrency id : EnumValues<ServerData::ECurrency>())
            Write(fmt::format("icons/{}.svg", id), std::string(tinySvg));
        for (const ServerData::EMaterialId id : EnumValues<ServerData::EMaterialId>())
            Write(fmt::format("icons/{}.svg", id), std::string(tinySvg));
        Write("icons/coin.svg", std::string(tinySvg));
        Write("models/parts.parts.yaml", "red: \"#D2493F\"\n");
        // One file holds both halves of the shader: the part under VERTEX and the part after the
        // #else.
        Write("models/lit.glsl", "#ifdef VERTEX\nvoid main() {}\n#else\nvoid main() {}\n#endif\n");
        Write("models/shaded.material.yaml", "lit: {shader: lit}\n");
        Write("models/crate.model.yaml", "crate: {color: red, box: 1, picture: [16, 16]}\n");
        Write("sounds/shop.sound.yaml", "chime:\n  length: 0.1\n  layers: [{wave: sine, pitch: 880}]\n");
        // Uses the picture, the model and the sound written above, so the starting content already
        // resolves a reference of each kind.
        Write("shop/looks.data.yaml", "card: {type: CardLook, icon: coin, model: crate, chime: chime}\n");
    }

    // Takes a path inside the content folder and makes the folders it needs. Writing to a path
    // again replaces the file whole, which is how the tests change a source and put it back.
    void Write(const fs::path& path, std::string text) const {
        fs::create_directories((content / path).parent_path());
        Files::Write(content / path, text);
    }

    // The cache lies beside the output under the same name. So Build("one") and Build("two") share
    // nothing, while a second Build("one") finds both the files and the cache of the first.
    BuildReport Build(const std::string& output = "out") const {
        return BuildContent({.sources = content, .output = folder / output, .cache = folder / (output + ".cache")});
    }

    /// Every file of a built output, by its path inside it.
    std::map<std::string, std::string> Output(const std::string& output) const {
        // Keys are relative to the output, so that two outputs in different folders can be
        // compared as whole maps. A file that cannot be read counts as empty text.
        std::map<std::string, std::string> files;
        for (const fs::path& path : FilesBelow(folder / output))
            files[path.lexically_relative(folder / output)] = Files::Read(path).value_or("");
        return files;
    }

    Testing::TemporaryFolder folder;
    // Must stay below `folder`, from which it is made: members are initialised in the order of
    // their declaration.
    fs::path content = folder / "content";
};

TEST_F(BuildTest, ABrokenFileStopsTheBuildNamingItsFileAndLine) {
    // The first build has to succeed, as what it leaves is the measure for every failed build
    // below.
    ASSERT_THAT(Build().problems, testing::IsEmpty());
    // Holds every file of the output, with its text.
    const auto catalog = Output("out");
    const struct {
        const char* path;
        const char* text;
        const char* problem;
    } cases[] = {
        {"sounds/shop.sound.yaml", "chime:\n  length: 0.1\n  layers: [{wave: sine, pitch: 880}\n",
         "content/sounds/shop.sound.yaml:4:"},
        {"sounds/shop.sound.yaml", "chime:\n  length: 0.1\n  layers: [{wave: sine, pich: 880}]\n",
         "content/sounds/shop.sound.yaml:3: a sound has no 'pich' here"},
        {"icons/coin.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'>\n<rect>\n",
         "content/icons/coin.svg:3: XML parse error"},
        {"models/crate.model.yaml", "crate:\n  color: red\n  part: crat\n",
         "content/models/crate.model.yaml:3: in 'crat': 'crat' is no parameter, colour or part"},
    };
    for (const auto& [path, text, problem] : cases) {
        // Kept so that the source can be put back at the end of the round; otherwise the next case
        // would report two problems.
        const std::string before = Files::Read(content / path).value();
        Write(path, text);
        // ElementsAre asks for exactly one problem: a fault must not bring others along from the
        // assets that depend on the broken file.
        EXPECT_THAT(Build().problems, testing::ElementsAre(testing::StartsWith(problem))) << path;
        EXPECT_EQ(Output("out"), catalog) << "the output stays as it was";
        Write(path, before);
    }
}

TEST_F(BuildTest, ASpriteModelOrSoundThatContentNamesMustBeThere) {
    // Each asset stops at its first fault.
    Write("shop/looks.data.yaml", "card: {type: CardLook, icon: coin, model: crate, chime: chime}\n"
                                  "gold:\n  type: CardLook\n  icon: coins\n"
                                  "silver:\n  type: CardLook\n  model: crates\n"
                                  "bronze:\n  type: CardLook\n  chime: chimes\n");
    // The prefabs check the same rule for a component's fields, once on the root and once on a
    // child.
    Write("shop/stall.prefab.yaml", "Stall:\n  AudioSource: {sound: bell}\n");
    Write("shop/tent.prefab.yaml", "Tent:\n  children:\n    Roof: {MeshRenderer: {mesh: roof}}\n");
    // All five problems come from a single build; their order is left open.
    EXPECT_THAT(Build().problems,
                testing::UnorderedElementsAre(
                    testing::StartsWith("content/shop/looks.data.yaml:4: icon: there is no sprite 'coins'"),
                    testing::StartsWith("content/shop/looks.data.yaml:7: model: there is no mesh 'crates'"),
                    testing::StartsWith("content/shop/looks.data.yaml:10: chime: there is no sound 'chimes'"),
                    testing::StartsWith("content/shop/stall.prefab.yaml:2: sound: there is no sound 'bell'"),
                    testing::StartsWith("content/shop/tent.prefab.yaml:3: mesh: there is no mesh 'roof'")));
}

// Model prefabs are used under the model's name with ".model" added. The yard scene stays in the
// content through all three builds, so it also has to build without a problem each time.
TEST_F(BuildTest, ANodeMayUseThePrefabThatAModelMakes) {
    Write("shop/yard.scene.yaml", "yard:\n  children:\n    Crate: {use: crate.model, position: [1, 0, 0]}\n");
    // What the user says is laid over the model's prefab: the mesh here replaces the model's own.
    Write("shop/stack.prefab.yaml", "Stack:\n  use: crate.model\n  children:\n"
                                    "    Top: {use: crate.model, MeshRenderer: {mesh: crates}}\n");
    EXPECT_THAT(Build().problems, testing::ElementsAre(testing::StartsWith(
                                      "content/shop/stack.prefab.yaml:4: mesh: there is no mesh 'crates'")));

    // The same stack without the override builds, which shows that the mesh alone was refused.
    Write("shop/stack.prefab.yaml", "Stack:\n  use: crate.model\n  children:\n    Top: {use: crate.model}\n");
    EXPECT_THAT(Build().problems, testing::IsEmpty());

    // A prefab written by hand may not take the name that the model's prefab already has. The
    // problem names both places, the second definition first.
    Write("shop/stack.prefab.yaml", "crate.model:\n  MeshRenderer: {mesh: crate}\n");
    EXPECT_THAT(Build().problems, testing::ElementsAre(testing::StartsWith(
                                      "content/shop/stack.prefab.yaml:1: 'crate.model' is already defined at "
                                      "content/models/crate.model.yaml:1")));
}

TEST_F(BuildTest, AClipEventThatNothingOnItsNodeReceivesStopsTheBuild) {
    Write("shop/pulse.clip.yaml", "Pulse:\n  tracks: {scale: [[0, 1], [0.4, 1.1]]}\n  events:\n"
                                  "    - {time: 0.2, call: anim_Nobody}\n");
    Write("shop/sign.prefab.yaml", "Sign:\n  children:\n    Board: {ClipPlayer: {clips: [Pulse]}}\n");
    EXPECT_THAT(Build().problems,
                testing::ElementsAre(testing::AllOf(testing::StartsWith("content/shop/sign.prefab.yaml:3:"),
                                                    testing::HasSubstr("calls anim_Nobody"))));
}

/// The game's texts take the language's font and its buttons click; the kit's sample, the device's test sheets and a
/// button of the world are no such pieces of the game.
TEST_F(BuildTest, ATextOrAButtonOfTheGameWithoutTheGamesComponentsStopsTheBuild) {
    Write("shop/menu.prefab.yaml", "Menu:\n  rect: {}\n  children:\n"
                                   "    Title: {rect: {}, Text: {}}\n"
                                   "    Buy: {rect: {}, Image: {}, Button: {}}\n"
                                   "    Close: {rect: {}, Image: {}, Button: {}, CUiButtonSound: {}}\n");
    EXPECT_THAT(Build().problems,
                testing::ElementsAre(testing::AllOf(testing::StartsWith("content/shop/menu.prefab.yaml:4:"),
                                                    testing::HasSubstr("keeps its font"))));
    Write("shop/menu.prefab.yaml", "Menu:\n  rect: {}\n  children:\n"
                                   "    Title: {rect: {}, Text: {}, CFontMaterialSwapper: {}}\n"
                                   "    Buy: {rect: {}, Image: {}, Button: {}}\n");
    EXPECT_THAT(Build().problems,
                testing::ElementsAre(testing::AllOf(testing::StartsWith("content/shop/menu.prefab.yaml:5:"),
                                                    testing::HasSubstr("makes no sound"))));

    // A tab's button makes its own sounds, and a second component would play over them.
    Write("shop/menu.prefab.yaml",
          "Menu:\n  rect: {}\n  children:\n"
          "    Tab: {rect: {}, Image: {}, Button: {}, CTabButton: {}}\n"
          "    Other: {rect: {}, Image: {}, Button: {}, CTabButton: {}, CUiButtonSound: {}}\n");
    EXPECT_THAT(Build().problems,
                testing::ElementsAre(testing::AllOf(testing::StartsWith("content/shop/menu.prefab.yaml:5:"),
                                                    testing::HasSubstr("plays its own sounds"))));

    // Title has no CFontMaterialSwapper but stands under KitSample, and the Truck's button has a
    // BoxCollider and no rect. Neither is held to the rules above.
    Write("shop/menu.prefab.yaml", "KitSample:\n  rect: {}\n  children:\n    Title: {rect: {}, Text: {}}\n"
                                   "Yard:\n  children:\n    Truck: {BoxCollider: {}, Button: {}}\n");
    EXPECT_THAT(Build().problems, testing::IsEmpty());
}

TEST_F(BuildTest, ACityBuildingsModelNeedsABoxThatTakesTapsAndOneMeshOfEachKindForTheBatches) {
    // Doubled braces stand for single ones in the format string. The two arguments are put in as
    // they are, so they are written with single braces, and each must be a whole line indented by
    // four spaces to become a child of Model.
    const auto model = [](std::string_view collider, std::string_view secondMesh) {
        return fmt::format(
            "Model:\n  CCityBuildingVariant: {{}}\n  CCityBuildingBatchBase: {{}}\n  children:\n"
            "    Mesh: {{MeshRenderer: {{mesh: crate}}, CCityBuildingComponent: {{type: StaticMesh}}}}\n"
            "    Shadow: {{MeshRenderer: {{mesh: crate}}, CCityBuildingComponent: {{type: ShadowMesh}}}}\n"
            "{}{}",
            collider, secondMesh);
    };
    const std::string hit = "    Hit: {BoxCollider: {}, CCityBuildingCollider: {}}\n";
    // The base model has one mesh of each type, so the first case lacks nothing but the collider.
    // The other two have the collider and double one type each: the limit counts by type, as a
    // StaticMesh beside a ShadowMesh is fine.
    const struct {
        std::string prefab;
        std::string_view problem;
    } cases[] = {
        {model("", ""), "Building Model does not have CCityBuildingCollider"},
        {model(hit, "    More: {MeshRenderer: {mesh: crate}, CCityBuildingComponent: {type: StaticMesh}}\n"),
         "Building Model has more than one CCityBuildingComponent in hierarchy"},
        {model(hit, "    More: {MeshRenderer: {mesh: crate}, CCityBuildingComponent: {type: ShadowMesh}}\n"),
         "Building Model has more than one CCityBuildingComponent in hierarchy"},
    };
    for (const auto& [prefab, problem] : cases) {
        Write("shop/model.prefab.yaml", prefab);
        EXPECT_THAT(Build().problems, testing::ElementsAre(testing::HasSubstr(std::string(problem)))) << prefab;
    }
    // The same model with its box and no extra mesh builds, so the problems above came from the
    // missing or doubled part alone.
    Write("shop/model.prefab.yaml", model(hit, ""));
    EXPECT_THAT(Build().problems, testing::IsEmpty());
}

TEST_F(BuildTest, TheOutputIsTheSameEveryTimeAndOnlyWhatChangedIsMadeAgain) {
    const BuildReport first = Build("one");
    ASSERT_THAT(first.problems, testing::IsEmpty());
    // All pictures together make one import, however many ids have one.
    EXPECT_EQ(first.importsRun, 4u) << "the pictures, the model, the shader and the sounds";
    // The second output starts with a cache of its own, so everything is made afresh and equal
    // files cannot come from reuse.
    ASSERT_THAT(Build("two").problems, testing::IsEmpty());
    // Drops the files whose path begins with ".cache"; the names and contents of all others must
    // agree.
    const auto isBundle = [](const auto& file) { return !file.first.starts_with(".cache"); };
    auto one = Output("one"), two = Output("two");
    std::erase_if(one, std::not_fn(isBundle));
    std::erase_if(two, std::not_fn(isBundle));
    EXPECT_EQ(one, two);

    // Nothing has changed since the first build of "one", so neither an import nor a bundle is
    // due.
    const BuildReport again = Build("one");
    EXPECT_EQ(again.importsRun, 0u);
    EXPECT_EQ(again.bundlesWritten, 0u);

    // Only the length differs, 0.2 for 0.1. The sounds are imported again and the main bundle,
    // which holds all four folders, is written again, while the other three imports are reused.
    Write("sounds/shop.sound.yaml", "chime:\n  length: 0.2\n  layers: [{wave: sine, pitch: 880}]\n");
    const BuildReport changed = Build("one");
    EXPECT_THAT(changed.problems, testing::IsEmpty());
    EXPECT_EQ(changed.importsRun, 1u);
    EXPECT_EQ(changed.bundlesWritten, 1u);
}

/// A bundle that the server serves is no zip of the game's: each of its pictures is a PNG file of its own beside the
/// bundles, written again only when it changes, and gone with its source.
TEST_F(BuildTest, AServedBundlesPicturesAreFilesOfTheirOwn) {
    // The file is replaced whole, so the main bundle has to be declared again beside the new one.
    Write("bundles.yaml", "main: {builtIn: true, folders: [icons, models, sounds, shop]}\n"
                          "pictures: {served: true, folders: [served]}\n");
    Write("served/Harbour.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" data-texture="true">)"
                                R"(<rect width="8" height="4" fill="#2A7FC9"/></svg>)");
    // The output lies one level down because served pictures go next to it: the bundles in
    // bin/bundles, the pictures in bin/served under their bundle's name.
    ASSERT_THAT(Build("bin/bundles").problems, testing::IsEmpty());
    const fs::path png = folder / "bin/served/pictures/Harbour.png";
    std::string failure;
    const std::optional<Pixels> pixels = Pictures::DecodePng(Files::Read(png).value_or(""), failure);
    // Stops the test here, as the next line reads through the optional.
    ASSERT_TRUE(pixels) << failure;
    // Unequal sides would show a swapped width and height.
    EXPECT_EQ(pixels->size, Int2(8, 4));
    // A served bundle must leave no trace among the others, neither an entry in the catalog nor a
    // folder.
    EXPECT_EQ(BundleCatalog::Read(folder / "bin/bundles").Find("pictures"), nullptr);
    EXPECT_FALSE(fs::exists(folder / "bin/bundles/pictures"));

    // The count of bundles alone would not show a PNG written again with the same contents; its
    // time does.
    const auto written = fs::last_write_time(png);
    EXPECT_EQ(Build("bin/bundles").bundlesWritten, 0u);
    EXPECT_EQ(fs::last_write_time(png), written);

    // One source goes and another comes before a single build, which must both clear away the old
    // picture and write the new one.
    fs::remove(content / "served/Harbour.svg");
    Write("served/Road.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4" data-texture="true">)"
                             R"(<rect width="4" height="4"/></svg>)");
    ASSERT_THAT(Build("bin/bundles").problems, testing::IsEmpty());
    EXPECT_FALSE(fs::exists(png));
    EXPECT_TRUE(fs::exists(folder / "bin/served/pictures/Road.png"));

    // This SVG lacks the data-texture="true" that the other two carry, so it is no picture of its
    // own and the served bundle refuses it.
    Write("served/Sprite.svg", std::string(tinySvg));
    EXPECT_THAT(Build("bin/bundles").problems,
                testing::ElementsAre(testing::HasSubstr("holds pictures of their own alone")));
}

TEST_F(BuildTest, TheVersionOfCodeFollowsItsFileWhereverTheCompilerNamesItFrom) {
    // Makes a new cache object for each call, so that the second answer cannot be one remembered
    // by the first. The two paths are two spellings of the same file: one from the root, one
    // climbing out of a build folder first.
    const auto versions = [&] {
        BuildCache cache(folder / "cache", folder.Path());
        return std::pair(cache.VersionOfCode("tools/Sounds.cpp"), cache.VersionOfCode("../../tools/Sounds.cpp"));
    };
    fs::create_directories(folder / "tools");
    Files::Write(folder / "tools/Sounds.cpp", "// one");
    const auto [first, firstClimbing] = versions();
    // Both texts have six characters, so the version has to follow the contents and not the size.
    Files::Write(folder / "tools/Sounds.cpp", "// two");
    const auto [second, secondClimbing] = versions();
    EXPECT_EQ(first, firstClimbing);
    EXPECT_EQ(second, secondClimbing);
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace Tools
