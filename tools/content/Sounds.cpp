// Sounds: each entry of a .sound.yaml file is the recipe of one sound, or names its family in a .soundfamily.yaml file
// and sets the family's parameters.
#include "platform/audio/Sound.h"
#include "tools/content/Importer.h"
#include "tools/content/sounds/Synthesis.h"

namespace Tools {
namespace {

void ImportSounds(Import& import) {
    SoundFamilies families;
    for (const SourceFile* library : import.Library())
        families.Add(library->document);
    for (const auto& [name, recipe] : import.Source().document.AsMap()) {
        try {
            import.Add(Sound::kind, name, Sound::Store(Synthesise(recipe, families)), recipe.origin);
        } catch (const DataError& error) {
            // The fault may lie in the family, which many sounds share.
            throw DataError(fmt::format("{} (making the sound '{}')", error.what(), name), error.origin);
        }
    }
}

const Importer sounds{.name = ".sound.yaml",
                      .run = ImportSounds,
                      .library = ".soundfamily.yaml",
                      .code = {"tools/content/sounds", "tools/content/models/Expression.cpp"}};
DEFINE_IMPORTER(sounds)

}  // namespace
}  // namespace Tools
