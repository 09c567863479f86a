/// A window of days that comes round every year, for seasonal scenery.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Enum.h"
#include "platform/base/Fields.h"

namespace OrvelEngine {

ENUM(ESeason, None = 0, Christmas = 1);

struct CSeason {
    struct SDate {
        int Day = 1;
        int Month = 1;
        FIELDS(Day, Month)
    };

    /// By today's date in UTC. Throws `std::out_of_range` when an end is a day that this year does not have.
    bool IsActive() const;

    ESeason Id{};
    /// Both ends are included. A window that ends before it begins runs over the new year.
    SDate From;
    SDate To;
    FIELDS(Id, From, To)
};

}  // namespace OrvelEngine
