/// The server's storage: one SQLite file in WAL mode whose schema carries a version. Work is done in transactions, one
/// at a time; a transaction that is not committed leaves nothing behind.
#pragma once

#include "server/Namespace.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace LocalServer {

/// The file cannot be used: it is damaged, not a database, or from a newer server. Its text names the file.
class CDatabaseError : public std::runtime_error {
public:
    explicit CDatabaseError(const std::string& problem, bool damaged = false)
        : runtime_error(problem), damaged(damaged) {}

    /// The file itself is at fault, rather than the statement.
    bool damaged;
};

class CDatabase;

/// One statement, with its parameters bound from 1 up.
class CStatement {
public:
    CStatement(CDatabase& database, std::string_view sql);
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;
    ~CStatement();

    CStatement& Bind(int index, int64_t value);
    CStatement& Bind(int index, std::string_view text);
    /// As a blob, for bytes such as hashes.
    CStatement& BindBytes(int index, std::string_view bytes);

    /// False when there is no further row.
    bool Step();
    /// Steps to the end.
    void Run();

    int64_t Int(int column) const;
    std::optional<int64_t> OptionalInt(int column) const;
    std::string Text(int column) const;

private:
    CDatabase& database;
    sqlite3_stmt* statement = nullptr;
};

class CDatabase {
public:
    static constexpr int schemaVersion = 11;

    /// Opens the file, or makes it whole. Throws `CDatabaseError` and, before it has written anything, checks that the
    /// file is sound, so a damaged one, an empty one among them, is left as it is.
    explicit CDatabase(const std::filesystem::path& path);
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;
    ~CDatabase();

    void Execute(std::string_view sql);
    /// Whether the whole file reads as sound.
    bool IsSound();
    int64_t LastInsertId() const;

    /// Throws `CDatabaseError` with SQLite's message.
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* Handle() const { return handle; }

private:
    struct Draft {};
    /// The new file that `MakeWhole` fills with the schema.
    CDatabase(const std::filesystem::path& draft, Draft);
    void MakeWhole();
    /// With `draft`, in SQLite's plain journal rather than the shared one.
    void Open(bool draft);
    void Migrate(int version);

    std::filesystem::path path;
    sqlite3* handle = nullptr;
};

/// Rolls back unless committed.
class CTransaction {
public:
    explicit CTransaction(CDatabase& database);
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;
    ~CTransaction();

    void Commit();

private:
    CDatabase& database;
    bool open = true;
};

}  // namespace LocalServer
