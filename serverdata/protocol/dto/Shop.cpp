/*
 * Formats an override key as text, such as `Tier: 2, Variant: b`.
 */
#include "serverdata/protocol/dto/Shop.h"

namespace ServerData {

std::string CProductOverrideKeyDto::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "Tier", Tier, "Variant", Variant);
}

}  // namespace ServerData
