/// The one real-money purchase that is under way, kept in "Purchase.bin" from before the store is asked until the
/// purchase has ended, so that a payment that the store reports after a restart can still be granted. The file is
/// the record's JSON as UTF-16 little-endian, enciphered and in Base64. The key and vector are made at random for each
/// installation and kept in the credential store.
#pragma once

#include "platform/base/Json.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Brinmoor {

/// `T` is the game's product information, with `IsValid()`.
template <class T>
struct CSerializedPurchase {
    static constexpr int64_t timeoutSeconds = 259200;

    /// A record is usable when it names a product, or when it is so old (or dated in the future) that it must be
    /// resolved whatever it holds.
    bool IsValid(int64_t now) const {
        return (!productId.empty() && projectSpecificProductInfo.IsValid()) || IsTimeOuted(now);
    }
    bool IsTimeOuted(int64_t now) const { return now - creationTimestamp > timeoutSeconds || now < creationTimestamp; }

    int64_t creationTimestamp = 0;
    std::string productId;
    T projectSpecificProductInfo;
    FIELDS(creationTimestamp, productId, projectSpecificProductInfo)
};

/// The file's cipher.
class CStringUtil {
public:
    static std::string Crypt(std::string_view text);
    /// Throws for text that does not decipher.
    static std::string Decrypt(std::string_view text);
};

class CSerializedPurchaseStorage {
public:
    static constexpr std::string_view SerializedPurchasesFilename = "Purchase.bin";

    static std::filesystem::path FullFilePath();
    static bool FileExists();
    static int64_t Now();

    template <class T>
    static CSerializedPurchase<T> Make(std::string productId, T info) {
        return {.creationTimestamp = Now(),
                .productId = std::move(productId),
                .projectSpecificProductInfo = std::move(info)};
    }

    template <class T>
    std::optional<CSerializedPurchase<T>> GetExistingPurchase() const {
        const std::optional<std::string> text = ReadText();
        if (!text)
            return std::nullopt;
        try {
            auto record = Platform::FromJson<CSerializedPurchase<T>>(*text);
            if (record.IsValid(Now()))
                return record;
        } catch (const std::exception& failure) {
            DropDamaged(failure.what());
        }
        return std::nullopt;
    }

    /// False, with no file left, when the record could not be written.
    template <class T>
    bool SavePurchase(const CSerializedPurchase<T>& record) const {
        return SaveText(Platform::ToJson(record));
    }

    void DeletePurchase() const;

private:
    std::optional<std::string> ReadText() const;
    bool SaveText(std::string_view json) const;
    /// Warns, naming the file, and removes it.
    void DropDamaged(std::string_view failure) const;
    static void LogFailure(std::string_view failure);
};

}  // namespace Brinmoor
