/*
 * Checks the text layer against assets built in memory: translation keys and lookups, the filter
 * on a company name's characters, and the swap of fonts and material presets that follows the
 * language. The fixture first puts the languages, fonts, materials and the mapping asset in place,
 * then initialises CResources from a prefab and selects English, so a test starts out with the
 * built-in font. A text with a swapper changes only at a frame's end, so frames must run between a
 * change of language and a look at the text.
 */
#include "game/core/resources/CTextQuenta.h"

#include "game/core/resources/CFontAssetMappings.h"
#include "game/core/resources/CResources.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Files.h"
#include "platform/text/Font.h"
#include "platform/ui/UiMaterials.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;
using OrvelEngine::CTranslation;
using testing::ElementsAre;

/// English and Korean texts, the built-in Latin font with two presets, and a Korean font with its own two, as if
/// its bundle had been loaded.
class CTextQuentaTest : public ::Testing::StageTest {
protected:
    CTextQuentaTest() {
        AddLanguage("en", {{"Material.12.Name", "TNT"},
                           {"Region.Locked", "Locked"},
                           {"Region.Locked.Detailed", "Region {0}, {1}, opens at level {2}"},
                           {"Region.3.Name", "Pine Peaks"}});
        AddLanguage("ko", {{"Region.Locked", "Locked"}});
        assets.Put(Font::kind, "lato", latin);
        assets.Put(Font::kind, "noto", korean);
        for (const auto& [name, material] : {std::pair("plain", plain), {"outlined", outlined}})
            assets.Put(Material::kind, name, material);
        // The order of "Materials" matters, because a preset is matched across languages by its
        // index: "plain" is 0 and "outlined" is 1. What the prefab below reaches through "Fonts"
        // must have been put by now.
        assets.Add<DataAsset>("Fonts", R"({"type": "CFontAssetMappings",
            "defaultLanguage": {"Language": "En", "Font": "lato", "Materials": ["plain", "outlined"]},
            "mappings": [{"Language": "Ko", "Font": {"BundleId": 10, "Object": {"fileName": "noto"}}}]})");
        resources = &Instantiate(assets.AddPrefab("Root", R"({"CResources": {"fontAssetMappings": "Fonts"}})"))
                         .Require<CResources>();
        resources->Init();
        // This is a reference to the live mapping, so the writes below reach the one that the
        // swappers use. The presets keep the default language's order, which makes index 1 the
        // outlined one in both fonts.
        CFontAssetMappings::CFontForLanguage& ko = resources->FontAssetMappings()->GetMapping(ELanguage::Ko, false);
        ko.FontAsset = korean;
        ko.materialInstances = {koreanPlain, koreanOutlined};
        ko.IsInitialized = true;
        // CTranslation is a shared instance, so the language is chosen here for each test and does
        // not depend on what an earlier one left.
        CTranslation::Instance()->SetLanguage("en");
    }

    // Writes one line for each text, with two empty columns between key and text, such as
    // "Region.Locked":"":"":"Locked". Nothing is escaped, so a quote or a line break in a text
    // would spoil its line.
    void AddLanguage(const std::string& code, const std::vector<std::pair<std::string, std::string>>& texts) {
        auto file = std::make_shared<TextAsset>();
        for (const auto& [key, text] : texts)
            file->text += fmt::format("\"{}\":\"\":\"\":\"{}\"\n", key, text);
        assets.Put(TextAsset::kind, "Localizations/" + code, file);
    }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    std::shared_ptr<Font> latin = std::make_shared<Font>(*Files::Read("/usr/share/fonts/truetype/lato/Lato-Bold.ttf"));
    std::shared_ptr<Font> korean =
        std::make_shared<Font>(*Files::Read("/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"));
    // Presets are told apart by pointer and not by look, so four grey materials are enough.
    std::shared_ptr<Material> plain = UiMaterials::Grey(), outlined = UiMaterials::Grey(),
                              koreanPlain = UiMaterials::Grey(), koreanOutlined = UiMaterials::Grey();
    CResources* resources = nullptr;
};

TEST_F(CTextQuentaTest, TheLibraryBuildsKeysFromIdentifiers) {
    EXPECT_EQ(CTranslationLibrary::VariableKey(ETranslationLibraryVariable::MaterialName, 12), "Material.12.Name");
    // The last part of a key belongs to the kind of text and need not be "Name": a league's name
    // is found under "Title".
    EXPECT_EQ(CTranslationLibrary::VariableKey(ETranslationLibraryVariable::LeagueName, 3), "League.3.Title");
    EXPECT_EQ(CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::MaterialName,
                                                      ServerData::EMaterialId::Tnt),
              "TNT");
    EXPECT_EQ(CTranslationLibrary::GetTranslationText(ETranslationLibraryStatic::RegionLocked), "Locked");

    // The capture has to exist before the lookups that fail. Each of them gives no text and logs
    // one error, and the two kinds of key have messages of their own.
    const ::Testing::LogCapture log;
    EXPECT_EQ(CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::None, ServerData::EMaterialId::Coal),
              std::nullopt);
    EXPECT_EQ(CTranslationLibrary::GetTranslationText(ETranslationLibraryStatic::None), std::nullopt);
    EXPECT_THAT(log.Errors(), ElementsAre("Required enum value \"None\"is not entered in library. Add one.",
                                          "Required enum value \"None\"is not entered in static library. Add one."));

    // The level is read from the configuration, so a new balance does not break the test. The
    // text's {0} takes the region's number, {1} its translated name from "Region.3.Name", and {2}
    // this level.
    const int level = ServerData::CConfigStatic::Regions().GetRegion(ServerData::ERegion::Region3).RequiredPlayerLevel;
    EXPECT_EQ(CTranslationRegionUnlockAtLevel::GetLocalizedTextWithDetail(ServerData::ERegion::Region3),
              fmt::format("Region 3, Pine Peaks, opens at level {}", level));
}

