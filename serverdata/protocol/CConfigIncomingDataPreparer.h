/// The table from a message id to its class, and so the way between any message and its JSON. It is filled before
/// `main` (HitRegistration.h) and only read afterwards, by any thread.
#pragma once

#include "serverdata/protocol/CAnyHit.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {
class Value;
}

namespace ServerData {

class CConfigIncomingDataPreparer {
public:
    struct HitClass {
        EHit id;
        std::string_view name;
        std::shared_ptr<CAnyHit> (*create)();
        void (*read)(CAnyHit& hit, const Value& source);
        Value (*write)(const CAnyHit& hit);
    };

    /// The first class for an id keeps it. A later one is logged, and false returned.
    static bool Register(const HitClass& hitClass);
    /// In rising order.
    static std::vector<EHit> RegisteredIds();

    /// A new message with nothing but its defaults, or null when no class has that id.
    static std::shared_ptr<CAnyHit> GetIncomingEmptyHit(EHit id);
    /// What the text does not mention keeps its value. Throws `DataError`.
    static void Fill(CAnyHit& hit, std::string_view json);
    /// Indented, as it travels. Throws `std::logic_error` for a class that is not registered.
    static std::string Serialize(const CAnyHit& hit);
};

}  // namespace ServerData
