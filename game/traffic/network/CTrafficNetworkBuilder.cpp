/*
 * Turns routes, stops and lights into one `STrafficNetworkAsset`, then checks such a record for
 * stations that traffic cannot reach. `CBuild::Run` works in stages over shared vectors: routes
 * become a graph, stops add branches to it, edges become lanes of Bezier pieces, junctions and
 * crossings add turns and signals, and `Write` stores the result. The stages refer to one another
 * by index, so curves are appended or cut but not removed or reordered, and the stored segments
 * keep the curves' numbers. The checks at the end load a record into a `CTrafficNetwork` and
 * search paths both ways between stations and the vehicle stations of their traffic type.
 */
#include "game/traffic/network/CTrafficNetworkBuilder.h"

#include "game/traffic/network/CTrafficNetwork.h"
#include "game/traffic/network/CTrafficPathSearch.h"
#include "platform/base/Value.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace Brinmoor {

using Platform::DataError;
using Platform::Vec2;
using Platform::Vec3;

namespace {

constexpr Vec3 up{0, 1, 0};

// Drops the height, so `y` of the result is the world's z. Distances and crossings worked out with
// it ignore how far apart two things lie vertically.
Vec2 Plan(Vec3 point) {
    return {point.x, point.z};
}

/// How far round a junction its connectors start, for vehicles drawn at a scale of 1.
float JunctionRadiusAt1(ETrafficVehicleType type) {
    // The floor of 6 decides for narrow lanes: a train's 1.25 * 3 = 3.75 becomes 6, while a ship's
    // 6 * 3 = 18 stands.
    return std::max(CTrafficNetworkBuilder::LaneOffset(type) * 3, 6.0f);
}

/// The horizontal direction to the right of travel along `direction`.
Vec3 RightOf(Vec3 direction) {
    // The cross product gives (z, 0, -x), so travel along +z has +x to its right. A vertical or
    // zero direction has no right side and falls back to +x instead of dividing by zero.
    const Vec3 right = glm::cross(up, Vec3{direction.x, 0, direction.z});
    const float length = glm::length(right);
    return length > 1e-6f ? right / length : Vec3{1, 0, 0};
}

float PolylineLength(const std::vector<Vec3>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    return length;
}

/// Cuts `distance` off the start of the line.
void TrimStart(std::vector<Vec3>& points, float distance) {
    // Whole stretches are dropped until the cut falls inside one. With points at 0, 4 and 10 and a
    // distance of 6, the first stretch uses up 4, and the remaining 2 move the next point from 4
    // to 6. A line no longer than `distance` shrinks to its last point.
    while (points.size() >= 2) {
        const float stretch = glm::distance(points[0], points[1]);
        if (stretch > distance) {
            points[0] = glm::mix(points[0], points[1], distance / stretch);
            return;
        }
        distance -= stretch;
        points.erase(points.begin());
    }
}

void TrimEnd(std::vector<Vec3>& points, float distance) {
    // Reversing twice lets `TrimStart` do the work and leaves the order of travel as it was.
    std::ranges::reverse(points);
    TrimStart(points, distance);
    std::ranges::reverse(points);
}

/// The line moved sideways by `offset` to the right of travel, its stretches parallel to the line's.
std::vector<Vec3> Offset(const std::vector<Vec3>& points, float offset) {
    std::vector<Vec3> moved;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0 || i + 1 == points.size()) {
            // The ends have one neighbour, so they move square to their only stretch. This reads a
            // second point, so the line needs at least two.
            const Vec3 along = i == 0 ? points[std::min<size_t>(1, i + 1)] - points[0] : points[i] - points[i - 1];
            moved.push_back(points[i] + RightOf(along) * offset);
            continue;
        }
        // At a bend the corner moves along the bisector, further, so that both stretches keep their distance.
        const Vec3 in = RightOf(points[i] - points[i - 1]);
        // `sum` points along the bisector of the two right-hand directions. At a right angle the
        // dot product is about 0.71, so an offset of 1.75 moves the corner by about 2.47. The
        // floor of 0.5 limits the move to twice the offset at sharp bends, and a full reversal,
        // where the sum vanishes, uses the incoming side.
        const Vec3 sum = in + RightOf(points[i + 1] - points[i]);
        const Vec3 corner = glm::length(sum) > 1e-6f ? glm::normalize(sum) : in;
        moved.push_back(points[i] + corner * (offset / std::max(glm::dot(corner, in), 0.5f)));
    }
    return moved;
}

/// No stretch longer than `longest`.
std::vector<Vec3> Resample(const std::vector<Vec3>& points, float longest) {
    std::vector<Vec3> result{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        // Rounding up keeps the pieces within the limit: a stretch of 25 with a limit of 10 gives
        // three. The given points stay in the result, and a stretch of no length still counts as
        // one piece.
        const int pieces = std::max(1, int(std::ceil(glm::distance(points[i - 1], points[i]) / longest)));
        for (int k = 1; k <= pieces; ++k)
            result.push_back(glm::mix(points[i - 1], points[i], float(k) / float(pieces)));
    }
    return result;
}

// One Bezier piece while the network is being built. `next` and `previous` are indexes into
// `CBuild::curves`, and `lane` is an index into `CBuild::lanes`, or -1 for the turns made at
// junctions, which belong to no lane.
struct SCurve {
    std::array<Vec3, 4> p{};
    ETrafficVehicleType type{};
    ServerData::EStoryContract gate{};
    ETrafficSpeedModifier speed{};
    std::vector<int> next;
    std::vector<int> previous;
    int lane = -1;

    Vec3 At(float t) const {
        const float u = 1 - t;
        return u * u * u * p[0] + 3 * t * u * u * p[1] + 3 * t * t * u * p[2] + t * t * t * p[3];
    }
    float Length() const {
        // Sums sixteen chords. Chords cut the bends, so a curved piece comes out slightly short of
        // its true length.
        float length = 0;
        for (int i = 1; i <= 16; ++i)
            length += glm::distance(At(float(i - 1) / 16), At(float(i) / 16));
        return length;
    }
};

/// Where two flat lines cross: the parameter along each, or none.
std::optional<Vec2> Crossing(Vec2 a0, Vec2 a1, Vec2 b0, Vec2 b1) {
    const Vec2 r = a1 - a0;
    const Vec2 s = b1 - b0;
    const float denominator = r.x * s.y - r.y * s.x;
    // Parallel lines count as not crossing, even where they lie on top of each other, which also
    // keeps the divisions below away from zero.
    if (std::abs(denominator) < 1e-9f)
        return std::nullopt;
    const Vec2 d = b0 - a0;
    // For a line from (0,0) to (4,0) and one from (1,-1) to (1,1), the denominator is 8, `t` is
    // 2/8 = 0.25 and `u` is 4/8 = 0.5. Both must lie in 0 to 1, ends included.
    const float t = (d.x * s.y - d.y * s.x) / denominator;
    const float u = (d.x * r.y - d.y * r.x) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1)
        return std::nullopt;
    return Vec2{t, u};
}

