/// The traffic of one player of the real local server, in a stage that only the test moves: the base scene's
/// `Traffic` object with a manager of each kind for trucks, the player's real managers, game modes that the test
/// switches, and vehicle models made on the spot. Networks come from the same builder as the game's.
#pragma once

#include "engine/core/CAsyncAsset.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/core/ui/CGameModeManager.h"
#include "game/traffic/network/CTrafficNetworkBuilder.h"
#include "game/traffic/scene/CTrafficCache.h"
#include "game/traffic/scene/CTrafficDepot.h"
#include "game/traffic/scene/CTrafficManager.h"
#include "game/traffic/scene/CTrafficManagerData.h"
#include "game/traffic/scene/CTrafficWorld.h"
#include "game/traffic/scene/ITrafficContent.h"
#include "game/traffic/scene/collision/CTrafficCollisionManager.h"
#include "game/traffic/scene/components/CTrafficComponentManager.h"
#include "game/traffic/scene/effects/CTrafficCargo.h"
#include "game/traffic/scene/effects/CTrafficParticles.h"
#include "game/traffic/scene/stations/CTrafficStationManager.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleBase.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleComponent.h"
#include "game/traffic/scene/vehicles/CTrafficVehicleManager.h"
#include "platform/assets/Assets.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Node.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "tests/game/core/ui/FakeScenes.h"
#include "tests/support/game/CLocalManagers.h"
#include "tests/support/scene/StageTest.h"

#include <map>
#include <set>

namespace Brinmoor::Testing {

/// Game modes as the test switches them, remembering the one left.
class CTrafficModes final : public IGameModeState {
public:
    EGameMode ActiveGameMode() const override { return active; }
    EGameMode LastGameMode() const override { return last; }
    bool ActiveModeShowsATarget() const override { return false; }
    OrvelEngine::CEvent<EGameMode>& GameModeChanged() override { return changed; }

    void Switch(EGameMode to) {
        last = std::exchange(active, to);
        changed.Invoke(to);
    }

    EGameMode active = EGameMode::None;
    EGameMode last = EGameMode::None;
    OrvelEngine::CEvent<EGameMode> changed;
};

/// Models of one part, `length` long, for the vehicles and ambient kinds that the test names.
class CTrafficTestContent : public ITrafficContent {
public:
    virtual ~CTrafficTestContent() = default;

    void AddVehicle(ServerData::EVehicleId id, ETrafficVehicleType type) {
        auto config = std::make_shared<CConfigVehicle>();
        config->id = id;
        config->trafficType = type;
        config->inGameModel.Object.fileName = ModelName(id);
        vehicles[id] = config;
        types[config->inGameModel.Object.fileName] = type;
    }
    void AddEnviro(ETrafficEnviroType id, ETrafficVehicleType type, int density) {
        auto config = std::make_shared<CConfigTrafficEnviro>();
        config->id = id;
        config->trafficType = type;
        config->density = density;
        config->vehicle.Object.fileName = fmt::format("{}", id);
        enviro.push_back(config);
        types[config->vehicle.Object.fileName] = type;
    }

