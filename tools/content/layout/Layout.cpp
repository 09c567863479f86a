/*
 * Reads a continent's layout from its description, joined with an optional network file, and turns
 * it down with an error at the value at fault when its parts do not fit together. Joining comes
 * first, then reading into the typed layout, then the checks, which compare the typed rows with
 * the raw values they came from. The lookups by name and by position serve those checks as well as
 * later users of the layout. Routes and traffic refer to points by name, so one lookup decides
 * what a name means.
 */
#include "tools/content/layout/Layout.h"

#include "serverdata/config/world/CConfigStaticContinent.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tools {
namespace {

constexpr std::string_view continentPrefix = "continent";

EContinent ContinentNamed(const std::string& name, const Value& description) {
    // The city's layout holds only its networks; it lies on no continent.
    if (name == cityLayout)
        return EContinent::None;
    if (name.starts_with(continentPrefix)) {
        const std::string number = name.substr(continentPrefix.size());
        const auto continent = static_cast<EContinent>(std::atoi(number.c_str()));
        // Writing the number out again and comparing turns down spellings that `atoi` lets
        // through: 'continent01' and 'continent1x' both parse as 1, but neither equals "1".
        if (continent != EContinent::None && IsDefined(continent) && number == fmt::format("{}", int(continent)))
            return continent;
    }
    description.Fail(
        fmt::format("a layout is named after its continent, 'continent1' to 'continent{}', or is '{}', not '{}'",
                    EnumValues<EContinent>().size() - 1, cityLayout, name));
}

/// A list of rivers or routes, and not a point such as the size.
bool IsListOfEntries(const Value& section) {
    // An empty list passes as well, so a section left empty in one file can still be filled from
    // the other.
    return section.IsList() && std::ranges::none_of(section.AsList(), &Value::IsNumber);
}

/// Lays the network file's entry over the layout's: a section's list is appended to and its map joined. A section
/// that both give as a single value, or a member of a map that both give, is an error at the network's value.
void Join(Value& layout, const Value& network) {
    for (const auto& [key, section] : network.AsMap()) {
        // Looked up anew for each key, as adding a section may move those already in the map.
        Value* present = layout.Find(key);
        if (!present) {
            layout.AsMap().push_back({key, section});
        } else if (IsListOfEntries(*present) && IsListOfEntries(section)) {
            for (const Value& item : section.AsList())
                present->AsList().push_back(item);
        } else if (present->IsMap() && section.IsMap()) {
            // Maps are joined one level deep only. If both files give 'garages' within 'traffic',
            // that is an error even where the garages inside differ.
            for (const auto& [member, value] : section.AsMap()) {
                if (present->Find(member))
                    value.Fail(fmt::format("the layout gives '{}' already", member));
                present->AsMap().push_back({member, value});
            }
        } else {
            section.Fail(fmt::format("the layout gives '{}' already", key));
        }
    }
}

// `routes` must have been read from the section `kind` of this same description, since the two are
// matched by index. An absent section leaves `list` null, which does no harm only because there
// are then no routes to loop over.
void CheckRoutes(const Layout& layout, const Value& description, std::string_view kind,
                 const std::vector<LayoutRoute>& routes) {
    const Value* list = description.Find(kind);
    for (size_t i = 0; i < routes.size(); ++i) {
        const Value& source = list->AsList()[i];
        if (routes[i].via.size() < 2)
            source.Fail("a route goes through at least two points");
        for (size_t k = 0; k < routes[i].via.size(); ++k)
            if (!layout.FindPoint(routes[i].via[k]))
                source.At("via").AsList()[k].Fail(
                    fmt::format("the layout has no point, town, place or building '{}'", routes[i].via[k]));
    }
}

// Works on the raw values rather than the typed traffic, so that an error points at the very name
// that is wrong. A layout without traffic has nothing to check.
void CheckTraffic(const Layout& layout, const Value& description) {
    const Value* traffic = description.Find("traffic");
    if (!traffic)
        return;
    const auto check = [&](const Value& name) {
        if (!layout.FindPoint(name.AsText()))
            name.Fail(fmt::format("the layout has no point, town, place or building '{}'", name.AsText()));
    };
    for (const auto& [key, section] : traffic->AsMap()) {
        // Signals are a list of entries that each carry their point under 'at'; the other sections
        // are maps.
        if (key == "signals") {
            for (const Value& signal : section.AsList())
                check(signal.At("at"));
            continue;
        }
        for (const auto& [entry, named] : section.AsMap()) {
            // An entry holds its points in one of three shapes: a list of names, a map whose
            // values are names, or a single name. Garages are of the second kind: under each type,
            // a garage's key leads to the name of its point, and only that name is looked up.
            if (named.IsList())
                for (const Value& name : named.AsList())
                    check(name);
            else if (named.IsMap())
                for (const auto& [inner, name] : named.AsMap())
                    check(name);
            else
                check(named);
        }
    }
}

void CheckLayout(const Layout& layout, const Value& description) {
    if (layout.size.x <= 0 || layout.size.y <= 0)
        description.At("size").Fail("a continent is wider and longer than nothing");
    if (layout.trafficScale <= 0)
        description.At("trafficScale").Fail("the traffic's scale is above nothing");
    for (const auto& [type, lots] : layout.garageLots)
        for (const auto& [garage, lot] : lots) {
            // A lot's garage, and the one it shares with, must both be placed under the same type.
            // An empty name is skipped, so a lot that shares with none passes; a type with no
            // garages placed fails for any other name.
            const OrderedMap<std::string, std::string>* placed = layout.traffic.garages.Find(type);
            for (const std::string& key : {garage, lot.shared})
                if (!key.empty() && !(placed && placed->Contains(key)))
                    description.At("garageLots")
                        .At(type)
                        .At(garage)
                        .Fail(fmt::format("traffic.garages.{} does not place '{}'", type, key));
        }
    for (const auto& [region, row] : layout.regions) {
        const Value& source = description.At("regions").At(EnumName(region));
        // Region and layout must agree on the continent, so a region copied into the wrong layout
        // is caught here.
        if (ServerData::CConfigStaticContinent::GetContinent(region) != layout.continent)
            source.Fail(fmt::format("{} lies on another continent", region));
        if (row.outline.size() < 3)
            source.Fail("an outline has at least three points");
        if (row.look == ERegionLook::None)
            source.Fail("a region has a look");
    }
    for (size_t i = 0; i < layout.coast.size(); ++i)
        if (layout.coast[i].size() < 3)
            description.At("coast").AsList()[i].Fail("an outline has at least three points");
    // The ground relies on this: a river's distance is measured along the edges between its
    // points, less half its width.
    for (size_t i = 0; i < layout.rivers.size(); ++i)
        if (layout.rivers[i].path.size() < 2 || layout.rivers[i].width <= 0)
            description.At("rivers").AsList()[i].Fail("a river has a width and at least two points");
    // Each name must be the section's key in the description, as `CheckRoutes` finds the raw
    // routes by it.
    CheckRoutes(layout, description, "roads", layout.roads);
    CheckRoutes(layout, description, "rails", layout.rails);
    CheckRoutes(layout, description, "sea", layout.sea);
    CheckRoutes(layout, description, "air", layout.air);
    CheckTraffic(layout, description);
}

}  // namespace

