#include "game/ui/effects/CParticlesManager.h"

#include "engine/base/CDebug.h"
#include "game/core/resources/CResources.h"
#include "game/events/graphics/CLiveEventGraphics.h"
#include "game/vehicles/model/CPlayerDataEvolution.h"
#include "platform/motion/Tweens.h"
#include "platform/particles/UiParticles.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <fmt/format.h>

namespace Brinmoor {

DEFINE_COMPONENT(CUiSheetParticleModulePooled)
DEFINE_COMPONENT(CParticlesManager)

void CUiSheetParticleModulePooled::Disable(Platform::Action onComplete) {
    starCountToShow = 0;
    Owner().SetActive(false);
    onComplete();
}

void CUiSheetParticleModulePooled::SetEvolutionStarsToShow(ServerData::EMaterialId materialId) {
    starCountToShow = CEvolutionItemToStars::GetStars(materialId);
}

void CParticlesManager::DressForMaterial(OrvelEngine::CUiSheetParticleModule& module,
                                         ServerData::EMaterialId material) {
    const CResources* const resources = CResources::Instance();
    if (const auto config = resources ? resources->Materials().GetConfig(material) : nullptr)
        module.SetSprite(CImageData::GetImage(config->MaterialImage(), EImageSize::S_or_M), true, false);
    if (auto* const pooled = dynamic_cast<CUiSheetParticleModulePooled*>(&module))
        pooled->SetEvolutionStarsToShow(material);
}

void CParticlesManager::Init() {
    canvas = Owner().GetInParents<Platform::Canvas>();
    for (const SParticleModule& row : modules)
        if (row.Module)
            row.Module->Init();
    // The modules wear the running event's pictures: its token flies in its own shape.
    for (ILiveEventSwapper* swapper : Owner().GetAllInChildren<ILiveEventSwapper>(Platform::Search::IncludeInactive))
        swapper->Set();
    if (materialsModuleData.pooledModule)
        materialsPool = MakePool(materialsModuleData);
    if (specialMaterialsModuleData.pooledModule)
        specialMaterialsPool = MakePool(specialMaterialsModuleData);
    if (popUpNumberTemplate) {
        popUpNumbersPool.clear();
        popUpNumberTemplate->Owner().SetActive(false);
    }
}

std::unique_ptr<CParticlesManager::Pool> CParticlesManager::MakePool(const SPooledModuleTemplate& data) {
    auto pool = std::make_unique<Pool>(*data.pooledModule, PooledModulesAtStart, data.pooledModulesParent.Get());
    // Three taken and given back, so that the pool starts with three free modules in place.
    std::vector<CUiSheetParticleModulePooled*> taken;
    for (int i = 0; i < PooledModulesAtStart; ++i)
        taken.push_back(Take(*pool, data));
    for (CUiSheetParticleModulePooled* module : taken)
        pool->Return(*module);
    return pool;
}

CUiSheetParticleModulePooled* CParticlesManager::Take(Pool& pool, const SPooledModuleTemplate& data) {
    const OrvelEngine::SSimplePoolItem<CUiSheetParticleModulePooled> item = pool.Get();
    if (item.isNewItem && data.pooledModulesParent)
        item.item->SetParent(*data.pooledModulesParent);
    return item.item;
}

OrvelEngine::CUiSheetParticleModule* CParticlesManager::operator[](EParticleModule id) {
    if (id == EParticleModule::SpecialItems && specialMaterialsPool)
        return Take(*specialMaterialsPool, specialMaterialsModuleData);
    if (id == EParticleModule::Materials && materialsPool)
        return Take(*materialsPool, materialsModuleData);
    for (const SParticleModule& row : modules)
        if (row.Id == id && row.Module)
            return row.Module.Get();
    OrvelEngine::CDebug::LogError(fmt::format("Particle module {0} not found", Platform::EnumName(id)));
    return nullptr;
}

void CParticlesManager::ReturnModule(EParticleModule type, CUiSheetParticleModulePooled& module) {
    if (type == EParticleModule::SpecialItems && specialMaterialsPool)
        specialMaterialsPool->Return(module);
    else if (type == EParticleModule::Materials && materialsPool)
        materialsPool->Return(module);
    else
        OrvelEngine::CDebug::LogError(fmt::format("ParticleModule:{0} is not pooled", Platform::EnumName(type)));
}

void CParticlesManager::ShowPopNumber(std::string_view text, const Platform::RectTransform& source) {
    ShowNumber(text, source.Owner().Position());
}

void CParticlesManager::ShowNumber(std::string_view text, Platform::Vec3 worldPosition) {
    if (!popUpNumberTemplate)
        return;
    CPopUpNumber* number = nullptr;
    for (const std::unique_ptr<CPopUpNumber>& pooled : popUpNumbersPool)
        if (pooled->IsAvailable) {
            number = pooled.get();
            break;
        }
    if (!number) {
        Platform::Text& made = Platform::Instantiate(*popUpNumberTemplate, &Owner());
        made.Owner().SetActive(true);
        popUpNumbersPool.push_back(std::make_unique<CPopUpNumber>(CPopUpNumber{&made, true}));
        number = popUpNumbersPool.back().get();
    }
    number->IsAvailable = false;
    Platform::Text& shown = *number->Text;
    shown.SetText(text);
    shown.Owner().SetLocalScale({0, 0, 1});
    shown.SetColor(Platform::Color::clear);
    shown.Owner().SetPosition(worldPosition);
    Platform::Sequence(shown)
        .Append(Platform::Tweens::Scale(shown.Owner(), Platform::Vec3(1), popUpNumberStayTime))
        .Insert(0, Platform::Tweens::ColorTo(shown, Platform::Color::white, popUpNumberFadeTime))
        .Insert(popUpNumberStayTime - popUpNumberFadeTime,
                Platform::Tweens::ColorTo(shown, Platform::Color::clear, popUpNumberFadeTime))
        .OnComplete({this, [number] { number->IsAvailable = true; }});
}

void CParticlesManager::SetParticlesVisible(bool state) {
    if (canvas)
        canvas->SetEnabled(state);
}

void CUiParticleExtensions::StopAndClear(Platform::UiParticles& particle) {
    particle.Stop(Platform::StopBehavior::StopEmittingAndClear);
    for (Platform::ParticleSystem* system :
         particle.Owner().GetAllInChildren<Platform::ParticleSystem>(Platform::Search::IncludeInactive))
        system->Stop(Platform::StopBehavior::StopEmittingAndClear);
}

CParticleSourcePositions::CParticleSourcePositions(Platform::Ref<Platform::RectTransform> all) {
    for (const EParticleModule module : Platform::EnumValues<EParticleModule>())
        sources[module] = all;
}

void CParticleSourcePositions::Merge(const std::map<EParticleModule, Platform::Ref<Platform::RectTransform>>& other) {
    for (const auto& [module, rect] : other)
        sources[module] = rect;
}

Platform::RectTransform* CParticleSourcePositions::GetSourceForParticle(EParticleModule module) const {
    const auto found = sources.find(module);
    return found == sources.end() ? nullptr : found->second.Get();
}

SMaterialsParticles CRewardsParticleSource::GetParticles(ServerData::EMaterialId materialId) const {
    for (const SMaterialsParticles& pair : MaterialsParticlesSource)
        if (pair.MaterialId == materialId)
            return pair;
    return {};
}

}  // namespace Brinmoor