    std::shared_ptr<const CConfigVehicle> GetVehicleConfig(ServerData::EVehicleId id) const override {
        const auto found = vehicles.find(id);
        return found != vehicles.end() ? found->second : nullptr;
    }
    std::shared_ptr<const CConfigTrafficEnviro> GetEnviroConfig(ETrafficEnviroType type) const override {
        for (const auto& config : enviro)
            if (config->Id() == type)
                return config;
        return nullptr;
    }
    std::vector<std::shared_ptr<const CConfigTrafficEnviro>> GetEnviroConfigs(ETrafficVehicleType type) const override {
        std::vector<std::shared_ptr<const CConfigTrafficEnviro>> found;
        for (const auto& config : enviro)
            if (config->TrafficType() == type)
                found.push_back(config);
        return found;
    }
    std::vector<std::shared_ptr<const CConfigTrafficComponent>>
    GetComponentConfigs(ETrafficVehicleType type) const override {
        std::vector<std::shared_ptr<const CConfigTrafficComponent>> found;
        for (const auto& config : components)
            if ((int(config->Id()) >= 100) == (type == ETrafficVehicleType::Truck))
                found.push_back(config);
        return found;
    }
    Platform::Node* InstantiateComponent(const CConfigTrafficComponent& config, Platform::Node& parent) override {
        Platform::Node& model = Platform::Node::Create(fmt::format("{}", config.Id()), &parent);
        auto& part = model.Add<CTrafficVehicleComponentTrailer>();
        part.type = config.Id();
        part.holderDistance = trailerLength - 1;
        part.frontSpace = 0.5f;
        part.backSpace = 0.5f;
        return &model;
    }
    std::vector<Platform::Color> GetEnviroColors() const override { return enviroColors; }
    bool IsBundleLoaded(int bundleId) const override { return loadedBundles.contains(bundleId); }
    std::vector<std::shared_ptr<const CConfigMaterial>> GetMaterialConfigs() const override {
        return {materials.begin(), materials.end()};
    }
    Platform::Node* InstantiateCargo(const OrvelEngine::SBundleLink& link, Platform::Node& parent) override {
        const auto kind = cargo.find(link.Object.FileName());
        if (kind == cargo.end())
            return nullptr;
        Platform::Node& piece = Platform::Node::Create(link.Object.FileName(), &parent);
        piece.Add<CTrafficMaterial>().type = kind->second;
        return &piece;
    }
    /// Each copy of a material's particle is a node with one particle system; `particles` names the templates.
    Platform::Node* InstantiateParticle(const OrvelEngine::SBundleLink& link, Platform::Node& parent) override {
        if (!particles.contains(link.Object.FileName()))
            return nullptr;
        Platform::Node& particle = Platform::Node::Create(link.Object.FileName(), &parent);
        Platform::Node::Create("Look", &particle).Add<Platform::ParticleSystem>();
        return &particle;
    }
    /// Trucks carry the material as cargo of the kind.
    void AddCargo(ServerData::EMaterialId id, ETrafficMaterialType kind) {
        auto config = std::make_shared<CConfigMaterial>();
        config->id = id;
        const std::string name = fmt::format("{}Cargo", id);
        CConfigMaterial::CTrafficData load{.Type = ETrafficVehicleType::Truck};
        load.Material.Object.fileName = name;
        config->trafficMaterials.push_back(load);
        materials.push_back(config);
        cargo[name] = kind;
    }
    /// A kind of trailer or wagon, `size` of them made at start.
    void AddComponent(ETrafficComponentType id, int size) {
        auto config = std::make_shared<CConfigTrafficComponent>();
        config->id = id;
        config->size = size;
        components.push_back(config);
    }
    Platform::Node* InstantiateModel(const OrvelEngine::SBundleLink& link, Platform::Node& parent, ETrafficVehicleType,
                                     bool) override {
        const auto type = types.find(link.Object.FileName());
        if (type == types.end())
            return nullptr;
        Platform::Node& model = Platform::Node::Create(link.Object.FileName(), &parent);
        switch (type->second) {
        case ETrafficVehicleType::Truck: model.Add<CTrafficVehicleTruck>(); break;
        case ETrafficVehicleType::Train: model.Add<CTrafficVehicleTrain>(); break;
        case ETrafficVehicleType::Ship: model.Add<CTrafficVehicleShip>(); break;
        case ETrafficVehicleType::Plane: model.Add<CTrafficVehiclePlane>(); break;
        default: model.Add<CTrafficVehicleHelicopter>(); break;
        }
        for (int order : partOrders) {
            auto& part = Platform::Node::Create("Part", &model).Add<CTrafficVehicleComponent>();
            part.vehicleOrder = order;
            part.holderDistance = length - 1;
            part.frontSpace = 0.5f;
            part.backSpace = 0.5f;
            if (withHolders) {
                // A bed of two slots for bulk cargo, and a stack that smokes.
                auto& bed = Platform::Node::Create("Bed", &part.Owner()).Add<CTrafficMaterialHolder>();
                for (int slot = 0; slot < 2; ++slot)
                    bed.materialTransforms.emplace_back(Platform::Node::Create("Slot", &bed.Owner()));
                Platform::Node::Create("Stack", &part.Owner()).Add<CTrafficParticleHolder>().type =
                    ETrafficParticleType::SmokeBlack;
            }
        }
        return &model;
    }

