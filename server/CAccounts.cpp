/*
 * Stores players, their sign-in links and their tokens in SQLite, one short statement at a time.
 * Lookups by token or link first find a player id and then load the row through `FindById`, so
 * `FindBy` is the one place that builds an `SPlayer` from the database. Tokens leave here as text
 * once, when issued, and are later matched by their SHA-256. Calls that run several statements
 * count on the caller's transaction to keep them whole.
 */
#include "server/CAccounts.h"

#include "platform/net/Cipher.h"
#include "serverdata/protocol/CServerData.h"

#include <algorithm>
#include <cctype>

namespace LocalServer {
namespace {

constexpr int64_t idleSeconds = CServerData::PlayerTimeoutTimeMinutes * 60;
/// A row of `tokens` is the last one issued to its player: a new row's rowid is above every other's.
constexpr std::string_view newestOfItsPlayer =
    "rowid = (SELECT MAX(newer.rowid) FROM tokens AS newer WHERE newer.player_id = tokens.player_id)";

/// 32 bytes from the secure source, as text that needs no escaping.
std::string NewToken() {
    std::string token = Base64Encode(SecureRandomBytes(32));
    // Swaps the two Base64 characters that have a meaning in URLs. This must happen before
    // hashing, since the hash has to match the text that the client sends back.
    std::ranges::replace(token, '+', '-');
    std::ranges::replace(token, '/', '_');
    return token;
}

}  // namespace

// `condition` is a column name that goes into the SQL as it is, so callers pass fixed names;
// `value` is bound. The columns used are unique, so one step finds the only row.
std::optional<SPlayer> CAccounts::FindBy(std::string_view condition, std::string_view value, bool hashed) {
    CStatement find(
        database,
        fmt::format("SELECT id, public_uid, device_id, deletion_time, created FROM players WHERE {} = ?1", condition));
    if (hashed)
        find.BindBytes(1, Sha256(value));
    else
        find.Bind(1, value);
    if (!find.Step())
        return std::nullopt;
    SPlayer player{
        .id = find.Int(0), .publicUid = find.Text(1), .created = find.Int(4), .deletionTime = find.OptionalInt(3)};
    // `Text` turns NULL into an empty string, so an empty result becomes an absent device id.
    if (const std::string device = find.Text(2); !device.empty())
        player.deviceId = device;
    return player;
}

std::optional<SPlayer> CAccounts::FindByDevice(std::string_view deviceId) {
    return FindBy("device_id", deviceId, false);
}

std::optional<SPlayer> CAccounts::FindByLoginToken(std::string_view loginToken) {
    CStatement find(database, "SELECT player_id FROM login_tokens WHERE hash = ?1");
    find.BindBytes(1, Sha256(loginToken));
    return find.Step() ? FindById(find.Int(0)) : std::nullopt;
}

std::optional<SPlayer> CAccounts::FindByPublicUid(std::string_view publicUid) {
    return FindBy("public_uid", publicUid, false);
}

std::optional<SPlayer> CAccounts::FindById(int64_t player) {
    // The id is bound as text; SQLite converts it for the comparison because the column is an
    // INTEGER.
    return FindBy("id", fmt::format("{}", player), false);
}

std::optional<SPlayer> CAccounts::FindLinked(ELoginService service, std::string_view userId) {
    CStatement find(database, "SELECT player_id FROM service_links WHERE service = ?1 AND user_id = ?2");
    find.Bind(1, static_cast<int64_t>(service)).Bind(2, userId);
    return find.Step() ? FindById(find.Int(0)) : std::nullopt;
}

std::vector<std::pair<ELoginService, std::string>> CAccounts::LinkedAccounts(int64_t player) {
    std::vector<std::pair<ELoginService, std::string>> linked;
    CStatement find(database, "SELECT service, user_id FROM service_links WHERE player_id = ?1 ORDER BY service");
    find.Bind(1, player);
    while (find.Step())
        linked.emplace_back(static_cast<ELoginService>(find.Int(0)), find.Text(1));
    return linked;
}

void CAccounts::Link(int64_t player, ELoginService service, std::string_view userId) {
    // Clears both rows that could collide with the insert, as the table allows one player per
    // account and one account of a service per player. If player 5 holds account "a" and player 7
    // holds "b", linking "a" to 7 removes both rows and leaves just "a" with 7.
    CStatement(database, "DELETE FROM service_links WHERE (service = ?1 AND user_id = ?2) OR (service = ?1 AND "
                         "player_id = ?3)")
        .Bind(1, static_cast<int64_t>(service))
        .Bind(2, userId)
        .Bind(3, player)
        .Run();
    CStatement(database, "INSERT INTO service_links (service, user_id, player_id) VALUES (?1, ?2, ?3)")
        .Bind(1, static_cast<int64_t>(service))
        .Bind(2, userId)
        .Bind(3, player)
        .Run();
}

// The device id must not belong to another player yet, or the unique column makes the insert
// throw.
SPlayer CAccounts::Create(std::string_view deviceId, int64_t now) {
    SPlayer player{.publicUid = CServerData::GetUid(), .deviceId = std::string(deviceId), .created = now};
    CStatement(database, "INSERT INTO players (public_uid, device_id, created) VALUES (?1, ?2, ?3)")
        .Bind(1, player.publicUid)
        .Bind(2, deviceId)
        .Bind(3, now)
        .Run();
    // Read right after the insert, before another insert on this connection replaces it.
    player.id = database.LastInsertId();
    return player;
}

void CAccounts::ReportCountry(int64_t player, std::string_view code) {
    // The lookup answers with a country's two letters; the flags are picked by them, and nothing else is kept.
    if (code.size() != 2 ||
        !std::ranges::all_of(code, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return;
    // "de" is kept as "DE", while "DEU" and "d1" have been turned away above.
    std::string country(code);
    for (char& c : country)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    CStatement(database, "UPDATE players SET country = ?1 WHERE id = ?2").Bind(1, country).Bind(2, player).Run();
}

std::string CAccounts::Country(int64_t player) {
    CStatement find(database, "SELECT country FROM players WHERE id = ?1");
    // An unknown player and one without a country both give an empty string.
    return find.Bind(1, player).Step() ? find.Text(0) : std::string();
}

void CAccounts::Delete(int64_t player) {
    // Foreign keys take the player's state, counters, queued rewards, links and tokens along.
    // Store receipts have no such reference and stay, so a receipt already granted remains known.
    // An unknown id deletes nothing and is no error.
    CStatement(database, "DELETE FROM players WHERE id = ?1").Bind(1, player).Run();
}

std::string CAccounts::IssueLoginToken(int64_t player, std::string_view deviceId) {
    std::string token = NewToken();
    // The device's row is overwritten in place, so its former token stops matching at once.
    CStatement(database, "INSERT INTO login_tokens (hash, player_id, device_id) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT (player_id, device_id) DO UPDATE SET hash = excluded.hash")
        .BindBytes(1, Sha256(token))
        .Bind(2, player)
        .Bind(3, deviceId)
        .Run();
    return token;
}

std::string CAccounts::IssueCommunicationToken(int64_t player, int64_t now) {
    // Tokens that nobody can use any more go with each new one, so the table stays small.
    CStatement(database, fmt::format("DELETE FROM tokens WHERE replaced_until <= ?2 OR (last_used <= ?1 AND NOT {})",
                                     newestOfItsPlayer))
        .Bind(1, now - idleSeconds)
        .Bind(2, now)
        .Run();
    // Inserted after the clean-up, which covers the tokens of all players. Until now the player's
    // previous token was the newest, so idleness could not remove it there; from this insert on it
    // can lapse.
    std::string token = NewToken();
    CStatement(database, "INSERT INTO tokens (hash, player_id, last_used) VALUES (?1, ?2, ?3)")
        .BindBytes(1, Sha256(token))
        .Bind(2, player)
        .Bind(3, now)
        .Run();
    return token;
}

std::optional<int64_t> CAccounts::UseCommunicationToken(std::string_view token, int64_t now) {
    const std::string hash = Sha256(token);
    // The exact opposite of the clean-up's condition: that one deletes at `<=` where this one
    // accepts at `>`, so no token that would still be accepted is deleted. A token that was never
    // replaced has NULL in `replaced_until`.
    CStatement find(database, fmt::format("SELECT player_id FROM tokens WHERE hash = ?1 AND (last_used > ?2 OR {}) "
                                          "AND (replaced_until IS NULL OR replaced_until > ?3)",
                                          newestOfItsPlayer));
    find.BindBytes(1, hash).Bind(2, now - idleSeconds).Bind(3, now);
    if (!find.Step())
        return std::nullopt;
    const int64_t player = find.Int(0);
    // Pushes back the idle limit, but leaves `replaced_until` alone, so use cannot prolong a
    // replaced token.
    CStatement(database, "UPDATE tokens SET last_used = ?1 WHERE hash = ?2").Bind(1, now).BindBytes(2, hash).Run();
    return player;
}

std::optional<std::string> CAccounts::RefreshCommunicationToken(std::string_view token, int64_t now) {
    const std::optional<int64_t> player = UseCommunicationToken(token, now);
    if (!player)
        return std::nullopt;
    // `MIN` keeps the earliest end. A token replaced at 1000 ends at 1060; refreshed again at
    // 1030, it gets the smaller of 1060 and 1090, so repeated refreshes cannot keep it alive.
    CStatement(database, "UPDATE tokens SET replaced_until = MIN(COALESCE(replaced_until, ?1), ?1) WHERE hash = ?2")
        .Bind(1, now + replacedTokenSeconds)
        .BindBytes(2, Sha256(token))
        .Run();
    return IssueCommunicationToken(*player, now);
}

// Only sets the time; the row goes when a later connect finds it due. Login tokens and the device
// id stay, so the player can still be found and the deletion cancelled. A second call starts the
// 14 days afresh.
void CAccounts::ScheduleDeletion(int64_t player, int64_t now) {
    CStatement(database, "UPDATE players SET deletion_time = ?1 WHERE id = ?2")
        .Bind(1, now + deletionDelaySeconds)
        .Bind(2, player)
        .Run();
    CStatement(database, "DELETE FROM tokens WHERE player_id = ?1").Bind(1, player).Run();
}

void CAccounts::CancelDeletion(int64_t player) {
    // The communication tokens that scheduling removed do not come back; the player needs a newly
    // issued one.
    CStatement(database, "UPDATE players SET deletion_time = NULL WHERE id = ?1").Bind(1, player).Run();
}

}  // namespace LocalServer
