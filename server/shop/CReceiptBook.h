/// Every store receipt that the server has granted, kept apart from the players' states so that a receipt is granted
/// once in all, whoever sends it again. It also gives a player's purchase totals, and the refunds that the store
/// reported and the client has not confirmed yet.
#pragma once

#include "server/CDatabase.h"
#include "serverdata/protocol/dto/Purchases.h"

#include <optional>
#include <string>
#include <vector>

namespace LocalServer {

class CReceiptBook {
public:
    /// Over the table that the database's schema holds.
    explicit CReceiptBook(CDatabase& database);

    bool Has(const std::string& transaction);
    /// Who was granted the receipt, and for which store product.
    struct SBooked {
        int64_t player = 0;
        std::string storeProduct;
    };
    std::optional<SBooked> Find(const std::string& transaction);
    void Add(const std::string& transaction, int64_t player, int64_t time, const std::string& storeProduct, double usd,
             const std::string& receipt);
    /// By the US prices of the player's purchases up to `now`.
    CPlayerPurchasesInfoDto Totals(int64_t player, int64_t now);

    /// The store took the money back; the client is asked to confirm.
    void MarkRefunded(const std::string& transaction);
    /// The receipts of the player's refunds that wait for the client.
    std::vector<std::string> RefundsToConfirm(int64_t player);
    bool HasRefundsToConfirm(int64_t player);
    /// Confirms those that are refunds of the player's waiting for confirmation, and how many; the others (unknown,
    /// not refunded, confirmed already or named twice) are logged and passed over.
    int ConfirmRefunds(int64_t player, const std::vector<std::string>& transactions);

private:
    CDatabase& database;
};

}  // namespace LocalServer
