/*
 * Moves a factory's units from the queue to the finished ones by comparing stored times with
 * `now`. `Refresh` drives it and calls `TryAddToProduction` after each finished unit; `SpeedUp`
 * only changes the end time and lets `Refresh` do the rest. The bonus callback must not be empty;
 * `NoBonus` serves when there is none.
 */
#include "serverdata/rules/CFactoryQueue.h"

#include "engine/base/CMath.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"

#include <fmt/format.h>

#include <stdexcept>

namespace ServerData {
namespace {

void StopProduction(CFactoryItemDto& factory) {
    factory.StartTime = CFactoryQueue::Idle;
    factory.CompletionTime = CFactoryQueue::Idle;
}

/// Starts the first queued unit, when there is one and room for it once done.
void TryAddToProduction(CFactoryItemDto& factory, int64_t now, const CFactoryQueue::ManiaBonusAt& maniaBonus) {
    if (factory.MaterialsInQueue.empty())
        return;  // the old times stay, and the next refresh stops production
    // With 2 slots a unit still starts beside 2 finished ones, but not beside 3. Going idle drops
    // the old end time, so once room is made the unit starts at that refresh's `now`, not in the
    // past.
    if (!CFactoryQueue::HasSpaceForFinished(factory.QueueSlots, factory.MaterialsInFinalState.size())) {
        StopProduction(factory);
        return;
    }
    // The next unit starts exactly when the previous one ended.
    const int64_t start = factory.CompletionTime < 1 ? now : factory.CompletionTime;
    const CFactoryMaterialDto& next = factory.MaterialsInQueue.front();
    factory.StartTime = start;
    factory.CompletionTime =
        start + CFactoryQueue::ProductionTime(factory.Factory, next.MaterialId, next.MaterialProductionStartLevel,
                                              maniaBonus(start));
}

}  // namespace

bool CFactoryQueue::IsAllowedForManufacturingMania(EFactoryBuildingId factory) {
    return factory != EFactoryBuildingId::MailFactory && factory != EFactoryBuildingId::MailFactory2;
}

int64_t CFactoryQueue::ProductionTime(EFactoryBuildingId factory, EMaterialId material, int startLevel,
                                      std::optional<float> maniaBonus) {
    // An unknown factory and an unknown recipe end in the same exception.
    const CConfigStaticFactoryItem* item = CConfigStatic::Factories().GetFactory(factory);
    const CConfigStaticFactoryMaterial* recipe = item ? item->GetFactoryMaterial(material) : nullptr;
    if (!recipe)
        throw std::out_of_range(fmt::format("Factory {0} cannot make {1}", factory, material));
    const int64_t base = recipe->GetProductionTime(startLevel);
    // The product is rounded down: 75 seconds at 0.5 become 37.
    if (maniaBonus && IsAllowedForManufacturingMania(factory))
        return CMath::FloorToInt(*maniaBonus * float(base));
    return base;
}

int CFactoryQueue::Refresh(CFactoryItemDto& factory, int64_t now, const ManiaBonusAt& maniaBonus) {
    int finished = 0;
    while (now >= factory.CompletionTime) {
        // Idle times are negative, so an idle factory enters the loop too. It gets one try to
        // start a unit and returns, which also ends the loop when there is no room.
        if (factory.CompletionTime < 0) {
            TryAddToProduction(factory, now, maniaBonus);
            return finished;
        }
        // After the last unit the end time still lies in the past, so the loop comes round once
        // more and goes idle here.
        if (factory.MaterialsInQueue.empty() || factory.MaterialsInQueue.front().MaterialId == EMaterialId::None) {
            StopProduction(factory);
            return finished;
        }
        factory.MaterialsInFinalState.push_back(std::move(factory.MaterialsInQueue.front()));
        factory.MaterialsInQueue.erase(factory.MaterialsInQueue.begin());
        ++finished;
        // Must follow the erase, as it reads the new front unit, and needs the old end time as the
        // next start.
        TryAddToProduction(factory, now, maniaBonus);
    }
    return finished;
}

void CFactoryQueue::SpeedUp(CFactoryItemDto& factory, int64_t now, const ManiaBonusAt& maniaBonus) {
    // The time that was left is given up, not passed on to the next unit.
    factory.CompletionTime = now;
    Refresh(factory, now, maniaBonus);
}

}  // namespace ServerData
