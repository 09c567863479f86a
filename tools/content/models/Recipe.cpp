/*
 * Walks a recipe and gathers coloured triangles into a body and a list of pieces. `BuildModel`
 * puts the ambient values into a scope and hands the recipe to `ModelBuilder`, whose `Add`,
 * `Place` and `Fill` call one another down through lists, repeats, groups and parts until a
 * primitive makes faces. Matrix, colour and variables travel down as arguments, while faces and
 * pieces are appended to lists that the whole walk shares. `Shape` reads one entry and notes the
 * keys it was asked for, so unread keys can only be refused once the entry is filled.
 */
#include "tools/content/models/Recipe.h"

#include "tools/content/models/Expression.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Tools {
namespace {

// Counts parts alone: 32 parts within parts are allowed and the next one fails in `ScopeOfPart`.
constexpr int deepestNesting = 32;
constexpr int mostRepeats = 1000;

/// The parameters, loop counters and colour that hold where a shape stands.
struct Scope {
    OrderedMap<std::string, Quantity> variables;
    std::optional<Color> color;
    int depth = 0;
    /// The share of their sides that round shapes keep.
    float sides = 1;
};

/// One entry of a recipe in its scope. It remembers which keys were read, so that a misspelt one is noticed.
class Shape {
public:
    Shape(const Value& source, const Scope& scope, const PartsLibrary& library)
        : source(source), scope(scope), library(library) {}

    // Notes the key even when the entry lacks it. Only a view is kept, so the text behind a key
    // must outlive the shape.
    const Value* Find(std::string_view key) {
        read.push_back(key);
        return source.Find(key);
    }

    // A word is tried as a variable, then as a colour, then as a part, so a parameter hides a
    // colour or part of the same name.
    Quantity Evaluate(const Value& expression) const {
        return Tools::Evaluate(expression, [this](std::string_view word) -> std::optional<Quantity> {
            const std::string name(word);
            if (const Quantity* variable = scope.variables.Find(name))
                return *variable;
            if (const Color* color = library.colors.Find(name))
                return *color;
            return library.parts.Contains(name) ? std::optional<Quantity>(PartName{name}) : std::nullopt;
        });
    }

    /// A number, a colour, a part or a vector; one number stands for all components of a vector.
    template <class T>
    T As(const Value& value) const {
        if constexpr (requires { T::length(); }) {
            if (!value.IsList())
                return T(As<float>(value));
            if (std::ssize(value.AsList()) != T::length())
                value.Fail(fmt::format("expected a list of {}", T::length()));
            T vector{};
            for (int i = 0; i < T::length(); ++i)
                vector[i] = As<float>(value.AsList()[i]);
            return vector;
        } else {
            return Expect<T>(Evaluate(value), value);
        }
    }

    template <class T>
    T Get(std::string_view key, T fallback) {
        const Value* value = Find(key);
        return value ? As<T>(*value) : fallback;
    }

    template <class T>
    std::vector<T> Points(const Value& list, size_t atLeast) const {
        if (list.AsList().size() < atLeast)
            list.Fail(fmt::format("expected at least {} points", atLeast));
        std::vector<T> points;
        for (const Value& point : list.AsList())
            points.push_back(As<T>(point));
        return points;
    }

    std::string Word(std::string_view key, std::string fallback) {
        const Value* value = Find(key);
        return value ? value->AsText() : fallback;
    }

    // The recipe's number is held to 3 to 64, then multiplied by the scope's share and rounded,
    // but never raised. With a share of 0.5, 12 sides become 6; with 0.25, 8 would become 2 and
    // are held at 4. A shape that asks for 3 keeps 3, because the lower limit is then 3 as well.
    int Sides() {
        const int sides = std::clamp(Truncate(Get("sides", 8.0f)), 3, 64);
        return scope.sides < 1 ? std::clamp(Truncate(float(sides) * scope.sides + 0.5f), std::min(sides, 4), sides)
                               : sides;
    }

    // Must run after the shape is filled, since primitives read their keys while they work. A key
    // that only another primitive reads is refused too, such as `bevel` on a ball.
    void RefuseUnreadKeys() const {
        for (const auto& [key, value] : source.AsMap())
            if (std::ranges::find(read, key) == read.end())
                value.Fail(fmt::format("this shape has no '{}'", key));
    }

