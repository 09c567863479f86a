/// The HUD's registry of flying-picture modules: the fixed ones by id, and the pooled material modules that a caller
/// takes for one flight and hands back. It also raises the pop-up numbers (a plus sign and the amount) over a place.
#pragma once

#include "engine/core/CSimplePool.h"
#include "engine/render/CUiSheetParticleModule.h"
#include "game/ui/effects/CParticleAmounts.h"
#include "platform/scene/Node.h"
#include "serverdata/config/ids/Materials.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Platform {
class Canvas;
class UiParticles;
class RectTransform;
class Text;
}  // namespace Platform

namespace Brinmoor {

/// The star row on a flying picture, as its module sees it.
class IEvolutionStarsDisplay {
public:
    virtual ~IEvolutionStarsDisplay() = default;
    virtual void SetEvolutionMaterial(int starsCount) = 0;
};

/// What a flying picture's star row asks of the module that flies it.
class IRepaintEvolutionStars {
public:
    virtual ~IRepaintEvolutionStars() = default;
    virtual void Repaint(IEvolutionStarsDisplay& starsDisplay) = 0;
};

/// A material module of a pool: it flies one caller's materials, with the stars of an evolution material.
class CUiSheetParticleModulePooled : public OrvelEngine::CUiSheetParticleModule,
                                     public OrvelEngine::ISimplePoolable,
                                     public IRepaintEvolutionStars {
public:
    void Enable() override { Owner().SetActive(true); }
    void Disable(Platform::Action onComplete) override;
    /// Keeps its place in the world.
    void SetParent(Platform::Node& parent) { Owner().SetParent(&parent, Platform::Keep::WorldPose); }
    void SetEvolutionStarsToShow(ServerData::EMaterialId materialId);
    void Repaint(IEvolutionStarsDisplay& starsDisplay) override { starsDisplay.SetEvolutionMaterial(starCountToShow); }
    int StarCountToShow() const { return starCountToShow; }

private:
    COMPONENT(CUiSheetParticleModulePooled, OrvelEngine::CUiSheetParticleModule)

    int starCountToShow = 0;
};

struct SParticleModule {
    EParticleModule Id = EParticleModule::None;
    Platform::Ref<OrvelEngine::CUiSheetParticleModule> Module;
    FIELDS(Id, Module)
};

/// Unset when the scene pools no such modules.
struct SPooledModuleTemplate {
    Platform::OptionalRef<CUiSheetParticleModulePooled> pooledModule;
    Platform::OptionalRef<Platform::Node> pooledModulesParent;
    FIELDS(pooledModule, pooledModulesParent)
};

class CParticlesManager : public Platform::Component {
public:
    static constexpr int PooledModulesAtStart = 3;

    void Init();
    /// A pooled module for `Materials` and `SpecialItems`, which the caller hands back with `ReturnModule`; the
    /// fixed module otherwise; null, with an error logged, for one the scene does not hold.
    OrvelEngine::CUiSheetParticleModule* operator[](EParticleModule id);
    void ReturnModule(EParticleModule type, CUiSheetParticleModulePooled& module);
    /// Gives the module the material's picture, also on what flies already, and a pooled one its evolution stars.
    static void DressForMaterial(OrvelEngine::CUiSheetParticleModule& module, ServerData::EMaterialId material);
    void ShowPopNumber(std::string_view text, const Platform::RectTransform& source);
    void ShowNumber(std::string_view text, Platform::Vec3 worldPosition);
    /// The story-contract intro hides the flights.
    void SetParticlesVisible(bool state);

    std::vector<SParticleModule> modules;
    Platform::OptionalRef<Platform::Text> popUpNumberTemplate;
    float popUpNumberStayTime = 1;
    float popUpNumberFadeTime = 0.3f;
    SPooledModuleTemplate materialsModuleData;
    SPooledModuleTemplate specialMaterialsModuleData;

private:
    using Pool = OrvelEngine::CSimplePool<CUiSheetParticleModulePooled>;
    struct CPopUpNumber {
        Platform::Text* Text = nullptr;
        bool IsAvailable = true;
    };

    static std::unique_ptr<Pool> MakePool(const SPooledModuleTemplate& data);
    static CUiSheetParticleModulePooled* Take(Pool& pool, const SPooledModuleTemplate& data);

    COMPONENT(CParticlesManager, Platform::Component, modules, popUpNumberTemplate, popUpNumberStayTime,
              popUpNumberFadeTime, materialsModuleData, specialMaterialsModuleData)

    std::vector<std::unique_ptr<CPopUpNumber>> popUpNumbersPool;
    std::unique_ptr<Pool> materialsPool;
    std::unique_ptr<Pool> specialMaterialsPool;
    Platform::Canvas* canvas = nullptr;
};

class CUiParticleExtensions {
public:
    /// Stops the particles drawn in the canvas, and every system below them, and clears what is flying.
    static void StopAndClear(Platform::UiParticles& particle);
};

/// Where the flights of a reward start, by module.
class CParticleSourcePositions {
public:
    CParticleSourcePositions() = default;
    /// The same start for every module, `None` too.
    explicit CParticleSourcePositions(Platform::Ref<Platform::RectTransform> all);
    explicit CParticleSourcePositions(std::map<EParticleModule, Platform::Ref<Platform::RectTransform>> sources)
        : sources(std::move(sources)) {}

    void Add(EParticleModule module, Platform::Ref<Platform::RectTransform> rect) { sources[module] = std::move(rect); }
    void Merge(const std::map<EParticleModule, Platform::Ref<Platform::RectTransform>>& other);
    void Merge(const CParticleSourcePositions& otherPositions) { Merge(otherPositions.sources); }
    Platform::RectTransform* GetSourceForParticle(EParticleModule module) const;
    Platform::RectTransform* GetSourceForParticle(ServerData::ECurrency currency) const {
        return GetSourceForParticle(CParticleAmounts::CurrencyToParticles(currency));
    }

private:
    std::map<EParticleModule, Platform::Ref<Platform::RectTransform>> sources;
};

struct SMaterialsParticles {
    ServerData::EMaterialId MaterialId{};
    Platform::Ref<Platform::RectTransform> ParticleSource;
};

/// Where the hyperloop's reward flights start: one place for currencies, one a material.
class CRewardsParticleSource {
public:
    CRewardsParticleSource() = default;
    explicit CRewardsParticleSource(size_t capacity) { MaterialsParticlesSource.reserve(capacity); }

    CRewardsParticleSource& SetCurrencyParticles(Platform::Ref<Platform::RectTransform> rect) {
        CurrencyParticleSource = std::move(rect);
        return *this;
    }
    CRewardsParticleSource& AddMaterialsParticles(SMaterialsParticles pair) {
        MaterialsParticlesSource.push_back(std::move(pair));
        return *this;
    }
    /// The first pair of the material, or an empty one.
    SMaterialsParticles GetParticles(ServerData::EMaterialId materialId) const;

    Platform::Ref<Platform::RectTransform> CurrencyParticleSource;
    std::vector<SMaterialsParticles> MaterialsParticlesSource;
};

}  // namespace Brinmoor
