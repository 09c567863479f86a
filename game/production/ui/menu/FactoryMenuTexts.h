/// The texts that the factory menu's parts share: a factory's name, and its unlock level.
#pragma once

#include "engine/ui/CTranslation.h"
#include "platform/base/Format.h"
#include "serverdata/config/ids/Materials.h"

#include <span>
#include <string>

namespace Brinmoor::FactoryMenuTexts {

/// "Factory.{0}.Name" with the factory's number.
inline std::string FactoryName(ServerData::EFactoryBuildingId factory) {
    return OrvelEngine::TextOrEmpty(fmt::format("Factory.{}.Name", int(factory)), {});
}

/// The unlock level as the strip and the cards show it.
inline std::string UnlockLevel(int level) {
    const Platform::FormatArgument arguments[] = {level};
    return OrvelEngine::TextOrEmpty("BuildingDetail.Tab.Upgrade.LevelMax", arguments);
}

}  // namespace Brinmoor::FactoryMenuTexts
