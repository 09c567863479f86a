#include "tests/support/game/CPlayBot.h"

#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "game/dispatch/model/data/CPlayerDataDispatchers.h"
#include "game/events/model/CLiveEventLeaderboardRewards.h"
#include "game/events/model/CPlayerDataChallenges.h"
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/model/CPlayerDataLiveEvents.h"
#include "game/pass/model/CPlayerDataTransportPass.h"
#include "game/production/model/data/CPlayerDataMaterials.h"
#include "game/shop/model/CDynamicOfferPurchase.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "game/shop/model/CSpecialOfferPurchase.h"
#include "game/vehicles/model/CPlayerDataVehicles.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/services/Purchasing.h"
#include "platform/services/Services.h"
#include "server/CDatabase.h"
#include "server/CServer.h"
#include "server/player/CPlayerStates.h"
#include "server/shop/CReceiptBook.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/events/CConfigStaticLiveEvents.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/rewards/CConfigStaticLuckyWheel.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/League.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "serverdata/rules/CCityEconomy.h"
#include "tests/support/game/LiveEventMoments.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <thread>

namespace Brinmoor::Testing {

using namespace ServerData;

namespace {

constexpr int64_t day = 24 * 3600;

/// The store's sheet and tooltips, which the bot has no screen for: it pays on the sheet itself.
struct CUnseenPurchasingScreens final : IPurchasingScreens {
    void ShowOverlay() override {}
    void HideOverlay() override {}
    void ShowTooltip(std::string_view) override {}
    void ShowFailedTooltip() override {}
} unseenPurchasingScreens;

/// The client's store opens as the game's does at its start, with the products that the server prices.
void OpenStore(CLocalManagers& client, CLocalGame& game) {
    client.purchasing.Construct({.hits = game.Hits(), .screens = unseenPurchasingScreens, .dialogs = &client.peers});
    std::vector<std::string> ids;
    if (const auto snapshot = game.Snapshot(); snapshot && snapshot->InAppProducts)
        for (const CInAppProductDto& product : snapshot->InAppProducts->Products)
            ids.push_back(product.StoreId);
    client.purchasing.Initialize(ids);
    // The first loading screen ends: from now on the reward queue takes every validated payment, its delta and its
    // crates, and credits one of an earlier run, as in the game; it unlocks the resolving.
    client.rewardScreens.loadingDone.Invoke();
}

/// The held contracts that can be served now: unlocked, and for a story one, open in the story.
std::vector<CContractDecoratorPtr> ServableContracts(const CPlayerDataManagers& managers, int64_t now) {
    std::vector<CContractDecoratorPtr> servable;
    for (const CContractDecoratorPtr& contract : managers.contracts.GetAllContracts())
        if (now >= contract->Contract->UnlockTime &&
            (contract->Contract->Type != EContractType::Story || contract->IsStoryUnlocked))
            servable.push_back(contract);
    return servable;
}

/// What the player holds, by one of the two copies of the client's cells (the server's: what the answers said; the
/// local: that with the client's predictions), one entry a thing: the wallet, the warehouse, the level, the
/// dispatchers, the vehicles, the contracts, and the tiers of the pass and of the live event's pass.
using CHoldings = std::map<std::string, std::string>;
/// The starts of the entries of a list's members; a pass's entries name its season or event, which may differ.
constexpr std::array<std::string_view, 5> memberEntries{"dispatcher ", "vehicle ", "contract ", "pass ", "event "};

/// A pass's premium, its extra tiers claimed, and each tier of its two tracks: open, claimed, or claimed doubled. A
/// tier has no copies of its own, as the answer to its claim replaces it whole: in the server's copy, one whose claim
/// is in `unanswered` is still open.
template <class Pass>
void PutPassTiers(CHoldings& holdings, const std::string& key, const Pass& pass, EPlayerDataType copy,
                  const std::set<std::string>& unanswered) {
    holdings[key + "premium"] = CellText::Of(pass.PremiumEnabled.GetValue(copy));
    holdings[key + "extra tiers claimed"] = CellText::Of(pass.ClaimedExtraRewardsCount.GetValue(copy));
    for (const bool free : {true, false}) {
        const std::vector<CTransportPassItem>& track = (free ? pass.FreeRewards : pass.PremiumRewards).Collection;
        for (size_t index = 0; index < track.size(); ++index) {
            const CTransportPassItem& tier = track[index];
            const bool claimed = tier.IsClaimedFree && !(SelectsRemote(copy) && unanswered.contains(tier.Guid));
            const char* state = !claimed ? "open" : (tier.IsClaimedAd ? "doubled" : "claimed");
            holdings[fmt::format("{}{} tier {}", key, free ? "free" : "premium", index)] = state;
        }
    }
}

CHoldings HoldingsOf(const CPlayerData& data, EPlayerDataType copy, const std::set<std::string>& tiersUnanswered) {
    CHoldings holdings;
    const auto put = [&holdings, copy](const std::string& key, const auto& cell) {
        holdings[key] = CellText::Of(cell.GetValue(copy));
    };
    for (const auto& [currency, amount] : data.Currencies().CurrencyItems.Collection)
        put(fmt::format("currency {}", currency), amount);
    // A material that the player has none of is left out: a snapshot may list it with nothing, or not at all.
    for (const auto& [material, item] : data.Materials().MaterialsOwned.Collection)
        if (item.Amount.GetValue(copy) != 0)
            put(fmt::format("material {}", material), item.Amount);
    const CPlayerDataProgress& progress = data.Progress();
    put("level", progress.Level);
    put("xp", progress.Xp);
    put("region", progress.HighestUnlockedRegion);
    // A list's members have no copies of their own, only their cells: the client adds and removes some by itself (a
    // story's next contract, a vehicle from a crate), so that a member counts only where both sides list it.
    for (const auto& dispatcher : data.Dispatchers().Dispatchers.Collection) {
        const std::string key = fmt::format("dispatcher {} ", dispatcher->Id);
        put(key + "status", dispatcher->Status);
        put(key + "material", dispatcher->Material);
        put(key + "vehicle", dispatcher->Vehicle);
        put(key + "amount", dispatcher->TransportedMaterialAmount);
        put(key + "contract", dispatcher->ContractId);
        put(key + "end", dispatcher->CompletionTime);
    }
    for (const auto& [id, vehicle] : data.Vehicles().AllVehicles.Collection) {
        const std::string key = fmt::format("vehicle {} ", id);
        put(key + "capacity", vehicle.CurrentCapacity);
        put(key + "uses", vehicle.UseCount);
        put(key + "stars", vehicle.StarsCount);
    }
    for (const auto& [id, contract] : data.Contracts().AllContracts.Collection)
        put(fmt::format("contract {} remaining", id), contract->RemainingMaterialAmount);
    // The server's count of the finished stories comes with each answer that changes it.
    const auto& finished = data.Contracts().FinishedStoryContracts;
    holdings["story contracts finished"] =
        std::to_string(SelectsRemote(copy) ? finished.ServerItemsCount : static_cast<int>(finished.Collection.size()));
    const CPlayerDataTransportPass& pass = data.TransportPass();
    PutPassTiers(holdings, fmt::format("pass {} ", pass.SeasonId.GetValue(copy)), pass, copy, tiersUnanswered);
    const CPlayerDataLiveEvents& event = data.LiveEvents();
    if (event.ActiveLiveEvent.GetValue(copy) != ELiveEvent::None)
        PutPassTiers(holdings, fmt::format("event {} ", event.ActiveLiveEvent.GetValue(copy)), event, copy,
                     tiersUnanswered);
    return holdings;
}

/// A payment that the desktop's store holds until the game confirms it, as its file keeps it.
struct SStorePayment {
    std::string productId;
    std::string transactionId;
    std::string receipt;
    FIELDS(productId, transactionId, receipt)
};

/// Of the payments that the store holds unconfirmed, whether the server (not running) has booked one: it granted
/// the payment, but its answer never reached the game.
bool BookedUnconfirmedPayment(const std::filesystem::path& serverFolder) {
    const std::optional<std::string> text =
        Platform::Files::Read(Platform::DataFolder::Current().Path() / "store-payments.json");
    if (!text)
        return false;
    LocalServer::CDatabase database(serverFolder / LocalServer::CServer::databaseName);
    LocalServer::CReceiptBook book(database);
    for (const SStorePayment& payment : Platform::FromJson<std::vector<SStorePayment>>(*text))
        if (book.Has(payment.transactionId))
            return true;
    return false;
}

}  // namespace

CPlayBot::CPlayBot(std::string preset, uint32_t seed, bool spendsMoney, bool killsServer, bool duringAnEvent)
    : game(std::move(preset), killsServer), random(seed), spendsMoney(spendsMoney), killsServer(killsServer) {
    if (!game.IsConnected())
        return;
    if (duringAnEvent) {
        // Into the next event's days of play, up to half of them on, where the connect gives the player the event.
        const int64_t now = game.Hits().ServerTime().EpochTime;
        const int64_t running = RunningMoment(now);
        const CConfigStaticLiveEvents& events = CConfigStatic::LiveEvents();
        const int64_t lock = events.GetEventConfig(events.GetActiveEvent(running))->DateRange.GetLockTime(running, 0);
        const int64_t at =
            running + std::uniform_int_distribution<int64_t>(0, std::max<int64_t>(0, (lock - running) / 2))(random);
        game.PassTime(at - now);
        game.Reconnect();
        // The step from which the player, having played a while in the event, goes away until its board has locked.
        awayToTheBoardStep = std::uniform_int_distribution(40, 110)(random);
    }
    if (game.IsConnected())
        Connect();
}

void CPlayBot::Connect(const std::function<void()>& beforeTheStore) {
    // The claims of the old client that went unanswered reach nobody any more.
    tiersUnanswered.clear();
    client = std::make_unique<CLocalManagers>(game);
    if (beforeTheStore)
        beforeTheStore();
    OpenStore(*client, game);
    // A payment of an earlier run, granted now, has nobody in this run to show it: the game says so in a dialog whose
    // one button reloads it.
    pendingPurchaseDialog = false;
    client->purchasing.UnresolvedPurchaseProcessed.AddListener(&client->managers.queuedRewards,
                                                               [this] { pendingPurchaseDialog = true; });
}

bool CPlayBot::ReachedSecondRegion(const CPlayerDataManagers& managers) {
    return managers.contracts.IsRegionStoryComplete(ERegion::Region1) &&
           managers.progress.HighestUnlockedRegion() >= ERegion::Region2 &&
           managers.contracts.IsStoryContractFinished(EStoryContract::Region2_CrudeOilField);
}

std::string CPlayBot::Summary() const {
    if (!client)
        return "no connection";
    const CPlayerDataManagers& managers = client->managers;
    std::string summary =
        fmt::format("level {}, warehouse {}/{}, contracts:", managers.progress.Level(),
                    managers.materials.GetTotalMaterialsAmount(), managers.materials.WarehouseMaxCapacity());
    for (const CContractDecoratorPtr& contract : managers.contracts.GetAllContracts())
        summary += fmt::format(" [{} {} {} missing {}]", contract->Id(), contract->Contract->Type,
                               contract->Contract->MaterialToTransport,
                               managers.contracts.GetMaterialMissingForContract(contract->Id(), contract));
    summary += "; stock:";
    for (const EMaterialId material : Platform::EnumValues<EMaterialId>())
        if (const int amount = managers.materials.GetAmount(material); amount > 0)
            summary += fmt::format(" {} {}", material, amount);
    return summary;
}

int64_t CPlayBot::Now() {
    return game.Hits().ServerTime().EpochTime;
}

CPlayBot::SResult CPlayBot::Play(const Goal& goal, int maxSteps) {
    const auto fail = [this](std::string reason) {
        std::string recent;
        for (size_t i = history.size() > 12 ? history.size() - 12 : 0; i < history.size(); ++i)
            recent += "\n  " + history[i];
        result.failure = fmt::format("step {}: {}; the last actions:{}", result.steps, reason, recent);
    };
    if (!client) {
        fail("no connection");
        return result;
    }
    for (; result.steps < maxSteps; ++result.steps) {
        if (!client) {
            fail("the game could not connect again");
            return result;
        }
        CPlayerDataManagers& managers = client->managers;
        result.level = managers.progress.Level();
        result.region = managers.progress.HighestUnlockedRegion();
        result.storyContractsFinished =
            static_cast<int>(client->playerData.Contracts().FinishedStoryContracts.Collection.size());
        if (goal(managers)) {
            result.reachedGoal = true;
            return result;
        }
        RunFrame();
        if (!client) {
            fail("the game could not connect again");
            return result;
        }
        std::vector<SAction> actions = LegalActions();
        bool acted = false;
        while (!actions.empty() && !acted) {
            std::vector<double> weights;
            for (const SAction& action : actions)
                weights.push_back(action.weight);
            std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
            const size_t chosen = pick(random);
            history.push_back(actions[chosen].name);
            // Now and then the server dies under the step, at a random moment of its requests or after them; or
            // the game and the server die together once the server has kept what the step sent, before the game
            // has read an answer.
            std::jthread killer;
            const int death = killsServer ? std::uniform_int_distribution(0, 9)(random) : 9;
            if (death < 2)
                killer = std::jthread([this, delay = std::uniform_int_distribution(0, 20000)(random)] {
                    std::this_thread::sleep_for(std::chrono::microseconds(delay));
                    game.KillServer();
                });
            const std::string storedBefore = death == 2 ? StoredPlayer() : std::string();
            creditedOnAnswer = {};
            changedOnAnswer.clear();
            acted = actions[chosen].run();
            if (!killFailure.empty()) {
                fail(killFailure);
                return result;
            }
            if (death == 2 && acted && !game.IsServerKilled()) {
                if (CServerClient* sender = game.Hits().ServerClient())
                    sender->ExecuteMultiHit();
                for (int wait = 0; wait < 100 && StoredPlayer() == storedBefore; ++wait)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                history.back() += " (the game and the server die before its answers)";
                game.KillServer();
                if (std::string problem = RestartKilledServer(EDeath::BeforeTheAnswers); !problem.empty()) {
                    fail(problem);
                    return result;
                }
            }
            if (killer.joinable()) {
                killer.join();
                history.back() += " (server killed)";
                if (std::string problem = RestartKilledServer(); !problem.empty()) {
                    fail(problem);
                    return result;
                }
                acted = true;
            }
            if (acted && actions[chosen].name != "wait")
                idleSeconds = 0;
            if (!acted) {
                history.back() += " (not possible)";
                actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(chosen));
            }
        }
        if (!acted) {
            history.push_back("wait");
            if (!WaitForNextEvent()) {
                fail("nothing left to do and nothing to wait for");
                return result;
            }
        }
        if (!client) {
            fail("the game could not connect again");
            return result;
        }
        if (std::string problem = Check(); !problem.empty()) {
            fail(problem);
            return result;
        }
    }
    return result;
}

