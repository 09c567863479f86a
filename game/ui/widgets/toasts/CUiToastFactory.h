/// The factory's toast: a factory finished a material at its time. It shows the factory, "Material made" and the
/// material with its count; a tap takes the player to that factory. The spawner raises one for each material that a
/// factory finishes on its own clock, not while the factories' menu is up.
#pragma once

#include "game/ui/widgets/toasts/CUiToastBase.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/Materials.h"

namespace Brinmoor {

class CPlayerDataFactoriesManager;
class CPlayerDataFactoryDecorator;
class CResources;
struct CFactoryDataPrototype;

class CToastDataFactory final : public CToastDataBase {
public:
    CToastDataFactory& SetFactoryBuilding(ServerData::EFactoryBuildingId id) {
        FactoryBuildingId = id;
        return *this;
    }
    CToastDataFactory& SetMaterial(ServerData::EMaterialId material, int32_t count) {
        Material = material;
        Count = count;
        return *this;
    }

    ServerData::EFactoryBuildingId FactoryBuildingId = ServerData::EFactoryBuildingId::None;
    ServerData::EMaterialId Material = ServerData::EMaterialId::None;
    int32_t Count = 0;
};

class CUiToastFactory final : public CUiToastBase {
public:
    void Construct(CResources* presentation) { resources = presentation; }
    EToastType Type() const override { return EToastType::Factory; }
    void UpdateData(std::shared_ptr<CToastDataBase> data) override;
    void OnButtonClick() override;

private:
    Platform::OptionalRef<Platform::Image> materialIcon;
    OrvelEngine::CUiText materialText;
    COMPONENT(CUiToastFactory, CUiToastBase, materialIcon, materialText)

    CResources* resources = nullptr;
};

class CUiToastSpawner : public Platform::Component {
public:
    /// A material finished this close to the factory's completion time was finished by the clock, not sped up.
    static constexpr int64_t FactorySpeedUpSync = 10;

    void Construct(CPlayerDataFactoriesManager& factories) { factoriesManager = &factories; }
    void Init(CUiToastManager& manager);

    void OnFactoryStateChange(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before);

private:
    void OnDestroy() override;

    COMPONENT(CUiToastSpawner, Platform::Component)

    CUiToastManager* toastManager = nullptr;
    CPlayerDataFactoriesManager* factoriesManager = nullptr;
};

}  // namespace Brinmoor