    const Value& source;

private:
    const Scope& scope;
    const PartsLibrary& library;
    // `ModelBuilder::Add` reads these through a `Shape` of its own, so the one in `Place` has to
    // know them from the start.
    std::vector<std::string_view> read{"repeat", "as", "step"};
};

/// Lays an upright solid along the shape's `axis`, with `middle` of its height at the origin. Along x, what was its x
/// becomes z and its z becomes y, so that an outline is a view from the side; along z it is a view from the front.
Solid AlongAxis(Solid solid, Shape& shape, float middle) {
    // With a height of 2 and a `middle` of 1 the solid reaches from -1 to 1 along x or z; along y
    // it stays as it stands. The matrix for z swaps two axes and so mirrors, which `Transform`
    // makes good by turning the faces.
    const std::string axis = shape.Word("axis", "y");
    if (axis == "x")
        Transform(solid, {{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {-middle, 0, 0, 1}});
    else if (axis == "z")
        Transform(solid, {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, -middle, 1}});
    else if (axis != "y")
        shape.source.At("axis").Fail("an axis is x, y or z");
    return solid;
}

/// The outward direction of a box's upright side as a recipe names it: `-x`, `+x`, `-z` or `+z`.
Vec3 SideDirection(const Value& word) {
    constexpr std::pair<std::string_view, Vec3> sides[] = {
        {"-x", {-1, 0, 0}}, {"+x", {1, 0, 0}}, {"-z", {0, 0, -1}}, {"+z", {0, 0, 1}}};
    for (const auto& [name, direction] : sides)
        if (word.AsText() == name)
            return direction;
    word.Fail("an open side is -x, +x, -z or +z");
}

Solid MakeBox(Shape& shape, const Value& value) {
    const Vec3 size = shape.As<Vec3>(value);
    Solid box = Box(size, shape.Get("top", Vec2(size.x, size.z)), shape.Get("shift", Vec2(0)), shape.Get("bevel", 0.0f));
    // A side that always lies against a neighbour's, such as a road piece's where the next piece joins it, is never
    // seen from anywhere; its faces are left out.
    if (const Value* open = shape.Find("open")) {
        for (const Value& word : open->AsList()) {
            const Vec3 outwards = SideDirection(word);
            // A side that faces exactly outwards scores 1. The limit spares whatever leans by more
            // than about 2.5 degrees, such as the cut corners of a bevel or a clearly tapering
            // side.
            std::erase_if(box, [&](const Face& face) {
                return glm::dot(glm::normalize(face.Normal()), outwards) > 0.999f;
            });
        }
    }
    return box;
}

Solid MakePlate(Shape& shape, const Value& value) {
    return Plate(shape.As<Vec2>(value));
}

Solid MakeWedge(Shape& shape, const Value& value) {
    const Vec3 size = shape.As<Vec3>(value);
    // The top is a line moved to the edge at -z: a size of (2, 1, 4) has an upright back at z = -2
    // and slopes down to the ground at z = 2.
    return Box(size, {size.x, 0}, {0, -size.z / 2}, 0);
}

Solid MakeFrustum(Shape& shape, Vec2 size, float top) {
    return AlongAxis(Lathe({{{size.x, 0}, {top, size.y}}}, shape.Sides()), shape, size.y / 2);
}

Solid MakeCylinder(Shape& shape, const Value& value) {
    const Vec2 size = shape.As<Vec2>(value);
    return MakeFrustum(shape, size, shape.Get("top", size.x));
}

Solid MakeCone(Shape& shape, const Value& value) {
    return MakeFrustum(shape, shape.As<Vec2>(value), 0);
}

Solid MakeBall(Shape& shape, const Value& value) {
    const float radius = shape.As<float>(value);
    // 8 sides give 4 bands, with rings at 45, 90 and 135 degrees from the lower pole. Two bands
    // would make a mere double cone, hence at least 3. The ball is centred on the origin and does
    // not stand on y = 0.
    const int sides = shape.Sides(), bands = std::max(3, sides / 2);
    std::vector<Vec2> profile{{0, -radius}};
    for (int band = 1; band < bands; ++band) {
        const float angle = glm::radians(180.0f * static_cast<float>(band) / static_cast<float>(bands));
        profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
    }
    profile.emplace_back(0, radius);
    return Lathe(profile, sides);
}

Solid MakeLathe(Shape& shape, const Value& value) {
    return AlongAxis(Lathe(shape.Points<Vec2>(value, 2), shape.Sides()), shape, 0);
}

Solid MakeExtrusion(Shape& shape, const Value& value) {
    const float height = shape.Get("height", 1.0f);
    return AlongAxis(Extrusion(shape.Points<Vec2>(value, 3), height, shape.Get("top", Vec2(1))), shape, height / 2);
}

Solid MakeLoft(Shape& shape, const Value& value) {
    return Loft(shape.Points<Vec4>(value, 2), shape.Sides());
}

Solid MakeBeam(Shape& shape, const Value& value) {
    const std::vector<Vec3> points = shape.Points<Vec3>(value, 2);
    const float width = shape.Get("width", 0.1f);
    Solid all;
    // Three points give two separate bars. Each is lofted along z from 0 to the length of its
    // span, then turned and moved to the point where it starts. A loft of 4 sides has a square
    // section, `width` on each side.
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 span = points[i] - points[i - 1];
        const Vec4 section(0, width, -width / 2, width / 2);
        Solid bar = Loft({{section, section + Vec4(glm::length(span), 0, 0, 0)}}, 4);
        Transform(bar, Compose(points[i - 1], LookRotation(span), Vec3(1)));
        all.insert(all.end(), bar.begin(), bar.end());
    }
    return all;
}

