/*
 * Builds the texts that fmt prints for the value records, whose formatters in the headers call
 * `ToString()`. A record inside another is printed the same way, so a change to one text also
 * shows in those that contain it.
 */
#include "serverdata/config/values/Geometry.h"
#include "serverdata/config/values/SDispatcherReward.h"
#include "serverdata/config/values/SInt2.h"
#include "serverdata/config/values/SMinMax.h"
#include "serverdata/config/values/VehicleValues.h"

namespace ServerData {

std::string SCurrency::ToString() const {
    // Passes the fields, not the record itself: the record's formatter calls this method, so that
    // would never end.
    return fmt::format("{0} {1}", Id, Value);
}

std::string SMaterial::ToString() const {
    return fmt::format("{0} {1}", Id, Value);
}

std::string SMinMax::ToString() const {
    // Prints the bounds as stored, so 2 to 5 reads "2-5" although 5 is never drawn.
    return fmt::format("{0}-{1}", min, max);
}

std::string SInt2::ToString() const {
    return fmt::format("{0} {1}", x, y);
}

std::string SFloat2::ToString() const {
    return fmt::format("{0},{1}", X, Y);
}

std::string SFloat3::ToString() const {
    return fmt::format("{0},{1},{2}", X, Y, Z);
}

std::string CCoordinate::ToString() const {
    return fmt::format("{0},{1}", X, Y);
}

std::string CRectangle::ToString() const {
    return fmt::format("({0}, {1} | W: {2}, H: {3}", StartX, StartY, Width, Height);
}

std::string CSimpleTransform::ToString() const {
    // The position goes through the text of `SFloat3`; rotation and scale are left out.
    return fmt::format("({0}", Position);
}

std::string SDispatcherReward::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "Id", Id, "DurationInSeconds", DurationInSeconds);
}

std::string SMaterialToRepair::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "Material", Material, "Count", Count);
}

}  // namespace ServerData
