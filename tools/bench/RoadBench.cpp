#include "game/city/scene/grid/CCityGrid.h"
#include "game/city/scene/roads/CCityRoad.h"
#include "game/city/scene/roads/CCityRoadManager.h"
#include "game/city/scene/roads/CRoadBuilder.h"
#include "game/city/scene/roads/CRoadBuilderStrategy.h"
#include "game/core/base/CLayers.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "tools/bench/PlayedGame.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace Tools {
namespace {

using Platform::Int3;
using Platform::Vec2;

/// The longest L of free cells that a drag draws in the city: along z from its start, then across along x, with both
/// ends on the part of the screen that the build-road menu leaves free.
struct SLongestRun {
    Vec2 from;
    Vec2 to;
    int cells = 0;
};

std::optional<SLongestRun> LongestRun(PlayedGame& game) {
    const auto* roads = game.Find<Brinmoor::CCityRoadManager>();
    const auto* grid = game.Find<Brinmoor::CCityGrid>();
    const auto* camera = game.Find<Brinmoor::CCameraController>();
    if (!roads || !grid || !camera || !camera->ActiveCamera())
        return std::nullopt;
    const Platform::Int2 size = Platform::Screen::Current().Size();
    const auto screen = [&](Int3 cell, float towards) -> std::optional<Vec2> {
        const Platform::Vec3 point = camera->ActiveCamera()->WorldToScreen({cell.x + 0.5f, 0, cell.z + towards});
        if (point.z <= 0 || point.x < 0.05f * size.x || point.x > 0.95f * size.x || point.y < 0.28f * size.y ||
            point.y > 0.9f * size.y)
            return std::nullopt;
        // A press on a building's collider moves the camera.
        if (Platform::Physics::Raycast(camera->ActiveCamera()->ScreenRay({point.x, point.y}), 400,
                                       Brinmoor::CLayerMask::Building))
            return std::nullopt;
        return Vec2{point.x, point.y};
    };
    const auto free = [&](Int3 cell) { return grid->TryBuild(cell) && !roads->IsRoadOnPosition(cell); };
    std::optional<SLongestRun> best;
    for (int z = -50; z < 50; ++z)
        for (int x = -50; x < 50; ++x) {
            const Int3 start{x, 0, z};
            if (!free(start))
                continue;
            for (const Int3 along : {Int3{0, 0, 1}, Int3{0, 0, -1}}) {
                if (free(start - along))
                    continue;  // the longest leg starts where the free cells do
                const std::optional<Vec2> from = screen(start, along.z > 0 ? 0.85f : 0.15f);
                if (!from)
                    continue;
                for (int first = 1; first < 100 && free(start + first * along); ++first)
                    for (const Int3 across : {Int3{1, 0, 0}, Int3{-1, 0, 0}}) {
                        const Int3 corner = start + first * along;
                        int second = 0;
                        while (second < 100 && free(corner + (second + 1) * across))
                            ++second;
                        const int cells = 1 + first + second;
                        if (second == 0 || (best && cells <= best->cells))
                            continue;
                        if (const std::optional<Vec2> to = screen(corner + second * across, 0.5f))
                            best = SLongestRun{*from, *to, cells};
                    }
            }
        }
    return best;
}

/// Frames of `level30`'s city with the build-road menu open and the pointer held still at the end of the longest
/// run that the city's free ground allows: the run is taken away and laid again every other frame, as a drag that has
/// stopped redraws it.
void RoadRunRedrawnWhileHeld(benchmark::State& state) {
    PlayedGame game("level30");
    auto* menus = game.Find<Brinmoor::CMenuManagerCity>();
    auto* builder = game.Find<Brinmoor::CRoadBuilder>();
    if (!Brinmoor::IsGameReady() || !menus || !builder || !builder->Strategy()) {
        state.SkipWithError("the game did not open on the city with its road builder");
        return;
    }
    game.RunSeconds(2);
    // The plots for sale are masked for roads; unmasked on this client alone, the run can reach across the city. No
    // edit is sent.
    if (auto* grid = game.Find<Brinmoor::CCityGrid>())
        for (const ServerData::ELandForSale plot : Platform::EnumValues<ServerData::ELandForSale>())
            grid->SetLandForSaleMask(plot, true);
    menus->Open<Brinmoor::SOpenBuildRoadsMenu>();
    game.RunSeconds(1);
    const std::optional<SLongestRun> run = LongestRun(game);
    if (!run || builder->State() != Brinmoor::ERoadBuilderState::Building) {
        state.SkipWithError(fmt::format("the build-road menu did not open on a city with room for a run ({} {})",
                                        run.has_value(), int(builder->State()))
                                .c_str());
        return;
    }
    Platform::Input& input = Platform::Input::Current();
    input.FeedPointer(run->from);
    input.FeedKey(Platform::Key::LeftMouse, true);
    game.RunFrame();
    for (int frame = 1; frame <= 30; ++frame) {
        input.FeedPointer(glm::mix(run->from, run->to, frame / 30.0f));
        game.RunFrame();
    }
    game.RunSeconds(1);
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        game.RunFrame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const size_t laid = builder->Strategy()->CreatedRoads().size();
    input.FeedKey(Platform::Key::LeftMouse, false);
    game.RunFrame();
    if (const std::string error = game.FirstError(); !error.empty()) {
        state.SkipWithError(fmt::format("the game logged an error: {}", error).c_str());
        return;
    }
    std::ranges::sort(milliseconds);
    state.counters["cells"] = double(laid);
    state.counters["planned"] = double(run->cells);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(RoadRunRedrawnWhileHeld)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tools
