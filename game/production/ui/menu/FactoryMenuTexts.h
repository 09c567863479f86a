/// The texts that the factory menu's parts share: a key's translation, and a factory's name.
#pragma once

#include "engine/ui/CTranslation.h"
#include "platform/base/Format.h"
#include "serverdata/config/ids/Materials.h"

#include <span>
#include <string>

namespace Brinmoor::FactoryMenuTexts {

/// Empty without translations, as in a test that loads none.
inline std::string Translate(std::string_view key, std::span<const Platform::FormatArgument> arguments = {}) {
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    return translation ? translation->GetTextWithArguments(key, arguments).value_or(std::string()) : std::string();
}

/// "Factory.{0}.Name" with the factory's number.
inline std::string FactoryName(ServerData::EFactoryBuildingId factory) {
    return Translate(fmt::format("Factory.{}.Name", int(factory)));
}

/// The unlock level as the strip and the cards show it.
inline std::string UnlockLevel(int level) {
    const Platform::FormatArgument arguments[] = {level};
    return Translate("BuildingDetail.Tab.Upgrade.LevelMax", arguments);
}

}  // namespace Brinmoor::FactoryMenuTexts
