/// The city and the warehouse as the fleet and the workshop see them, for tests without those features: every
/// building at level 1, and a stock that the test fills.
#pragma once

#include "game/vehicles/model/IVehiclePeers.h"

#include <map>

namespace Brinmoor::Testing {

struct CFakeVehiclePeers final : IVehicleCity, IVehicleMaterials {
    int GetBuildingLevel(ServerData::ECityBuildingId) const override { return 1; }
    int GetBuildingLevelOfUid(int) const override { return 1; }
    OrvelEngine::CEvent<ServerData::ECityBuildingId>& OnBuildingLevelUpClaim() override { return levelUp; }
    int GetMaterialAmount(ServerData::EMaterialId material) const override {
        const auto found = stock.find(material);
        return found == stock.end() ? 0 : found->second;
    }
    void AddMaterial(ServerData::EMaterialId material, int amount, CParticleSource) override {
        stock[material] += amount;
    }

    OrvelEngine::CEvent<ServerData::ECityBuildingId> levelUp;
    std::map<ServerData::EMaterialId, int> stock;
};

}  // namespace Brinmoor::Testing
