/*
 * Fills the table of dispatchers and answers which others one of them requires. The constructor
 * adds every row once, and the order of its calls is the order in which the base class lists them.
 * The price of a speed-up is left to the formula in CConfigStaticGame.
 */
#include "serverdata/config/game/CConfigStaticDispatchers.h"

#include "serverdata/config/game/CConfigStaticGame.h"

namespace ServerData {

std::span<const EDispatcher> CConfigStaticDispatchersBase::GetRequiredDispatchers(EDispatcher id) const {
    const CConfigStaticDispatcher* dispatcher = db.Find(id);
    // The span views the vector inside the table without copying it, so it must not outlive this
    // object. An unknown id gives an empty span, just like a dispatcher without requirements.
    return dispatcher ? dispatcher->requiredDispatchers : std::span<const EDispatcher>();
}

CConfigStaticDispatchers::CConfigStaticDispatchers() {
    using enum EDispatcher;
    constexpr EDispatcherType permanent = EDispatcherType::Permanent;
    constexpr EDispatcherType hired = EDispatcherType::TimeLimited;

    // clang-format off
    Add({.id = Peter,     .type = permanent});
    Add({.id = John,      .type = permanent});
    Add({.id = Lucy,      .type = permanent});
    Add({.id = Jacob,     .type = hired});
    Add({.id = Caroline,  .type = hired});
    Add({.id = Maurice,   .type = hired,     .requiredDispatchers = {Caroline}});
    // Caroline is listed although Maurice already requires her: GetRequiredDispatchers returns
    // this list as it is and does not follow the chain.
    Add({.id = Oliver,    .type = hired,     .requiredDispatchers = {Maurice, Caroline}});
    Add({.id = Nela,      .type = permanent});
    Add({.id = Wendy,     .type = hired});
    Add({.id = Kiara,     .type = permanent, .unlockLevel = KiaraUnlockLevel});
    Add({.id = TJ,        .type = permanent, .unlockLevel = TJUnlockLevel});
    Add({.id = Emily,     .type = permanent, .unlockLevel = EmilyUnlockLevel});
    Add({.id = Sebastian, .type = permanent, .unlockLevel = SebastianUnlockLevel});
    Add({.id = Luna,      .type = permanent, .unlockLevel = LunaUnlockLevel});
    Add({.id = Sanjeev,   .type = permanent, .unlockLevel = SanjeevUnlockLevel});
    // clang-format on
}

// With a powExponent of 15, ten minutes cost 3.
int CConfigStaticDispatchers::DispatcherSpeedupPrice(int64_t seconds, int powExponent) {
    return CConfigStaticGame::SpeedupPriceGlobal(static_cast<int>(seconds), static_cast<float>(powExponent));
}

}  // namespace ServerData
