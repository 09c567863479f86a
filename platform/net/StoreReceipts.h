/// How the desktop's store signs the receipts of its test purchases, and how the local server checks them. The key is
/// the installation's own: made at random by the first program that needs it and kept in the data folder as
/// store.json (mode 0600), so that with `--server` both folders need the same file, as with cipher.json.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform::StoreReceipts {

inline constexpr std::string_view secretFileName = "store.json";

/// The folder's key, made when there is none. Throws `std::runtime_error`, naming the file, for one that cannot be
/// read or holds no usable key; such a file is left as it is.
std::string LoadOrCreateSecret(const std::filesystem::path& folder);

/// The signature of a purchase's text, in Base64.
std::string Sign(std::string_view secret, std::string_view purchase);
/// Whether `signature` is the one that `Sign` gives.
bool Verify(std::string_view secret, std::string_view purchase, std::string_view signature);

}  // namespace Platform::StoreReceipts
