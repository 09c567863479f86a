// The derived values and links of the keyed presentation assets.
#include "game/core/resources/CResourceManagers.h"
#include "game/core/resources/CTranslationLibrary.h"
#include "platform/scene/AssetType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"

namespace Brinmoor {
namespace {

using Platform::Sprite;
using TL = ETranslationLibraryVariable;

/// Those whose object is named.
void AddAssigned(std::vector<SBundleLink>& links, std::initializer_list<const SBundleLink*> candidates) {
    // Pointers are taken because an initializer list cannot hold references, and they avoid
    // copying the links that are left out. Those kept are copied in the order given.
    for (const SBundleLink* const link : candidates)
        if (link->Object.IsAssigned())
            links.push_back(*link);
}

}  // namespace

// Scenes and places

std::shared_ptr<Sprite> CConfigRegion::RegionImage() const {
    return CResourceLinks::LoadSprite(regionImageLink);
}
std::shared_ptr<Sprite> CConfigRegion::NameTagBackground() const {
    return CResourceLinks::LoadSprite(nameTagBackgroundLink);
}
std::shared_ptr<Sprite> CConfigRegion::StoryProgressionImage() const {
    return CResourceLinks::LoadSprite(storyProgressionImage);
}
std::shared_ptr<Sprite> CConfigRegion::ContinentsMenuImage() const {
    return CResourceLinks::LoadSprite(continentsMenuImage);
}

// Not const, because the text is made at the first call and kept: the region with id 3 gives "3".
// Text that is already there is returned as it is, even if the id has changed since.
const std::string& CConfigRegion::RegionNumber() {
    if (regionNumber.empty())
        regionNumber = std::to_string(static_cast<int32_t>(id));
    return regionNumber;
}

std::optional<std::string> CConfigRegion::LocalizedName() const {
    return CTranslationLibrary::GetTranslationText(TL::RegionName, id);
}

// All four links are listed without a check, unlike those of a city building, which leaves out the
// unassigned ones among its single links.
std::vector<SBundleLink> CConfigRegion::GetBundleLinks() const {
    return {regionImageLink, nameTagBackgroundLink, storyProgressionImage, continentsMenuImage};
}

bool CConfigContinent::HaveRegion(ERegion region) const {
    // A slot of the list may be empty, so the pointer is tested before its id is read.
    return std::ranges::any_of(regions, [&](const auto& config) { return config && config->Id() == region; });
}

// Buildings

std::shared_ptr<Sprite> CConfigCityBuilding::UpgradeBuildingBaseImage() const {
    return CResourceLinks::LoadSprite(upgradeBuildingImageLink, true);
}
std::shared_ptr<Sprite> CConfigCityBuilding::UpgradeRequirementIcon() const {
    return CResourceLinks::LoadSprite(upgradeRequirementIconLink, true);
}
std::optional<std::string> CConfigCityBuilding::BuildingName() const {
    return CTranslationLibrary::GetTranslationText(TL::CityBuildingName, id);
}

// The size is not part of this asset; it is read from the server config by id at each call. A
// building that the config does not know gives 0 by 0, so a caller that divides by the size must
// check it first.
Platform::Int2 CConfigCityBuilding::Size() const {
    const auto* const building = ServerData::CConfigStatic::CityBuildings().GetBuilding(id);
    return building ? Platform::Int2{building->Size.x, building->Size.y} : Platform::Int2{0, 0};
}

// An unknown building gives `None`, the same answer as a building whose config names `None` as its
// highest variant.
ServerData::ECityBuildingVariant CConfigCityBuilding::MaxBuildingVariant() const {
    const auto* const building = ServerData::CConfigStatic::CityBuildings().GetBuilding(id);
    return building ? building->MaxVariant : ServerData::ECityBuildingVariant::None;
}

std::vector<SBundleLink> CConfigCityBuilding::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    // The links of the images go in without a check, one for each image. The three single links
    // that follow are optional, so only those that name an object are added.
    AddImageLinks(links, buildingImages);
    AddAssigned(links, {&upgradeBuildingImageLink, &upgradeRequirementIconLink, &finalBuildingUpgradeLink});
    return links;
}

std::optional<std::string> CConfigWorldBuilding::LocalizedName() const {
    return CTranslationLibrary::GetTranslationText(TL::WorldBuildingName, id);
}

std::shared_ptr<Sprite> CConfigFactory::FactoryIcon() const {
    return CResourceLinks::LoadSprite(factoryIconLink);
}
std::optional<std::string> CConfigFactory::LocalizedName() const {
    return CTranslationLibrary::GetTranslationText(TL::FactoryName, id);
}

std::shared_ptr<Sprite> CConfigNameTagBuildingState::Icon() const {
    return CResourceLinks::LoadSprite(iconLink);
}