std::string CPlayBot::Check() {
    game.Settle();  // lets the answers arrive
    // The dialog of a payment of an earlier run restarts the game by its one button; the grant is in both copies
    // before that.
    if (pendingPurchaseDialog) {
        if (const std::string failure = CheckCopies(); !failure.empty())
            return "behind the dialog of a payment of an earlier run, " + failure;
        Restart(0);
    }
    return CheckCopies();
}

std::string CPlayBot::CheckCopies() {
    client->IsConsistent();
    if (!game.Refusals().empty())
        return fmt::format("the server refused a request: {}", game.Refusals().front());
    if (!client->peers.errors.empty())
        return fmt::format("an error was shown: {}", client->peers.errors.front());
    if (!client->IsConsistent()) {
        // Once more, with every difference told.
        CPlayerDataProperties::ValidateObject(client->playerData, true, true);
        std::string dispatchers;
        for (const auto& item : client->playerData.Dispatchers().Dispatchers.Collection)
            if (!item->IsConsistent(false, false))
                dispatchers += fmt::format(" [{} status {}/{} vehicle {}/{} amount {}/{} end {}/{}]", item->Id,
                                           item->Status.LocalValue, item->Status.ServerValue, item->Vehicle.LocalValue,
                                           item->Vehicle.ServerValue, item->TransportedMaterialAmount.LocalValue,
                                           item->TransportedMaterialAmount.ServerValue, item->CompletionTime.LocalValue,
                                           item->CompletionTime.ServerValue);
        for (const auto& [id, factory] : client->playerData.Factories().Factories.Collection)
            if (!factory->IsConsistent(false, false))
                dispatchers += fmt::format(" [{} start {}/{} end {}/{} queue {}]", factory->Building,
                                           factory->StartTime.LocalValue, factory->StartTime.ServerValue,
                                           factory->CompletionTime.LocalValue, factory->CompletionTime.ServerValue,
                                           factory->ToString());
        for (const EErrorState error : game.Refusals())
            dispatchers += fmt::format(" refused: {}", error);
        return "the consistency walk found a difference" + dispatchers;
    }
    return {};
}

