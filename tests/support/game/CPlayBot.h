/// A player that plays through the whole player-data layer and the real local server: at each step it gathers the
/// actions that the managers allow now (trips, deliveries, production, collecting, level claims, the day's rounds),
/// picks one by its seed, and now and then lets time pass with the game open or closed, or restarts the game. It
/// checks after every step that the client's copies agree with the server's and that no request was refused. A bot
/// that kills the server plays against it in a process of its own, kills it with SIGKILL at random moments of its
/// steps and starts it again on the same data folder: the player's state that the server keeps then is what its
/// answers said, with at most the unanswered requests' own effects on top.
#pragma once

#include "serverdata/config/ids/Products.h"
#include "tests/support/game/CLocalManagers.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace ServerData {
struct CProductInternalStore;
}  // namespace ServerData

namespace Brinmoor {
class ITransportPassRewardsAdapter;
}  // namespace Brinmoor

namespace Brinmoor::Testing {

class CPlayBot {
public:
    /// When the play is over, asked after every step.
    using Goal = std::function<bool(const CPlayerDataManagers& managers)>;

    struct SResult {
        /// Empty unless something went wrong: what, with the step and the last actions.
        std::string failure;
        bool reachedGoal = false;
        int steps = 0;
        int restarts = 0;
        int daysPassed = 0;
        int level = 0;
        ServerData::ERegion region{};
        int storyContractsFinished = 0;
        /// Best offers and pop-up offers paid on the store's sheet and granted.
        int paidForMoney = 0;
        /// The pass's tiers claimed.
        int passTiers = 0;
        /// The challenges, the league's seasons and the city's upgrades claimed.
        int challengesClaimed = 0;
        int leagueSeasons = 0;
        int buildingUpgrades = 0;
        /// Of a bot that plays in a live event's days: the event's challenges claimed (counted among the challenges
        /// too), the tiers of its pass claimed, and its board's rewards claimed.
        int eventChallenges = 0;
        int eventTiers = 0;
        int eventBoards = 0;
        /// The event's challenges that the player left, free, for an advert or for hard currency.
        int eventDiscards = 0;
        /// Of a bot that kills the server: the kills, and of them those after which the server had kept what the
        /// client had only predicted (a request that it carried out, but whose answer the kill took).
        int kills = 0;
        int keptUnanswered = 0;
        /// Of those, the payments that the server had granted, which the store reported again at the next start.
        int paymentsKeptUnanswered = 0;
    };

    /// A player who `spendsMoney` also buys the shop's offers for money, on the store's sheet; one who `killsServer`
    /// kills it now and then in the middle of a step; one `duringAnEvent` starts on a seeded day of the next live
    /// event's play, when the clock has been moved on to it.
    CPlayBot(std::string preset, uint32_t seed, bool spendsMoney = false, bool killsServer = false,
             bool duringAnEvent = false);

    /// Plays until `goal` holds, at most `maxSteps` steps, and stops at the first fault.
    SResult Play(const Goal& goal, int maxSteps);

    /// A new player's goal: region 1's whole story, region 2 open and its first story contract collected.
    static bool ReachedSecondRegion(const CPlayerDataManagers& managers);
    /// Where the play stands: the warehouse, the held contracts and what they miss, for a report.
    std::string Summary() const;

private:
    struct SAction {
        std::string name;
        double weight = 1;
        /// False when it turned out not to be possible after all; nothing was sent then.
        std::function<bool()> run;
    };

