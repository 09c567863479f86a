/// Which font and text materials each language uses. The built-in font covers the Latin-script languages; another
/// language's font and its materials lie in a bundle and are loaded the first time that they are asked for, with the
/// built-in font as their fallback.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "game/core/model/CSettingsData.h"
#include "game/core/resources/CImageData.h"
#include "platform/render/Material.h"
#include "platform/text/Font.h"

#include <map>

namespace Platform {
class Text;
}

namespace Brinmoor {

class CFontAssetMappings : public Platform::DataAsset, public OrvelEngine::IIHaveBundleLinks {
public:
    static constexpr std::string_view SourceFontsDirectoryPath = "_Sources/Fonts/SourceFonts";
    static constexpr ELanguage DefaultLanguageId = ELanguage::En;

    /// The metrics of a font, for the tools that make fonts.
    struct CFontAssetValues {
        float scale = 1, lineHeight = 0, ascentLine = 0, capLine = 0, meanLine = 0, baseline = 0, descentLine = 0,
              underlineOffset = 0, underlineThickness = 0, strikethroughOffset = 0, superscriptSize = 0,
              superscriptOffset = 0, subscriptOffset = 0, subscriptSize = 0, tabWidth = 0;
        FIELDS(scale, lineHeight, ascentLine, capLine, meanLine, baseline, descentLine, underlineOffset,
               underlineThickness, strikethroughOffset, superscriptSize, superscriptOffset, subscriptOffset,
               subscriptSize, tabWidth)
    };

    /// The built-in font, and its presets (plain, outlined, shadowed...).
    struct CFontForDefaultLanguage {
        int GetMaterialIndex(const std::shared_ptr<Platform::Material>& material) const;
        std::shared_ptr<Platform::Material> GetMaterialAtIndex(int index) const;

        ELanguage Language = DefaultLanguageId;
        std::shared_ptr<Platform::Font> Font;
        std::vector<std::shared_ptr<Platform::Material>> Materials;
        FIELDS(Language, Font, Materials)
    };

    /// A language's font and one material for each preset of the built-in font, in the same order.
    struct CFontForLanguage {
        /// Loads the font and the materials, whose bundles must be loaded; `defaultFont` becomes the font's fallback.
        void Init(const std::shared_ptr<Platform::Font>& defaultFont);
        int GetMaterialIndex(const std::shared_ptr<Platform::Material>& material) const;
        std::shared_ptr<Platform::Material> GetMaterialAtIndex(int index) const;

        ELanguage Language = ELanguage::None;
        /// A bundle id of 0: the built-in font.
        SBundleLink Font;
        CFontAssetValues FontAssetValues;
        std::vector<SBundleLink> Materials;
        FIELDS(Language, Font, FontAssetValues, Materials)

        bool IsInitialized = false;
        std::shared_ptr<Platform::Font> FontAsset;
        std::vector<std::shared_ptr<Platform::Material>> materialInstances;
    };

    /// Throws `std::invalid_argument` for a language named twice.
    void Init();
    /// The default language's entry for a language without one; `initMapping` loads what is not loaded yet.
    CFontForLanguage& GetMapping(ELanguage language, bool initMapping);
    /// The language's material for the preset that `material` is of the built-in font; `material` itself when it is
    /// none of them.
    std::shared_ptr<Platform::Material> GetFontMaterialForLanguage(ELanguage language,
                                                                   const std::shared_ptr<Platform::Material>& material);
    const CFontForDefaultLanguage& DefaultLanguage() const { return defaultLanguage; }

    std::vector<SBundleLink> GetBundleLinks() const override;

    CFontForDefaultLanguage defaultLanguage;
    std::vector<CFontForLanguage> mappings;
    DATA_ASSET(CFontAssetMappings, DataAsset, defaultLanguage, mappings)

    std::map<ELanguage, CFontForLanguage> mappingsDb;
};

/// Names come in any script, so a player's name takes the font that holds the most of them, whatever the language.
void UseCompanyNameFont(Platform::Text& name);

}  // namespace Brinmoor