void CPlayBot::DieBeforeTheAnswer() {
    // The validation goes out, and the game lets no answer in until the server has booked the payment.
    if (CServerClient* sender = game.Hits().ServerClient())
        sender->ExecuteMultiHit();
    for (int wait = 0; wait < 1000 && !game.IsServerKilled(); ++wait) {
        if (BookedUnconfirmedPayment(game.ServerFolder())) {
            history.back() += " (the game and the server die before the answer)";
            game.KillServer();
            killFailure = RestartKilledServer(EDeath::WithThePayment);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!game.IsServerKilled())
        killFailure = "the server never booked the payment";
}

std::string CPlayBot::StoredPlayer() {
    LocalServer::CDatabase database(game.ServerFolder() / LocalServer::CServer::databaseName);
    LocalServer::CStatement select(database, "SELECT player_id FROM player_states");
    if (!select.Step())
        return {};
    const std::shared_ptr<CTransportUserInfoDto> state = LocalServer::CPlayerStates(database).Find(select.Int(0));
    return state ? Platform::ToJson(*state) : std::string();
}

std::string CPlayBot::RestartKilledServer(EDeath death) {
    ++result.kills;
    // What was in flight or queued fails against the dead server; what the client heard of is in the server's copies.
    std::optional<std::pair<CHoldings, CHoldings>> said;
    std::vector<std::pair<std::string, int64_t>> contractTrips;
    if (client && death != EDeath::WithThePayment) {
        // The game that dies with the server hears no more answers.
        if (death == EDeath::Server)
            game.Settle();
        said.emplace(HoldingsOf(client->playerData, EPlayerDataType::Remote, tiersUnanswered),
                     HoldingsOf(client->playerData, EPlayerDataType::Local, tiersUnanswered));
        // A step whose answer would have brought a credit of the client's own: the server that kept the step whole
        // holds the credit too, as the client would have added it.
        if (death == EDeath::BeforeTheAnswers) {
            const auto add = [&predicted = said->second](const std::string& key, int amount) {
                const auto held = predicted.find(key);
                predicted[key] = std::to_string((held == predicted.end() ? 0 : std::stoll(held->second)) + amount);
            };
            for (const SCurrency& currency : creditedOnAnswer.first)
                add(fmt::format("currency {}", currency.Id), currency.Value);
            for (const SMaterial& material : creditedOnAnswer.second)
                add(fmt::format("material {}", material.Id), material.Value);
        }
        for (const auto& dispatcher : client->playerData.Dispatchers().Dispatchers.Collection)
            if (dispatcher->Status.ServerValue == EDispatcherStatus::GoForContract)
                contractTrips.emplace_back(fmt::format("dispatcher {} ", dispatcher->Id),
                                           dispatcher->CompletionTime.ServerValue);
    }
    client.reset();
    // A game that died sends nothing more: what it still held fails against the dead server, and reaches nobody.
    if (death != EDeath::Server)
        game.Settle();
    const bool paymentGranted = BookedUnconfirmedPayment(game.ServerFolder());
    if (!game.RestartServer())
        return "the killed server did not start again";
    game.ForgetRefusals();
    game.Reconnect();
    idleSeconds = 0;
    ++result.restarts;
    if (!game.IsConnected())
        return "the game could not connect to the restarted server";
    // The store reports a payment of the old run again at the start. Where the server had granted it, the answer
    // grants nothing more: the wallet's totals in it are those that the client held from the answers before it, and
    // the reward queue has nothing added. What the first grant gave is in the snapshot already.
    const auto twice = std::make_shared<std::optional<std::string>>();
    Connect([this, paymentGranted, twice] {
        if (!paymentGranted)
            return;
        client->purchasing.PurchaseValidated.AddListener(
            &client->managers.queuedRewards, [this, twice](const CValidatePurchaseResponse& response) {
                const CPlayerData& data = client->playerData;
                std::string changes;
                if (response.ModifiedData)
                    for (const SCurrency& currency : response.ModifiedData->NewCurrencyVal)
                        if (const auto held = data.Currencies().CurrencyItems.Collection.find(currency.Id);
                            held == data.Currencies().CurrencyItems.Collection.end() ||
                            held->second.ServerValue != currency.Value)
                            changes += fmt::format(" [{} to {}]", currency.Id, currency.Value);
                const CPlayerDataQueuedRewards& queue = data.QueuedRewards();
                if (response.QueuedRewards && response.QueuedRewards->RewardsInQueue.size() +
                                                      response.QueuedRewards->DynamicRewardsInQueue.size() >
                                                  queue.RewardsInQueue.size() + queue.DynamicRewards.size())
                    changes += " [the reward queue grew]";
                *twice = changes;
            });
    });
    if (paymentGranted) {
        ++result.keptUnanswered;
        ++result.paymentsKeptUnanswered;
        game.Settle();
        game.PumpUntil([this] { return pendingPurchaseDialog; });
        if (!*twice)
            return "the payment that the server had granted was not answered again at the start";
        if (!(*twice)->empty())
            return "a payment was granted twice:" + **twice;
        return {};
    }
    if (!said)
        return {};  // the kill took the connect itself: the client had heard nothing yet
    // Each thing is as the answers said, or, where a request went unanswered, as the client predicted it.
    const auto& [answered, predicted] = *said;
    const CHoldings kept = HoldingsOf(client->playerData, EPlayerDataType::Remote, tiersUnanswered);
    std::set<std::string> keys;
    for (const CHoldings* holdings : {&answered, &predicted, &kept})
        for (const auto& [key, value] : *holdings)
            keys.insert(key);
    const auto valueIn = [](const CHoldings& holdings, const std::string& key) {
        const auto found = holdings.find(key);
        return found == holdings.end() ? std::string("(none)") : found->second;
    };
    // A member that only one side lists is left out; a contract trip that has ended by now was settled by the
    // connect.
    const auto leftOut = [&](const std::string& key) {
        for (const std::string_view member : memberEntries)
            if (key.starts_with(member) && (valueIn(kept, key) == "(none)" || (valueIn(answered, key) == "(none)" &&
                                                                               valueIn(predicted, key) == "(none)")))
                return true;
        for (const auto& [prefix, end] : contractTrips)
            if (key.starts_with(prefix) && end <= Now())
                return true;
        // What the step's lost answer would have had the client change.
        return std::ranges::any_of(changedOnAnswer,
                                   [&key](const std::string& prefix) { return key.starts_with(prefix); });
    };
    std::string differences;
    bool keptPrediction = false;
    for (const std::string& key : keys) {
        if (leftOut(key))
            continue;
        const std::string now = valueIn(kept, key);
        if (now == valueIn(answered, key))
            continue;
        if (now == valueIn(predicted, key)) {
            keptPrediction = true;
            continue;
        }
        differences += fmt::format(" [{}: answered {}, predicted {}, kept {}]", key, valueIn(answered, key),
                                   valueIn(predicted, key), now);
    }
    result.keptUnanswered += keptPrediction ? 1 : 0;
    if (!differences.empty())
        return "the restarted server keeps other than what its answers said:" + differences;
    return {};
}

std::map<EMaterialId, int> CPlayBot::Needed() {
    const CPlayerDataManagers& managers = client->managers;
    std::map<EMaterialId, int> needed;
    for (const CContractDecoratorPtr& contract : ServableContracts(managers, Now()))
        needed[contract->Contract->MaterialToTransport] +=
            managers.contracts.GetMaterialMissingForContract(contract->Id(), contract);
    // A product that is missing needs its inputs; one level of recipes is enough for the story's products.
    std::map<EMaterialId, int> inputs;
    for (const auto& [material, amount] : needed) {
        const int missing = amount - Stock(material);
        const EFactoryBuildingId factory = CConfigStatic::Factories().GetFactoryThatCanMake(material);
        if (missing <= 0 || factory == EFactoryBuildingId::None)
            continue;
        const CConfigStaticFactoryMaterial* recipe =
            CConfigStatic::Factories().GetFactory(factory)->GetFactoryMaterial(material);
        const int runs = (missing + recipe->Amount - 1) / recipe->Amount;
        for (const auto& input : recipe->RequiredMaterials)
            inputs[input.Id] += runs * input.Amount;
    }
    for (const auto& [material, amount] : inputs)
        needed[material] += amount;
    return needed;
}

bool CPlayBot::HasRoomToSpare() const {
    const CPlayerDataMaterialsManager& materials = client->managers.materials;
    return materials.GetWarehouseSpaceLeft() * 2 > materials.WarehouseMaxCapacity();
}

int CPlayBot::Stock(EMaterialId material) const {
    const CPlayerDataManagers& managers = client->managers;
    int stock = managers.materials.GetAmount(material) + managers.dispatchers.GetMaterialOnTheWay(material);
    for (const auto& [id, factory] : managers.factories.Factories()) {
        for (const auto& ticket : factory->MaterialsInQueue())
            stock += ticket->Id.LocalValue == material ? 1 : 0;
        for (const auto& ticket : factory->MaterialsInFinalState())
            stock += ticket->Id.LocalValue == material ? 1 : 0;
    }
    return stock;
}

std::vector<EVehicleId> CPlayBot::FreeVehicles(ERegion region, ETransportType accepted, ERarity rarity) {
    const CPlayerDataVehiclesManager& vehicles = client->managers.vehicles;
    std::vector<EVehicleId> free;
    for (const CPlayerDataVehicleDecorator* vehicle : vehicles.GetAllVehicles())
        if (vehicles.IsVehicleFree(vehicle->Id()) &&
            vehicles.IsUsableVehicle(*vehicle, region, accepted, rarity == ERarity::None, rarity))
            free.push_back(vehicle->Id());
    std::ranges::shuffle(free, random);
    return free;
}

std::vector<CPlayBot::SAction> CPlayBot::LegalActions() {
    CPlayerDataManagers& managers = client->managers;
    std::vector<SAction> actions;
    if (managers.progress.LastSeenLevel() < managers.progress.Level()) {
        actions.push_back({"claim level", 10, [this] {
                               CPlayerDataProgressManager& progress = client->managers.progress;
                               const int level = progress.LastSeenLevel() + 1;
                               const ERegion before = progress.HighestUnlockedRegion();
                               const ERegion region = CConfigStatic::Regions().GetMaxRegion(level);
                               progress.RequestClaimLevel(std::max(region, before), level);
                               // A claim that opens a region reloads the game.
                               if (region > before)
                                   Restart(0);
                               return true;
                           }});
    }
    for (const CContractDecoratorPtr& contract : managers.contracts.GetAllContracts())
        if (managers.contracts.IsContractFullyTransported(*contract) &&
            !managers.contracts.GetLongestActiveDispatcherForContract(contract->Id()))
            actions.push_back({"collect contract " + contract->Id(), 10, [this, id = contract->Id()] {
                                   return client->managers.contracts.RequestCollectContractRewards(id);
                               }});
    for (CPlayerDataDispatcherDecorator* dispatcher : managers.dispatchers.GetDispatchersWaitingToCollectMaterial())
        if (managers.dispatchers.CanCollectMaterial(*dispatcher) == EDispatcherErrorState::EverythingOk)
            actions.push_back({fmt::format("collect {}", dispatcher->MaterialId()), 8, [this, dispatcher] {
                                   return client->managers.dispatchers.CollectMaterial(*dispatcher) ==
                                          EDispatcherErrorState::EverythingOk;
                               }});
    AddTrips(actions);
    AddProduction(actions);
    AddRepairs(actions);
    AddCrates(actions);
    AddPopUpOffers(actions);
    AddBestOffers(actions);
    AddRounds(actions);
    AddFeatures(actions);
    AddLiveEvent(actions);
    return actions;
}

void CPlayBot::AddLiveEvent(std::vector<SAction>& actions) {
    CPlayerDataLiveEventsManager& events = client->managers.liveEvents;
    if (!events.HasEvent())
        return;
    // The pass's reached tiers, as the event menu's track claims them: while the event runs, and after its lock
    // until its end, when the tiers earned stay claimable.
    if (events.EventStartedAndIsUnlocked() && !events.IsExpired() && events.RewardsReady() > 0)
        actions.push_back({"claim an event tier", 8, [this] {
                               if (!ClaimReachedTier(client->managers.liveEvents))
                                   return false;
                               ++result.eventTiers;
                               return true;
                           }});
    // The rest of a tier bought for hard currency, by a player who has plenty of it.
    const int hardCurrency =
        client->managers.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local);
    if (events.IsEventRunningAndUnlocked() && !events.HasReachedEnd() &&
        hardCurrency >= 3 * events.TierUnlockHardCurrencyPrice())
        actions.push_back({"buy an event tier", 0.3, [this] { return client->managers.liveEvents.SkipTier(); }});
    // The board's rewards, between its lock and the event's end, as its rewards menu claims them.
    // The rewards menu opens by itself on the first start after the lock.
    if (CLiveEventLeaderboardRewards::IsClaimOffered(events))
        actions.push_back({"claim the event's board", 30, [this] {
                               CPlayerDataManagers& held = client->managers;
                               const bool sent = CLiveEventLeaderboardRewards::Claim(
                                                     {.events = held.liveEvents,
                                                      .currencies = held.currencies,
                                                      .queuedRewards = held.queuedRewards,
                                                      .hits = game.Hits(),
                                                      .highestRegion = held.progress.HighestUnlockedRegion()}) ==
                                                 ELeaderboardClaim::Sent;
                               result.eventBoards += sent ? 1 : 0;
                               return sent;
                           }});
    else if (events.IsEventRunningAndUnlocked())
        // Away until the board has locked, as a player who comes back to its rewards: now and then, and soon once
        // the player has played a while in the event.
        actions.push_back({"away to the event's lock", result.steps >= awayToTheBoardStep ? 100 : 0.05, [this] {
                               const int64_t left = client->managers.liveEvents.EventLockTime() - Now();
                               Restart(std::max<int64_t>(0, left) +
                                       std::uniform_int_distribution<int64_t>(60, 3600)(random));
                               ++result.daysPassed;
                               return true;
                           }});
}