// Materials and currencies

const CConfigMaterial::CTrafficData* CConfigMaterial::GetTrafficMaterial(ETrafficVehicleType type) const {
    const auto found = std::ranges::find(trafficMaterials, type, &CTrafficData::Type);
    return found == trafficMaterials.end() ? nullptr : &*found;
}

std::optional<std::string> CConfigMaterial::LocalizedName() const {
    return CTranslationLibrary::GetTranslationText(TL::MaterialName, id);
}

std::vector<SBundleLink> CConfigMaterial::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    AddImageLinks(links, materialImage);
    AddImageLinks(links, nameTagImage);
    for (const CTrafficData& traffic : trafficMaterials)
        links.push_back(traffic.Material);
    // The particle is the optional one here; the images and traffic materials above are listed
    // whatever they hold.
    AddAssigned(links, {&materialParticle});
    return links;
}

std::optional<std::string> CConfigCurrency::LocalizedName() const {
    return CTranslationLibrary::GetTranslationText(TL::CurrencyName, id);
}

std::vector<SBundleLink> CConfigCurrency::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    AddImageLinks(links, images);
    AddImageLinks(links, unitImages);
    return links;
}

// Vehicles

ESceneId CConfigVehicle::LiveSceneOf(ETransportType type) {
    // A transport type needs a case of its own to get a live scene; one added without it falls to
    // the default and has none.
    switch (type) {
    case ETransportType::Sea: return ESceneId::VehicleLiveSea;
    case ETransportType::Air: return ESceneId::VehicleLiveAir;
    case ETransportType::Rail: return ESceneId::VehicleLiveRails;
    case ETransportType::Road: return ESceneId::VehicleLiveRoad;
    default: return ESceneId::None;
    }
}

ESceneId CConfigVehicle::GetVehicleLiveScene() const {
    const ServerData::CConfigStaticVehicleItem* const vehicle = ServerData::CConfigStatic::Vehicles().GetVehicle(id);
    // There are two ways to `None`: the server config has no vehicle with this id, or the
    // vehicle's type has no scene. The null test comes first because the type is read through the
    // pointer.
    return vehicle ? LiveSceneOf(vehicle->Type) : ESceneId::None;
}

std::vector<SBundleLink> CConfigVehicle::GetBundleLinks() const {
    // A copy, so adding the models leaves the asset's own list of materials untouched. A vehicle
    // with two materials gives five links: the two materials, then the in-game, menu and crate
    // models.
    std::vector<SBundleLink> links = vehicleMaterials;
    links.insert(links.end(), {inGameModel, menuModel, crateOpeningModel});
    return links;
}

std::shared_ptr<Sprite> CConfigRarity::RarityVerticalFlag() const {
    return CResourceLinks::LoadSprite(rarityContractFlag);
}
std::shared_ptr<Sprite> CConfigRarity::RarityHorizontalFlag() const {
    return CResourceLinks::LoadSprite(rarityRewardFlag);
}
std::optional<std::string> CConfigRarity::RarityName() const {
    return CTranslationLibrary::GetTranslationText(TL::RarityName, id);
}

std::shared_ptr<Sprite> CConfigTransportType::VehicleIcon() const {
    return CResourceLinks::LoadSprite(vehicleIconLink);
}

// People

std::shared_ptr<Sprite> CConfigDispatcher::Sprite() const {
    // In the return type, which stands before the class name, `Sprite` is the platform's type;
    // inside the class the same name means this method.
    return CResourceLinks::LoadSprite(spriteLink);
}
std::shared_ptr<Sprite> CConfigPlayerFrame::Frame() const {
    return CResourceLinks::LoadSprite(frame);
}
std::shared_ptr<Sprite> CConfigPlayerFrame::FrameMask() const {
    // A frame without a mask gives null and its mask link is not looked at, so the link may be
    // left blank.
    return hasMask ? CResourceLinks::LoadSprite(frameMask) : nullptr;
}
std::shared_ptr<Sprite> CConfigPlayerIcon::Icon() const {
    return CResourceLinks::LoadSprite(icon);
}

// Rewards and offers

std::shared_ptr<Sprite> CConfigCrate::CrateIcon() const {
    return CResourceLinks::LoadSprite(crateIconLink);
}

std::optional<std::string> CConfigCrate::Name() const {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    // The key is built here from the number of the id, so crate 4 looks up "Crate.4.Name". There
    // is no text while no translation instance exists.
    return translation ? translation->GetText(fmt::format("Crate.{}.Name", static_cast<int32_t>(id))) : std::nullopt;
}

