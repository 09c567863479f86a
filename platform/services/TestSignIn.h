/// The desktop's sign-in of test accounts, which the player picks or names on a sheet marked as a test sign-in
/// (`TestSignInSheet`, on the root object): one account per service and name, the same on every data folder that
/// shares the server's keys, so that two folders can play as two devices of one account. The games service's token
/// names its user as well as proving it (`TestGamesToken`).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// What the sheet asks of a sign-in service that waits for it.
class TestSignInSheetSource {
public:
    virtual ~TestSignInSheetSource() = default;
    /// While a sign-in waits for the sheet: the account names that this device has signed in with, the latest first,
    /// or the one that the sheet suggests to a device that has none. Empty when no sheet is up.
    virtual std::optional<std::vector<std::string>> Sheet() const = 0;
    /// The player signs in on the sheet as the named account, or closes it. A name that is not one
    /// (`IsTestAccountName`) leaves the sheet up.
    virtual void ConfirmSheet(std::string_view accountName) = 0;
    virtual void CancelSheet() = 0;
};

/// A test account's name: 1 to 16 lower-case letters, digits and hyphens.
bool IsTestAccountName(std::string_view name);

}  // namespace Platform