bool CPlayBot::ClaimReachedTier(ITransportPassRewardsAdapter& pass) {
    const int reached = pass.GetCurrentTierIndex(true);
    for (const bool free : {true, false}) {
        if (!free && !pass.IsPremiumEnabled())
            continue;
        const std::vector<CTransportPassItem>& track = free ? pass.GetFreeRewards() : pass.GetPremiumRewards();
        for (int index = 0; index <= reached && index < static_cast<int>(track.size()); ++index) {
            const std::string guid = track[static_cast<size_t>(index)].Guid;
            if (track[static_cast<size_t>(index)].IsClaimedFree)
                continue;
            if (!pass.ClaimTierReward(index, free, false, ERegion::None, {},
                                      {&client->managers.queuedRewards, [this, guid] { tiersUnanswered.erase(guid); }}))
                return false;
            tiersUnanswered.insert(guid);
            return true;
        }
    }
    return false;
}

void CPlayBot::AddFeatures(std::vector<SAction>& actions) {
    CPlayerDataManagers& managers = client->managers;
    // A challenge at its target, of the day's or the season's sheet, claimed from its card.
    const bool eventRuns = managers.liveEvents.IsEventRunningAndUnlocked();
    for (const auto& [guid, challenge] : client->playerData.Challenges().ActiveChallenges.Collection) {
        const bool event = challenge->Type == EChallengeType::Event;
        // An event's challenge at its target shows on the event's button, which the player follows soon; from the
        // event's lock on its card takes no claim.
        if (challenge->ReadyToClaim() && (!event || eventRuns))
            actions.push_back({"claim challenge " + guid, event ? 8.0 : 2.0, [this, guid, event] {
                                   client->managers.challenges.ClaimChallenge(guid, false);
                                   ++result.challengesClaimed;
                                   result.eventChallenges += event ? 1 : 0;
                                   return true;
                               }});
        // One of the event's that the player leaves now and then, the more surely when it needs the premium pass
        // that the player has not bought; the next one takes its place.
        else if (event && eventRuns && !challenge->ReadyToClaim() && !challenge->IsClaimed.LocalValue)
            actions.push_back({"discard challenge " + guid,
                               challenge->IsPremiumChallenge && !managers.liveEvents.IsPremiumEnabled() ? 4.0 : 1.0,
                               [this, guid] { return DiscardEventChallenge(guid); }});
    }
    // The league's season end: the results menu's button pays the final place and asks for the next season.
    CPlayerDataLeagueManager& league = managers.league;
    if (!league.LeagueGuid().empty() && league.IsLeagueExpired() && !league.WaitForData)
        actions.push_back(
            {"end the league's season", 3, [this] {
                 // As the results menu ends it: the old league's dispatchers leave and the new one's
                 // come, and the answer's record of them stands on both sides.
                 CPlayerDataManagers& held = client->managers;
                 const ELeague ended = held.league.CurrentLeague();
                 const int64_t at = Now();
                 // Until the answer comes, the league's dispatchers are the server's alone to change, and so are
                 // those on their way to the season's contracts, whose trips end with them.
                 for (const EDispatcher dispatcher : CConfigStatic::Leagues().GetAllLeagueRewardDispatchers())
                     changedOnAnswer.push_back(fmt::format("dispatcher {} ", dispatcher));
                 for (const CPlayerDataDispatcherDecorator* trip : held.dispatchers.GetBusyDispatchers())
                     if (const std::optional<std::string> contract = trip->AssignedContract())
                         if (const CContractDecoratorPtr bound = held.contracts.GetContract(*contract, true);
                             bound && bound->Contract->Type == EContractType::League)
                             changedOnAnswer.push_back(fmt::format("dispatcher {} ", trip->Data().Id));
                 held.league.ClaimSeasonReward(
                     {}, {&held.league, [this, &held, ended, at](const CHitClaimLeagueRewardResponse& answer) {
                              changedOnAnswer.clear();
                              const auto& leagues = CConfigStatic::Leagues();
                              if (const CLeagueData* old = leagues.GetLeague(ended))
                                  for (const EDispatcher dispatcher : old->Reward.Dispatchers)
                                      held.dispatchers.RemoveDispatcherPermanent(dispatcher, at);
                              if (const CLeagueData* now = leagues.GetLeague(held.league.CurrentLeague()))
                                  for (const EDispatcher dispatcher : now->Reward.Dispatchers)
                                      held.dispatchers.AddBoughtDispatcherPermanent(dispatcher,
                                                                                    EDispatcherPaymentType::None, 0);
                              if (answer.ModifiedData)
                                  for (const CDispatcherItemDto& dto : answer.ModifiedData->Dispatchers.Collection)
                                      if (leagues.GetAllLeagueRewardDispatchers().Contains(dto.Id))
                                          held.dispatchers.SyncDispatcher(dto, EPlayerDataType::All);
                          }});
                 ++result.leagueSeasons;
                 return true;
             }});
    else if (!league.LeagueGuid().empty())
        // Away until the season has ended, as a player who comes back to its results.
        actions.push_back({"away to the league's end", 0.1, [this] {
                               const int64_t left = client->managers.league.LeagueEndTime() - Now();
                               Restart(std::max<int64_t>(0, left) +
                                       std::uniform_int_distribution<int64_t>(60, 3600)(random));
                               ++result.daysPassed;
                               return true;
                           }});
    // The city: an upgrade that the player can pay starts, and a finished one is claimed.
    CPlayerDataCityManager& city = managers.city;
    for (const auto& decorator : city.BuildingsList()) {
        const int uid = decorator->Building->BuildingId;
        if (decorator->IsReadyForLevelUp())
            actions.push_back({fmt::format("claim the upgrade of building {}", uid), 3, [this, uid] {
                                   client->managers.city.ClaimBuildingUpgrade(uid);
                                   ++result.buildingUpgrades;
                                   return true;
                               }});
        else if (!decorator->IsUpgradeRunning() && city.CanUpgradeBuilding(uid, false))
            actions.push_back({fmt::format("upgrade building {}", uid), 0.5,
                               [this, uid] { return client->managers.city.RequestUpgradeBuilding(uid, false); }});
    }
    // A factory's queue: one more slot for hard currency, as the queue's plus button buys it, and a running ticket
    // sped up.
    const int hardCurrency = managers.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local);
    for (const auto& [id, factory] : managers.factories.Factories()) {
        if (factory->QueueSlots() < CConfigStaticFactories::FactoryMaxQueueSlotCount &&
            hardCurrency >= CConfigStaticFactories::FactoryUpgradePrice(factory->QueueSlots()) * 3)
            actions.push_back({fmt::format("add a queue slot to {}", id), 0.3, [this, id] {
                                   CPlayerDataFactoriesManager& factories = client->managers.factories;
                                   CPlayerDataFactoryDecorator& held = factories.GetFactory(id);
                                   return factories.RequestFactoryUpgrade(
                                              held, CConfigStaticFactories::FactoryUpgradePrice(held.QueueSlots())) ==
                                          EDispatcherErrorState::EverythingOk;
                               }});
        if (factory->IsMaterialInProcess() && !managers.factories.IsSpeedupTooLate(*factory))
            actions.push_back({fmt::format("speed up {}", id), 0.3, [this, id] {
                                   CPlayerDataFactoriesManager& factories = client->managers.factories;
                                   return factories.RequestFactorySpeedup(factories.GetFactory(id), false) ==
                                          EFactoryErrorState::EverythingOk;
                               }});
    }
}

bool CPlayBot::DiscardEventChallenge(const std::string& guid) {
    CPlayerDataManagers& managers = client->managers;
    // As the card's discard button opens the skip menu: free once the cooldown has passed; until then for an advert
    // or for hard currency, which the menu refuses in the last two seconds of the wait.
    constexpr int64_t tooLateSeconds = 2;
    const int64_t wait = managers.liveEvents.NextAvailableChallengeDiscardTime() - Now();
    bool useAd = false;
    bool useHardCurrency = false;
    if (wait > 0) {
        if (wait <= tooLateSeconds)
            return false;
        useAd = managers.ads.AnyAdRemains(EAdType::EventChallengeDiscard);
        useHardCurrency =
            !useAd && managers.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) >=
                          3 * CPlayerDataChallengesManager::discardPrice;
        if (!useAd && !useHardCurrency)
            return false;
    }
    // The skip menu's advert button marks the advert used once it has paid.
    if (useAd) {
        managers.ads.MarkUsed(EAdType::EventChallengeDiscard);
        WatchedAdvert(true);
    }
    managers.challenges.DiscardChallenge(guid, useAd, useHardCurrency);
    ++result.eventDiscards;
    return true;
}

void CPlayBot::AddTrips(std::vector<SAction>& actions) {
    CPlayerDataManagers& managers = client->managers;
    if (!managers.dispatchers.IsFreeDispatcherAvailable())
        return;
    for (const CContractDecoratorPtr& contract : ServableContracts(managers, Now())) {
        const EMaterialId material = contract->Contract->MaterialToTransport;
        if (managers.contracts.GetMaterialMissingForContract(contract->Id(), contract) <= 0 ||
            managers.materials.GetAmount(material) <= 0)
            continue;
        const CConfigStaticContractPositionItem* place =
            CConfigStatic::ContractsPositions().GetContractPosition(contract->Contract->ContractPosition);
        if (!place)
            continue;
        actions.push_back({fmt::format("deliver {} to {}", material, contract->Id()), 6,
                           [this, material, id = contract->Id(), place, rarity = contract->Contract->Rarity] {
                               for (const EVehicleId vehicle :
                                    FreeVehicles(place->Region, place->AcceptedTransport, rarity))
                                   if (client->managers.vehicles.SendVehicleWithMaterial(vehicle, material, id) ==
                                       EDispatcherErrorState::EverythingOk)
                                       return true;
                               return false;
                           }});
    }
    // Raw materials: what is needed first, else anything that the warehouse has room for.
    const std::map<EMaterialId, int> needed = Needed();
    const int room = managers.materials.GetWarehouseSpaceLeft();
    if (room <= 0)
        return;
    int onTheWay = 0;
    for (const CPlayerDataDispatcherDecorator* dispatcher : managers.dispatchers.GetBusyDispatchers())
        onTheWay +=
            dispatcher->AssignedContract().has_value() ? 0 : dispatcher->Data().TransportedMaterialAmount.LocalValue;
    if (onTheWay >= room)
        return;
    for (const EMaterialId material : Platform::EnumValues<EMaterialId>()) {
        const CConfigStaticWorldBuildingItem* building =
            CConfigStatic::WorldBuildings().GetBuildingByMaterial(material);
        if (!building || managers.materials.IsWorldBuildingLocked(building->Id) ||
            building->Region > managers.progress.HighestUnlockedRegion())
            continue;
        const auto want = needed.find(material);
        const bool useful = want != needed.end() && want->second > Stock(material);
        if (!useful && !HasRoomToSpare())
            continue;
        actions.push_back({fmt::format("fetch {}", material), useful ? 5 : 0.3, [this, material, building] {
                               for (const EVehicleId vehicle :
                                    FreeVehicles(building->Region, building->AcceptedTransport, building->Rarity))
                                   if (client->managers.vehicles.SendVehicleForMaterial(vehicle, material) ==
                                       EDispatcherErrorState::EverythingOk)
                                       return true;
                               return false;
                           }});
    }
}

void CPlayBot::AddProduction(std::vector<SAction>& actions) {
    CPlayerDataManagers& managers = client->managers;
    const std::map<EMaterialId, int> needed = Needed();
    for (const auto& [id, factory] : managers.factories.Factories()) {
        for (const auto& ticket : factory->MaterialsInFinalState())
            actions.push_back({fmt::format("collect {} from {}", ticket->Id.LocalValue, id), 8,
                               [this, id, guid = ticket->Guid.LocalValue.value_or("")] {
                                   return client->managers.factories.RequestFactoryCollect(id, guid) ==
                                          EFactoryErrorState::EverythingOk;
                               }});
        const CConfigStaticFactoryItem* config = CConfigStatic::Factories().GetFactory(id);
        if (!config)
            continue;
        for (const CConfigStaticFactoryMaterial* recipe : config->GetAllFactoryMaterials()) {
            // The factory's menu offers only the products of the player's level.
            if (!CConfigStatic::Factories().IsValidMaterialFactoryForLevel(recipe->Id, id, managers.progress.Level()) ||
                managers.factories.IsFactoryMaterialReadyToMake(*factory, recipe->Id) !=
                    EFactoryErrorState::EverythingOk)
                continue;
            const auto want = needed.find(recipe->Id);
            const bool useful = want != needed.end() && want->second > Stock(recipe->Id);
            if (!useful && !HasRoomToSpare())
                continue;
            actions.push_back(
                {fmt::format("make {} in {}", recipe->Id, id), useful ? 5 : 0.2, [this, id, material = recipe->Id] {
                     CPlayerDataFactoriesManager& factories = client->managers.factories;
                     return factories.RequestFactoryMakeMaterial(factories.GetFactory(id), material) ==
                            EFactoryErrorState::EverythingOk;
                 }});
        }
    }
}

void CPlayBot::AddRepairs(std::vector<SAction>& actions) {
    CPlayerDataManagers& managers = client->managers;
    for (const CPlayerDataVehicleDecorator* vehicle : managers.vehicles.GetAllVehicles()) {
        if (!vehicle->IsBroken())
            continue;
        const EVehicleId id = vehicle->Id();
        if (managers.vehicles.CanBeRepaired(id)) {
            actions.push_back({fmt::format("repair {}", id), 6, [this, id] {
                                   CPlayerDataVehiclesManager& vehicles = client->managers.vehicles;
                                   vehicles.RequestVehicleRepair(id);
                                   return !vehicles.GetVehicle(id)->IsBroken();
                               }});
            continue;
        }
        // The repair dialog sells the parts that are missing, for an advert or for hard currency.
        for (const SMaterialToRepair& part : managers.vehicles.GetRepairPrice(*vehicle).Materials) {
            const int missing = part.Count - managers.materials.GetAmount(part.Material);
            if (missing <= 0)
                continue;
            if (managers.ads.AnyAdRemains(EAdType::BuySpecialItemVehicleRepair))
                actions.push_back({fmt::format("{} for an advert", part.Material), 3, [this, material = part.Material] {
                                       return WatchedAdvert(client->managers.materials.TryBuySpecialItemForAd(
                                           material, EAdType::BuySpecialItemVehicleRepair, {}));
                                   }});
            const int price = CConfigStatic::Materials().MissingMaterialPrice(part.Material, missing);
            if (managers.currencies.GetCurrencyAmount(ECurrency::HardCurrency, EPlayerDataType::Local) < price)
                continue;
            actions.push_back(
                {fmt::format("buy {} {}", missing, part.Material), 1, [this, material = part.Material, missing] {
                     return client->managers.materials.RequestBuyMaterialForHc(material, missing, {}, false, {}) ==
                            EMaterialsErrorState::EverythingOk;
                 }});
        }
    }
}

