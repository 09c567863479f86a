/// What the evolution panel shows of a vehicle, decided without a screen: the star that the preview starts on, the
/// bonuses that a range of stars adds, the evolve button's state, which arrows show, and the star that the burst plays
/// on after an evolution. The panel's parts paint what these decide.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/config/ids/Vehicles.h"

#include <optional>
#include <string>

namespace Brinmoor {

class CPlayerDataVehicleDecorator;
class CPlayerDataVehiclesManager;

/// The evolve button's looks, and when it hides.
ENUM(EEvolutionButtonState, None = 0, Deactivated = 1, NotReady = 2, ReadyToEvolve = 3, Hidden = 4, PendingRepair = 5);

/// A row's number now and what the previewed stars change of it.
struct SEvolutionRowValues {
    double actual = 0;
    double bonus = 0;
};

struct SEvolutionArrows {
    bool left = false;
    bool right = false;
};

class CVehicleEvolutionPreview {
public:
    static constexpr int MaxStars = 5;

    /// The next star to earn: one past the stars an owned vehicle has, at most 5; 0 for a vehicle not owned.
    static int NextStar(const CPlayerDataVehicleDecorator* owned);
    /// -1 stands for the next star; 0 to 5 stand for themselves; anything else is refused.
    static std::optional<int> ResolveStar(int overrideStars, const CPlayerDataVehicleDecorator* owned);
    /// Locked while the player does not own the vehicle or its evolution is not open.
    static bool IsLocked(const CPlayerDataVehicleDecorator* owned);

    /// The capacity and the capacity that the stars from the next one up to `toStar` add; for a vehicle not owned,
    /// its configured maximum and the first star's bonus.
    static SEvolutionRowValues Capacity(ServerData::EVehicleId id, const CPlayerDataVehicleDecorator* owned,
                                        int toStar);
    /// The reliability a trip costs in its region and what those stars save of it, both in hundredths; the saving is
    /// negative, as the row shows it.
    static SEvolutionRowValues DamagePerRide(const CPlayerDataVehiclesManager& vehicles, ServerData::EVehicleId id,
                                             const CPlayerDataVehicleDecorator* owned, int toStar);

    /// "+12"; empty when there is nothing to add.
    static std::string FormatCapacityBonus(int bonus);
    /// "1.5%", to two decimals.
    static std::string FormatPercent(double value);
    /// "-0.25%"; empty for about zero.
    static std::string FormatPercentBonus(double bonus);

    static EEvolutionButtonState ButtonState(const CPlayerDataVehiclesManager& vehicles,
                                             const CPlayerDataVehicleDecorator* owned, int currentStar);
    static SEvolutionArrows Arrows(const CPlayerDataVehicleDecorator* owned, bool locked, int currentStar);
    /// Whether the star at `index` pulses: the previewed star, when it is the next one that the vehicle can earn.
    static bool StarPulses(const CPlayerDataVehicleDecorator* owned, int activeStars, int index);
    /// The star that the burst plays on once the vehicle shows `currentStar` as its next: the one just earned, or
    /// the fifth when its capacity is fully evolved.
    static int BurstStarIndex(int currentStar, bool fullyEvolved);
};

}  // namespace Brinmoor