    std::vector<SAction> LegalActions();
    void AddTrips(std::vector<SAction>& actions);
    void AddProduction(std::vector<SAction>& actions);
    void AddRounds(std::vector<SAction>& actions);
    /// The challenges, the league's season end, the city's upgrades and the factories' queues.
    void AddFeatures(std::vector<SAction>& actions);
    /// An event challenge left as its card's discard leaves it; false when the skip menu would take nothing now.
    bool DiscardEventChallenge(const std::string& guid);
    /// A pass's first reached tier that is not claimed yet, of the free track or, once bought, the premium one, as
    /// its track's button claims it; its claim awaits its answer in `tiersUnanswered`.
    bool ClaimReachedTier(ITransportPassRewardsAdapter& pass);
    /// The live event: the tiers of its pass, a tier bought for hard currency, the board's rewards once it has locked,
    /// and time away until it locks.
    void AddLiveEvent(std::vector<SAction>& actions);
    /// From the level that opens region 2 vehicles wear out: a broken one is repaired, its missing parts bought first.
    void AddRepairs(std::vector<SAction>& actions);
    /// An advert that ended and paid for `paid`: the ads' facade counts it for the challenges, as the server does.
    bool WatchedAdvert(bool paid);
    /// The reward queue's crates, opened as the showcase opens them.
    void AddCrates(std::vector<SAction>& actions);
    bool BuyVehicleBox(const ServerData::CProductInternalStore& box);
    /// A new client on the game's connection, its store open as the game opens it; `beforeTheStore` runs between.
    void Connect(const std::function<void()>& beforeTheStore = {});
    /// The server's pop-up offers that the player can pay, in the game's currency or for money on the store's sheet,
    /// bought as their menu buys them.
    void AddPopUpOffers(std::vector<SAction>& actions);
    bool BuyPopUpOffer(const std::string& guid);
    /// The best-offer tab's offers on sale, bought for money as their cards buy them.
    void AddBestOffers(std::vector<SAction>& actions);
    bool BuyBestOffer(ServerData::EProductId productId);
    /// Whether the player pays for money now.
    bool PaysOnTheSheet() const;
    /// Pays on the store's sheet and lets the server's answer arrive; false when no sheet is up or no answer came.
    bool PayOnTheSheet(const std::shared_ptr<bool>& validated);
    /// Of each material, how much the held contracts still miss, and what the factories need to make that.
    std::map<ServerData::EMaterialId, int> Needed();
    int Stock(ServerData::EMaterialId material) const;
    /// Whether more than half the warehouse is free: only then does the player fetch or make what nothing needs, as
    /// a warehouse full of that would leave no room for what the contracts ask.
    bool HasRoomToSpare() const;
    /// The free vehicles that may serve a place, in a seeded order; `None` accepts every rarity.
    std::vector<ServerData::EVehicleId> FreeVehicles(ServerData::ERegion region, ServerData::ETransportType accepted,
                                                     ServerData::ERarity rarity);
    /// When the next trip, product or contract comes due, if any will.
    std::optional<int64_t> NextEvent();
    /// The game open: to the next trip, product or contract that comes due; false when nothing will.
    bool WaitForNextEvent();
    void PassTimeOpen(int64_t seconds);
    /// What each frame of the game does before the player acts: the clock moves on, and the day refresh runs once its
    /// time has come; the dialog of a weekend event that starts or ends restarts the game, as its one button does.
    void RunFrame();
    /// The game closes, time passes, and it starts again.
    void Restart(int64_t secondsAway);
    /// Empty when the walk is silent and nothing was refused.
    std::string Check();
    /// The same, for the client as it stands.
    std::string CheckCopies();
    /// After a kill: the server started again, the game restarted on it, and the player that it keeps compared with
    /// what the old client's answers said; empty when they agree. A game that died with a payment's answer has no
    /// record to compare; one that died before a step's answers compares what it had predicted.
    /// What died: the server alone; the game with it, once the server had booked a payment; or the game with it,
    /// once the server had kept what a step sent, before the game read the answers.
    enum class EDeath { Server, WithThePayment, BeforeTheAnswers };
    std::string RestartKilledServer(EDeath death = EDeath::Server);
    /// The player as the server stores it, as text; empty when there is none yet.
    std::string StoredPlayer();
    /// A payment that the server books while the game dies before its answer, and the server with it; what the
    /// restart finds is kept for the step's end.
    void DieBeforeTheAnswer();
    std::string killFailure;
    int64_t Now();

    CLocalGame game;
    std::mt19937 random;
    bool spendsMoney = false;
    bool killsServer = false;
    /// The dialog of a payment of an earlier run that the server has just granted is up.
    bool pendingPurchaseDialog = false;
    /// What the step's answer would have had the client credit (a pop-up offer's currencies and materials), until it
    /// comes.
    std::pair<std::vector<ServerData::SCurrency>, std::vector<ServerData::SMaterial>> creditedOnAnswer;
    /// The starts of the entries that the step's answer would have had the client change (a league's season end
    /// swaps its dispatchers), until it comes.
    std::vector<std::string> changedOnAnswer;
    /// The guids of the pass tiers whose claims the client sent and has not had answered: a tier has no copies of its
    /// own, so only this tells what the answers said of it.
    std::set<std::string> tiersUnanswered;
    /// Of a bot that plays in an event's days: from which step it goes away until the event's board has locked.
    int awayToTheBoardStep = std::numeric_limits<int>::max();
    std::unique_ptr<CLocalManagers> client;
    std::vector<std::string> history;
    SResult result;
    /// Of the game open since its last request; the server lets a token go after twenty idle minutes.
    int64_t idleSeconds = 0;
    static constexpr int64_t maxIdleSeconds = 15 * 60;
};

}  // namespace Brinmoor::Testing
