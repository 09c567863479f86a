#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "tools/bench/Measure.h"

namespace Tools {
namespace {

using namespace ServerData;

/// Takes in the freeing too, which the game never does.
void BuildAllConfigSections(benchmark::State& state) {
    Measure(state, [] { const CConfigStatic fresh; });
}
BENCHMARK(BuildAllConfigSections)->Unit(benchmark::kMillisecond);

/// An early row and the last take about the same time, as they would not in a scan.
void LookUpVehicle(benchmark::State& state, EVehicleId id) {
    Measure(state, [&] { benchmark::DoNotOptimize(CConfigStatic::Vehicles().GetVehicle(id)); });
}
BENCHMARK_CAPTURE(LookUpVehicle, early, EVehicleId::DouglasExplorer);
BENCHMARK_CAPTURE(LookUpVehicle, last, EVehicleId::Crescent);

void ResolveUpgradeMaterials(benchmark::State& state) {
    const auto& building = CConfigStatic::CityBuildings().RequireBuilding(ECityBuildingId::ModernTownhouse);
    const CCityBuildingRequiredCurrencies& needs = building.GetUpgradeConfigForLevel(17)->RequirmentCurrency;
    Measure(state, [&] { benchmark::DoNotOptimize(needs.ResolveMaterials({12, 120, 17})); });
}
BENCHMARK(ResolveUpgradeMaterials)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools
