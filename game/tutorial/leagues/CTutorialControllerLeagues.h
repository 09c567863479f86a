/// The side tutorial of the leagues, the first time the player opens the league menu from the league's level on: the
/// last league's card, the slide back to the start, the part of the menu that explains the season, and the help page
/// of the leagues. The league menu is a global one, so the tutorial runs in any mode; its controller lives in the base
/// scene. Only its end is sent to the server, so a tutorial left part-way comes again with the next connection.
#pragma once

#include "game/core/camera/CInputLock.h"
#include "game/tutorial/base/CTutorialControllerBase.h"

#include <array>
#include <string_view>

namespace Brinmoor {

class CLeaguesTutorialPhase;
class CPlayerDataLeagueManager;
class CServerHits;

class CTutorialControllerLeagues final : public CTutorialControllerBase {
public:
    static constexpr std::array<std::string_view, 1> phaseOrder = {"CLeaguesTutorialPhase"};
    /// Above this seen level the tutorial starts.
    static constexpr int levelBeforeStart = 27;

    void Construct(CPlayerDataLeagueManager& league, CServerHits& serverHits) {
        LeagueManager = &league;
        hits = &serverHits;
    }
    void Initialize() override;
    void Dispose() override;
    void ProcessTutorialState(bool isInitialSet) override;
    const CInputLock& GetInputLock() const override { return inputLock; }

    CServerHits& Hits() const { return *hits; }
    CLeaguesTutorialPhase* TutorialPhase() const;

    CPlayerDataLeagueManager* LeagueManager = nullptr;

private:
    COMPONENT(CTutorialControllerLeagues, CTutorialControllerBase)

    // The same name as the city pass tutorial's lock; locks are told apart by identity, not by name.
    CInputLock inputLock{"TutorialTransportPassCity"};
    CServerHits* hits = nullptr;
    bool listensToSeenLevel = false;
};

}  // namespace Brinmoor
