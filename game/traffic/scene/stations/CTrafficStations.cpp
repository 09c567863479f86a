#include "game/traffic/scene/stations/CTrafficStations.h"

#include "game/traffic/network/CCurveSegmentBase.h"

#include <algorithm>

namespace Brinmoor {

CCurveSegmentBase& CTrafficStationBase::DepartureSegment() const {
    return departureSegment ? *departureSegment : *curveSegment;
}

float CTrafficStationBase::StationStopDistance() const {
    return curveSegment->curveLength;
}

float CTrafficStationBase::DepartureStartDistance() const {
    return departureSegment ? departureSegment->curveLength * departureOffset : 0.0f;
}

float CTrafficStationMaterial::StationStopDistance() const {
    return CurveSegment().curveLength * contractStationStop;
}

float CTrafficStationContract::StationStopDistance() const {
    return CurveSegment().curveLength * contractStationStop;
}

CCurveSegmentBase& CTrafficStationContractChalet::DepartureSegment() const {
    const bool open = secondaryDepartureSegment && contractManager &&
                      std::ranges::all_of(requiredContracts, [this](ServerData::EStoryContract story) {
                          return contractManager->IsStoryContractFinished(story);
                      });
    return open ? *secondaryDepartureSegment : CTrafficStationContract::DepartureSegment();
}

float CTrafficStationGarage::StationStopDistance() const {
    return CurveSegment().curveLength * 0.95f;
}

template <class TPosition>
float CTrafficStationRegion<TPosition>::StationStopDistance() const {
    return CurveSegment().curveLength * contractStationStop;
}

template class CTrafficStationRegion<ETrafficEnviroPosition>;
template class CTrafficStationRegion<ETrafficPremiumPosition>;

}  // namespace Brinmoor