    /// Every vehicle of the static table, each on the network of its transport type; an aircraft as a plane.
    void AddEveryVehicle() {
        for (const ServerData::CConfigStaticVehicleItem* row :
             ServerData::CConfigStatic::Vehicles().GetAllVehicleItems())
            AddVehicle(row->VehicleId, TypeOf(row->Type));
    }

    static ETrafficVehicleType TypeOf(ServerData::ETransportType transport) {
        switch (transport) {
        case ServerData::ETransportType::Rail: return ETrafficVehicleType::Train;
        case ServerData::ETransportType::Sea: return ETrafficVehicleType::Ship;
        case ServerData::ETransportType::Air: return ETrafficVehicleType::Plane;
        default: return ETrafficVehicleType::Truck;
        }
    }

    /// The `vehicleOrder` of each part of the models made from now on.
    std::vector<int> partOrders{0};
    /// Whether those parts have a cargo bed and a smoke stack.
    bool withHolders = false;
    /// The ambient vehicles' paints.
    std::vector<Platform::Color> enviroColors;
    std::set<int> loadedBundles;
    std::vector<std::shared_ptr<CConfigMaterial>> materials;
    std::map<std::string, ETrafficMaterialType> cargo;
    std::set<std::string> particles;
    float length = 4;
    float trailerLength = 6;
    std::map<ServerData::EVehicleId, std::shared_ptr<CConfigVehicle>> vehicles;
    std::vector<std::shared_ptr<CConfigTrafficComponent>> components;
    std::vector<std::shared_ptr<CConfigTrafficEnviro>> enviro;
    std::map<std::string, ETrafficVehicleType> types;

protected:
    /// The name of the model that a vehicle's row names.
    virtual std::string ModelName(ServerData::EVehicleId id) const { return fmt::format("{}", id); }
};

/// `TStage` is the stage's fixture: a plain one, or one that also draws.
template <class TStage = ::Testing::StageTest>
class CTrafficRigOf : public TStage {
protected:
    using TStage::clock;
    using TStage::RunFrames;

    static constexpr ServerData::EVehicleId truckId = ServerData::EVehicleId::Petercar351;

    /// `prepare` changes the stored state before the player's managers are made from it.
    explicit CTrafficRigOf(std::string preset = "tutorial-skipped",
                           const std::function<void(CLocalGame&)>& prepare = {}, auto... stage)
        : TStage(stage...), game(std::move(preset)), prepared(Prepare(game, prepare)) {
        // The scale is the whole process's; each test starts on the world map's.
        STrafficFloat::TrafficScale = 1;
        content.AddVehicle(truckId, ETrafficVehicleType::Truck);
        content.AddVehicle(ServerData::EVehicleId::PereMarquette1225, ETrafficVehicleType::Train);
    }

    /// The managers of one vehicle type, under the traffic object in its installer's order.
    template <class TVehicles, class TCollision, class TStations, class TDepots>
    static void AddManagers(Platform::Node& root, std::string_view type) {
        Platform::Node& vehicles = Platform::Node::Create(fmt::format("VehicleManager{}", type), &root);
        vehicles.Add<TVehicles>();
        Platform::Node::Create(fmt::format("CollisionManager{}", type), &vehicles).Add<TCollision>();
        Platform::Node::Create(fmt::format("StationManager{}", type), &root).Add<TStations>();
        Platform::Node::Create(fmt::format("DepotManager{}", type), &root).Add<TDepots>();
    }

