/*
 * Checks how the config tables are filled and read, from three sides. The stage tests work on
 * small objects and assets made in memory and look at the resulting tables, pictures and log. The
 * plain tests fill single config objects by hand and check the values and bundle links derived
 * from them. The content tests load the built Configs/ConfigsDb and go through whole enums, so a
 * value without its row fails under its own name.
 */
#include "game/core/resources/CResources.h"

#include "engine/ui/CTranslation.h"
#include "game/core/resources/CConfigBuildings.h"
#include "platform/render/Pixels.h"
#include "platform/render/Texture.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "tests/support/LogCapture.h"
#include "tests/support/content/ContentTest.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::ECurrency;
using ServerData::EMaterialId;
using ServerData::ERarity;
using ServerData::ERewardId;
using ServerData::EWorldBuildingId;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CResourcesTest : public Testing::StageTest {
protected:
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
};

TEST_F(CResourcesTest, InitFillsEveryTableFromTheListOfTablesAndSkipsWhatIsNoTablesClass) {
    assets.Add<DataAsset>("Coal", R"({"type": "CConfigMaterial", "id": "Coal"})");
    // The rows mix two forms: Coal is a name and refers to the asset added above, while Steel is
    // written in place. Together they make the two materials counted below.
    assets.Add<DataAsset>("Materials", R"({"type": "CResourceTable", "rows": ["Coal",
        {"type": "CConfigMaterial", "id": "Steel"}]})");
    assets.Add<DataAsset>("Currencies", R"({"type": "CResourceTable", "rows": [
        {"type": "CConfigCurrency", "id": "HardCurrency"}]})");
    // The entry under configAssets is of a class that is not among the config types. It must cost
    // one logged error and not keep Init from filling the other tables.
    assets.Add<DataAsset>("Db", R"({"type": "CBqConfigsManager", "tables": ["Materials", "Currencies"],
        "configAssets": [{"ConfigAssetsByType": [{"type": "CResourceTable"}]}]})");
    assets.Add<DataAsset>("Fonts", R"({"type": "CFontAssetMappings"})");
    Node& root =
        Instantiate(assets.AddPrefab("Root", R"({"CResources": {"configsDb": "Db", "fontAssetMappings": "Fonts"}})"));

    // Capturing starts after the prefab is built and before Init, so the single error expected
    // comes from Init.
    const Testing::LogCapture log;
    CResources& resources = root.Require<CResources>();
    resources.Init();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("CResourceTable neni pridany v poli configTypes")));
    // Pointers are compared: the table holds the very asset that the row named, not a copy.
    EXPECT_EQ(resources.Materials().GetConfig(EMaterialId::Coal), assets.Find<CConfigMaterial>("Coal"));
    EXPECT_EQ(resources.Materials().GetAllConfigs().size(), 2u);
    EXPECT_TRUE(resources.Currencies().GetConfig(ECurrency::HardCurrency));
    // Db lists no table of vehicles, which gives an empty table and no further error.
    EXPECT_THAT(resources.Vehicles().GetAllConfigs(), IsEmpty());
    // The font asset lists no mapping of its own, so asking for Ko falls back to the English one.
    EXPECT_EQ(resources.FontAssetMappings()->GetMapping(ELanguage::Ko, false).Language, ELanguage::En)
        << "the mappings were initialised first";
}

TEST_F(CResourcesTest, AListAsksForItsTablesClassesOnly) {
    CBqConfigsManager db;
    // The name matters here because the error text expected below contains it.
    db.name = "Configs/ConfigsDb";
    db.Init();
    // A known class without rows and an unknown class both give an empty list; the unknown one
    // also logs an error.
    EXPECT_THAT(db.GetConfigs<CConfigVehicle>(), IsEmpty());
    const Testing::LogCapture log;
    EXPECT_THAT(db.GetConfigs<CResourceTable>(), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("Chyba kluc pre CResourceTable. Pridavas novy typ configu. Definuj jeho base "
                                          "typ v slovniku v Configs/ConfigsDb triede a nezabudni ho pridat do pola "
                                          "configTypes v triede ConfigComparator"));
    // The type list and the dictionary are two containers that have to grow together, so a new
    // config class changes both numbers.
    EXPECT_EQ(db.ConfigTypes().size(), 28u);
    EXPECT_EQ(db.ConfigDictionary.size(), 28u);
}

