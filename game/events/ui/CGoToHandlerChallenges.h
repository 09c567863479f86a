/// Leads a challenge's go-to to the place where the challenge can be done: each challenge becomes the request of that
/// place, which goes back to the controller. Without a challenge it leads to the transport pass's daily challenges,
/// which the city shows. Works in every game mode.
#pragma once

#include "game/ui/tutorial/CGoToHandlerBase.h"
#include "serverdata/config/ids/Challenges.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Brinmoor {

class CPlayerDataCityManager;
class CPlayerDataStoreManager;
class CPlayerDataTransportPassManager;

/// Where a challenges request leads.
struct SGoToChallengesPlan {
    enum class EWay {
        /// `Request` goes back to the controller.
        Redirect,
        /// The transport pass's challenges, which need the city.
        TransportPass,
        /// The lucky wheel's spin.
        LuckyWheel,
        Refuse,
    };

    EWay Way = EWay::Refuse;
    std::shared_ptr<const IGoToData> Request;
    std::string_view RefusalKey;
    std::vector<Platform::FormatArgument> RefusalArguments;
    /// The level display pulses with the refusal.
    bool PulseLevel = false;
};

class CGoToHandlerChallenges final : public CGoToHandlerBase {
public:
    static constexpr std::string_view notAvailableKey = "Challenges.NotAvailable";
    static constexpr std::string_view notImplementedKey = "GoTo.NotImplemented";
    static constexpr std::string_view allRevealedKey = "BuildingsMenu.DailyBuildingOffer.AllRevealed";
    /// The level at which the transport pass and its challenges open, as the refusal says.
    static constexpr int PassLevel = 8;

    using CGoToHandlerBase::CGoToHandlerBase;

    void ProcessAction(std::shared_ptr<const IGoToData> data,
                       Platform::Callback<EGoToActionSpecialResult> onComplete) override;

    /// Null managers count as nothing unlocked and nothing hidden.
    static SGoToChallengesPlan Plan(ServerData::EChallengeId challenge, const CPlayerDataTransportPassManager* pass,
                                    const CPlayerDataStoreManager* store, const CPlayerDataCityManager* city);
    /// The request that a challenge leads to; null for the challenges that lead elsewhere or nowhere.
    static std::shared_ptr<const IGoToData> RequestFor(ServerData::EChallengeId challenge);
};

}  // namespace Brinmoor
