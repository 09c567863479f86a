/*
 * Builds small models from JSON recipes and measures the result instead of comparing lists of
 * faces. Build turns a recipe into a model with a fixed library of parts, and Floating wraps one
 * shape in a coloured, raised group. Volume and BoundsOf reduce the faces to numbers that can be
 * worked out by hand. The last tests check the messages for faulty recipes and the pixels of a
 * drawn picture.
 */
#include "tools/content/models/Recipe.h"

#include "platform/base/Json.h"
#include "tools/content/models/Picture.h"

#include <gmock/gmock.h>

namespace Tools {
namespace {

// Each part exercises its own rule: post has a default that follows another parameter, so h = 6
// alone gives w = 3; holder takes the name of a part as a parameter; loop holds itself.
Model Build(std::string_view json) {
    PartsLibrary library;
    library.Add(ParseJson(R"j({
        "red": "#FF0000",
        "post": {"params": {"h": 1, "w": "h / 2"}, "shapes": [{"box": ["w", "h", "w"]}]},
        "holder": {"params": {"load": "post"}, "shapes": [{"part": "load"}]},
        "loop": {"shapes": [{"part": "loop"}]}})j"));
    return BuildModel(ParseJson(json), library);
}

/// The shape in red, well above the ground so that it keeps its underside.
Solid Floating(std::string_view shape) {
    return Build(fmt::format(R"({{"color": "red", "at": [7, 9, 5], "group": [{}]}})", shape)).body;
}

/// Right only when the surface is closed and every face is turned outwards.
float Volume(const Solid& solid) {
    // Sums the signed tetrahedra between the origin and each triangle. Normal() is as long as
    // twice the triangle's area, hence the 6, and a face turned inwards counts with the opposite
    // sign.
    float volume = 0;
    for (const Face& face : solid)
        volume += glm::dot(face.corners[0], face.Normal()) / 6;
    return volume;
}

Bounds BoundsOf(const Solid& solid) {
    Bounds bounds;
    for (const Face& face : solid)
        for (const Vec3 corner : face.corners)
            bounds.Encapsulate(corner);
    return bounds;
}

TEST(Recipe, ShapesAreClosedAndAsLargeAsAsked) {
    // The four-sided cylinder of radius 1 is 2 across its flats, so it holds 2 * 2 * 3 = 12, and
    // the cone a third of that. Mirroring in x and z makes four boxes, x from -2.5 to 2.5. The
    // repeated post skips i = 1: h = 2 and 6 give 2 + 54 = 56, and x runs from -0.5 to 21.5.
    const struct {
        const char* shape;
        float volume;
        Vec3 size;
    } cases[] = {
        {R"({"box": [1, 2, 3]})", 6, {1, 2, 3}},
        {R"({"box": [2, 3, 2], "top": 0})", 4, {2, 3, 2}},
        {R"({"box": 2, "bevel": 0.001})", 8, {2, 2, 2}},
        {R"({"wedge": [1, 2, 3]})", 3, {1, 2, 3}},
        {R"({"cylinder": [1, 3], "sides": 4, "axis": "x"})", 12, {3, 2, 2}},
        {R"({"cone": [1, 3], "sides": 4, "axis": "z"})", 4, {2, 2, 3}},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [3, 1], [3, 0]], "height": 5, "axis": "x"})", 20, {5, 2, 3}},
        {R"({"loft": [[4, 2, 0, 1], [0, 2, 0, 1]], "sides": 4})", 8, {2, 1, 4}},
        {R"({"beam": [[0, 0, 0], [0, 4, 0]], "width": 1})", 4, {1, 4, 1}},
        {R"({"box": 1, "at": [2, 0, 3], "mirror": "xz"})", 4, {5, 1, 7}},
        {R"({"part": "post", "h": "(i + 1) * 2", "repeat": 3, "step": [10, 0, 0], "if": "i != 1"})", 56, {22, 6, 3}},
        {R"({"part": "holder", "scale": 2})", 2, {1, 2, 1}},
    };
    for (const auto& [shape, volume, size] : cases) {
        const Solid solid = Floating(shape);
        EXPECT_NEAR(Volume(solid), volume, 0.01f) << shape;
        // The tolerance is tighter than the bevel of 0.001, so a bevel must not shrink the box.
        EXPECT_LT(glm::distance(BoundsOf(solid).Size(), size), 1e-4f) << shape;
    }
}

// The U is a 3 by 3 square less a notch of 1 by 2, so 7 above and 7 below. Absolute values make
// overlaps add up instead of cancelling: a plain fan from the first corner would give 9 for each
// end.
TEST(Recipe, AConcaveOutlineIsCoveredExactlyOnce) {
    float area = 0;
    for (const Face& face :
         Floating(R"({"extrude": [[1, 1], [1, 3], [0, 3], [0, 0], [3, 0], [3, 3], [2, 3], [2, 1]]})"))
        area += std::abs(face.Normal().y) / 2;
    EXPECT_NEAR(area, 2 * 7, 1e-4f);
}