constexpr int crossingSamples = 16;

/// Where two curves cross in plan view, as parameters along each; the ends excluded.
std::optional<Vec2> CurvesCross(const SCurve& a, const SCurve& b) {
    // Compares the chords of both curves pairwise and returns the first hit along `a`, so two
    // curves that cross twice report one place. The cost, up to 256 tests for a pair, is why
    // `MakeCrossings` compares boxes first.
    for (int i = 0; i < crossingSamples; ++i) {
        const float ta = float(i) / crossingSamples;
        const float ta1 = float(i + 1) / crossingSamples;
        for (int k = 0; k < crossingSamples; ++k) {
            const float tb = float(k) / crossingSamples;
            const float tb1 = float(k + 1) / crossingSamples;
            if (auto hit = Crossing(Plan(a.At(ta)), Plan(a.At(ta1)), Plan(b.At(tb)), Plan(b.At(tb1)))) {
                // Turns the place along a chord into a place along the curve: halfway along the
                // fourth chord is 3.5/16, about 0.219. Hits at the very ends are dropped, so that
                // curves which merely share an end point do not count as crossing.
                const Vec2 t{std::lerp(ta, ta1, hit->x), std::lerp(tb, tb1, hit->y)};
                if (t.x > 0.001f && t.x < 0.999f && t.y > 0.001f && t.y < 0.999f)
                    return t;
            }
        }
    }
    return std::nullopt;
}

struct SBox {
    // The box starts inside out, so the first point added sets both corners.
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
    bool Overlaps(const SBox& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

// A Bezier curve stays within the hull of its control points, so their box surely holds the curve.
// It may be larger than the curve, so overlapping boxes mean only that a crossing is possible.
SBox BoxOf(const SCurve& curve) {
    SBox box;
    for (const Vec3 point : curve.p) {
        box.min = glm::min(box.min, Plan(point));
        box.max = glm::max(box.max, Plan(point));
    }
    return box;
}

/// The routes as a graph: nodes where ways meet or end, and edges between them that keep their shape.
struct SGraph {
    struct SNode {
        Vec3 at{};
        std::string name;
        /// Ways of different types never meet: a road and a rail through one named point cross there.
        ETrafficVehicleType type{};
        // Indexes into `edges`. Exactly one entry marks a dead end, which decides where ways turn
        // back and where stops may attach. An edge that starts and ends at this node is entered
        // twice.
        std::vector<int> edges;
    };
    // `points` runs from the node `from` to the node `to` and includes both ends. `route` is
    // borrowed, so the routes must stay at their addresses for as long as the graph is used.
    struct SEdge {
        int from = -1;
        int to = -1;
        std::vector<Vec3> points;
        const CTrafficNetworkBuilder::SRoute* route = nullptr;
    };

    // A named point matches by type and name alone, wherever it lies, and the node keeps the
    // position it was first given. An unnamed point joins an unnamed node of its type less than
    // 0.5 away.
    int NodeAt(ETrafficVehicleType type, Vec3 at, const std::string& name) {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].type == type &&
                (name.empty() ? nodes[i].name.empty() && glm::distance(nodes[i].at, at) < 0.5f : nodes[i].name == name))
                return int(i);
        nodes.push_back({.at = at, .name = name, .type = type});
        return int(nodes.size()) - 1;
    }
    // Appending may move the stored edges, so a reference to an edge must not be used after this
    // call.
    int AddEdge(int from, int to, std::vector<Vec3> points, const CTrafficNetworkBuilder::SRoute* route) {
        edges.push_back({.from = from, .to = to, .points = std::move(points), .route = route});
        const int edge = int(edges.size()) - 1;
        nodes[size_t(from)].edges.push_back(edge);
        nodes[size_t(to)].edges.push_back(edge);
        return edge;
    }
    /// Cuts an edge at a point of its stretch `stretch`, at a new node.
    int Split(int edge, size_t stretch, Vec3 at, std::string name) {
        // The type comes from the route of the edge that is cut, so the new node belongs to the
        // same kind of way.
        nodes.push_back({.at = at, .name = std::move(name), .type = edges[size_t(edge)].route->type});
        const int node = int(nodes.size()) - 1;
        SEdge& cut = edges[size_t(edge)];
        std::vector<Vec3> rest{at};
        // Cutting A, B, C, D in stretch 1 at P leaves A, B, P in the old edge and gives P, C, D to
        // the new one. The old edge keeps its index and its start.
        rest.insert(rest.end(), cut.points.begin() + std::ptrdiff_t(stretch) + 1, cut.points.end());
        cut.points.resize(stretch + 1);
        cut.points.push_back(at);
        const int to = cut.to;
        // The far node gives up the cut edge here and receives the new one from `AddEdge` below.
        // The cut edge now ends at the new node instead.
        std::erase(nodes[size_t(to)].edges, edge);
        cut.to = node;
        nodes[size_t(node)].edges.push_back(edge);
        AddEdge(node, to, std::move(rest), cut.route);
        return node;
    }

    std::vector<SNode> nodes;
    std::vector<SEdge> edges;
};

// The working state of a single build. `Run` moves the finished record out, so an object serves
// one run, and it borrows `regionAt`, which must outlive it.
class CBuild {
public:
    CBuild(ETrafficWorld world, float scale, const std::function<ServerData::ERegion(Vec3)>& regionAt)
        : scale(scale), regionAt(regionAt) {
        asset.world = world;
    }

    STrafficNetworkAsset Run(const std::vector<CTrafficNetworkBuilder::SRoute>& routes,
                             const std::vector<CTrafficNetworkBuilder::SStop>& stops,
                             const std::vector<CTrafficNetworkBuilder::SLights>& lights);

private:
    // One direction of travel along an edge. `segments` lists its curves in that direction, so the
    // first leaves one junction and the last arrives at the next. `SplitCurve` must keep this
    // order.
    struct SLane {
        int edge = -1;
        bool forward = true;
        std::vector<int> segments;
    };

    void MakeEdges(const std::vector<CTrafficNetworkBuilder::SRoute>& routes);
    int PlaceStop(const CTrafficNetworkBuilder::SStop& stop, std::vector<CTrafficNetworkBuilder::SRoute>& stubs);
    void MakeLanes();
    void MakeJunction(int node, const std::vector<CTrafficNetworkBuilder::SLights>& lights);
    int AddCurve(std::array<Vec3, 4> p, const CTrafficNetworkBuilder::SRoute& route, int lane);
    void Link(int from, int to);
    int SplitCurve(int curve, float t);
    /// Where ways of the two types cross: the `waiting` traffic stops while the `priority` traffic passes.
    void MakeCrossings(ETrafficVehicleType waiting, ETrafficVehicleType priority);
    STrafficSignalRecord CrossingSignal(ETrafficVehicleType waiting, ETrafficVehicleType priority, Vec3 at,
                                        size_t number);
    void AddStation(const CTrafficNetworkBuilder::SStop& stop, int node);
    void Write();

