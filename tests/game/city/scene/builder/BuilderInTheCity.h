/// A city of its own over the real city manager of a local game and its server, with the builder that works on it:
/// every kind's pooled template holds a one-box model per variant.
#pragma once

#include "game/city/model/CPlayerDataCityManager.h"
#include "game/city/scene/CPoolHolderCity.h"
#include "game/city/scene/builder/CBuildingBuilder.h"
#include "game/city/scene/builder/CUiBuildingHammer.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/city/scene/buildings/CCityBuildingBatcher.h"
#include "game/city/scene/buildings/CCityBuildingLoader.h"
#include "game/city/scene/buildings/CCityBuildingManager.h"
#include "game/city/scene/buildings/CCityBuildingScaffoldingManager.h"
#include "game/city/scene/buildings/CCityBuildingVariant.h"
#include "game/city/scene/grid/CCityGrid.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CServerClient.h"
#include "game/core/model/CServerHits.h"
#include "platform/render/Collider.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

#include <map>

namespace Brinmoor {
namespace {

using namespace Platform;
using ServerData::EBuildingRotation;
using ServerData::EBuildingVisual;
using ServerData::ECityBuildingId;
using ServerData::ECityBuildingType;
using ServerData::ECityBuildingVariant;

/// A one-box model for every variant of every kind, made on first use.
class CBoxModels final : public ICityBuildingModels {
public:
    CCityBuildingVariant* Load(const OrvelEngine::SBundleLink& link) override {
        const std::string name = link.Object.FileName();
        if (const auto found = templates.find(name); found != templates.end())
            return found->second;
        Node& root = Node::Create(name);
        root.SetActive(false);
        auto& model = root.Add<CCityBuildingVariant>();
        model.buildingVariant = static_cast<ECityBuildingVariant>(name.back() - '0');
        model.buildingVisual = EBuildingVisual::Visual1;
        Node& body = Node::Create("Body", &root);
        body.Add<CCityBuildingCollider>();
        body.Add<BoxCollider>().size = {1, 2, 1};
        return templates[name] = &model;
    }
    void LoadAsync(const OrvelEngine::SBundleLink& link, Callback<CCityBuildingVariant*> done) override {
        if (!holdLoads) {
            done(Load(link));
            return;
        }
        held.emplace_back(Load(link), std::move(done));
    }

    /// Asynchronous loads wait until `Finish` calls them back, the last asked first.
    bool holdLoads = false;
    size_t Waiting() const { return held.size(); }
    void FinishLast() {
        auto [model, done] = std::move(held.back());
        held.pop_back();
        done(model);
    }

private:
    std::vector<std::pair<CCityBuildingVariant*, Callback<CCityBuildingVariant*>>> held;
    std::map<std::string, CCityBuildingVariant*> templates;
};

const ServerData::CConfigStaticCityBuildingItem& KindOf(ECityBuildingId kind) {
    return *ServerData::CConfigStatic::CityBuildings().GetBuilding(kind);
}

class BuilderInTheCity : public ::Testing::StageTest {
protected:
    void SetUp() override {
        Wire();
        // Placed as the city's start places them, without the models' batching.
        for (const auto& record : city.BuildingsList())
            if (!record->IsInStash() && KindOf(record->Building->CityBuildingId).Type != ECityBuildingType::Vehicle)
                Place(*record->Building);
        ASSERT_TRUE(game.Settle());
    }

    void Wire() {
        ASSERT_TRUE(game.IsConnected());
        grid.InitGrid();
        manager.BuildingLoader().SetModels(&models);
        manager.UseBatcher(batcher);
        builder.Construct(&city, &client.managers.progress, nullptr, &grid, &batcher, &pools, &manager, nullptr,
                          nullptr);
        builder.Init();
    }