TEST(Recipe, APlateIsATopAloneFacingUpAtItsHeight) {
    const Solid plate = Floating(R"({"plate": [2, 3], "turn": [0, 90, 0]})");
    float area = 0;
    for (const Face& face : plate) {
        EXPECT_GT(face.Normal().y, 0);
        area += glm::length(face.Normal()) / 2;
    }
    EXPECT_NEAR(area, 6, 1e-4f);
    const Bounds bounds = BoundsOf(plate);
    // The turn lays the 3 along x and the 2 along z, around x = 7 and z = 5.
    EXPECT_LT(glm::distance(bounds.min, Vec3(5.5f, 9, 4)), 1e-4f);
    EXPECT_LT(glm::distance(bounds.max, Vec3(8.5f, 9, 6)), 1e-4f);
}

TEST(Recipe, ABoxLeavesOutOnlyTheSidesItOpensAndTheyTurnWithIt) {
    // Opened towards -z and +x and turned a quarter (yaw 90 turns +z into +x), its open sides face -x and -z.
    const Solid box = Floating(R"({"box": [2, 1, 4], "open": ["-z", "+x"], "turn": [0, 90, 0]})");
    EXPECT_EQ(box.size(), 8u) << "two of the six sides are left out";
    const Vec3 shut[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, open[] = {{-1, 0, 0}, {0, 0, -1}};
    // Counts triangles, so a whole side gives 2. The total of 8 alone would not tell which sides
    // are missing.
    const auto facing = [&](Vec3 direction) {
        return std::ranges::count_if(
            box, [&](const Face& face) { return glm::dot(glm::normalize(face.Normal()), direction) > 0.999f; });
    };
    for (const Vec3 direction : shut)
        EXPECT_EQ(facing(direction), 2) << direction.x << " " << direction.y << " " << direction.z;
    for (const Vec3 direction : open)
        EXPECT_EQ(facing(direction), 0) << direction.x << " " << direction.y << " " << direction.z;
    EXPECT_LT(glm::distance(BoundsOf(box).Size(), Vec3(4, 1, 2)), 1e-4f) << "the top still covers the whole box";
}

TEST(Recipe, PiecesKeepTheirPivots) {
    const Model model = Build(R"({"at": [0, 5, 0], "color": "red", "group": [
        {"piece": "Rotor", "at": [1, 0, 0], "group": [{"box": 2}, {"piece": "Tip", "at": [0, 0, 3]}]}]})");
    ASSERT_EQ(model.pieces.size(), 2u);
    // An inner piece comes before the one that holds it, so the tip is 0 and the rotor 1. Pivots
    // add up from the root: (0, 5, 0) + (1, 0, 0) + (0, 0, 3).
    EXPECT_EQ(model.pieces[0].pivot, Vec3(1, 5, 3));
    EXPECT_EQ(model.pieces[1].pivot, Vec3(1, 5, 0));
    EXPECT_EQ(model.pieces[0].within, 1u) << "the tip turns with the rotor";
    EXPECT_EQ(model.pieces[1].within, std::nullopt);
    // The faces of a piece are relative to its pivot, and a box stands on its place, hence the
    // centre at y = 1. AllFaces moves them back by the pivot.
    EXPECT_EQ(BoundsOf(model.pieces[1].faces).Center(), Vec3(0, 1, 0));
    EXPECT_EQ(BoundsOf(model.AllFaces()).Center(), Vec3(1, 6, 0));
}

TEST(Recipe, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1})", "has no colour"},
        {R"({"color": "red", "bocks": 1})", "no primitive"},
        {R"({"color": "red", "part": "post", "height": 2})", "has no 'height'"},
        {R"({"color": "blue", "box": 1})", "'blue' is no parameter, colour or part"},
        {R"({"color": "red", "box": "red + 1"})", "expected a number"},
        {R"({"color": "red", "box": "max(1, 2"})", "')' is missing"},
        {R"({"color": "red", "box": "1 / 0"})", "not a finite number"},
        {R"({"part": "loop"})", "without end"},
        {R"({"color": "red", "box": 1, "if": 0})", "is empty"},
        {R"({"color": "red", "box": 1, "open": ["+y"]})", "an open side is"},
        {R"({"color": "red", "cylinder": [1, 1], "open": ["+x"]})", "has no 'open'"},
    };
    for (const auto& [json, problem] : cases)
        EXPECT_THAT([&] { Build(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(problem))) << json;
}

TEST(Picture, ShowsTheModelLitOnAClearGround) {
    const std::vector<uint8_t> pixels = DrawPicture(Build(R"({"color": "#808080", "box": 2})").body, {64, 64});
    // Four bytes a pixel, rows from the top: (32, 14) begins at (14 * 64 + 32) * 4 = 3712. Channel
    // 3 is the opacity.
    const auto at = [&](int x, int y, int channel) { return pixels.at((y * 64 + x) * 4 + channel); };
    EXPECT_EQ(at(0, 0, 3), 0);
    EXPECT_EQ(at(32, 32, 3), 255);
    EXPECT_GT(at(32, 14, 0), at(16, 38, 0)) << "the top is lighter than the side";
    EXPECT_NE(at(16, 38, 0), at(48, 38, 0)) << "and the two sides differ";
}

}  // namespace
}  // namespace Tools
