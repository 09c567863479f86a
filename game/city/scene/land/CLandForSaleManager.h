/// The plots of land around the city that the player does not own yet: one object per plot, the same arrangement for
/// every player, offered when they lie in the starting ring or beside an owned plot. Their trees and other scenery
/// are combined into few static batches.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "serverdata/config/ids/City.h"

#include <vector>

namespace Brinmoor {

class CBaseGame;
class CCityGrid;
class CLandForSaleField;
class CMenuManagerCity;
class CPlayerDataLiveEventsManager;
class CPlayerDataOwnedLandForSaleManager;

class CLandForSaleManager final : public Platform::Component {
public:
    static constexpr int DEFAULT_CENTER_X = 0;
    static constexpr int DEFAULT_CENTER_Y = -15;
    /// Every player sees the same templates and turns.
    static constexpr int64_t ArrangementSeed = 42;
    /// A batch takes plots up to this many vertices.
    static constexpr int MaxBatchVertices = 64000;
    /// From the purchase's effect until the bought plot is hidden.
    static constexpr float OwnedDelay = 0.7f;

    /// Objects to combine, and their vertices.
    struct CStaticBatch {
        std::vector<Platform::Node*> gos;
        int vertexCount = 0;
    };

    /// Without the live events, as when the city is shown alone, the plots keep their everyday look.
    void Construct(CPlayerDataOwnedLandForSaleManager& pOwnedLand, CCityGrid& pCityGrid,
                   CMenuManagerCity* pMenuManagerCity, CPlayerDataLiveEventsManager* pLiveEvents, CBaseGame* pGame) {
        ownedLand = &pOwnedLand;
        cityGrid = &pCityGrid;
        menuManagerCity = pMenuManagerCity;
        liveEvents = pLiveEvents;
        game = pGame;
    }

    /// Makes the plots' objects and shows each as owned, offered or locked.
    void Init();
    /// With `None`, shows every plot as the owned list says; with a plot just bought, plays the purchase's effect on
    /// it, offers its neighbours at once and hides it a moment later.
    void SetFields(ServerData::ELandForSale bought);
    /// In the starting ring or beside an owned plot; an owned plot passes too.
    bool IsForSale(ServerData::ELandForSale id) const;
    /// The first plot, in the order they were made, that is offered and not owned; null when none is. The go-to to
    /// free land flies there and taps it.
    CLandForSaleField* GetFirstFieldForSale() const;
    const std::vector<Platform::Ref<CLandForSaleField>>& Fields() const { return fields; }
    CLandForSaleField* GetField(ServerData::ELandForSale id) const;
    /// Puts a plot's objects of one kind into the last batch, or into a new one when they would take it above
    /// `MaxBatchVertices`.
    static void AddToBatch(std::vector<CStaticBatch>& batches, std::vector<Platform::Node*> objects, int vertices);

private:
    void InitFields();
    void AddToBatch(const CLandForSaleField& field);
    void BatchAll();
    void SetField(CLandForSaleField& field) const;
    Platform::Routine SetOwnedLater(Platform::Ref<CLandForSaleField> field);

    std::vector<Platform::Ref<Platform::Node>> landTemplates;
    Platform::OptionalRef<Platform::Node> buyParticleFx;
    COMPONENT(CLandForSaleManager, Platform::Component, landTemplates, buyParticleFx)

    std::vector<Platform::Ref<CLandForSaleField>> fields;
    std::vector<CStaticBatch> treeBatches;
    std::vector<CStaticBatch> enviroBatches;
    CPlayerDataOwnedLandForSaleManager* ownedLand = nullptr;
    CCityGrid* cityGrid = nullptr;
    CMenuManagerCity* menuManagerCity = nullptr;
    CPlayerDataLiveEventsManager* liveEvents = nullptr;
    CBaseGame* game = nullptr;
};

}  // namespace Brinmoor
