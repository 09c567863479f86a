/// Replaces the `$tokens`, the `use:` and the shorthands in every YAML document with what they stand for, in two rounds
/// around the importers, so that a node may use a prefab that an importer made, such as a model's `truck.model`.
#pragma once

#include <memory>

namespace Tools {

class BuiltAssets;
class Inheritance;
class SourceTree;

class Expansion {
public:
    explicit Expansion(SourceTree& tree);
    ~Expansion();

    /// The tokens of every document, and the `use:` of every description that is not a node, for the importers, with
    /// whatever those use.
    void ExpandDocuments();
    /// Once the importers have run: the rest, the templates, prefabs and scenes, which may use the prefabs among
    /// `imported`.
    void ExpandNodes(const BuiltAssets& imported);

private:
    SourceTree& tree;
    std::unique_ptr<Inheritance> inheritance;
};

}  // namespace Tools
