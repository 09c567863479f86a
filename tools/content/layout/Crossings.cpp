#include "tools/content/layout/Crossings.h"

#include "platform/base/Enum.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/world/CConfigStaticContinent.h"

#include <fmt/format.h>

namespace Tools {
namespace {

using namespace ServerData;

/// The parts of the site library that cross something. A row with a `kind` holds only for that kind of the part; a
/// length of 0 is the part's own `len`.
struct SCrossingPart {
    std::string_view part;
    std::optional<int> kind;
    ECrossing crosses;
    float length;
};
constexpr SCrossingPart crossingParts[] = {
    {"siteBridge", std::nullopt, ECrossing::Water, 0},
    {"sitePower", 3, ECrossing::Water, 34},  // a dam: its wall and the rock it is keyed into on either side
    {"siteTunnel", std::nullopt, ECrossing::Hill, 0},
};

/// How far behind a tunnel's mouth the hillside is measured, and how much it must rise there: the model's rock reaches
/// 16 back from the mouth and stands 16 high.
constexpr float hillsideDepth = 24;
constexpr float hillsideRise = 6;

/// A number of the recipe, or of its part's defaults.
const Value* NumberOf(const Value& recipe, const Value& part, std::string_view key) {
    if (const Value* own = recipe.Find(key))
        return own;
    const Value* params = part.Find("params");
    return params ? params->Find(key) : nullptr;
}

std::string Spot(Vec2 at) {
    return fmt::format("[{:.0f}, {:.0f}]", at.x, at.y);
}

}  // namespace

OrderedMap<EStoryContract, SiteCrossing> CrossingsOf(const Value& recipes, const PartsLibrary& parts) {
    OrderedMap<EStoryContract, SiteCrossing> crossings;
    if (!recipes.IsMap())
        return crossings;
    for (const auto& [name, recipe] : recipes.AsMap()) {
        const std::optional<EStoryContract> story = ParseEnum<EStoryContract>(name);
        const Value* part = recipe.IsMap() ? recipe.Find("part") : nullptr;
        if (!story || !part || !part->IsText())
            continue;
        const Value* library = parts.parts.Find(part->AsText());
        if (!library)
            continue;  // the models' import says so
        for (const SCrossingPart& row : crossingParts) {
            if (row.part != part->AsText())
                continue;
            if (row.kind) {
                const Value* kind = NumberOf(recipe, *library, "kind");
                if (!kind || !kind->IsNumber() || kind->AsInteger() != *row.kind)
                    continue;
            }
            float length = row.length;
            if (row.crosses == ECrossing::Water && length == 0) {
                const Value* len = NumberOf(recipe, *library, "len");
                if (!len || !len->IsNumber())
                    recipe.Fail("a bridge of the layout's checks gives its length as a number");
                length = static_cast<float>(len->AsReal());
            }
            crossings[*story] = {row.crosses, length};
        }
    }
    return crossings;
}

float DistanceToWater(const Ground& ground, Vec2 at, float reach) {
    if (ground.IsWater(at))
        return 0;
    // Rings outwards, a step at a time: the first ring that touches water gives the distance.
    constexpr float step = 2;
    for (float radius = step; radius <= reach; radius += step) {
        const int samples = std::max(8, static_cast<int>(radius * 6.3f / step));
        for (int k = 0; k < samples; ++k) {
            const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(samples);
            if (ground.IsWater(at + radius * Vec2(std::cos(angle), std::sin(angle))))
                return radius;
        }
    }
    return reach;
}

std::string CrossingFault(const Ground& ground, const SiteCrossing& crossing, Vec2 at, float facing) {
    const float yaw = glm::radians(facing);
    // Turned by its yaw, the model's x runs along `across` and its front, +z, along `forward`.
    const Vec2 across(std::cos(yaw), -std::sin(yaw)), forward(std::sin(yaw), std::cos(yaw));
    switch (crossing.crosses) {
    case ECrossing::Water: {
        if (const float off = DistanceToWater(ground, at, 400); off > 0)
            return fmt::format("it stands {:.0f} units from the water that it spans", off);
        for (const float side : {-0.5f, 0.5f})
            if (const Vec2 end = at + across * (crossing.length * side); ground.IsWater(end))
                return fmt::format("its end at {} stands in the water: turn it across, or find a narrower crossing",
                                   Spot(end));
        return {};
    }
    case ECrossing::Hill: {
        if (ground.IsWater(at))
            return "its mouth stands in the water";
        const float mouth = ground.SurfaceAt(at);
        const float rise = ground.SurfaceAt(at - forward * hillsideDepth) - mouth;
        if (rise < hillsideRise)
            return fmt::format("the ground behind its mouth rises {:.1f} units, not the {:.0f} of a hillside", rise,
                               hillsideRise);
        if (ground.SurfaceAt(at + forward * hillsideDepth * 0.5f) > mouth + hillsideRise * 0.5f)
            return "its mouth faces into the hill";
        return {};
    }
    case ECrossing::None: break;
    }
    return {};
}

void CheckCrossings(const Layout& layout, const Ground& ground,
                    const OrderedMap<EStoryContract, SiteCrossing>& crossings, const Value& description) {
    // By the stories' rows: a recipe named after a story without one stands nowhere.
    for (const CConfigStaticStoryContractItem* row : CConfigStatic::StoryContracts().GetAllStoryContracts()) {
        const EStoryContract story = row->StoryContract;
        const SiteCrossing* found = crossings.Find(story);
        if (!found || CConfigStaticContinent::GetContinent(row->Region) != layout.continent)
            continue;
        const SiteCrossing& crossing = *found;
        const LayoutSite* site = layout.sites.Find(story);
        const LayoutPlace* place = layout.places.Find(row->Position);
        if (!place)
            continue;  // the tables' check says so
        const Vec2 at = site && site->at ? *site->at : place->at;
        const float facing = site && site->facing ? *site->facing : place->facing;
        const std::string fault = CrossingFault(ground, crossing, at, facing);
        if (fault.empty())
            continue;
        const Value* sites = description.Find("sites");
        const Value* source = sites ? sites->Find(EnumName(story)) : nullptr;
        if (!source) {
            const Value* places = description.Find("places");
            source = places ? places->Find(EnumName(row->Position)) : nullptr;
        }
        (source ? *source : description)
            .Fail(fmt::format("the {} of {} is off its crossing: {}",
                              crossing.crosses == ECrossing::Hill ? "tunnel" : "span", story, fault));
    }
}

}  // namespace Tools
