/*
 * Gives a text the font of a language and swaps its material by position: the index of a material
 * among the built-in presets picks the entry in the language's list. `CFontAssetMappings::Init`
 * must run first, as it builds the table that the lookups use; `GetMapping` then loads an entry
 * when it is first asked to and keeps it. The table holds copies, so loading does not change the
 * asset's own `mappings`.
 */
#include "game/core/resources/CFontAssetMappings.h"

#include "game/core/resources/CResources.h"
#include "platform/scene/AssetType.h"
#include "platform/ui/Text.h"

namespace Brinmoor {
namespace {

using Platform::Material;

int IndexOf(const std::vector<std::shared_ptr<Material>>& materials, const std::shared_ptr<Material>& material) {
    // Compares pointers, not contents, so a copy of a preset is not recognised.
    const auto found = std::ranges::find(materials, material);
    return found == materials.end() ? -1 : static_cast<int>(found - materials.begin());
}

std::shared_ptr<Material> At(const std::vector<std::shared_ptr<Material>>& materials, int index) {
    // The -1 of a failed `IndexOf` may be passed straight in and gives null.
    return index >= 0 && index < static_cast<int>(materials.size()) ? materials[size_t(index)] : nullptr;
}

}  // namespace

int CFontAssetMappings::CFontForDefaultLanguage::GetMaterialIndex(const std::shared_ptr<Material>& material) const {
    return IndexOf(Materials, material);
}
std::shared_ptr<Material> CFontAssetMappings::CFontForDefaultLanguage::GetMaterialAtIndex(int index) const {
    return At(Materials, index);
}
int CFontAssetMappings::CFontForLanguage::GetMaterialIndex(const std::shared_ptr<Material>& material) const {
    return IndexOf(materialInstances, material);
}
std::shared_ptr<Material> CFontAssetMappings::CFontForLanguage::GetMaterialAtIndex(int index) const {
    return At(materialInstances, index);
}

void CFontAssetMappings::CFontForLanguage::Init(const std::shared_ptr<Platform::Font>& defaultFont) {
    FontAsset = CResourceLinks::Load<Platform::Font>(Font);
    if (FontAsset && defaultFont)
        FontAsset->AddFallback(defaultFont);
    // Without this a second call would append to the old materials.
    materialInstances.clear();
    for (const SBundleLink& link : Materials)
        materialInstances.push_back(CResourceLinks::Load<Material>(link));
    IsInitialized = true;
}

void CFontAssetMappings::Init() {
    // Built aside and moved in at the end, so the old table survives if a duplicate throws.
    std::map<ELanguage, CFontForLanguage> db;
    CFontForLanguage& builtIn = db[defaultLanguage.Language];
    builtIn.Language = defaultLanguage.Language;
    builtIn.FontAsset = defaultLanguage.Font;
    builtIn.materialInstances = defaultLanguage.Materials;
    builtIn.IsInitialized = true;
    // The built-in language is already in the table, so a mapping that names it again also counts
    // as a duplicate.
    for (const CFontForLanguage& mapping : mappings)
        if (!db.emplace(mapping.Language, mapping).second)
            throw std::invalid_argument(fmt::format("the language {} has two fonts", mapping.Language));
    mappingsDb = std::move(db);
}

CFontAssetMappings::CFontForLanguage& CFontAssetMappings::GetMapping(ELanguage language, bool initMapping) {
    auto found = mappingsDb.find(language);
    if (found == mappingsDb.end())
        found = mappingsDb.find(DefaultLanguageId);
    if (found == mappingsDb.end())
        throw std::logic_error("the font mappings are used before their Init");
    if (initMapping && !found->second.IsInitialized)
        found->second.Init(defaultLanguage.Font);
    // The reference stays valid until the next `Init` replaces the table.
    return found->second;
}

std::shared_ptr<Material> CFontAssetMappings::GetFontMaterialForLanguage(ELanguage language,
                                                                         const std::shared_ptr<Material>& material) {
    const CFontForLanguage& mapping = GetMapping(language, true);
    const int preset = defaultLanguage.GetMaterialIndex(material);
    // The third preset has index 2 and gives the language's third material, or null if its list is
    // shorter.
    return preset < 0 ? material : mapping.GetMaterialAtIndex(preset);
}

std::vector<SBundleLink> CFontAssetMappings::GetBundleLinks() const {
    std::vector<SBundleLink> links;
    // Reads the asset's list and not the table, so it works before `Init`.
    for (const CFontForLanguage& mapping : mappings) {
        links.push_back(mapping.Font);
        links.insert(links.end(), mapping.Materials.begin(), mapping.Materials.end());
    }
    return links;
}

DEFINE_ASSET(CFontAssetMappings)

void UseCompanyNameFont(Platform::Text& name) {
    CResources* const resources = CResources::Instance();
    if (!resources || !resources->FontAssetMappings())
        return;
    CFontAssetMappings& fonts = *resources->FontAssetMappings();
    const CFontAssetMappings::CFontForLanguage& mapping = fonts.GetMapping(ELanguage::Ko, true);
    if (mapping.FontAsset && name.style.font != mapping.FontAsset) {
        name.style.font = mapping.FontAsset;
        name.SetVerticesDirty();
    }
    // Once swapped, the material is no longer a built-in preset and comes back unchanged, so
    // calling this again for the same text sets nothing.
    if (std::shared_ptr<Platform::Material> material =
            fonts.GetFontMaterialForLanguage(ELanguage::Ko, name.GetMaterial());
        material != name.GetMaterial())
        name.SetMaterial(std::move(material));
}

}  // namespace Brinmoor
