/// Turns the recipe of a model into faces. docs/content.md describes the language.
#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"
#include "tools/content/models/Solids.h"

#include <optional>
#include <string>
#include <vector>

namespace Tools {

/// What all recipes can use.
struct PartsLibrary {
    /// Takes a map from names to colours and to parts. Throws `DataError`.
    void Add(const Value& definitions);

    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, Value> parts;
};

struct Model {
    /// What can move by itself, such as a rotor, or marks a place, such as where smoke leaves a funnel.
    struct Piece {
        std::string name;
        Vec3 pivot{};
        /// Around the pivot.
        Solid faces;
        /// The index of the piece that carries this one, which comes later among the pieces.
        std::optional<size_t> within;
    };

    /// The body and the pieces together.
    Solid AllFaces() const;

    Solid body;
    std::vector<Piece> pieces;
};

/// Numbers that every shape of a recipe sees, and every part that has a parameter of that name and is not given it,
/// such as the stage that a building has grown to.
using AmbientValues = OrderedMap<std::string, float>;

/// `recipe` is one shape or a list of them; its round shapes keep the share `sides` of their sides, and at least four.
/// Throws `DataError`.
Model BuildModel(const Value& recipe, const PartsLibrary& library, const AmbientValues& ambient = {}, float sides = 1);

}  // namespace Tools