    /// The traffic object of the base scene, initialised as its installer does: for trucks alone, or for every type.
    CTrafficManager& MakeTraffic(bool everyType = false) {
        Platform::Node& root = Platform::Node::Create("Traffic");
        root.Add<CTrafficManagerData>();
        root.Add<CTrafficCache>();
        CTrafficManager& manager = root.Add<CTrafficManager>();
        AddManagers<CTrafficVehicleManagerTruck, CTrafficCollisionManagerTruck, CTrafficStationManagerTruck,
                    CTrafficDepotManagerTruck>(root, "Truck");
        if (everyType) {
            AddManagers<CTrafficVehicleManagerTrain, CTrafficCollisionManagerTrain, CTrafficStationManagerTrain,
                        CTrafficDepotManagerTrain>(root, "Train");
            AddManagers<CTrafficVehicleManagerShip, CTrafficCollisionManagerShip, CTrafficStationManagerShip,
                        CTrafficDepotManagerShip>(root, "Ship");
            AddManagers<CTrafficVehicleManagerPlane, CTrafficCollisionManagerPlane, CTrafficStationManagerPlane,
                        CTrafficDepotManagerPlane>(root, "Plane");
            AddManagers<CTrafficVehicleManagerHelicopter, CTrafficCollisionManagerHelicopter,
                        CTrafficStationManagerHelicopter, CTrafficDepotManagerHelicopter>(root, "Helicopter");
        }
        Platform::Node::Create("ComponentManagerTruck", &root).Add<CTrafficComponentManagerTruck>();
        if (everyType)
            Platform::Node::Create("ComponentManagerTrain", &root).Add<CTrafficComponentManagerTrain>();
        Platform::Node::Create("MaterialManagerTruck", &root).Add<CTrafficMaterialManagerTruck>();
        Platform::Node& effects = Platform::Node::Create("ParticleManagerTruck", &root);
        effects.Add<CTrafficParticleManagerTruck>();
        for (ETrafficWorld world : {ETrafficWorld::City, ETrafficWorld::Continent1}) {
            // A smoke template of each variant, emitting 10 a second as drawn.
            Platform::Node& smoke = Platform::Node::Create("Smoke", &effects);
            smoke.Add<Platform::ParticleSystem>().emission.rateOverTime = 10;
            auto& effect = smoke.Add<CTrafficParticle>();
            effect.type = ETrafficParticleType::SmokeBlack;
            effect.world = world;
        }
        return ConstructTraffic(manager);
    }

    /// The traffic of a `Traffic` root made elsewhere, such as the game's own prefab, with the player's managers.
    CTrafficManager& ConstructTraffic(CTrafficManager& manager) {
        CPlayerDataManagers& data = playing->managers;
        manager.Construct(data.dispatchers, data.contracts, data.progress, modes, data.vehicles,
                          trafficContent ? *trafficContent : content, game.Hits().ServerTime(), &video, modeManager,
                          &data.liveEvents, &data.store, menus, &assets, nullptr, cameraController);
        manager.Initialize();
        traffic = &manager;
        return manager;
    }

    /// A game camera at `at` that looks at `target`, for view culling; made before the traffic.
    Platform::Camera& MakeCamera(Platform::Vec3 at, Platform::Vec3 target) {
        Platform::Node& node = Platform::Node::Create("GameCamera");
        node.SetPosition(at);
        node.SetRotation(Platform::LookRotation(target - at, {0, 1, 0}));
        Platform::Camera& camera = node.Add<Platform::Camera>();
        cameraController = &Platform::Node::Create("CameraController").Add<CCameraController>();
        cameraController->gameCamera = Platform::Ref<Platform::Camera>(camera);
        return camera;
    }

    /// The game's mode manager as the start-up leaves it once the world map of `continent` has loaded: its world
    /// mode data is what tells the traffic which continent it shows. Made before the traffic.
    CGameModeManager& ShowContinent(ServerData::EContinent continent) {
        CGameModeManager& manager = Platform::Node::Create("GameModes").Add<CGameModeManager>();
        CPlayerDataManagers& data = playing->managers;
        manager.Construct(data.progress, assets, data.vehicles, data.city, data.liveEvents, scenes, loadingScreen);
        manager.Initialize();
        scenes.loadingDone.Invoke(EGameMode::World, continent);
        modeManager = &manager;
        return manager;
    }