    /// The kind's pooled template, as the content makes it: the object, its companions and a model per variant.
    CPoolIdBuilding& Template(ECityBuildingId kind) {
        if (const auto found = templates.find(kind); found != templates.end())
            return *found->second;
        Node& node = Node::Create(fmt::format("{0}", kind), &templateRoot);
        auto& building = node.Add<CCityBuildingBase>();
        node.Add<CCityBuildingScaffoldingManager>();
        node.Add<CBuildingHammerController>();
        building.cityBuildingId = kind;
        for (int variant = 1; variant <= int(KindOf(kind).MaxVariant); ++variant)
            building.buildingData.push_back(
                {ECityBuildingVariant(variant),
                 EBuildingVisual::Visual1,
                 {1, OrvelEngine::SBundleObject::CrateFromAssetName(fmt::format("{0}{1}", kind, variant))}});
        auto& id = node.Add<CPoolIdBuilding>();
        id.poolId = kind;
        return *(templates[kind] = &id);
    }

    /// The kind's pool, made on first use.
    OrvelEngine::CPoolControllerBase& Pool(ECityBuildingId kind) {
        OrvelEngine::CPoolControllerBase& controller = *pools.CityBuildings();
        if (!controller.Find(int(kind))) {
            OrvelEngine::CPoolIdBase* const prefab = &Template(kind);
            controller.Init(std::span(&prefab, 1), false);
        }
        return controller;
    }
    CCityBuildingBase& Take(ECityBuildingId kind) { return *Pool(kind).Get<CCityBuildingBase>(int(kind), true); }

    void Place(const CPlayerDataBuilding& record) {
        CCityBuildingBase& building = Take(record.CityBuildingId);
        const ServerData::SInt2 at = record.Position2D.LocalValue;
        building.Init(manager, {at.x, 0, at.y}, record.CityBuildingVariantId, record.BuildingId, {}, {}, false);
        building.RotateBuilding(int(record.RotationY.LocalValue));
        building.RefreshBuildingData();
        if (grid.TrySetOccupiedFields(building.GridPosition(), building.Size(), building))
            manager.AddBuilding(building);
        // This city has no roads: each building keeps the connection that the server knows.
        building.SetHighwayConnection(record.IsConnectedToHighway.LocalValue);
    }

    /// A plain building that turns on its own footprint and may go into the stash.
    CCityBuildingBase* PlacedSquare() const {
        for (const auto& [corner, building] : manager.GetBuildings()) {
            const auto& kind = KindOf(building->BuildingId());
            if (building->SizeStatic().x == building->SizeStatic().y && kind.CanBeInStash &&
                (kind.Type == ECityBuildingType::Basic || kind.Type == ECityBuildingType::Economy))
                return building;
        }
        return nullptr;
    }
    /// The requests under way, a batch that waits for its delay among them.
    int Sent() {
        if (CServerClient* const client = game.Hits().ServerClient())
            client->ExecuteMultiHit();
        return game.Hits().HitsInQueue() + game.Hits().ProcessingHits();
    }
    /// The placement's easing down, after which the held building settles.
    void Settle() { RunSeconds(1.2f); }

    ::Testing::InlineAssets& assets = ::Testing::InlineAssets::Install();
    Testing::CLocalGame game{"level30"};
    Testing::CLocalManagers client{game};
    CPlayerDataCityManager& city = client.managers.city;
    CBoxModels models;
    Node& templateRoot = []() -> Node& {
        Node& root = Node::Create("Templates");
        root.SetActive(false);
        return root;
    }();
    std::map<ECityBuildingId, CPoolIdBuilding*> templates;
    CCityGrid& grid = Make<CCityGrid>();
    CCityBuildingManager& manager = Make<CCityBuildingManager>();
    CCityBuildingBatcher& batcher = Make<CCityBuildingBatcher>();
    CPoolHolderCity& pools = [this]() -> CPoolHolderCity& {
        auto& holder = Make<CPoolHolderCity>();
        holder.pools.push_back({EPoolWrapperIdCity::CityBuildings, {}, {}});
        holder.pools.push_back({EPoolWrapperIdCity::Others, {}, {}});
        return holder;
    }();
    CBuildingBuilder& builder = Make<CBuildingBuilder>();
};

}  // namespace
}  // namespace Brinmoor