// The order decides when a shape names two primitives: `Fill` takes the first one found here, and
// the other key is then refused as unread.
constexpr std::pair<std::string_view, Solid (*)(Shape&, const Value&)> primitives[] = {
    {"box", MakeBox},   {"plate", MakePlate}, {"wedge", MakeWedge}, {"cylinder", MakeCylinder},
    {"cone", MakeCone}, {"ball", MakeBall},   {"lathe", MakeLathe}, {"extrude", MakeExtrusion},
    {"loft", MakeLoft}, {"beam", MakeBeam},
};

class ModelBuilder {
public:
    ModelBuilder(const PartsLibrary& library, const AmbientValues& ambient) : library(library), ambient(ambient) {}

    /// Adds one shape, or each of a list, to `faces`.
    void Add(const Value& source, const Scope& scope, const Mat4& matrix, Solid& faces) {
        if (source.IsList()) {
            for (const Value& item : source.AsList())
                Add(item, scope, matrix, faces);
            return;
        }
        Shape shape(source, scope, library);
        if (!source.Find("repeat"))
            return Place(source, scope, matrix, faces);

        // `repeat` and `step` are evaluated in the outer scope, so they cannot use the counter
        // they set up. A count of 0 or less adds nothing.
        const int count = Truncate(shape.Get("repeat", 1.0f));
        if (count > mostRepeats)
            source.Fail(fmt::format("{} repeats are too many", count));
        const Vec3 step = shape.Get("step", Vec3(0));
        Scope inner = scope;
        for (int i = 0; i < count; ++i) {
            inner.variables[shape.Word("as", "i")] = static_cast<float>(i);
            // Centres the row on the place of a single shape: 4 copies with a step of 2 along x
            // stand at -3, -1, 1 and 3.
            const float fromMiddle = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
            Place(source, inner, glm::translate(matrix, step * fromMiddle), faces);
        }
    }

    std::vector<Model::Piece> pieces;

private:
    // The scope is a copy, because a `color` set here holds for this shape and what it contains,
    // but not for its neighbours.
    void Place(const Value& source, Scope scope, const Mat4& matrix, Solid& faces) {
        Shape shape(source, scope, library);
        // Returns before the other keys are read or checked. A part may therefore contain itself,
        // if a parameter switches the inner one off in time.
        if (shape.Get("if", 1.0f) == 0)
            return;
        if (const Value* color = shape.Find("color"))
            scope.color = shape.As<Color>(*color);

        const Mat4 pose =
            Compose(shape.Get("at", Vec3(0)), FromEuler(shape.Get("turn", Vec3(0))), shape.Get("scale", Vec3(1)));
        for (const Vec3 reflection : Reflections(shape)) {
            // The reflection acts after the pose, about the origin of the surroundings: a shape at
            // x = 3 mirrored in x appears at x = -3 as well.
            const Mat4 placed = glm::scale(matrix, reflection) * pose;
            if (const Value* name = shape.Find("piece"))
                FillPiece(name->AsText(), shape, scope, placed);
            else if (!Fill(shape, scope, placed, faces))
                source.Fail("this is no primitive, part, group or piece");
        }
        shape.RefuseUnreadKeys();
    }

