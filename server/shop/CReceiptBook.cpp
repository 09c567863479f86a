#include "server/shop/CReceiptBook.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cmath>

namespace LocalServer {

namespace {

constexpr int64_t secondsPerDay = 86400;

}  // namespace

CReceiptBook::CReceiptBook(CDatabase& database) : database(database) {}

bool CReceiptBook::Has(const std::string& transaction) {
    CStatement query(database, "SELECT 1 FROM store_receipts WHERE transaction_id = ?");
    query.Bind(1, transaction);
    return query.Step();
}

std::optional<CReceiptBook::SBooked> CReceiptBook::Find(const std::string& transaction) {
    CStatement query(database, "SELECT player_id, store_product FROM store_receipts WHERE transaction_id = ?");
    query.Bind(1, transaction);
    if (!query.Step())
        return std::nullopt;
    return SBooked{.player = query.Int(0), .storeProduct = query.Text(1)};
}

void CReceiptBook::Add(const std::string& transaction, int64_t player, int64_t time, const std::string& storeProduct,
                       double usd, const std::string& receipt) {
    CStatement insert(database,
                      "INSERT INTO store_receipts (transaction_id, player_id, time, store_product, usd_cents, receipt) "
                      "VALUES (?, ?, ?, ?, ?, ?)");
    insert.Bind(1, transaction)
        .Bind(2, player)
        .Bind(3, time)
        .Bind(4, storeProduct)
        .Bind(5, static_cast<int64_t>(std::llround(usd * 100)))
        .Bind(6, receipt);
    insert.Run();
}

CPlayerPurchasesInfoDto CReceiptBook::Totals(int64_t player, int64_t now) {
    // A refunded purchase no longer counts.
    CStatement query(database, "SELECT time, usd_cents FROM store_receipts WHERE player_id = ? AND refund = 0");
    query.Bind(1, player);
    CPlayerPurchasesInfoDto totals;
    while (query.Step()) {
        const int64_t age = now - query.Int(0);
        const auto usd = static_cast<float>(static_cast<double>(query.Int(1)) / 100);
        totals.PurchasesTotal += usd;
        if (age < 7 * secondsPerDay)
            totals.PurchasesInPastWeek += usd;
        if (age < 30 * secondsPerDay)
            totals.PurchasesInPastMonth += usd;
        if (age < 45 * secondsPerDay)
            totals.PurchasesInPast45Days += usd;
        if (age < 90 * secondsPerDay)
            totals.PurchasesInPastQuarter += usd;
    }
    return totals;
}

void CReceiptBook::MarkRefunded(const std::string& transaction) {
    CStatement update(database, "UPDATE store_receipts SET refund = 1 WHERE transaction_id = ? AND refund = 0");
    update.Bind(1, transaction);
    update.Run();
}

std::vector<std::string> CReceiptBook::RefundsToConfirm(int64_t player) {
    CStatement query(database,
                     "SELECT receipt FROM store_receipts WHERE player_id = ? AND refund = 1 ORDER BY time, rowid");
    query.Bind(1, player);
    std::vector<std::string> receipts;
    while (query.Step())
        receipts.push_back(query.Text(0));
    return receipts;
}

bool CReceiptBook::HasRefundsToConfirm(int64_t player) {
    CStatement query(database, "SELECT 1 FROM store_receipts WHERE player_id = ? AND refund = 1 LIMIT 1");
    query.Bind(1, player);
    return query.Step();
}

int CReceiptBook::ConfirmRefunds(int64_t player, const std::vector<std::string>& transactions) {
    int confirmed = 0;
    for (const std::string& transaction : transactions) {
        CStatement query(database,
                         "SELECT 1 FROM store_receipts WHERE transaction_id = ? AND player_id = ? AND refund = 1");
        query.Bind(1, transaction).Bind(2, player);
        // One stale or repeated id must not keep the others waiting for ever.
        if (!query.Step()) {
            Platform::Log::Warning("A confirmed refund {0} that waits for no confirmation is passed over", transaction);
            continue;
        }
        CStatement update(database, "UPDATE store_receipts SET refund = 2 WHERE transaction_id = ? AND player_id = ?");
        update.Bind(1, transaction).Bind(2, player);
        update.Run();
        ++confirmed;
    }
    return confirmed;
}

}  // namespace LocalServer