TEST_F(CTextQuentaTest, ACompanyNameTakesThirtyFiveCharactersThatTheFontDrawsAndNoPercentSign) {
    CTextValidationQuenta& validation = Make<CTextValidationQuenta>();
    validation.Initialize();
    const std::u16string thirtyFour(34, u'a');
    // The filter gets the text so far, the position and the new character, and returns that
    // character or the terminator to refuse it. After 34 characters the 35th is taken; after 35
    // the next is refused.
    EXPECT_EQ(validation.ParseCompanyName(thirtyFour, 34, u'B'), u'B');
    EXPECT_EQ(validation.ParseCompanyName(thirtyFour + u'a', 35, u'B'), CTextValidationQuenta::Terminator);
    // An empty name rules out the length as the reason, so the percent sign itself is what is
    // refused.
    EXPECT_EQ(validation.ParseCompanyName(u"", 0, u'%'), CTextValidationQuenta::Terminator);
    EXPECT_EQ(validation.ParseCompanyName(u"", 0, u'\u4E2D'), CTextValidationQuenta::Terminator)
        << "the Latin font has no Chinese";
}

TEST_F(CTextQuentaTest, ATextTakesTheFontAndPresetOfEachLanguageAtTheFramesEnd) {
    Node& node = Node::Create("Label");
    Text& label = node.Add<Text>();
    label.style.font = latin;
    label.SetMaterial(outlined);
    Text& custom = Node::Create("Custom").Add<Text>();
    // This material is in no language's list, so it has no counterpart to be swapped for.
    const std::shared_ptr<Material> own = UiMaterials::Grey();
    custom.style.font = latin;
    custom.SetMaterial(own);
    custom.Owner().Add<CFontMaterialSwapper>();
    // A title in the built-in family's heavier face.
    Text& title = Node::Create("Title").Add<Text>();
    title.style.font = std::make_shared<Font>(*Files::Read("/usr/share/fonts/truetype/lato/Lato-Black.ttf"));
    const std::shared_ptr<Font> heavy = title.style.font;
    title.Owner().Add<CFontMaterialSwapper>();
    // The label is switched off before it gets its swapper, so the change to Korean finds it
    // inactive and must be made up for when it is switched on.
    node.SetActive(false);
    node.Add<CFontMaterialSwapper>();

    CTranslation::Instance()->SetLanguage("ko");
    RunFrames();
    EXPECT_EQ(custom.style.font, korean);
    EXPECT_EQ(custom.GetMaterial(), own) << "not a preset, so it stays";
    EXPECT_EQ(title.style.font, korean);
    EXPECT_EQ(label.style.font, latin) << "inactive";

    node.SetActive(true);
    EXPECT_EQ(label.style.font, latin) << "not before the frame's end";
    RunFrames();
    EXPECT_EQ(label.style.font, korean);
    // The outlined preset has index 1 in the default language, and index 1 of the Korean list is
    // koreanOutlined. The way back to English below uses the same index.
    EXPECT_EQ(label.GetMaterial(), koreanOutlined);

    CTranslation::Instance()->SetLanguage("en");
    RunFrames();
    EXPECT_EQ(label.style.font, latin);
    EXPECT_EQ(label.GetMaterial(), outlined);
    EXPECT_EQ(title.style.font, heavy) << "back to its own face of the built-in family";
}

// Players' names come in every script, so they take the font of the widest reach in English too, with the matching
// preset; a font already taken is left as it is.
TEST_F(CTextQuentaTest, ACompanyNameTakesTheKoreanFontAndItsPresetInEveryLanguage) {
    Text& name = Node::Create("Name").Add<Text>();
    name.style.font = latin;
    name.SetMaterial(outlined);
    // There is no swapper on this text and no frame is run: the call itself changes font and
    // preset.
    UseCompanyNameFont(name);
    EXPECT_EQ(name.style.font, korean);
    EXPECT_EQ(name.GetMaterial(), koreanOutlined);
    UseCompanyNameFont(name);
    EXPECT_EQ(name.GetMaterial(), koreanOutlined);
}

TEST_F(CTextQuentaTest, ALanguageWithoutItsOwnFontUsesTheBuiltInOne) {
    CFontAssetMappings& fonts = *resources->FontAssetMappings();
    // German has no mapping, so with true the default language's entry is returned, and a preset
    // asked for in German stays the one passed in.
    EXPECT_EQ(fonts.GetMapping(ELanguage::De, true).FontAsset, latin);
    EXPECT_EQ(fonts.GetFontMaterialForLanguage(ELanguage::De, outlined), outlined);
    EXPECT_EQ(fonts.GetMapping(ELanguage::En, false).Font.BundleId, 0) << "built in";
    // A material that the list does not hold gives -1, which must not be used as an index.
    EXPECT_EQ(fonts.DefaultLanguage().GetMaterialIndex(koreanPlain), -1);

    // Two entries for one language are refused by Init, not when the list is filled.
    CFontAssetMappings twice;
    twice.mappings = {{.Language = ELanguage::Ko}, {.Language = ELanguage::Ko}};
    EXPECT_THROW(twice.Init(), std::invalid_argument);
}

}  // namespace
}  // namespace Brinmoor
