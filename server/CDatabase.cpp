#include "server/CDatabase.h"

#include "platform/base/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace LocalServer {
namespace {

/// Each step takes the schema from one version to the next.
constexpr std::string_view migrations[] = {
    R"(CREATE TABLE players (
           id INTEGER PRIMARY KEY,
           public_uid TEXT NOT NULL UNIQUE,
           device_id TEXT UNIQUE,
           login_token_hash BLOB UNIQUE,
           created INTEGER NOT NULL,
           deletion_time INTEGER);
       CREATE TABLE tokens (
           hash BLOB PRIMARY KEY,
           player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
           last_used INTEGER NOT NULL,
           replaced_until INTEGER);
       CREATE INDEX tokens_of_player ON tokens(player_id);)",
    // The player's whole state, as the snapshot's JSON; `version` is that of the state's own form.
    R"(CREATE TABLE player_states (
           player_id INTEGER PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE,
           version INTEGER NOT NULL,
           state TEXT NOT NULL);)",
    // How many requests of the player have drawn from its generator, so that the next one draws afresh.
    R"(ALTER TABLE player_states ADD COLUMN draws INTEGER NOT NULL DEFAULT 0;)",
    // The player's day, in the player's time zone, whose renewal the state holds; null until the first request.
    R"(ALTER TABLE player_states ADD COLUMN refreshed_day INTEGER;)",
    // The sign-in service accounts that are linked to players: one player for each, and one of each service for a
    // player.
    R"(CREATE TABLE service_links (
           service INTEGER NOT NULL,
           user_id TEXT NOT NULL,
           player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
           PRIMARY KEY (service, user_id),
           UNIQUE (player_id, service));)",
    // What the server counts of a player beyond the state that the client sees.
    R"(CREATE TABLE player_counters (
           player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
           name TEXT NOT NULL,
           value INTEGER NOT NULL,
           PRIMARY KEY (player_id, name));)",
    // The store receipts granted, each once, whoever sends it again; the purchase totals are counted from them.
    R"(CREATE TABLE store_receipts (
           transaction_id TEXT PRIMARY KEY,
           player_id INTEGER NOT NULL,
           time INTEGER NOT NULL,
           store_product TEXT NOT NULL,
           usd_cents INTEGER NOT NULL,
           receipt TEXT NOT NULL,
           refund INTEGER NOT NULL DEFAULT 0);)",
    // The content of each reward in a player's queue until it is revealed, as its JSON; the order is the state's.
    R"(CREATE TABLE queued_rewards (
           player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
           guid TEXT NOT NULL,
           reward TEXT NOT NULL,
           PRIMARY KEY (player_id, guid));)",
    // A revealed reward that another, revealed at once, put back: the client may have shown it already.
    R"(ALTER TABLE queued_rewards ADD COLUMN shown INTEGER NOT NULL DEFAULT 0;)",
    // A login token for each device that plays a player, so that two devices in one account do not sign each other
    // out; the token that each player held so far stays its device's.
    R"(CREATE TABLE login_tokens (
           hash BLOB PRIMARY KEY,
           player_id INTEGER NOT NULL REFERENCES players(id) ON DELETE CASCADE,
           device_id TEXT NOT NULL,
           UNIQUE (player_id, device_id));
       INSERT INTO login_tokens (hash, player_id, device_id)
           SELECT login_token_hash, id, COALESCE(device_id, '') FROM players WHERE login_token_hash IS NOT NULL;
       UPDATE players SET login_token_hash = NULL;)",
    // The country that the player's device last reported at a connect, as an upper-case ISO code; null until one
    // does.
    R"(ALTER TABLE players ADD COLUMN country TEXT;)",
};
static_assert(std::size(migrations) == CDatabase::schemaVersion);

}  // namespace

