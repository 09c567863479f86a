/*
 * Fills the table of weekend bonus strengths, one value per bonus, at construction.
 */
#include "serverdata/config/events/CConfigStaticBoosters.h"

namespace ServerData {

CConfigStaticBoosters::CConfigStaticBoosters() {
    using enum EWeekendEventBonus;
    AddWeekendMiniEventBonus(BuildingPermitExemption, 1);
    // The f suffix matters: stored as another type, the value would make GetBonus<float> return
    // null.
    AddWeekendMiniEventBonus(TheUltimateBuildingRush, 0.2f);
    AddWeekendMiniEventBonus(ManufacturingMania, 0.7f);
    AddWeekendMiniEventBonus(TakeItApart, 0.2f);
    AddWeekendMiniEventBonus(FreeCrew, EDispatcher::Wendy);
    AddWeekendMiniEventBonus(FasterDiscard, 600);
}

}  // namespace ServerData