    /// The builder's sizes at the network's scale.
    float LaneOffset(ETrafficVehicleType type) const { return CTrafficNetworkBuilder::LaneOffset(type) * scale; }
    float JunctionRadius(ETrafficVehicleType type) const { return JunctionRadiusAt1(type) * scale; }

    float scale;
    const std::function<ServerData::ERegion(Vec3)>& regionAt;
    STrafficNetworkAsset asset;
    SGraph graph;
    std::vector<SCurve> curves;
    std::vector<SLane> lanes;
    /// Per node: the loop by which a way that ends there turns back.
    std::map<int, int> loops;
    /// The ends of the branches made for stops so far.
    std::vector<std::pair<std::pair<ETrafficVehicleType, Vec3>, int>> stopNodes;
};

STrafficNetworkAsset CBuild::Run(const std::vector<CTrafficNetworkBuilder::SRoute>& routes,
                                 const std::vector<CTrafficNetworkBuilder::SStop>& stops,
                                 const std::vector<CTrafficNetworkBuilder::SLights>& lights) {
    // Stops come before the lanes because they cut edges and change which nodes are dead ends.
    // Junctions need the first and last curve of finished lanes. Stations come after the crossings
    // because a cut can change which curve is a lane's last.
    MakeEdges(routes);
    std::vector<CTrafficNetworkBuilder::SRoute> stubs;
    stubs.reserve(stops.size());  // edges point at their route
    std::vector<int> stopNodes;
    for (const auto& stop : stops)
        stopNodes.push_back(PlaceStop(stop, stubs));
    MakeLanes();
    for (size_t node = 0; node < graph.nodes.size(); ++node)
        MakeJunction(int(node), lights);
    // The first type waits for the second: trucks give way to trains and ships, and trains to
    // ships. Each call looks at the curves anew, so it also sees the pieces that earlier calls
    // cut.
    MakeCrossings(ETrafficVehicleType::Truck, ETrafficVehicleType::Train);
    MakeCrossings(ETrafficVehicleType::Truck, ETrafficVehicleType::Ship);
    MakeCrossings(ETrafficVehicleType::Train, ETrafficVehicleType::Ship);
    for (size_t i = 0; i < stops.size(); ++i)
        AddStation(stops[i], stopNodes[i]);
    Write();
    return std::move(asset);
}

void CBuild::MakeEdges(const std::vector<CTrafficNetworkBuilder::SRoute>& routes) {
    // A named point that several routes share, or one route twice, is where ways meet.
    std::map<std::pair<ETrafficVehicleType, std::string>, int> uses;
    for (const auto& route : routes)
        for (const auto& point : route.points)
            if (!point.name.empty())
                ++uses[{route.type, point.name}];
    for (const auto& route : routes) {
        if (route.points.size() < 2)
            throw DataError(fmt::format("The route {} needs two points", route.name));
        // A route's first and last points become nodes whether or not they have names.
        int from = graph.NodeAt(route.type, route.points.front().at, route.points.front().name);
        std::vector<Vec3> points{route.points.front().at};
        for (size_t i = 1; i < route.points.size(); ++i) {
            const auto& point = route.points[i];
            points.push_back(point.at);
            const bool last = i + 1 == route.points.size();
            // A name used just once shapes the line without cutting it. For a route X, J, Y where
            // another route of the same type also names J, the result is two edges, X to J and J
            // to Y.
            if (last || (!point.name.empty() && uses[{route.type, point.name}] > 1)) {
                const int to = graph.NodeAt(route.type, point.at, point.name);
                graph.AddEdge(from, to, std::move(points), &route);
                from = to;
                // `points` was moved into the edge, so it is filled anew, and the next edge begins
                // with the point where the last one ended.
                points = {point.at};
            }
        }
    }
}