    /// A world's scene loads, with the network that `build` makes.
    CTrafficWorld& LoadWorld(std::shared_ptr<STrafficNetworkAsset> network, CTrafficWorld* inScene = nullptr) {
        CTrafficWorld& world = inScene ? *inScene : Platform::Node::Create("World").Add<CTrafficWorld>();
        world.trafficWorld = network->world;
        world.network = std::move(network);
        world.Construct(traffic);
        world.Initialize();
        return world;
    }

    /// Frames of a sixtieth of a second, with the server client, its clock and the player-data timers moving along.
    /// An exchange in flight is awaited, as the driver does, so that the test's clock never outruns an answer.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            if (game.Hits().HitsInQueue() > 0 || game.Hits().ProcessingHits() > 0)
                game.Settle();
            game.Hits().ServerTime().Update();
            playing->timers.Advance(1.0f / 60);
        }
    }
    /// Frames until `condition` holds, for at most `seconds`.
    template <class Condition>
    bool FramesUntil(Condition condition, float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (condition())
                return true;
            Frames(1);
        }
        return condition();
    }

    /// A world's scene loads, with the network that the build made for it.
    /// With `inScene`, the world of the scene's own `Traffic` node, which holds its signals' graphics.
    CTrafficWorld& LoadBuiltWorld(Platform::Assets& assets, ETrafficWorld world, CTrafficWorld* inScene = nullptr) {
        const auto network = assets.Find<STrafficNetworkAsset>(STrafficNetworkAsset::AssetName(world));
        if (!network)
            throw std::runtime_error(fmt::format("The build made no network of {}", world));
        return LoadWorld(std::const_pointer_cast<STrafficNetworkAsset>(network), inScene);
    }

    /// The player's first vehicle of each transport type.
    std::map<ServerData::ETransportType, ServerData::EVehicleId> FirstOfEachTransport() const {
        std::map<ServerData::ETransportType, ServerData::EVehicleId> first;
        for (const ServerData::EVehicleId id : playing->managers.vehicles.GetAllVehicleIds())
            first.try_emplace(ServerData::CConfigStatic::Vehicles().GetVehicle(id)->Type, id);
        return first;
    }

    CTrafficVehicleManager& Trucks() const { return *traffic->GetVehicleManager(ETrafficVehicleType::Truck); }
    CTrafficVehicleBase& Truck() const { return *traffic->GetVehicle(truckId); }

    /// The coal mine opens with the first story's final reward; a trip there needs it, on both sides.
    static void OpenTheCoalMine(CLocalGame& game) {
        game.EditState([](ServerData::CTransportUserInfoDto& state) {
            state.StoryContracts->CompletedContracts.push_back(ServerData::EStoryContract::Region1_RoadClosed);
        });
    }

    static bool Prepare(CLocalGame& game, const std::function<void(CLocalGame&)>& prepare) {
        if (!prepare)
            return false;
        prepare(game);
        return game.Reconnect() != nullptr;
    }

    CLocalGame game;
    bool prepared;
    CLocalManagers client{game};
    /// The player's managers that the traffic and the frames use: those of the game's last start.
    CLocalManagers* playing = &client;
    CTrafficModes modes;
    CTrafficTestContent content;
    CSettingsDataVideo video;
    OrvelEngine::CAssetsPool assets;
    /// What the traffic makes its vehicles from, when not the test's simple models.
    ITrafficContent* trafficContent = nullptr;
    /// Where the traffic finds the world map's mode controller and mode data, if the test gives them.
    CGameModeManager* modeManager = nullptr;
    /// What the mode manager of `ShowContinent` loads its scenes with.
    CFakeSceneLoader scenes;
    CFakeLoadingScreen loadingScreen;
    CTrafficManager* traffic = nullptr;
    CCameraController* cameraController = nullptr;
    /// The global menus that open and close the follow-vehicle menu; set before the traffic is made.
    ICameraMenus* menus = nullptr;
};

using CTrafficRig = CTrafficRigOf<>;

}  // namespace Brinmoor::Testing
