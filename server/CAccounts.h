/// Players and the secrets that name them: the device id, a login token per device that a connect hands out, and
/// communication tokens. Only hashes of tokens are stored. Every call works inside the caller's transaction. Times are
/// Unix seconds.
///
/// A communication token stops counting
/// - 60 seconds after a refresh replaced it (`replacedTokenSeconds`),
/// - once it has been idle for `CServerData::PlayerTimeoutTimeMinutes` minutes, unless it is the newest token of its
///   player,
/// - when its player's account is scheduled for deletion.
/// The newest token of a player does not lapse through idleness: a game left with a dialog open, or just after an
/// advert, holds back its own reload for as long as the player stays away, and then goes on with the token it has.
/// What such a game sends when the player comes back is answered, rather than lost with a restart. A game that did
/// reload has connected again, and the token that it held before lapses once it has been idle for those minutes.
#pragma once

#include "server/CDatabase.h"
#include "serverdata/protocol/dto/SignIn.h"

namespace LocalServer {

struct SPlayer {
    int64_t id = 0;
    std::string publicUid;
    std::optional<std::string> deviceId;
    /// Unix seconds.
    int64_t created = 0;
    /// When the player is to be deleted, if that is scheduled.
    std::optional<int64_t> deletionTime;
};

class CAccounts {
public:
    /// How long a replaced communication token is still taken: the next exchange may start before the client has
    /// stored the new one.
    static constexpr int64_t replacedTokenSeconds = 60;
    /// How long after the request an account is deleted.
    static constexpr int64_t deletionDelaySeconds = 14 * 86400;

    explicit CAccounts(CDatabase& database) : database(database) {}

    std::optional<SPlayer> FindByDevice(std::string_view deviceId);
    std::optional<SPlayer> FindByLoginToken(std::string_view loginToken);
    std::optional<SPlayer> FindByPublicUid(std::string_view publicUid);
    std::optional<SPlayer> FindById(int64_t player);
    SPlayer Create(std::string_view deviceId, int64_t now);
    void Delete(int64_t player);

    /// A new login token of the player for this device, in place of the one that the device held; the tokens of the
    /// player's other devices stay good.
    std::string IssueLoginToken(int64_t player, std::string_view deviceId);
    std::string IssueCommunicationToken(int64_t player, int64_t now);
    /// The player whose token it is, if it has not expired; using it keeps it alive.
    std::optional<int64_t> UseCommunicationToken(std::string_view token, int64_t now);
    /// A new token for the player of a valid one, which is then taken only for a little while longer.
    std::optional<std::string> RefreshCommunicationToken(std::string_view token, int64_t now);

    /// The player that the account of a sign-in service is linked to.
    std::optional<SPlayer> FindLinked(ELoginService service, std::string_view userId);
    /// The accounts of sign-in services that are linked to the player, by service.
    std::vector<std::pair<ELoginService, std::string>> LinkedAccounts(int64_t player);
    /// Links the account to the player, in place of the player's last one of that service and of any other player's
    /// link to it.
    void Link(int64_t player, ELoginService service, std::string_view userId);

    /// Keeps the country that the player's device reports, when it is a two-letter code; anything else leaves the
    /// last one kept.
    void ReportCountry(int64_t player, std::string_view code);
    /// The last country reported, upper-case; empty when none was.
    std::string Country(int64_t player);

    /// Also ends every communication token of the player.
    void ScheduleDeletion(int64_t player, int64_t now);
    void CancelDeletion(int64_t player);

private:
    std::optional<SPlayer> FindBy(std::string_view condition, std::string_view value, bool hashed);

    CDatabase& database;
};

}  // namespace LocalServer
