/*
 * Shows a factory's queue above its building as a row of material slots, with progress as the
 * first slot's fill and the remaining time as the tag's main text. Init clones a fixed set of
 * slots from a template, and later calls only switch them on or off and refill them, so it has to
 * run before any materials arrive. A spawn forgets the previous factory's materials and passes its
 * record on to UpdateData, which compares it with what is cached and rebuilds the row only on a
 * difference.
 */
#include "game/ui/nametags/CUiNameTagFactory.h"

#include "engine/base/SOrvelTimeSpan.h"
#include "game/core/resources/CConfigBuildings.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/ui/nametags/CUiNameTagCityMenus.h"
#include "game/ui/nametags/CUiNameTagItems.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CUiNameTagFactory)

void CUiNameTagFactory::Init(CUiNameTagManagerBase& owner, int index) {
    CUiNameTagBaseText::Init(owner, index);
    std::vector<CUiNameTagText*> texts = NameTagTexts();
    Node& itemParent = *itemFactoryTemplate->Owner().Parent();
    for (int slot = 0; slot < ItemsCount; ++slot) {
        auto& item = Instantiate(*itemFactoryTemplate, &itemParent);
        item.Owner().name = fmt::format("Item{}", slot);
        item.Init(owner);
        items.push_back(&item);
        if (CUiNameTagText* const text = item.ElementText())
            texts.push_back(text);
    }
    itemFactoryTemplate->Owner().SetActive(false);
    // The texts of the slots are culled and spawned with the main one.
    SetNameTagTexts(std::move(texts));
    menuManagerCity = CityMenusOf(owner);
    if (layoutGroup)
        layoutGroup->SetEnabled(false);
}

void CUiNameTagFactory::OnNameTagSpawned(const CNameTagDataBase& data) {
    CUiNameTagBaseText::OnNameTagSpawned(data);
    if (const auto* record = dynamic_cast<const CNameTagDataFactory*>(&data)) {
        factoryBuilding = record->FactoryBuildingId;
        // Without resources, an icon or a config for this building, the icon keeps the sprite it
        // already had.
        if (const CResources* resources = CResources::Instance(); resources && icon)
            if (const std::shared_ptr<CConfigFactory> config = resources->Factories().GetConfig(factoryBuilding))
                icon->SetSprite(config->FactoryIcon());
        // With the cache empty, any non-empty list counts as changed in UpdateData below, even if
        // the tag's last factory had the same queue. An empty list compares equal and skips the
        // rebuild, so the slots are hidden here.
        materialData.clear();
        ReleaseItems();
    }
    UpdateData(data);
}

void CUiNameTagFactory::UpdateData(const CNameTagDataBase& data) {
    CUiNameTagBaseText::UpdateData(data);
    const auto* record = dynamic_cast<const CNameTagDataFactory*>(&data);
    if (!record)
        return;
    // Materials go before progress because UpdateMaterials sets each shown slot's fill to 1, which
    // would overwrite the first slot's fraction. A null list leaves the row as it is.
    if (record->MaterialData && ShouldUpdateMaterials(*record->MaterialData))
        UpdateMaterials(*record->MaterialData);
    UpdateBlockedProduction(record->BlockedProduction);
    if (ShouldUpdateProcessingMaterial(record->RemainingTime))
        UpdateProcessingMaterial(record->CompleteAmount, record->RemainingTime);
}

// Order and length count too: a queue of A then B differs from B then A.
bool CUiNameTagFactory::ShouldUpdateMaterials(std::span<const CFactoryMaterialData> materials) const {
    return !std::ranges::equal(materials, materialData,
                               [](const CFactoryMaterialData& a, const CFactoryMaterialData& b) {
                                   return a.Material == b.Material && a.Count == b.Count;
                               });
}

void CUiNameTagFactory::UpdateMaterials(std::span<const CFactoryMaterialData> materials) {
    // The whole list is cached, including entries beyond ItemsCount that get no slot, so the next
    // comparison is against the full queue.
    materialData.assign(materials.begin(), materials.end());
    ReleaseItems();
    if (materials.empty()) {
        UpdateProcessingMaterial(0, 0);
        return;
    }
    const size_t shown = std::min<size_t>(materials.size(), ItemsCount);
    itemRoot->SetSize(0, float(shown) * ItemWidth);
    for (size_t slot = 0; slot < shown; ++slot) {
        CUiNameTagItemFactory& item = *items[slot];
        item.UpdateMaterial(materials[slot].Material);
        // A single unit shows no number; a count of 3 reads "x3".
        item.SetElementText(materials[slot].Count == 1 ? std::string() : fmt::format("x{0}", materials[slot].Count));
        item.SetActive(true);
        item.SetFillAmount(1);
    }
    // The row is laid out only when its slots change.
    if (layoutGroup) {
        layoutGroup->SetEnabled(true);
        Layout::ForceRebuild(*itemRoot);
        layoutGroup->SetEnabled(false);
    }
}

void CUiNameTagFactory::UpdateBlockedProduction(bool blocked) {
    if (items.empty())
        return;
    CUiNameTagItemFactory& first = *items.front();
    // Only the first slot carries the warning, and an unchanged state returns before the fill is
    // touched.
    if (first.Warning() == blocked)
        return;
    first.SetWarning(blocked);
    // The fill takes the warning's colour at once, or gives it up.
    first.SetFillAmount(first.fillImage->FillAmount());
}

void CUiNameTagFactory::UpdateProcessingMaterial(float fraction, int64_t seconds) {
    remainingTime = seconds;
    // Only exactly 1 shows a full slot; 0 is drawn as 0.025 and 0.99 as 0.975, so unfinished work
    // looks neither empty nor complete. Zero seconds clears the countdown.
    if (!items.empty())
        items.front()->SetFillAmount(fraction == 1 ? 1 : std::clamp(fraction, 0.025f, 0.975f));
    SetNameTagText(seconds != 0
                       ? OrvelEngine::SOrvelTimeSpan(seconds, OrvelEngine::SOrvelTimeSpan::DefaultFormat).GetTime()
                       : std::string());
}

// Slots are hidden, not destroyed, and materialData stays untouched.
void CUiNameTagFactory::ReleaseItems() {
    for (CUiNameTagItemFactory* item : items)
        item->SetActive(false);
}

void CUiNameTagFactory::UpdateElement() {
    CUiNameTagBaseText::UpdateElement();
    for (CUiNameTagItemFactory* item : items)
        item->UpdateElement();
}

void CUiNameTagFactory::SetActive(bool active) {
    CUiNameTagBaseText::SetActive(active);
    // A slot shows only while it holds a material; putting the tag away hides them all.
    if (!active)
        ReleaseItems();
}

void CUiNameTagFactory::Hide(bool state, bool force) {
    CUiNameTagBaseText::Hide(state, force);
    for (CUiNameTagItemFactory* item : items)
        item->Hide(state);
}

// The sound plays even when there is no city menu manager to open the menu.
void CUiNameTagFactory::OnButtonClick() {
    PlayTagButtonSound();
    if (menuManagerCity)
        menuManagerCity->Open<SOpenFactoryMenu>(factoryBuilding, false, false);
}

}  // namespace Brinmoor