bool CPlayBot::WatchedAdvert(bool paid) {
    if (paid)
        client->managers.challenges.AddChallengeProgress(EChallengeId::WatchAd, 1);
    return paid;
}

void CPlayBot::AddCrates(std::vector<SAction>& actions) {
    CPlayerDataQueuedRewards& queue = client->playerData.QueuedRewards();
    // The crate-opening mode's claim: what the revealed crate holds is added, then confirmed.
    if (const std::shared_ptr<CPlayerQueuedReward>& crate = queue.QueuedReward;
        crate && !crate->IsConfirmed && crate->RewardVisual == ERewardVisualId::Crate)
        actions.push_back({"open the crate", 8, [this, crate] {
                               const ECrateOpeningType type =
                                   crate->Vehicle != EVehicleId::None ? ECrateOpeningType::Vehicle
                                   : !crate->SpecialItems.empty()     ? ECrateOpeningType::SpecialItem
                                                                      : ECrateOpeningType::Screw;
                               client->crateOpening.ClaimQueuedReward(type, crate->SourceReward, crate);
                               return true;
                           }});
    // A crate whose region the player picks turns in the highest region open.
    else if (!queue.QueuedReward && !queue.DynamicRewards.empty())
        actions.push_back({"draw a crate", 8, [this, dynamic = queue.DynamicRewards.front()] {
                               client->crateOpening.ClaimDynamicReward(
                                   *dynamic, client->managers.progress.HighestUnlockedRegion());
                               return true;
                           }});
    // The shop's vehicle box for soft keys, which is how a player gets the vehicles that a new region's places ask
    // for, bought for the highest region open once nothing else waits in the queue.
    else if (!queue.QueuedReward && queue.RewardsInQueue.empty()) {
        const auto* box = CConfigStatic::StoreSortiment().GetProduct<CProductInternalStore>(EProductId::VehicleBoxKeys);
        CPlayerDataCurrencyManager& currencies = client->managers.currencies;
        if (box && currencies.GetCurrencyAmount(box->price.Id, EPlayerDataType::Local) >= box->price.Value)
            actions.push_back({"buy a vehicle box", 4, [this, box] { return BuyVehicleBox(*box); }});
    }
}

bool CPlayBot::BuyVehicleBox(const CProductInternalStore& box) {
    CPlayerDataManagers& managers = client->managers;
    managers.store.BuyCrate(box.id, managers.progress.HighestUnlockedRegion(), false);
    return true;
}

void CPlayBot::AddPopUpOffers(std::vector<SAction>& actions) {
    CPlayerDataManagers& managers = client->managers;
    for (const CDataDynamicOfferSet& set : managers.store.DynamicOffers())
        for (const CDataDynamicOffer& offer : set.Offers) {
            // A building is drawn by the menu's view of it; the warehouse must hold what the offer brings. A price
            // in the game's currency must be there; one for money is paid on the store's sheet.
            const SCurrency price = offer.Price.InGameCurrencyPrice;
            const bool forMoney = offer.Price.PriceId != EInAppPrice::None;
            if ((forMoney && !PaysOnTheSheet()) || !offer.Buildings.empty() ||
                (!forMoney && price.Id == ECurrency::None) ||
                (!forMoney && managers.currencies.GetCurrencyAmount(price.Id, EPlayerDataType::Local) < price.Value) ||
                (!offer.Materials.empty() && !HasRoomToSpare()))
                continue;
            actions.push_back({forMoney ? "buy a pop-up offer for money" : "buy a pop-up offer", 1,
                               [this, guid = offer.OfferGuid] { return BuyPopUpOffer(guid); }});
        }
}

bool CPlayBot::BuyPopUpOffer(const std::string& guid) {
    CPlayerDataManagers& managers = client->managers;
    CDynamicOfferPurchase purchase({.hits = game.Hits(),
                                    .store = managers.store,
                                    .currencies = managers.currencies,
                                    .pricer = managers.inAppPricer,
                                    .purchasing = &client->purchasing});
    const CDataDynamicOffer* onSale = purchase.OnSale(guid);
    if (!onSale)
        return false;
    const bool forMoney = onSale->Price.PriceId != EInAppPrice::None;
    // What the offer's menu credits once the server has granted it: each currency as its view shows it, for the
    // highest region, each material and the dispatchers that it hires.
    std::vector<SCurrency> currencies;
    for (const SCurrency currency : onSale->Currencies)
        currencies.push_back(
            CConfigStatic::Regions().GetModifiedCurrency(currency, managers.progress.HighestUnlockedRegion(), true));
    std::vector<SMaterial> materials = onSale->Materials;
    // What the client credits only once the answer comes: a death before the answer leaves it to the server alone.
    creditedOnAnswer = {currencies, materials};
    const auto validated = std::make_shared<bool>(false);
    const EDynamicOfferBuy sent = purchase.Buy(
        guid, -1,
        {&managers.queuedRewards, [this, &managers, validated, guid, currencies, materials,
                                   forMoney](const CValidatePurchaseResponse& response) {
             creditedOnAnswer = {};
             for (const SMaterial material : materials)
                 managers.materials.AddMaterial(material.Id, material.Value);
             for (const SCurrency currency : currencies)
                 managers.currencies.AddCurrencyAmount(currency);
             // A pack's dispatchers come in the delta, hired until the time that it gives.
             CDynamicOfferPurchase::BookDispatchers(response, managers.dispatchers);
             CDynamicOfferPurchase::FinishPurchase(guid, response, !forMoney, managers.store, managers.queuedRewards);
             *validated = true;
         }});
    if (sent != EDynamicOfferBuy::Sent)
        return false;
    return !forMoney || PayOnTheSheet(validated);
}

void CPlayBot::AddBestOffers(std::vector<SAction>& actions) {
    CPlayerDataManagers& managers = client->managers;
    // The best-offer tab opens at level 6.
    if (!PaysOnTheSheet() || managers.progress.Level() < 6)
        return;
    for (const CDataSpecialOffer& offer : managers.store.GeneratedSpecialOffers())
        if (managers.store.IsSpecialOfferAvailable(offer.Id))
            actions.push_back({"buy a best offer", 3, [this, id = offer.Id] { return BuyBestOffer(id); }});
}

bool CPlayBot::BuyBestOffer(EProductId productId) {
    CPlayerDataManagers& managers = client->managers;
    // As the card credits it, worked out while the offer still holds what was paid for.
    const std::vector<SCurrency> credit =
        SpecialOfferCredit(managers.store, productId, managers.progress.HighestUnlockedRegion());
    const auto validated = std::make_shared<bool>(false);
    if (!BuySpecialOffer(client->purchasing, managers.inAppPricer, managers.store,
                         {.productId = productId,
                          .validated = {&managers.store,
                                        [&managers, validated, productId, credit](const CValidatePurchaseResponse& r) {
                                            CreditSpecialOffer(managers.currencies, credit);
                                            SettleSpecialOfferPurchase(managers.store, productId, r);
                                            *validated = true;
                                        }}}))
        return false;
    return PayOnTheSheet(validated);
}

bool CPlayBot::PaysOnTheSheet() const {
    // The store stamps a payment with the device's clock, which the test's clock does not move: once time has passed,
    // the server would judge a payment against an earlier day's offers.
    return spendsMoney && game.TimePassed() == 0 && client->purchasing.IsInitialized() &&
           !client->purchasing.PurchasePending();
}

bool CPlayBot::PayOnTheSheet(const std::shared_ptr<bool>& validated) {
    Platform::PurchasingService& store = *Platform::Services::Current().purchasing;
    if (!store.Sheet())
        return false;
    store.ConfirmSheet();
    if (killsServer && std::uniform_int_distribution(0, 2)(random) == 0) {
        DieBeforeTheAnswer();
        return false;
    }
    // The validation may wait in a batch for more requests: each round sends what waits and lets its answer come.
    for (int round = 0; round < 3 && !*validated; ++round)
        if (game.Settle())
            game.PumpUntil([validated] { return *validated; });
    if (!*validated)
        return false;
    ++result.paidForMoney;
    return true;
}

