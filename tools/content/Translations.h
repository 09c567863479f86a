/// Merges the `.texts.yaml` files of all features into the built-in texts that the game reads: "Localizations/en" and
/// its like, with a line `"key":"":"":"text"` for each key, and "Localizations/build", which lists the languages.
#pragma once

namespace Tools {

class BuiltAssets;
class BundlePlan;
class SourceTree;

void AddTranslations(SourceTree& tree, const BundlePlan& plan, BuiltAssets& assets);

}  // namespace Tools
