/*
 * Fills a row of slots with the materials of a special item, giving each slot a picture and a
 * count. `Init` indexes the crate's configured items by an id computed from their size and
 * materials. `UpdateItem` then takes the list the item carries, or else the one found under its
 * id, and passes it to `Show`. `Init` has to come first, or an item without a list of its own is
 * not found.
 */
#include "game/crates/ui/CCrateOpeningSpecialItemInfoManager.h"

#include "engine/base/CDebug.h"
#include "game/core/resources/CConfigMaterial.h"
#include "game/core/resources/CResources.h"
#include "game/crates/scene/CCrateOpeningItems.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticSpecialItem.h"
#include "serverdata/rules/CCrateRules.h"

namespace Brinmoor {

using namespace ServerData;

DEFINE_COMPONENT(CCrateOpeningSpecialItemInfo)
DEFINE_COMPONENT(CCrateOpeningSpecialItemInfoManager)

void CCrateOpeningSpecialItemInfo::SetItem(EMaterialId material, int count) {
    const CResources* const resources = CResources::Instance();
    // Without resources or a config the picture is cleared instead of left from the last material,
    // while the count and `shown` still change.
    const auto config = resources ? resources->Materials().GetConfig(material) : nullptr;
    icon.SetSprite(config ? CImageData::GetImage(config->MaterialImage(), imageSize) : nullptr);
    label.SetValue(fmt::format("x{}", count));
    shown = material;
}

void CCrateOpeningSpecialItemInfoManager::Init([[maybe_unused]] CPlayerDataProgressManager& progressManager) {
    for (const Platform::Ref<CCrateOpeningSpecialItemInfo>& slot : infoItems)
        if (slot)
            slot->Init();
    // Cleared so that a repeated `Init` keeps no old entries. `emplace` keeps the first of two
    // entries with the same id.
    specialItems.clear();
    for (const CSpecialItem& entry : CConfigStatic::SpecialItem().GetSpecialItemCrateItems())
        specialItems.emplace(CCrateRules::SpecialItemId(entry.Size, entry.GetMaterialIds()), entry);
}

void CCrateOpeningSpecialItemInfoManager::UpdateItem(const CCrateOpeningItemBase& item) {
    // The server's own item, shown without a model, brings its counts; the wheel's items take the table's.
    const auto* const special = dynamic_cast<const CCrateOpeningItemSpecialItem*>(&item);
    const std::vector<CSpecialItemMaterial>* materials =
        special && !special->Contents.empty() ? &special->Contents : nullptr;
    if (!materials) {
        const auto found = specialItems.find(item.Id);
        if (found == specialItems.end()) {
            OrvelEngine::CDebug::LogError(fmt::format("The special item {} is not in the crate's table", item.Id));
            // The slots keep showing the previous item after an unknown id.
            return;
        }
        materials = &found->second.Materials;
    }
    Show(*materials);
}

void CCrateOpeningSpecialItemInfoManager::Show(const std::vector<CSpecialItemMaterial>& materials) {
    // Stops at the shorter list: three materials and two slots fill slots 0 and 1. A missing slot
    // skips its material and does not shift the rest.
    for (size_t i = 0; i < materials.size() && i < infoItems.size(); ++i)
        if (infoItems[i])
            infoItems[i]->SetItem(materials[i].MaterialId, materials[i].Count);
}

}  // namespace Brinmoor