    static std::vector<Vec3> Reflections(Shape& shape) {
        std::vector<Vec3> reflections{Vec3(1)};
        for (const char axis : shape.Word("mirror", "")) {
            if (axis != 'x' && axis != 'z')
                shape.source.At("mirror").Fail("a mirror is x, z or xz");
            // The count is taken first because the loop appends to the list it reads. Each letter
            // doubles the list, so `xz` ends with four.
            for (size_t i = 0, count = reflections.size(); i < count; ++i)
                reflections.push_back(reflections[i] * (axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1)));
        }
        return reflections;
    }

    // The translation becomes the pivot and leaves the matrix, so that faces and inner pivots come
    // out relative to it. Adding the pivot to every piece made inside then shifts those into the
    // surrounding frame: an inner one at (1, 0, 0) within an outer one at (0, 2, 0) ends at (1, 2,
    // 0).
    void FillPiece(const std::string& name, Shape& shape, const Scope& scope, Mat4 matrix) {
        Model::Piece piece{.name = name, .pivot = std::exchange(matrix[3], Vec4(0, 0, 0, 1))};
        const size_t firstInner = pieces.size();
        // The result is ignored because a piece may be a bare marker with nothing to draw.
        Fill(shape, scope, matrix, piece.faces);
        for (size_t i = firstInner; i < pieces.size(); ++i) {
            pieces[i].pivot += piece.pivot;
            // `pieces.size()` is the index this piece is about to get. A value that is already set
            // names a nearer carrier and stays.
            if (!pieces[i].within)
                pieces[i].within = pieces.size();
        }
        pieces.push_back(std::move(piece));
    }

    /// Returns whether the shape names anything to fill it with.
    bool Fill(Shape& shape, const Scope& scope, const Mat4& matrix, Solid& faces) {
        if (const Value* name = shape.Find("part")) {
            const Value& part = library.parts.At(shape.As<PartName>(*name).name);
            Add(part.At("shapes"), ScopeOfPart(part, shape, scope), matrix, faces);
            return true;
        }
        if (const Value* group = shape.Find("group")) {
            Add(*group, scope, matrix, faces);
            return true;
        }
        for (const auto& [key, make] : primitives) {
            if (const Value* value = shape.Find(key)) {
                if (!scope.color)
                    value->Fail("this shape has no colour");
                Solid solid = make(shape, *value);
                Transform(solid, matrix);
                for (const Face& face : solid)
                    faces.push_back({face.corners, *scope.color});
                return true;
            }
        }
        return false;
    }

    /// A part sees only its own parameters. A default may use those before it.
    Scope ScopeOfPart(const Value& part, Shape& caller, const Scope& outer) const {
        if (outer.depth == deepestNesting)
            caller.source.Fail("parts contain each other without end");
        Scope scope{.color = outer.color, .depth = outer.depth + 1, .sides = outer.sides};
        if (const Value* parameters = part.Find("params")) {
            for (const auto& [name, fallback] : parameters->AsMap()) {
                // What the caller gives comes first, evaluated in the caller's scope; then an
                // ambient value; then the default, evaluated in the scope filled so far. Asking
                // the caller also marks the name as read, so that `RefuseUnreadKeys` accepts it
                // there.
                const Value* given = caller.Find(name);
                const float* around = ambient.Find(name);
                scope.variables.Add(name, given    ? caller.Evaluate(*given)
                                          : around ? Quantity(*around)
                                                   : Shape(part, scope, library).Evaluate(fallback));
            }
        }
        return scope;
    }

    const PartsLibrary& library;
    const AmbientValues& ambient;
};

// An underside on or below the ground is hidden from above. The small margin allows for rounding.
// Only the body is stripped of these faces; pieces keep theirs.
bool LiesOnTheGround(const Face& face) {
    return face.Normal().y < 0 && std::ranges::all_of(face.corners, [](Vec3 corner) { return corner.y < 1e-4f; });
}

}  // namespace

void PartsLibrary::Add(const Value& definitions) {
    for (const auto& [name, definition] : definitions.AsMap()) {
        if (colors.Contains(name) || parts.Contains(name))
            definition.Fail(fmt::format("'{}' is defined twice", name));
        // A map is a part and anything else an expression for a colour. That is evaluated at once,
        // so it can name colours added earlier but none that follow.
        if (definition.IsMap())
            parts.Add(name, definition);
        else
            colors.Add(name, Shape(definition, {}, *this).As<Color>(definition));
    }
}

// Pivots are already in the model's frame, so `within` need not be followed.
Solid Model::AllFaces() const {
    Solid all = body;
    for (const Piece& piece : pieces) {
        Solid placed = piece.faces;
        Transform(placed, glm::translate(Mat4(1), piece.pivot));
        all.insert(all.end(), placed.begin(), placed.end());
    }
    return all;
}

Model BuildModel(const Value& recipe, const PartsLibrary& library, const AmbientValues& ambient, float sides) {
    ModelBuilder builder(library, ambient);
    Model model;
    Scope top{.sides = sides};
    for (const auto& [name, value] : ambient)
        top.variables.Add(name, value);
    builder.Add(recipe, top, Mat4(1), model.body);
    std::erase_if(model.body, LiesOnTheGround);
    model.pieces = std::move(builder.pieces);
    if (model.AllFaces().empty())
        recipe.Fail("the model is empty");
    return model;
}

}  // namespace Tools