void CPlayBot::AddRounds(std::vector<SAction>& actions) {
    CPlayerDataManagers& managers = client->managers;
    // The pass's first reached tier that is not claimed yet, on its free track or, once bought, its premium one, as
    // the track's button claims it.
    if (managers.transportPass.TransportPassUnlocked() && managers.transportPass.HasRewardReady())
        actions.push_back({"claim a pass tier", 2, [this] {
                               if (!ClaimReachedTier(client->managers.transportPass))
                                   return false;
                               ++result.passTiers;
                               return true;
                           }});
    // Once a local day, as the welcome rewards' trigger offers it. The vehicle's day waits for the player to collect
    // it in the showcase, which the test's screens do at once.
    const int today = CServerData::EpochDays(Now(), managers.profile.TimeZoneOffset());
    if (!managers.dailyRewards.AllRewardsClaimed() && managers.dailyRewards.LastAvailableClaimDay() < today)
        actions.push_back({"daily reward", 0.3, [this] {
                               return client->managers.dailyRewards.ClaimReward() !=
                                      EDailyRewardState::RewardAlreadyObtained;
                           }});
    // The wheel's menu opens at its level.
    if (managers.progress.Level() >= CConfigStaticLuckyWheel::UnlockLevel &&
        !managers.luckyWheel.AllDailySpinsExecuted())
        actions.push_back({"spin the wheel", 0.3, [this] {
                               const int spin = client->managers.luckyWheel.ExecutedSpins();
                               // The day's first spin is free, the others are paid with an advert, which the
                               // wheel's menu hands to the manager before it spins.
                               if (spin > 0 && WatchedAdvert(true))
                                   client->managers.luckyWheel.ProcessAd();
                               client->managers.luckyWheel.ClaimReward(spin, 1);
                               return true;
                           }});
    for (const EVehicleId vehicle : managers.vehicles.GetAllVehicleIds())
        if (managers.vehicles.CanBeUpgraded(vehicle))
            actions.push_back({fmt::format("upgrade {}", vehicle), 0.5, [this, vehicle] {
                                   CPlayerDataVehiclesManager& vehicles = client->managers.vehicles;
                                   return vehicles.RequestVehicleUpgrade(vehicle,
                                                                         vehicles.GetNextUpgradePrice(vehicle));
                               }});
    if (managers.materials.GetWarehouseSpaceLeft() * 5 < managers.materials.WarehouseMaxCapacity())
        actions.push_back({"upgrade the warehouse", 1, [this] {
                               return client->managers.materials.RequestUpgradeWarehouse() ==
                                      EWarehouseUpgradeResult::EverythingOk;
                           }});
    // The city's mail and the city hall's coins.
    CPlayerDataCityManager& city = managers.city;
    for (const auto& decorator : city.BuildingsList()) {
        if (decorator->IsInStash())
            continue;
        const CPlayerDataBuilding& building = *decorator->Building;
        const int mail = CCityBuildingRules::CollectablePackages(building.Local(), city.Now());
        if (mail > 0 && mail <= managers.materials.GetWarehouseSpaceLeft())
            actions.push_back({fmt::format("claim {} mail", mail), 2, [this, uid = building.BuildingId, mail] {
                                   client->managers.city.ClaimPackage(uid, mail);
                                   return true;
                               }});
    }
    // A player taps the coin only once the city hall offers a claim.
    if (city.GetCityHallRewardApproximation() > 0 &&
        CCityHallIncome::MayClaim(city.CityHall().Local(), city.Now(), false))
        actions.push_back({"claim the city hall", 0.5, [this] {
                               client->managers.city.ClaimCityHall(false);
                               return true;
                           }});
    // A side contract that the player cannot serve is discarded when that is free.
    if (managers.contracts.IsNextDiscardFree())
        for (const CContractDecoratorPtr& contract : managers.contracts.GetAllContracts())
            if (contract->Contract->Type != EContractType::Story &&
                contract->Contract->RemainingMaterialAmount.LocalValue == contract->Contract->InitialMaterialAmount)
                actions.push_back({"discard " + contract->Id(), 0.2, [this, id = contract->Id()] {
                                       return client->managers.contracts.RequestContractSkip(id, false, false);
                                   }});
    if (NextEvent())
        actions.push_back({"wait", 3, [this] { return WaitForNextEvent(); }});
    actions.push_back({"restart", 0.15, [this] {
                           Restart(std::uniform_int_distribution<int64_t>(0, 600)(random));
                           return true;
                       }});
    actions.push_back({"away for a day", 0.05, [this] {
                           Restart(day + std::uniform_int_distribution<int64_t>(0, 3600)(random));
                           ++result.daysPassed;
                           return true;
                       }});
}

std::optional<int64_t> CPlayBot::NextEvent() {
    CPlayerDataManagers& managers = client->managers;
    const int64_t now = Now();
    int64_t next = std::numeric_limits<int64_t>::max();
    for (const CPlayerDataDispatcherDecorator* dispatcher : managers.dispatchers.GetBusyDispatchers())
        next = std::min(next, dispatcher->Data().CompletionTime.LocalValue);
    for (const auto& [id, factory] : managers.factories.Factories())
        if (factory->IsMaterialInProcess())
            next = std::min(next, factory->CompletionTime());
    for (const CContractDecoratorPtr& contract : managers.contracts.GetAllContracts())
        if (contract->Contract->UnlockTime > now)
            next = std::min(next, contract->Contract->UnlockTime);
    if (next == std::numeric_limits<int64_t>::max())
        return std::nullopt;
    return next;
}

bool CPlayBot::WaitForNextEvent() {
    const std::optional<int64_t> next = NextEvent();
    if (!next)
        return false;
    const int64_t seconds = std::max<int64_t>(1, *next - Now() + 1);
    // The client renews its token by the device's clock, which the test's clock does not move: a long wait is spent
    // with the game closed, as a player who waits that long mostly does.
    if (idleSeconds + seconds > maxIdleSeconds) {
        Restart(seconds);
        return true;
    }
    idleSeconds += seconds;
    PassTimeOpen(seconds);
    return true;
}

void CPlayBot::PassTimeOpen(int64_t seconds) {
    client->PassTime(seconds);
    // The frames that follow fire what the due timers set for a moment already past.
    CPendingTimers& timers = client->timers;
    for (int frame = 0;
         frame < 100 && std::ranges::any_of(
                            timers.timers, [&timers](const auto& timer) { return timer.second.first <= timers.now; });
         ++frame)
        timers.Advance(0);
    RunFrame();
}

void CPlayBot::RunFrame() {
    game.Hits().ServerTime().Update();
    CPlayerDataRefreshUserManager& refresh = client->managers.refreshUser;
    refresh.Tick();
    // A weekend event that starts or ends parks the day's data behind a dialog whose only button restarts the game.
    if (!client->dayRefresh.dialogs.empty()) {
        Restart(0);
        return;
    }
    if (refresh.IsRefreshingData())
        game.PumpUntil([&refresh] { return !refresh.IsRefreshingData(); });
}

void CPlayBot::Restart(int64_t secondsAway) {
    // Behind the dialog of a payment of an earlier run too: the grant is in both copies.
    client->IsConsistent();
    client.reset();
    if (secondsAway > 0)
        game.PassTime(secondsAway);
    game.Reconnect();
    idleSeconds = 0;
    ++result.restarts;
    if (game.IsConnected())
        Connect();
}

}  // namespace Brinmoor::Testing
