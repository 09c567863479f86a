/*
 * Fills the factory toast's card, answers its tap, and decides when such a toast is raised. The
 * spawner listens for factory state changes, picks the newly finished materials and hands each
 * one's data to the toast manager, which passes it to a card through UpdateData. The tap reads the
 * same data back to choose where to take the player, then releases the toast.
 */
#include "game/ui/widgets/toasts/CUiToastFactory.h"

#include "engine/ui/CTranslation.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CGameModeData.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/core/ui/CMenuIds.h"
#include "game/core/ui/CMenuManagerCity.h"
#include "game/production/model/CPlayerDataFactoriesManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

#include <algorithm>

namespace Brinmoor {

DEFINE_COMPONENT(CUiToastFactory)
DEFINE_COMPONENT(CUiToastSpawner)

void CUiToastFactory::UpdateData(std::shared_ptr<CToastDataBase> data) {
    // The base stores the data first, since OnButtonClick reads it later through Data(). Data of
    // another type is still stored, but leaves the card's pictures and texts as they were.
    CUiToastBase::UpdateData(data);
    const auto* factory = dynamic_cast<const CToastDataFactory*>(data.get());
    if (!factory)
        return;
    if (resources) {
        if (icon)
            // Kept to the toast's square: at its own size the factory's picture would cover the text.
            if (const auto config = resources->Factories().GetConfig(factory->FactoryBuildingId))
                icon->SetSprite(config->FactoryIcon());
        if (materialIcon)
            if (const auto config = resources->Materials().GetConfig(factory->Material))
                materialIcon->SetSprite(CImageData::GetImage(config->MaterialImage(), EImageSize::S_or_M));
    }
    // Without a translation instance or an entry for the key, the label is left empty.
    const OrvelEngine::CTranslation* translation = OrvelEngine::CTranslation::Instance();
    label.SetValue(translation ? translation->GetText("Toast.Factory.Created").value_or("") : "");
    materialText.SetValue(std::to_string(factory->Count) + "x");
}

void CUiToastFactory::OnButtonClick() {
    if (const auto* factory = dynamic_cast<const CToastDataFactory*>(Data().get())) {
        if (Manager().GameModeManager().ActiveGameMode() == EGameMode::City) {
            // The toast's own factory: both mail factories make the same product.
            if (CMenuManagerCity* const city = Manager().MenuManagerCity())
                city->Open<SOpenFactoryMenuHighlighting>(factory->FactoryBuildingId, factory->Material);
        } else if (auto* modes = dynamic_cast<CGameModeManager*>(&Manager().GameModeManager())) {
            auto data = std::make_shared<CGameModeDataCity>();
            data->SetFactoryMaterial(factory->Material);
            modes->LoadGameMode(EGameMode::City, std::move(data));
        }
    }
    // Comes after the navigation, because releasing a toast drops the data that the branches above
    // read. It runs whichever branch was taken, even if no menu could be opened.
    Manager().ReleaseToast();
}

// Construct must come before this: without a factories manager nothing is listened to and no toast
// is raised. The toast manager is stored before the listener is added, as the handler dereferences
// it.
void CUiToastSpawner::Init(CUiToastManager& manager) {
    toastManager = &manager;
    if (factoriesManager)
        factoriesManager->OnFactoryStateChange.AddListener(this, &CUiToastSpawner::OnFactoryStateChange);
}

void CUiToastSpawner::OnDestroy() {
    if (factoriesManager)
        factoriesManager->OnFactoryStateChange.RemoveListenersOf(*this);
}

void CUiToastSpawner::OnFactoryStateChange(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before) {
    const int64_t now = factory.ServerTime();
    // Materials that finish while the Factories menu is active get no toast later either: the
    // change is dropped, not queued.
    if (const CMenuManagerCity* city = toastManager->MenuManagerCity();
        city && city->IsMenuActive(int(ECityMenuId::Factories)))
        return;
    const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& finished = factory.MaterialsInFinalState();
    // Walked from the end, so the last material in the list is queued first.
    for (auto material = finished.rbegin(); material != finished.rend(); ++material) {
        const std::optional<std::string>& guid = (*material)->Guid.LocalValue;
        const bool known = std::ranges::any_of(before.MaterialsInFinalState,
                                               [&](const SFactoryMaterial& old) { return old.Guid == guid; });
        // Skips materials that were already finished before the change, and changes too far from
        // the completion time held before it. With a completion time of 1000, a change at 1009
        // raises a toast and one at 1010 does not; an early change counts by the same distance.
        if (known || std::abs(now - before.CompletionTime) >= FactorySpeedUpSync)
            continue;
        const ServerData::EMaterialId id = (*material)->Id.LocalValue;
        const ServerData::CConfigStaticFactoryItem* config =
            ServerData::CConfigStatic::Factories().GetFactory(factory.BuildingId());
        const auto* made = config ? config->GetFactoryMaterial(id) : nullptr;
        auto data = std::make_shared<CToastDataFactory>();
        // The amount falls back to 1 when the config lacks the factory or the material.
        data->SetFactoryBuilding(factory.BuildingId()).SetMaterial(id, made ? made->Amount : 1);
        toastManager->SpawnToast(EToastType::Factory, std::move(data));
    }
}

}  // namespace Brinmoor