std::vector<SBundleLink> CConfigSpecialOffer::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    // `logo` and `vehicle` hold several links each, and every one is checked by itself, so an
    // offer that fills only some of them asks for no blank links. An offer with nothing assigned
    // gives an empty list.
    for (const SBundleLink& link : logo)
        AddAssigned(links, {&link});
    AddAssigned(links, {&background, &foreground});
    for (const SBundleLink& link : vehicle)
        AddAssigned(links, {&link});
    AddAssigned(links, {&fgParticles, &bgParticles});
    return links;
}

namespace {

// Shared by the title and the content of a task, which differ only in the key. The strings are
// turned into the format arguments that the translation takes, in the same order, so their
// positions must match those the translated text expects.
std::optional<std::string> TaskText(std::string_view key, std::span<const std::string> args) {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    // Without a translation instance the answer is an empty optional, not an empty string, so a
    // caller can tell a missing text from a blank one.
    if (!translation)
        return std::nullopt;
    std::vector<Platform::FormatArgument> arguments(args.begin(), args.end());
    return translation->GetTextWithArguments(key, arguments);
}

}  // namespace

std::optional<std::string> CConfigStoryProgressionTask::GetTitleText(std::span<const std::string> args) const {
    // Task 7 gives the key "StoryProgressionMenu.Task.7.Title". The id goes in as its number, so
    // renumbering a task means renaming its translation keys too.
    return TaskText(fmt::format("StoryProgressionMenu.Task.{}.Title", static_cast<int32_t>(id)), args);
}

std::optional<std::string> CConfigStoryProgressionTask::GetContentText(std::span<const std::string> args) const {
    return TaskText(fmt::format("StoryProgressionMenu.Task.{}.Content", static_cast<int32_t>(id)), args);
}

std::shared_ptr<Sprite> CConfigWeekendMiniEventBonus::Icon() const {
    return CResourceLinks::LoadSprite(icon);
}

// Messages and descriptions

std::shared_ptr<Sprite> CConfigMessageType::BackgroundImage() const {
    return CResourceLinks::LoadSprite(backgroundImageLink);
}
std::shared_ptr<Sprite> CConfigCommunityBannerType::BackgroundImage() const {
    return CResourceLinks::LoadSprite(backgroundImageLink);
}

std::shared_ptr<Sprite> SAnimatedGraphic::GetSprite() const {
    // A bundle id of 0 means that there is no graphic, and null is returned without trying to
    // load. In this body `Sprite` is the member link, while in the return type it is the
    // platform's class.
    return Sprite.BundleId == 0 ? nullptr : CResourceLinks::LoadSprite(Sprite);
}

std::vector<SBundleLink> CConfigMenuDescription::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    for (const SDescriptionItem& item : items) {
        // The item's own sprite is listed in every case, but its animated part is optional and is
        // added only when assigned. Items sharing a sprite add its link once each, as duplicates
        // are not removed.
        links.push_back(item.Sprite);
        AddAssigned(links, {&item.AnimatedPart.Sprite});
    }
    return links;
}

// The classes of CConfigVehicle.h have their lines here among the others, so a class added there
// with `DATA_ASSET` needs a line as well.
DEFINE_ASSET(CConfigAudioClip)
DEFINE_ASSET(CConfigScene)
DEFINE_ASSET(CConfigCityBuilding)
DEFINE_ASSET(CConfigMaterial)
DEFINE_ASSET(CConfigNameTagBuildingState)
DEFINE_ASSET(CConfigRegion)
DEFINE_ASSET(CConfigVehicle)
DEFINE_ASSET(CConfigRarity)
DEFINE_ASSET(CConfigWorldBuilding)
DEFINE_ASSET(CConfigCustomer)
DEFINE_ASSET(CConfigTransportType)
DEFINE_ASSET(CConfigRoad)
DEFINE_ASSET(CConfigDispatcher)
DEFINE_ASSET(CConfigFactory)
DEFINE_ASSET(CConfigChallenge)
DEFINE_ASSET(CConfigCrate)
DEFINE_ASSET(CConfigTrafficComponent)
DEFINE_ASSET(CConfigTrafficEnviro)
DEFINE_ASSET(CConfigCurrency)
DEFINE_ASSET(CConfigSpecialOffer)
DEFINE_ASSET(CConfigStoryProgressionTask)
DEFINE_ASSET(CConfigMessageType)
DEFINE_ASSET(CConfigCommunityBannerType)
DEFINE_ASSET(CConfigContinent)
DEFINE_ASSET(CConfigPlayerFrame)
DEFINE_ASSET(CConfigPlayerIcon)
DEFINE_ASSET(CConfigMenuDescription)
DEFINE_ASSET(CConfigWeekendMiniEventBonus)

}  // namespace Brinmoor