CStatement::CStatement(CDatabase& database, std::string_view sql) : database(database) {
    if (sqlite3_prepare_v2(database.Handle(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK)
        database.Fail("cannot prepare a statement");
}

CStatement::~CStatement() {
    sqlite3_finalize(statement);
}

CStatement& CStatement::Bind(int index, int64_t value) {
    sqlite3_bind_int64(statement, index, value);
    return *this;
}

CStatement& CStatement::Bind(int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

CStatement& CStatement::BindBytes(int index, std::string_view bytes) {
    sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
}

bool CStatement::Step() {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        database.Fail("a statement failed");
    return false;
}

void CStatement::Run() {
    while (Step()) {
    }
}

int64_t CStatement::Int(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::optional<int64_t> CStatement::OptionalInt(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return std::nullopt;
    return Int(column);
}

std::string CStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

CDatabase::CDatabase(const std::filesystem::path& path) : path(path) {
    // A file of this name is always a database that was made whole, so an empty one has lost what it held, and its
    // player must not silently start again from nothing. With a journal beside it, SQLite reads what the journal
    // holds, and the soundness check judges the whole.
    const auto bytes = [](const std::filesystem::path& file) {
        std::error_code error;
        const uintmax_t size = std::filesystem::file_size(file, error);
        return error ? 0 : size;
    };
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        MakeWhole();
    else if (std::filesystem::is_regular_file(path, error) && bytes(path) == 0 && bytes(path.string() + "-wal") == 0)
        throw CDatabaseError(fmt::format("{} is damaged; it was left as it is (it is empty)", path.string()), true);
    Open(false);
}

CDatabase::CDatabase(const std::filesystem::path& draft, Draft) : path(draft) {
    Open(true);
}

void CDatabase::MakeWhole() {
    // Made beside the file and renamed into place once its schema is complete. A draft is only ever read by its
    // maker, so it keeps SQLite's plain journal, and no journal of its own outlives it.
    std::string draft = path.string() + ".new-XXXXXX";
    const int file = mkstemp(draft.data());  // owner-only: a device id is enough to sign its player in
    if (file < 0)
        throw CDatabaseError(fmt::format("Cannot make {}: {}", path.string(), std::strerror(errno)));
    close(file);
    const auto forget = [&] {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        std::filesystem::remove(draft + "-journal", ignored);
    };
    try {
        const CDatabase made(draft, Draft{});
    } catch (...) {
        forget();
        throw;
    }
    // Never over a file that another server made at the same moment: that one is kept. A file system that cannot
    // rename so gets a second name for the draft, which is as sure.
    bool placed = renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
    if (!placed && errno == EINVAL)
        placed = link(draft.c_str(), path.c_str()) == 0;
    const int reason = errno;
    forget();
    if (!placed && reason != EEXIST)
        throw CDatabaseError(fmt::format("Cannot make {}: {}", path.string(), std::strerror(reason)));
}

void CDatabase::Open(bool draft) {
    if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        const std::string problem = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close(handle);
        handle = nullptr;
        throw CDatabaseError(fmt::format("Cannot open {}: {}", path.string(), problem));
    }
    sqlite3_busy_timeout(handle, 5000);
    sqlite3_extended_result_codes(handle, 1);
    try {
        // Read before anything is written: a damaged file must stay as it is.
        const int version = [&] {
            CStatement versionOf(*this, "PRAGMA user_version");
            versionOf.Step();
            return static_cast<int>(versionOf.Int(0));
        }();
        if (version > schemaVersion)
            throw CDatabaseError(fmt::format("{} was made by a newer server (schema {}, this one knows {})",
                                             path.string(), version, schemaVersion));
        if (!IsSound())
            throw CDatabaseError(fmt::format("{} is damaged; it was left as it is", path.string()), true);
        if (!draft) {
            Execute("PRAGMA journal_mode = WAL");
            Execute("PRAGMA synchronous = NORMAL");
        }
        Execute("PRAGMA foreign_keys = ON");
        Migrate(version);
    } catch (...) {
        sqlite3_close(handle);
        handle = nullptr;
        throw;
    }
}

CDatabase::~CDatabase() {
    sqlite3_close(handle);
}

void CDatabase::Fail(std::string_view what) const {
    const int code = sqlite3_extended_errcode(handle);
    const int primary = code & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        throw CDatabaseError(
            fmt::format("{} is damaged; it was left as it is ({})", path.string(), sqlite3_errmsg(handle)), true);
    throw CDatabaseError(fmt::format("{}: {} ({})", path.string(), what, sqlite3_errmsg(handle)));
}

void CDatabase::Execute(std::string_view sql) {
    char* error = nullptr;
    if (sqlite3_exec(handle, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        sqlite3_free(error);
        Fail("a statement failed");
    }
}

bool CDatabase::IsSound() {
    CStatement check(*this, "PRAGMA quick_check");
    return check.Step() && check.Text(0) == "ok";
}

int64_t CDatabase::LastInsertId() const {
    return sqlite3_last_insert_rowid(handle);
}

void CDatabase::Migrate(int version) {
    for (; version < schemaVersion; ++version) {
        CTransaction transaction(*this);
        Execute(migrations[version]);
        Execute(fmt::format("PRAGMA user_version = {}", version + 1));
        transaction.Commit();
    }
}

CTransaction::CTransaction(CDatabase& database) : database(database) {
    database.Execute("BEGIN IMMEDIATE");
}

CTransaction::~CTransaction() {
    if (open)
        Log::Guard([&] { database.Execute("ROLLBACK"); });
}

void CTransaction::Commit() {
    database.Execute("COMMIT");
    open = false;
}

}  // namespace LocalServer
