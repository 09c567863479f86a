/// The bonuses that a weekend mini event can give.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EWeekendEventBonus,
    None = 0, TakeItApart = 1, HyperloopMadness = 2, FreeCrew = 3, FasterDiscard = 4, XpRampage = 5, TokenFrenzy = 6,
    TheUltimateBuildingRush = 7, ManufacturingMania = 8, FastTrack = 9, BuildingPermitExemption = 10);
// clang-format on

}  // namespace ServerData