// Finds or makes the node where the stop's vehicles arrive. It takes the nearest edge of the
// stop's type, reuses a branch or a nearby dead end if it can, and otherwise leads a new branch
// off the edge. Branches made for earlier stops are edges like the others, so a later stop may
// branch off them.
int CBuild::PlaceStop(const CTrafficNetworkBuilder::SStop& stop, std::vector<CTrafficNetworkBuilder::SRoute>& stubs) {
    struct SNearest {
        float distance = std::numeric_limits<float>::max();
        int edge = -1;
        size_t stretch = 0;
        Vec3 at{};
    } nearest;
    // A way that opens only when the story built here is finished cannot serve the deliveries that build it.
    for (size_t e = 0; e < graph.edges.size(); ++e) {
        const SGraph::SEdge& edge = graph.edges[e];
        if (edge.route->type != stop.type ||
            (stop.builtHere != ServerData::EStoryContract::None && edge.route->gate == stop.builtHere))
            continue;
        for (size_t i = 0; i + 1 < edge.points.size(); ++i) {
            const Vec2 a = Plan(edge.points[i]);
            const Vec2 ab = Plan(edge.points[i + 1]) - a;
            // Projects the stop onto the stretch, held to its ends. For a stretch from (0,0) to
            // (10,0) and a stop at (4,3), `t` is 40/100 = 0.4 and the distance 3. The floor under
            // the divisor covers a stretch of no length in plan view.
            const float t = std::clamp(glm::dot(Plan(stop.at) - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
            const Vec3 at = glm::mix(edge.points[i], edge.points[i + 1], t);
            const float distance = glm::distance(Plan(at), Plan(stop.at));
            // Of several edges at the same distance, the first one in the graph wins.
            if (distance < nearest.distance)
                nearest = {distance, int(e), i, at};
        }
    }
    if (nearest.edge < 0)
        throw DataError(fmt::format("No {} route reaches {}", stop.type, stop.name));
    // Stops at one point share one branch.
    for (const auto& [at, node] : stopNodes)
        if (at.first == stop.type && glm::distance(Plan(at.second), Plan(stop.at)) < 1)
            return node;

    // A way that ends near the stop serves it where it ends.
    const float reach = JunctionRadius(stop.type) * 2;
    for (const int end : {graph.edges[size_t(nearest.edge)].from, graph.edges[size_t(nearest.edge)].to}) {
        const SGraph::SNode& node = graph.nodes[size_t(end)];
        if (node.edges.size() == 1 && glm::distance(Plan(node.at), Plan(stop.at)) <= reach)
            return end;
    }

    // Otherwise a branch leads there. It stays clear of a way's dead end, whose loop needs the room.
    const SGraph::SEdge& edge = graph.edges[size_t(nearest.edge)];
    const float length = PolylineLength(edge.points);
    // The distance from the edge's start to the nearest point, so that the point can be kept away
    // from the ends and moved along the edge below.
    float along = 0;
    for (size_t i = 0; i < nearest.stretch; ++i)
        along += glm::distance(edge.points[i], edge.points[i + 1]);
    along += glm::distance(edge.points[nearest.stretch], nearest.at);
    const bool deadStart = graph.nodes[size_t(edge.from)].edges.size() == 1;
    const bool deadEnd = graph.nodes[size_t(edge.to)].edges.size() == 1;
    // With both ends dead, each needs `reach` kept free. For a truck at scale 1 that is 12, so
    // such a way must be at least 24 long.
    if (deadStart && deadEnd && length < reach * 2)
        throw DataError(fmt::format("The {} way that {} would branch off is too short", stop.type, stop.name));
    // A way too short to leave room before its dead end is left where it begins.
    const float lowest = deadStart ? reach : 0.0f;
    // A truck's way of length 100 with two dead ends allows 12 to 88. The outer `max` keeps the
    // range valid for `std::clamp` when a short way would put the upper bound below the lower one.
    const float highest = std::max(lowest, deadEnd ? length - reach : length);
    // Moves the branching point to a distance from the edge's start. The last stretch takes
    // whatever is left over, so a distance beyond the end lands on the end. The distance to the
    // stop is worked out again, because the choices below depend on it.
    const auto moveTo = [&](float to) {
        float left = to;
        for (size_t i = 0; i + 1 < edge.points.size(); ++i) {
            const float stretch = glm::distance(edge.points[i], edge.points[i + 1]);
            if (left <= stretch || i + 2 == edge.points.size()) {
                nearest.stretch = i;
                nearest.at =
                    glm::mix(edge.points[i], edge.points[i + 1], std::min(left / std::max(stretch, 1e-6f), 1.0f));
                break;
            }
            left -= stretch;
        }
        nearest.distance = glm::distance(Plan(nearest.at), Plan(stop.at));
    };
    const float clamped = std::clamp(along, lowest, highest);
    if (clamped != along)
        moveTo(clamped);
    // Near a junction, or near another branch, it leaves from there rather than cutting the way again so close by.
    int branchAt = -1;
    // The test uses the point after it was moved. If both ends are junctions within reach, the
    // edge's `to` end is taken.
    for (const int end : {edge.from, edge.to})
        if (graph.nodes[size_t(end)].edges.size() > 1 &&
            glm::distance(Plan(graph.nodes[size_t(end)].at), Plan(nearest.at)) <= reach)
            branchAt = end;
    const float shortest = CTrafficNetworkBuilder::ShortestBranch(stop.type) * scale;
    // A quay close by a ship's way, as on a river too narrow to turn out of, is reached by a branch that leaves the
    // way a little upstream (or downstream, where there is no room) and runs beside it to the quay; a junction right
    // by the quay is passed over, for a branch from it would have to turn out across the bank.
    const bool ship = stop.type == ETrafficVehicleType::Ship;
    if (ship && branchAt >= 0 &&
        glm::distance(Plan(graph.nodes[size_t(branchAt)].at), Plan(stop.at)) < JunctionRadius(stop.type))
        branchAt = -1;
    if (ship && branchAt < 0 && nearest.distance < shortest) {
        // Pythagoras gives how far to go back along a straight way for a branch of the shortest
        // length. At scale 1 a quay 20 away needs sqrt(36 * 36 - 20 * 20), about 30. If that would
        // pass the lower bound, the point moves forward instead, as far as the upper bound allows.
        const float back = std::sqrt(shortest * shortest - nearest.distance * nearest.distance);
        moveTo(clamped - back >= lowest ? clamped - back : std::min(clamped + back, highest));
    }
    // A stop right beside the way gets a branch long enough to turn at its end.
    Vec3 end = stop.at;
    // A ship's branch from a junction runs straight to its quay, unless the quay is at the junction itself.
    const float offTheWay =
        ship && branchAt >= 0 ? glm::distance(Plan(graph.nodes[size_t(branchAt)].at), Plan(stop.at)) : nearest.distance;
    // For a truck's stop 5 away from the way, the branch ends 24 to the side instead of at the
    // stop. A ship's branch is changed only when its quay lies within a junction radius of where
    // the branch begins, since the step above has already given it length along the way.
    if (nearest.distance < shortest && (!ship || offTheWay < JunctionRadius(stop.type))) {
        const Vec3 along = edge.points[nearest.stretch + 1] - edge.points[nearest.stretch];
        Vec3 side = RightOf(along);
        // The branch goes to the side on which the stop lies. A stop practically on the line has
        // no side of its own and gets the right-hand one.
        if (nearest.distance > 0.01f && glm::dot(Plan(side), Plan(stop.at - nearest.at)) < 0)
            side = -side;
        end = nearest.at + side * shortest;
        end.y = stop.at.y;
    }
    // Copied now because `Split` appends to the graph's edges, after which `edge` may refer to
    // memory that is gone. Nothing below may read `edge`.
    const ETrafficSpeedModifier speed = edge.route->speed;
    const int junction = branchAt >= 0 ? branchAt
                                       : graph.Split(nearest.edge, nearest.stretch, nearest.at,
                                                     fmt::format("{}.{}.Junction", stop.name, stop.type));
    // The branch's edge points at this entry, which is why the vector was reserved for one entry
    // per stop: growing it would leave earlier edges with dangling routes.
    stubs.push_back({.type = stop.type, .speed = speed, .name = stop.name});
    const int stopNode = graph.NodeAt(stop.type, end, fmt::format("{}.{}.Stop", stop.name, stop.type));
    graph.AddEdge(junction, stopNode, {graph.nodes[size_t(junction)].at, end}, &stubs.back());
    // Stores the place that was asked for, not `end`, which may have been moved aside. Another
    // stop less than 1 from that place then finds this branch.
    stopNodes.push_back({{stop.type, stop.at}, stopNode});
    return stopNode;
}

void CBuild::MakeLanes() {
    for (size_t e = 0; e < graph.edges.size(); ++e) {
        const SGraph::SEdge& edge = graph.edges[e];
        const CTrafficNetworkBuilder::SRoute& route = *edge.route;
        std::vector<Vec3> centre = edge.points;
        if (PolylineLength(centre) < 1)
            throw DataError(fmt::format("The {} route {} has two points in one place, between {} and {}", route.type,
                                        route.name, graph.nodes[size_t(edge.from)].name,
                                        graph.nodes[size_t(edge.to)].name));
        // Takes at most a third from each end, so at least a third is left to drive on. A truck's
        // way 9 long loses 3 at each end, and one 100 long loses the full radius of 6.
        const float trim = std::min(JunctionRadius(route.type), PolylineLength(centre) / 3);
        TrimStart(centre, trim);
        TrimEnd(centre, trim);
        const float offset = LaneOffset(route.type);
        for (const bool forward : {true, false}) {
            if (!forward && route.lanes < 2)
                break;
            // The return lane is reversed before it is moved, so that each direction shifts to its
            // own right and the two end up on opposite sides. A route with fewer than two lanes
            // gets a forward lane along its centre.
            std::vector<Vec3> line = centre;
            if (!forward)
                std::ranges::reverse(line);
            line = Resample(Offset(line, route.lanes < 2 ? 0 : offset), CTrafficNetworkBuilder::MaxSegmentLength);
            lanes.push_back({.edge = int(e), .forward = forward});
            const int lane = int(lanes.size()) - 1;
            // Tangents from the neighbours, so that the pieces join smoothly.
            std::vector<Vec3> tangents;
            // Inner points take half the vector between their neighbours, end points the whole
            // vector to their one neighbour. For points at 0, 10 and 20 this gives a tangent of 10
            // everywhere.
            for (size_t i = 0; i < line.size(); ++i)
                tangents.push_back((line[std::min(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1]) *
                                   (i == 0 || i + 1 == line.size() ? 1.0f : 0.5f));
            for (size_t i = 0; i + 1 < line.size(); ++i) {
                // A third of the tangent is the handle that gives a Bezier curve that tangent at
                // its end. Neighbouring pieces use the same tangent at their shared point, so the
                // direction does not jump there.
                const int curve =
                    AddCurve({line[i], line[i] + tangents[i] / 3.0f, line[i + 1] - tangents[i + 1] / 3.0f, line[i + 1]},
                             route, lane);
                if (!lanes[size_t(lane)].segments.empty())
                    Link(lanes[size_t(lane)].segments.back(), curve);
                lanes[size_t(lane)].segments.push_back(curve);
            }
        }
    }
}

// Returns an index that stays good for the rest of the build. References into `curves` do not,
// because appending may move them.
int CBuild::AddCurve(std::array<Vec3, 4> p, const CTrafficNetworkBuilder::SRoute& route, int lane) {
    curves.push_back({.p = p, .type = route.type, .gate = route.gate, .speed = route.speed, .lane = lane});
    return int(curves.size()) - 1;
}

// Records the link on both curves. `SplitCurve` relies on this when it finds a curve's successors
// and corrects their way back.
void CBuild::Link(int from, int to) {
    curves[size_t(from)].next.push_back(to);
    curves[size_t(to)].previous.push_back(from);
}

void CBuild::MakeJunction(int node, const std::vector<CTrafficNetworkBuilder::SLights>& lights) {
    struct SEnd {
        int lane;
        int segment;
        Vec3 at;
        Vec3 direction;
    };
    std::vector<SEnd> arriving;
    std::vector<SEnd> leaving;
    // A backward lane runs from the edge's `to` to its `from`, so its ends are swapped. Both tests
    // can hold for one lane, when an edge begins and ends at this node.
    for (size_t l = 0; l < lanes.size(); ++l) {
        const SLane& lane = lanes[l];
        const SGraph::SEdge& edge = graph.edges[size_t(lane.edge)];
        const int start = lane.forward ? edge.from : edge.to;
        const int end = lane.forward ? edge.to : edge.from;
        if (end == node) {
            const SCurve& last = curves[size_t(lane.segments.back())];
            arriving.push_back({int(l), lane.segments.back(), last.p[3], glm::normalize(last.p[3] - last.p[2])});
        }
        if (start == node) {
            const SCurve& first = curves[size_t(lane.segments.front())];
            leaving.push_back({int(l), lane.segments.front(), first.p[0], glm::normalize(first.p[1] - first.p[0])});
        }
    }
    const SGraph::SNode& here = graph.nodes[size_t(node)];
    const bool deadEnd = here.edges.size() == 1;
    // One turn through the junction: its curve, the index in `arriving` of the lane it comes from,
    // and the first segment of the lane it leads to.
    struct SConnector {
        int curve;
        size_t arrival;
        int target;
    };
    std::vector<SConnector> connectors;
    for (size_t a = 0; a < arriving.size(); ++a)
        for (const SEnd& out : leaving) {
            const SEnd& in = arriving[a];
            const bool back = lanes[size_t(in.lane)].edge == lanes[size_t(out.lane)].edge;
            // At a dead end only the turn back onto the same edge is made, elsewhere only turns
            // onto other edges. A dead end of a one-lane way has either no arriving or no leaving
            // lane, so it gets no loop.
            if (back != deadEnd)
                continue;
            const auto& route = *graph.edges[size_t(lanes[size_t(in.lane)].edge)].route;
            // How far the handles reach. For a turn back they both point past the end of the way
            // and make the loop bulge: 1.75 * 2.5 + 2 = 6.375 for a truck at scale 1. Other turns
            // use a third of the gap, but at least `scale`, so that close ends still get a handle.
            const float reach = back ? (CTrafficNetworkBuilder::LaneOffset(route.type) * 2.5f + 2) * scale
                                     : std::max(glm::distance(in.at, out.at) / 3, scale);
            const int curve =
                AddCurve({in.at, in.at + in.direction * reach, out.at - out.direction * reach, out.at}, route, -1);
            // The turn keeps the speed of the way it comes from but not its gate, so a gate closes
            // the way itself and not the turns at its ends.
            curves[size_t(curve)].gate = {};
            Link(in.segment, curve);
            Link(curve, out.segment);
            connectors.push_back({curve, a, out.segment});
            // Kept for `AddStation`, which lets vehicles depart over this loop.
            if (back)
                loops[node] = curve;
        }
    // With fewer than three edges the node is a dead end or a plain join of two ways, and it gets
    // no signal.
    if (here.edges.size() < 3 || connectors.empty())
        return;

    const ETrafficVehicleType type = curves[size_t(connectors.front().curve)].type;
    STrafficSignalRecord signal{.key =
                                    fmt::format("Junction.{}", here.name.empty() ? fmt::format("{}", node) : here.name),
                                .position = here.at,
                                .trafficTypes = {type}};
    const auto light = std::ranges::find(lights, here.name, &CTrafficNetworkBuilder::SLights::at);
    // The name is checked as well, because an entry without a name would otherwise match the
    // unnamed nodes.
    if (light != lights.end() && !here.name.empty()) {
        signal.kind = ETrafficSignalKind::Lights;
        signal.region = light->region;
        // One phase for each arriving lane, holding the turns that start from it. Three arriving
        // lanes give orders 1 to 3 and lights numbered likewise.
        for (size_t a = 0; a < arriving.size(); ++a) {
            STrafficSignalSequenceRecord phase{.order = int(a) + 1,
                                               .trafficLights = {fmt::format("{}/Light{}", signal.key, a + 1)}};
            for (const SConnector& connector : connectors)
                if (connector.arrival == a)
                    phase.curveSegments.push_back(connector.curve);
            signal.sequences.push_back(std::move(phase));
        }
    } else if (const auto fast =
                   [&](size_t a) {
                       return curves[size_t(arriving[a].segment)].speed == ETrafficSpeedModifier::Highway;
                   };
               std::ranges::any_of(connectors, fast, &SConnector::arrival) &&
               !std::ranges::all_of(connectors, fast, &SConnector::arrival)) {
        // Where a slower road joins a highway, the highway's traffic has the way: the others give way while it
        // comes, from the end of its lanes in on.
        signal.kind = ETrafficSignalKind::Priority;
        // The highway's arriving pieces are listed besides its turns, so that its traffic counts
        // before it reaches the junction. This case needs a mix: where all or none of the turns
        // come from a highway, the branch below is used.
        for (size_t a = 0; a < arriving.size(); ++a)
            if (fast(a))
                signal.priorityCurves.push_back(arriving[a].segment);
        for (const SConnector& connector : connectors)
            (fast(connector.arrival) ? signal.priorityCurves : signal.blockedCurves).push_back(connector.curve);
    } else {
        signal.kind = ETrafficSignalKind::Simple;
        // Turns from different lanes that cross or end on the same lane exclude each other.
        for (const SConnector& one : connectors)
            for (const SConnector& other : connectors) {
                // Turns from the same lane are not set against each other, which also skips
                // comparing a turn with itself.
                if (one.arrival == other.arrival)
                    continue;
                const SCurve& target = curves[size_t(other.curve)];
                // The loops visit each pair both ways round, so a conflict gives two records, one
                // with each turn as origin. The distance range covers the whole of the other turn.
                if (one.target == other.target || CurvesCross(curves[size_t(one.curve)], target))
                    signal.collisionData.push_back(
                        {.origin = one.curve, .target = other.curve, .collisionDistance = {0, target.Length()}});
            }
    }
    asset.signals.push_back(std::move(signal));
}

// Cuts a curve at `t` without changing its shape and returns the index of the second part. Along a
// line with control points 0, 3, 6 and 9, `t` = 0.5 gives 0, 1.5, 3, 4.5 and 4.5, 6, 7.5, 9.
int CBuild::SplitCurve(int curve, float t) {
    // De Casteljau: the first half keeps the index, the second takes the successors.
    const std::array<Vec3, 4> p = curves[size_t(curve)].p;
    const Vec3 p01 = glm::mix(p[0], p[1], t), p12 = glm::mix(p[1], p[2], t), p23 = glm::mix(p[2], p[3], t);
    const Vec3 p012 = glm::mix(p01, p12, t), p123 = glm::mix(p12, p23, t);
    const Vec3 middle = glm::mix(p012, p123, t);
    // A full copy, so the second part also takes over the type, gate, speed, lane and successors.
    SCurve second = curves[size_t(curve)];
    second.p = {middle, p123, p23, p[3]};
    second.previous = {curve};
    curves.push_back(std::move(second));
    const int added = int(curves.size()) - 1;
    // Taken after `push_back`, which may have moved the curves; an earlier reference would dangle.
    SCurve& first = curves[size_t(curve)];
    first.p = {p[0], p01, p012, middle};
    // The successors must name the new part as their predecessor. This has to happen before
    // `first.next` is overwritten, since that list says which curves they are.
    for (const int next : first.next)
        std::ranges::replace(curves[size_t(next)].previous, curve, added);
    first.next = {added};
    if (first.lane >= 0) {
        // The new part goes right behind the old one, so that the lane's last segment is still the
        // one that arrives at the node.
        auto& segments = lanes[size_t(first.lane)].segments;
        segments.insert(std::ranges::find(segments, curve) + 1, added);
    }
    return added;
}

void CBuild::MakeCrossings(ETrafficVehicleType waiting, ETrafficVehicleType priority) {
    // Every place where a piece of the waiting traffic's way crosses one of the priority traffic's, found once.
    struct SHit {
        int road;
        int rail;
        float t;
        Vec3 at;
        int crossing = -1;
    };
    std::vector<SHit> hits;
    std::vector<SBox> boxes;
    for (const SCurve& curve : curves)
        boxes.push_back(BoxOf(curve));
    // Finds all hits before anything is cut, so their indexes and parameters refer to whole
    // curves. Junction turns are in `curves` too and can be crossed like any other piece.
    const size_t count = curves.size();
    for (size_t r = 0; r < count; ++r) {
        if (curves[r].type != waiting)
            continue;
        for (size_t k = 0; k < count; ++k)
            if (curves[k].type == priority && boxes[r].Overlaps(boxes[k]))
                if (auto t = CurvesCross(curves[r], curves[k]))
                    hits.push_back({int(r), int(k), t->x, curves[r].At(t->x)});
    }
    // Crossings close together are one crossing, with one signal: the lanes of a sea lane lie further apart than
    // a rail's.
    const float together = 20 + LaneOffset(priority) * 2;
    std::vector<Vec3> crossings;
    for (SHit& hit : hits) {
        const auto near =
            std::ranges::find_if(crossings, [&](Vec3 at) { return glm::distance(at, hit.at) < together; });
        // If no crossing is near, this is the index that the new one gets just below. Later hits
        // are compared with the place of the crossing's first hit, which does not move.
        hit.crossing = int(near - crossings.begin());
        if (near == crossings.end())
            crossings.push_back(hit.at);
    }
    // Where this call's signals begin. Adding a crossing's index gives its signal, and subtracting
    // from the size numbers the signals from 1 within the call.
    const size_t first = asset.signals.size();
    for (const Vec3 at : crossings)
        asset.signals.push_back(CrossingSignal(waiting, priority, at, asset.signals.size() - first + 1));
    // Each waiting piece is cut short of the crossed way and beyond it, so that its vehicles wait clear of it; the
    // piece over it is what the crossing blocks. Cuts go from the piece's end backwards, so that earlier ones keep
    // their place along it.
    struct SRange {
        float from;
        float to;
        int crossing;
    };
    std::map<int, std::vector<SRange>> ranges;
    // Room on either side of a crossed lane. At scale 1 it is 2.5 + 2 = 4.5 for trains and 12 + 2
    // = 14 for ships.
    const float margin = LaneOffset(priority) * 2 + 2 * scale;
    for (const SHit& hit : hits) {
        STrafficSignalRecord& signal = asset.signals[first + size_t(hit.crossing)];
        if (std::ranges::find(signal.priorityCurves, hit.rail) == signal.priorityCurves.end())
            signal.priorityCurves.push_back(hit.rail);
        const float length = std::max(curves[size_t(hit.road)].Length(), 1e-3f);
        // The margin as a share of the piece: 4.5 on a piece 45 long is 0.1, so a hit at 0.5 gives
        // the range 0.4 to 0.6. Hits of one crossing on the same piece, such as the two tracks of
        // a railway, widen a single range.
        const float reach = margin / length;
        auto& list = ranges[hit.road];
        const auto same = std::ranges::find(list, hit.crossing, &SRange::crossing);
        if (same == list.end())
            list.push_back({hit.t - reach, hit.t + reach, hit.crossing});
        else
            *same = {std::min(same->from, hit.t - reach), std::max(same->to, hit.t + reach), hit.crossing};
    }
    for (auto& [road, list] : ranges) {
        std::ranges::sort(list, std::ranges::greater{}, &SRange::from);
        // How much of the original piece the index `road` still covers, counted from its start. It
        // shrinks with each cut, because `SplitCurve` leaves the first part under the old index.
        float cover = 1;
        for (const SRange& range : list) {
            // What an earlier cut left of the piece is too short to cut again.
            if (cover < 0.05f)
                break;
            // The bounds keep the cuts off the piece's ends, so that no part comes out empty. The
            // check on `cover` above keeps the upper limit of this clamp over its lower one.
            const float to = std::clamp(range.to, 0.03f, std::min(cover, 0.98f));
            const float from = std::clamp(range.from, 0.02f, to - 0.01f);
            // The cut is given as a share of what is left. For the range 0.4 to 0.6 the first cut
            // is at 0.6 and the second at 0.4/0.6, about 0.667. `road` then covers 0 to 0.4, and a
            // next range of 0.1 to 0.2 is cut at 0.2/0.4 = 0.5. Without the division, later cuts
            // would land too early.
            if (to < cover)
                SplitCurve(road, to / cover);
            // The new part runs from `from` to `to`, right over the crossed way, and `road` keeps
            // the approach to it.
            const int middle = SplitCurve(road, from / to);
            asset.signals[first + size_t(range.crossing)].blockedCurves.push_back(middle);
            cover = from;
        }
    }
}

STrafficSignalRecord CBuild::CrossingSignal(ETrafficVehicleType waiting, ETrafficVehicleType priority, Vec3 at,
                                            size_t number) {
    // Without a `regionAt` function the signal requires no region.
    STrafficSignalRecord signal{.position = at,
                                .trafficTypes = {priority, waiting},
                                .requiredRegion = regionAt ? regionAt(at) : ServerData::ERegion::None};
    if (priority == ETrafficVehicleType::Train) {
        signal.kind = ETrafficSignalKind::LevelCrossing;
        signal.key = fmt::format("Crossing.{}", number);
        return signal;
    }
    // Ships pass under a road's bascule bridge or a rail's lifting bridge. The city's traffic is drawn smaller, so
    // its bridges listen for ships over a shorter approach of their own.
    const bool road = waiting == ETrafficVehicleType::Truck;
    signal.key = fmt::format("{}.{}", road ? "Bridge" : "RailBridge", number);
    if (asset.world == ETrafficWorld::City) {
        signal.kind = ETrafficSignalKind::BridgeCustom;
        signal.activationLength = (road ? 100.0f : 80.0f) * scale;
        return signal;
    }
    signal.kind = road ? ETrafficSignalKind::BasculeBridge : ETrafficSignalKind::LiftingBridge;
    // The regions whose scenes bring a bridge's moving parts of their own take the first such bridge in them.
    const ETrafficInjectType inject =
        road && signal.requiredRegion == ServerData::ERegion::Region3 ? ETrafficInjectType::Region_03_BasculeBridge
        : !road && signal.requiredRegion == ServerData::ERegion::Region4
            ? ETrafficInjectType::Region_04_LiftingRailwayBridge
        : signal.requiredRegion == ServerData::ERegion::Region6 ? ETrafficInjectType::Region_06_LiftingBridge
                                                                : ETrafficInjectType::None;
    // Searches the signals stored so far, from earlier calls of `MakeCrossings` too, so a road
    // bridge and a rail bridge in one region do not both take the same type. This works because
    // each signal is stored before the next one is made.
    if (inject != ETrafficInjectType::None &&
        std::ranges::find(asset.signals, inject, &STrafficSignalRecord::injectType) == asset.signals.end())
        signal.injectType = inject;
    return signal;
}

// Adds exactly one station for each stop, in the order of the stops, and for some stops also a
// signal or an entry in the world data.
void CBuild::AddStation(const CTrafficNetworkBuilder::SStop& stop, int node) {
    const SGraph::SNode& here = graph.nodes[size_t(node)];
    const auto lane = std::ranges::find_if(lanes, [&](const SLane& lane) {
        const SGraph::SEdge& edge = graph.edges[size_t(lane.edge)];
        return (lane.forward ? edge.to : edge.from) == node;
    });
    const auto loop = loops.find(node);
    // Both a lane that arrives and a loop that turns back are needed. A stop on a way with just
    // one lane fails here, because its end has no lane to return by.
    if (lane == lanes.end() || loop == loops.end())
        throw DataError(fmt::format("The {} stop {} at {} has no way in and out", stop.type, stop.name, here.name));
    // Starts from the stop's own record, then sets what only the finished network can tell. The
    // kind given there stands unless the stop is a vehicle station.
    STrafficStationRecord station = stop.station;
    if (stop.vehicleStation)
        station.kind = ETrafficStationType::Vehicle;
    station.trafficType = stop.type;
    // Vehicles arrive on the lane's last piece and leave over the loop that follows it, so a
    // trip's arrival and departure join up.
    station.segment = lane->segments.back();
    station.departureSegment = loop->second;
    station.departureOffset = 0;
    asset.stations.push_back(std::move(station));
    const int index = int(asset.stations.size()) - 1;
    if (stop.type == ETrafficVehicleType::Plane && !stop.vehicleStation) {
        // Where planes come down, one that waits to take off holds while another lands.
        const std::vector<int>& out = curves[size_t(loop->second)].next;
        // The departure curve is the first piece after the loop. The loop itself stands in if
        // nothing follows it.
        asset.signals.push_back(
            {.kind = ETrafficSignalKind::Airport,
             .key = fmt::format("Airport.{}", stop.name.empty() ? fmt::format("{}", index) : stop.name),
             .position = here.at,
             .trafficTypes = {ETrafficVehicleType::Plane},
             .arrivalCurve = lane->segments.back(),
             .departureCurve = out.empty() ? loop->second : out.front()});
    }
    if (!stop.vehicleStation)
        return;
    // There is one world data record for each traffic type, made when its first vehicle station
    // comes. The list holds indexes into `asset.stations`.
    auto data = std::ranges::find(asset.worldData, stop.type, &STrafficWorldDataRecord::type);
    if (data == asset.worldData.end())
        data = asset.worldData.insert(asset.worldData.end(), {.type = stop.type});
    data->vehicleStations.push_back(index);
}

// Stores the curves in order, so the segment indexes that signals and stations already hold stay
// right. Nodes are not shared between neighbours: curve n owns the nodes 4n to 4n + 3.
void CBuild::Write() {
    for (const SCurve& curve : curves) {
        std::array<CCurveNode, 4> nodes;
        CCurveSegmentBezier segment;
        STrafficSegmentRecord record;
        for (size_t i = 0; i < 4; ++i) {
            nodes[i].PositionEditor = curve.p[i];
            nodes[i].Init();
            // The segment borrows pointers to the local nodes. They are declared before it and so
            // outlive it.
            segment.curveNodes.push_back(&nodes[i]);
            record.nodes[i] = int(asset.nodes.size());
            asset.nodes.push_back({.position = curve.p[i]});
        }
        // The segment works out its length and curve data here, so the nodes must be in place
        // first. The results are then read or moved out of it.
        segment.OnSceneSave();
        record.curveLength = segment.curveLength;
        record.approximationDelta = segment.approximationDelta;
        record.curveData = std::move(segment.curveData);
        record.next = curve.next;
        record.previous = curve.previous;
        asset.segments.push_back(std::move(record));
    }
    // Curves with neither a gate nor a speed get no entry.
    for (size_t i = 0; i < curves.size(); ++i)
        if (curves[i].gate != ServerData::EStoryContract::None || curves[i].speed != ETrafficSpeedModifier::None)
            asset.curveModifiers.push_back(
                {.segment = int(i), .requiredContract = curves[i].gate, .speedModifier = curves[i].speed});
}

}  // namespace

float CTrafficNetworkBuilder::LaneOffset(ETrafficVehicleType type) {
    // Measured from the centre line to one lane at scale 1, so opposite lanes lie twice as far
    // apart: 2.5 for trains, 12 for ships.
    switch (type) {
    case ETrafficVehicleType::Train: return 1.25f;
    case ETrafficVehicleType::Ship:
    case ETrafficVehicleType::Plane:
    case ETrafficVehicleType::Helicopter: return 6;
    default: return 1.75f;
    }
}

float CTrafficNetworkBuilder::ShortestBranch(ETrafficVehicleType type) {
    // At scale 1 this makes 24 for trucks and trains, 36 for ships and 72 for planes.
    return JunctionRadiusAt1(type) * (type == ETrafficVehicleType::Ship ? 2 : 4);
}

int CTrafficNetworkBuilder::AddStop(SStop stop) {
    // The number returned is also the station's index in the built record, because the build adds
    // one station for each stop in this order.
    stops.push_back(std::move(stop));
    return int(stops.size()) - 1;
}

STrafficNetworkAsset CTrafficNetworkBuilder::Build() const {
    // Each call builds from scratch and leaves the builder unchanged, so it can be called again
    // after more has been added. The temporary borrows the builder's members for the length of
    // this statement.
    return CBuild(world, scale, regionAt).Run(routes, stops, lights);
}

namespace {

/// The gates that a path may pass, for one station.
using SGatesFor = std::function<bool(const STrafficStationRecord& station, ServerData::EStoryContract gate)>;

/// A network's gates as one station sees them: a curve behind a story contract is open when `gates` says so.
class CGatesOfStation final : public ITrafficCurveGate {
public:
    CGatesOfStation(const CTrafficNetwork& network, const SGatesFor& gates) : network(network), gates(gates) {}
    bool IsCurveEnabled(const CCurveSegmentBase& segment) const override {
        const CTrafficCurveModifier* const modifier = network.GetCurveModifier(segment);
        // A curve without a modifier, or with one that sets just a speed, is open to everyone;
        // `gates` is asked only for a real contract.
        return !modifier || modifier->requiredContract == ServerData::EStoryContract::None ||
               gates(*station, modifier->requiredContract);
    }

    const CTrafficNetwork& network;
    const SGatesFor& gates;
    // Must be set before the first question about a gated curve. `FindUnreachable` sets it anew
    // for each station it checks.
    const STrafficStationRecord* station = nullptr;
};

std::vector<STrafficUnreachable> FindUnreachable(const STrafficNetworkAsset& asset, const SGatesFor& gates,
                                                 const std::function<bool(const STrafficStationRecord&)>& checked) {
    // Works on a network of its own, made from a copy of the record. Its constructor throws a
    // `DataError` if an index in the record names nothing.
    const CTrafficNetwork network(std::make_shared<STrafficNetworkAsset>(asset));
    CTrafficPathSearch search;
    CGatesOfStation open(network, gates);
    std::vector<STrafficUnreachable> unreachable;
    for (size_t i = 0; i < asset.stations.size(); ++i) {
        const STrafficStationRecord& station = asset.stations[i];
        if (!checked(station))
            continue;
        open.station = &station;
        const auto data = std::ranges::find(asset.worldData, station.trafficType, &STrafficWorldDataRecord::type);
        // The vehicle stations of the station's traffic type. If there are none, both searches
        // below fail and the station is reported.
        std::vector<const STrafficStationRecord*> entries;
        if (data != asset.worldData.end())
            for (const int entry : data->vehicleStations)
                entries.push_back(&asset.stations[size_t(entry)]);
        // A record without a departure segment of its own departs from the segment where vehicles
        // arrive.
        const auto departure = [&](const STrafficStationRecord& record) {
            return network.Segment(record.departureSegment >= 0 ? record.departureSegment : record.segment);
        };
        CCurveSegmentBase& target = *network.Segment(station.segment);
        // One entry with a way is enough, and the way back may lead to a different entry than the
        // way there came from. Both searches see the gates as the checked station does.
        const bool there = std::ranges::any_of(
            entries, [&](const auto* entry) { return bool(search.FindPath(*departure(*entry), target, open)); });
        const bool back = std::ranges::any_of(entries, [&](const auto* entry) {
            return bool(search.FindPath(*departure(station), *network.Segment(entry->segment), open));
        });
        // `noWayThere` is set whenever the way there is missing, even if the way back is missing
        // too. When it is false, only the way back was not found.
        if (!there || !back)
            unreachable.push_back({.station = int(i), .noWayThere = !there});
    }
    return unreachable;
}

/// Where trips go, and the city's stations, which trips and the city's own traffic come to from the highway, the
/// railway, the sea and the sky.
bool IsTripEnd(const STrafficStationRecord& station) {
    return station.kind == ETrafficStationType::Contract || station.kind == ETrafficStationType::Material ||
           station.kind == ETrafficStationType::Garage || station.kind == ETrafficStationType::City;
}

}  // namespace

std::vector<STrafficUnreachable> FindUnreachableStations(const STrafficNetworkAsset& asset) {
    // Treats all gates as open, so what it reports are gaps in the network itself and not ways
    // that are still closed.
    return FindUnreachable(asset, [](const auto&, auto) { return true; }, IsTripEnd);
}

std::vector<STrafficUnreachable> FindStationsBehindLaterGates(const STrafficNetworkAsset& asset) {
    const auto& positions = ServerData::CConfigStatic::ContractsPositions();
    const auto& stories = ServerData::CConfigStatic::StoryContracts();
    return FindUnreachable(
        asset,
        [&](const STrafficStationRecord& station, ServerData::EStoryContract gate) {
            const auto* story = stories.GetStoryContract(gate);
            // A gate counts as open only if its story belongs to a region that compares lower than
            // the station's. A gate of the station's own region stays shut, as does one whose
            // contract has no configuration.
            return story && station.region != ServerData::ERegion::None && story->Region < station.region;
        },
        [&](const STrafficStationRecord& station) {
            // Stations without a region are passed over, because there is nothing to compare a
            // gate's region with.
            if (station.kind == ETrafficStationType::Material)
                return station.region != ServerData::ERegion::None;
            if (station.kind != ETrafficStationType::Contract || station.region == ServerData::ERegion::None)
                return false;
            const auto* row = positions.GetContractPosition(station.contractPosition);
            // Contract stations are checked only if their position is configured and is not a
            // story contract's.
            return row && row->ContractType != ServerData::EContractType::Story;
        });
}

}  // namespace Brinmoor
