/*
 * Builds translation keys from enumerators and identifiers, and fetches their texts. The
 * GetTranslationText templates in the header call StaticKey or VariableKey, then pass the key and
 * the arguments to Translate, which asks the current CTranslation. A failure at either step comes
 * back as an empty optional. CTranslationRegionUnlockAtLevel uses both kinds of key for one
 * sentence.
 */
#include "game/core/resources/CTranslationLibrary.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

namespace Brinmoor {
namespace {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new one. None and values outside the enumeration end at nullopt.
std::optional<std::string_view> StaticName(ETranslationLibraryStatic type) {
    switch (type) {
    case ETranslationLibraryStatic::RegionLocked: return "Region.Locked";
    case ETranslationLibraryStatic::RegionLockedDetailed: return "Region.Locked.Detailed";
    case ETranslationLibraryStatic::None: break;
    }
    return std::nullopt;
}

// {0} takes the identifier's number. A pattern cannot be derived from its enumerator's name:
// LeagueName, for one, ends in Title.
std::optional<std::string_view> VariablePattern(ETranslationLibraryVariable type) {
    switch (type) {
    case ETranslationLibraryVariable::CityBuildingName: return "Building.{0}.Name";
    case ETranslationLibraryVariable::CityBuildingDescription: return "Building.{0}.Description";
    case ETranslationLibraryVariable::MaterialName: return "Material.{0}.Name";
    case ETranslationLibraryVariable::FactoryName: return "Factory.{0}.Name";
    case ETranslationLibraryVariable::WorldBuildingName: return "WorldBuilding.{0}.Name";
    case ETranslationLibraryVariable::RarityName: return "Rarity.{0}.Name";
    case ETranslationLibraryVariable::RegionName: return "Region.{0}.Name";
    case ETranslationLibraryVariable::CurrencyName: return "Currency.{0}.Name";
    case ETranslationLibraryVariable::LeagueName: return "League.{0}.Title";
    case ETranslationLibraryVariable::None: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CTranslationLibrary::StaticKey(ETranslationLibraryStatic type) {
    if (const std::optional<std::string_view> key = StaticName(type))
        return std::string(*key);
    OrvelEngine::CDebug::LogError(
        fmt::format("Required enum value \"{}\"is not entered in static library. Add one.", type));
    return std::nullopt;
}

std::optional<std::string> CTranslationLibrary::VariableKey(ETranslationLibraryVariable type, int32_t value) {
    // The pattern is chosen at run time, so fmt needs fmt::runtime to accept it. MaterialName with
    // 12 gives Material.12.Name.
    if (const std::optional<std::string_view> pattern = VariablePattern(type))
        return fmt::format(fmt::runtime(*pattern), value);
    OrvelEngine::CDebug::LogError(fmt::format("Required enum value \"{}\"is not entered in library. Add one.", type));
    return std::nullopt;
}

std::optional<std::string> CTranslationLibrary::Translate(std::string_view key,
                                                          std::initializer_list<Platform::FormatArgument> args) {
    const OrvelEngine::CTranslation* const translation = OrvelEngine::CTranslation::Instance();
    // No translation object means no text, and unlike a missing key this is not logged here.
    if (!translation)
        return std::nullopt;
    // The span only views the caller's argument list, which lives until this call returns.
    return translation->GetTextWithArguments(key, std::span(args.begin(), args.size()));
}

std::optional<std::string> CTranslationRegionUnlockAtLevel::GetLocalizedTextWithDetail(ServerData::ERegion region) {
    // The name is translated first, because it becomes an argument of the sentence below.
    const std::optional<std::string> name =
        CTranslationLibrary::GetTranslationText(ETranslationLibraryVariable::RegionName, region);
    const int level = ServerData::CConfigStatic::Regions().GetRegion(region).RequiredPlayerLevel;
    // The text's arguments are, in order, the region's number, its name and the required level. A
    // region without a translated name still gets its sentence.
    return CTranslationLibrary::GetTranslationText(ETranslationLibraryStatic::RegionLockedDetailed,
                                                   static_cast<int32_t>(region), name.value_or(""), level);
}

}  // namespace Brinmoor