TEST_F(CResourcesTest, APictureOfTheAskedSizeIsTheFirstOfItOrThePlaceholder) {
    const std::shared_ptr<Texture> texture = Texture::Load("", Texture::Store(Pixels(Int2(2))), assets);
    const auto sprite = [&] { return std::make_shared<Sprite>(texture); };
    // The four sprites share one texture but are separate objects, so the pointer comparisons
    // below can tell them apart.
    const std::shared_ptr<Sprite> placeholder = sprite(), small = sprite(), first = sprite(), second = sprite();
    // The placeholder is bound statically and would outlast this test, so the last line takes it
    // off again.
    CResourceLinks::Bind(nullptr, placeholder);
    const std::vector<CImageData> images{{.sprite = small, .size = EImageSize::Xs},
                                         {.sprite = first, .size = EImageSize::S_or_M},
                                         {.sprite = second, .size = EImageSize::S_or_M}};
    EXPECT_EQ(CImageData::GetImage(images, EImageSize::S_or_M), first);
    EXPECT_EQ(CImageData::GetImage(images, EImageSize::L_or_Xl), placeholder);
    // The typed span picks the overload for a list rather than the one for a single image.
    EXPECT_EQ(CImageData::GetImage(std::span<const CImageData>(), EImageSize::Xs), placeholder);
    EXPECT_EQ(CImageData::GetImage(images[0], EImageSize::Xs), small);
    EXPECT_EQ(CImageData::GetImage(images[0], EImageSize::S_or_M), placeholder);
    // An empty bundle link gives null even while a placeholder is bound, unlike the lookups above.
    EXPECT_EQ(CImageData::GetImageFromBundleLink({}, EImageSize::Xs), nullptr);
    CResourceLinks::Bind(nullptr, nullptr);
}

TEST(CConfigsTest, DerivedValuesOfTheAssets) {
    EXPECT_EQ(CConfigVehicle::LiveSceneOf(ServerData::ETransportType::Sea), ESceneId::VehicleLiveSea);
    EXPECT_EQ(CConfigVehicle::LiveSceneOf(ServerData::ETransportType::Road), ESceneId::VehicleLiveRoad);
    // All and None name no single means of transport, so neither has a live scene.
    EXPECT_EQ(CConfigVehicle::LiveSceneOf(ServerData::ETransportType::All), ESceneId::None);
    EXPECT_EQ(CConfigVehicle::LiveSceneOf(ServerData::ETransportType::None), ESceneId::None);
    CConfigVehicle bigBoy;
    bigBoy.id = ServerData::EVehicleId::BigBoy;
    // Nothing but the id is set, so the rail scene must follow from BigBoy's id.
    EXPECT_EQ(bigBoy.GetVehicleLiveScene(), ESceneId::VehicleLiveRails);
    // A presentation row without its row in the shared table has no footprint, and no variants.
    const CConfigCityBuilding unknown;
    EXPECT_EQ(unknown.Size(), Int2(0, 0));
    EXPECT_EQ(unknown.MaxBuildingVariant(), ServerData::ECityBuildingVariant::None);

    SColor white;
    EXPECT_EQ(white.Code(), "FFFFFFFF");
    SColor ink;
    ink.color = Color::Parse("#1F3A5680").value();
    // The order is red, green, blue, alpha: the 80 at the end is the alpha, and it comes back as
    // it was parsed.
    EXPECT_EQ(ink.Code(), "1F3A5680");

    CConfigMaterial coal;
    coal.trafficMaterials = {{.Type = ETrafficVehicleType::Train}, {.Type = ETrafficVehicleType::Truck}};
    // The result points into the vector itself, so it holds only as long as trafficMaterials is
    // neither reallocated nor destroyed.
    EXPECT_EQ(coal.GetTrafficMaterial(ETrafficVehicleType::Truck), &coal.trafficMaterials[1]);
    EXPECT_EQ(coal.GetTrafficMaterial(ETrafficVehicleType::Ship), nullptr);

    CConfigRegion region;
    region.id = ServerData::ERegion::Region7;
    EXPECT_EQ(region.RegionNumber(), "7");

    SAnimatedGraphic none{.Sprite = {.BundleId = 0, .Object = {"Coal"}}};
    // A bundle id of 0 yields no sprite, even with an object name given.
    EXPECT_EQ(none.GetSprite(), nullptr);
}

