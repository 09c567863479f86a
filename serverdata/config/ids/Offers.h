/// The kinds of offer that the shop shows beside its fixed products.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ESpecialOfferType,
    None = 0, Vehicle = 1, Screw = 2, Monthly = 3, Smart = 4, OneTime = 5, RegionPack = 6, LiveEventPack = 7);

ENUM(EDailyDealType,
    None = 0, Screw = 1, VehicleBox = 2, ScrewBox = 3, AdvancedVehicleBox = 4, AdvancedScrewBox = 5,
    EpicVehicleBox = 6, LegendaryVehicleBox = 7, ScrewExchange = 8);

/// The layout of an offer that the server composed.
ENUM(EDynamicOfferType,
    None = 0, Normal = 1, VehicleOne = 2, BuildingOne = 3, NormalOnlyHorizontal = 4, StarterPack1 = 5,
    DispatcherPack = 6);

ENUM(EDynamicOfferTrayIcon,
    None = 0, Normal = 1, StarterPack = 2, HardCurrency = 3, DispatcherPack = 4, SoftCurrency = 5, BestSaleEpic = 6);
// clang-format on

}  // namespace ServerData
