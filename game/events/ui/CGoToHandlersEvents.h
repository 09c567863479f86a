/// The go-to handler of the league, which works in every game mode: the league needs level 28 and a season that
/// runs.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"

#include <string_view>

namespace Brinmoor {

class CPlayerDataLeagueManager;
class CPlayerDataProgressManager;

/// Where a league request leads.
struct SGoToLeaguePlan {
    /// Empty when the league opens.
    std::string_view RefusalKey;
    /// The league's first level, which the refusals name.
    int Argument = 0;
    /// The league's own tutorial runs: the menu chooses its tab rather than the shop's item.
    bool MenuChoosesTab = false;
};

class CGoToHandlerLeague final : public CGoToHandlerBase {
public:
    static constexpr std::string_view lockedKey = "Generic.UnlockAt";
    static constexpr std::string_view seasonEndsKey = "ContractsMenu.Item.Collect.LeagueEnds";
    static constexpr int UnlockLevel = 28;

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

    /// Null managers count as a player below the league.
    static SGoToLeaguePlan Plan(const CPlayerDataProgressManager* progress, const CPlayerDataLeagueManager* league);
};

}  // namespace Brinmoor
