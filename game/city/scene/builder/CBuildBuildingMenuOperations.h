/// What build mode tells the build-building menu (city menu 1), which the menu's feature answers from its own
/// folder. Each answers whether a menu took it; until the menu comes, nothing does, and build mode goes on without.
#pragma once

#include "game/city/scene/CCityTypes.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/core/ui/CMenuOpeners.h"
#include "serverdata/config/ids/City.h"

namespace Platform {
class RectTransform;
}

namespace Brinmoor {

struct SBuildingBuilderRequest;

/// Where the placement tutorial stands: off, the building away from its cell, or on it and ready to accept.
ENUM(EBuildingBuilderTutorialState, None = 0, Moving = 1, Building = 2);

/// The request that an edit starts with, before the menu opens.
struct SBuildBuildingMenuInitData : SMenuOperation<CMenuManagerCity, bool(const SBuildingBuilderRequest&)> {};
/// Every change of build mode's state.
struct SBuildBuildingMenuChangeState : SMenuOperation<CMenuManagerCity, bool(EBuildBuildingState)> {};
/// Every frame of an edit: whether the held building may be placed where it is.
struct SBuildBuildingMenuAcceptButton : SMenuOperation<CMenuManagerCity, bool(bool)> {};
/// A figure of the held building, from its ranges: the reward, its count, the bonus that its place adds.
struct SBuildBuildingMenuUpdateInfo
    : SMenuOperation<CMenuManagerCity, bool(ServerData::EBuildingReward, int, int, ServerData::ECityBuildingType)> {};
/// The floating tab's accept button, where the coins of a new building fly from when they are spent; null while the
/// menu is not there.
struct SBuildBuildingMenuAcceptButtonRect : SMenuOperation<CMenuManagerCity, Platform::RectTransform*()> {};
/// The placement tutorial's restrictions on the menu's buttons.
struct SBuildBuildingMenuSetTutorial : SMenuOperation<CMenuManagerCity, bool(EBuildingBuilderTutorialState)> {};

}  // namespace Brinmoor
