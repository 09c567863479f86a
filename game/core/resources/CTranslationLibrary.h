/// The translation keys of the game's objects, built from their identifiers: `Material.12.Name` for a material's
/// name, `Building.3.Description` for a building's description, and the texts of locked regions.
#pragma once

#include "engine/ui/CTranslation.h"
#include "serverdata/config/ids/Regions.h"

namespace Brinmoor {

ENUM(ETranslationLibraryStatic, None = 0, RegionLocked = 1, RegionLockedDetailed = 2);

ENUM(ETranslationLibraryVariable, None = 0, CityBuildingName = 1, CityBuildingDescription = 2, MaterialName = 3,
     FactoryName = 4, WorldBuildingName = 5, RarityName = 6, RegionName = 7, CurrencyName = 8, LeagueName = 9);

class CTranslationLibrary {
public:
    /// None, after logging, for a type without a key, or when English lacks the key.
    template <class... Args>
    static std::optional<std::string> GetTranslationText(ETranslationLibraryStatic type, const Args&... args) {
        const std::optional<std::string> key = StaticKey(type);
        return key ? Translate(*key, {Platform::FormatArgument(args)...}) : std::nullopt;
    }

    /// The pattern of the type with the identifier's number in it, as in `Material.12.Name`.
    template <Platform::NamedEnum TEnum, class... Args>
    static std::optional<std::string> GetTranslationText(ETranslationLibraryVariable type, TEnum value,
                                                         const Args&... args) {
        const std::optional<std::string> key = VariableKey(type, static_cast<int32_t>(value));
        return key ? Translate(*key, {Platform::FormatArgument(args)...}) : std::nullopt;
    }

    static std::optional<std::string> StaticKey(ETranslationLibraryStatic type);
    static std::optional<std::string> VariableKey(ETranslationLibraryVariable type, int32_t value);

private:
    static std::optional<std::string> Translate(std::string_view key,
                                                std::initializer_list<Platform::FormatArgument> args);
};

/// The text of a locked region that says at which level it opens.
class CTranslationRegionUnlockAtLevel {
public:
    static std::optional<std::string> GetLocalizedTextWithDetail(ServerData::ERegion region);
};

}  // namespace Brinmoor