// Plain points come first, then towns, places and buildings, and the first match wins: a point
// with a town's name hides the town. A name that parses as a position but is not placed here goes
// on to the buildings, and one found nowhere gives no value.
std::optional<Vec2> Layout::FindPoint(std::string_view point) const {
    const std::string key(point);
    if (const Vec2* at = points.Find(key))
        return *at;
    if (const LayoutTown* town = towns.Find(key))
        return town->at;
    // 'None' may parse as a name of the enum but stands for no place, so it is left out, as for
    // the buildings below.
    if (const auto position = ParseEnum<EContractPosition>(point); position && *position != EContractPosition::None)
        if (const LayoutPlace* place = places.Find(*position))
            return place->at;
    if (const auto building = ParseEnum<EWorldBuildingId>(point); building && *building != EWorldBuildingId::None)
        if (const LayoutPlace* place = buildings.Find(*building))
            return place->at;
    return std::nullopt;
}

// Where outlines overlap, the region that comes first in the layout has the point; outside them
// all it is `None`.
ERegion Layout::RegionAt(Vec2 at) const {
    for (const auto& [region, row] : regions)
        if (IsInside(row.outline, at))
            return region;
    return ERegion::None;
}

// Counts the edges crossed by a ray from the point towards larger x; an odd count is inside. In a
// square from 0 to 10, the point (5, 5) crosses only the side at x = 10, while (-5, 5) crosses
// both sides and is outside. An empty outline holds nothing.
bool IsInside(const Outline& outline, Vec2 at) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[j];
        // An edge counts only if its ends lie on different sides of the ray. This leaves out level
        // edges, whose division would be by zero, and counts a corner shared by two edges
        // correctly.
        if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

Layout ReadLayout(const std::string& name, const Value& description, const Value* network) {
    Layout layout;
    layout.name = name;
    layout.continent = ContinentNamed(name, description);
    if (!description.IsMap())
        description.Fail("a layout is a map of its sections");

    // A copy, so that joining the network leaves the caller's description as it was.
    Value joined = description;
    if (network) {
        if (!network->IsMap())
            network->Fail("a layout is a map of its sections");
        Join(joined, *network);
    }
    ReadContext strict;
    strict.strict = true;
    ReadValue(layout, joined, strict);
    // The checks need the joined value, not the description: with three roads in the layout and
    // two in the network, the fourth road exists only in the joined list.
    CheckLayout(layout, joined);
    return layout;
}

}  // namespace Tools