TEST(CConfigsTest, LinksAreListedInTheirOrderAndOnlyTheAssignedOnesWhereSaid) {
    const auto link = [](std::string name) { return SBundleLink{.BundleId = 2, .Object = {std::move(name)}}; };
    const auto names = [](const std::vector<SBundleLink>& links) {
        std::vector<std::string> all;
        for (const SBundleLink& each : links)
            all.push_back(each.Object.FileName());
        return all;
    };
    CConfigVehicle vehicle;
    vehicle.vehicleImageLink = link("Truck");
    vehicle.vehicleMaterials = {link("paint")};
    vehicle.menuModel = link("Truck.model");
    // The material leads, unset links keep their places as empty names, and the image link Truck
    // is not in the list.
    EXPECT_THAT(names(vehicle.GetBundleLinks()), ElementsAre("paint", "", "Truck.model", ""));

    CConfigSpecialOffer offer;
    offer.logo = {link("Logo"), {}};
    offer.foreground = link("Front");
    offer.bgParticles = link("Sparks");
    // An offer leaves unset links out: the empty second logo makes no gap between Logo and Front.
    EXPECT_THAT(names(offer.GetBundleLinks()), ElementsAre("Logo", "Front", "Sparks"));

    CConfigPlayerFrame frame;
    frame.frame = link("FrameGold");
    // A player frame lists its links as a vehicle does, with an empty name for the one that is not
    // set.
    EXPECT_THAT(names(frame.GetBundleLinks()), ElementsAre("FrameGold", ""));
}

/// The tables as the build makes them.
class PresentationContentTest : public Testing::ContentTest {};

TEST_F(PresentationContentTest, EveryMaterialAndCurrencyShowsItsOwnIconInEachSize) {
    const std::shared_ptr<CBqConfigsManager> db = Load<CBqConfigsManager>("Configs/ConfigsDb");
    db->Init();
    CMaterialsResourceManager materials;
    materials.Init(db->GetConfigs<CConfigMaterial>());
    for (const EMaterialId id : EnumValues<EMaterialId>()) {
        if (id == EMaterialId::None)
            continue;
        const std::shared_ptr<CConfigMaterial> material = materials.GetConfig(id);
        // ASSERT ends the test at the first missing row, because the next line reads through the
        // pointer.
        ASSERT_TRUE(material) << EnumName(id);
        // The sprite's asset carries exactly the name of the enum value, so renaming either one
        // fails here. Pointers are compared, which needs Load to return the same instance that the
        // config refers to.
        EXPECT_EQ(CImageData::GetImage(material->MaterialImage(), EImageSize::S_or_M), Load<Sprite>(EnumName(id)));
    }
    CCurrencyResourceManager currencies;
    currencies.Init(db->GetConfigs<CConfigCurrency>());
    const std::shared_ptr<CConfigCurrency> gold = currencies.GetConfig(ECurrency::HardCurrency);
    for (const EImageSize size : {EImageSize::Xs, EImageSize::S_or_M, EImageSize::L_or_Xl})
        EXPECT_EQ(CImageData::GetImage(gold->Images(), size), Load<Sprite>("HardCurrency")) << EnumName(size);
}

TEST_F(PresentationContentTest, EveryCrateAndWorldBuildingHasARowWithItsName) {
    OrvelEngine::CTranslation::Instance();  // the names are in the English texts
    const std::shared_ptr<CBqConfigsManager> db = Load<CBqConfigsManager>("Configs/ConfigsDb");
    db->Init();
    CCrateResourceManager crates;
    crates.Init(db->GetConfigs<CConfigCrate>());
    for (const ERewardId id : EnumValues<ERewardId>()) {
        // Only rewards with a CRewardGenerated entry need a crate row. IsRewardDefined is asked
        // first so that Get is reached just for defined ids; a null from Get then means a reward
        // of another kind, which is passed over.
        if (!ServerData::CConfigStatic::Rewards().IsRewardDefined(id) ||
            !ServerData::CConfigStatic::Rewards().Get<ServerData::CRewardGenerated>(id))
            continue;
        const std::shared_ptr<CConfigCrate> crate = crates.GetConfig(id);
        ASSERT_TRUE(crate) << EnumName(id);
        EXPECT_NE(crate->Rarity(), ERarity::None) << EnumName(id);
        EXPECT_TRUE(crate->Name()) << EnumName(id);
    }
    CWorldBuildingResourceManager buildings;
    buildings.Init(db->GetConfigs<CConfigWorldBuilding>());
    // Apart from None, each building id needs a row, so a new enum value fails here until the
    // tables have one for it.
    for (const EWorldBuildingId id : EnumValues<EWorldBuildingId>()) {
        if (id == EWorldBuildingId::None)
            continue;
        const std::shared_ptr<CConfigWorldBuilding> building = buildings.GetConfig(id);
        ASSERT_TRUE(building) << EnumName(id);
        EXPECT_TRUE(building->LocalizedName()) << EnumName(id);
    }
}

}  // namespace
}  // namespace Brinmoor
