/*
 * Holds two complete HTML pages in the program itself and ties each to its path and its remote
 * configuration key in one table. A request's target is looked up in that table, and the addresses
 * given to clients are built from it too, so an address handed out leads to a path that the lookup
 * knows. Nothing here changes after compilation, so there is no state to set up and no order of
 * calls.
 */
#include "server/services/CServedPages.h"

#include <fmt/format.h>

#include <array>

namespace LocalServer::ServedPages {
namespace {

// The raw string ends at the first closing parenthesis followed by a double quote, so the page's
// text must never hold that pair. The styles are inline and the page loads no other resource, so a
// single answer shows it whole.
constexpr std::string_view privacyPage = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Brinmoor: privacy statement</title>
<style>
body { font-family: sans-serif; background: #F6F1E7; color: #1F3A56; max-width: 44em; margin: 2em auto; padding: 0 1em; line-height: 1.5; }
h1 { font-size: 1.6em; }
h2 { font-size: 1.2em; margin-top: 1.6em; }
p, li { color: #1F3A56; }
.muted { color: #5B6B7C; }
</style>
</head>
<body>
<h1>Privacy statement</h1>
<p class="muted">Brinmoor, the transport-and-city game</p>
<h2>What stays where</h2>
<p>This game plays against a game server that runs on this computer. Everything the game keeps about you stays in
its data folder on this computer: your company, its progress, your settings and your saved sign-ins. Nothing is sent
anywhere else.</p>
<h2>What the game records</h2>
<ul>
<li>Your company's progress, kept by the game server so that you can play on where you stopped.</li>
<li>A device id that the game makes at random, so that the server knows your company again.</li>
<li>Records of play, adverts and errors, written to files in the data folder for the game's developers to read
on this computer. They are never uploaded.</li>
</ul>
<h2>Accounts</h2>
<p>Saving your progress links your company to a test account of this computer. The link and the account stay in the
game server's data folder.</p>
<h2>Purchases and adverts</h2>
<p>Every purchase is a test purchase and every advert a test advert: no payment details are asked for, and nothing
costs money.</p>
<h2>Removing your data</h2>
<p>Delete the game's data folder to remove everything that the game and its server keep.</p>
</body>
</html>
)";

// Carries its own copy of the styles, so a change to the look of one page has to be made in the
// other as well.
constexpr std::string_view termsPage = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Brinmoor: terms of service</title>
<style>
body { font-family: sans-serif; background: #F6F1E7; color: #1F3A56; max-width: 44em; margin: 2em auto; padding: 0 1em; line-height: 1.5; }
h1 { font-size: 1.6em; }
h2 { font-size: 1.2em; margin-top: 1.6em; }
.muted { color: #5B6B7C; }
</style>
</head>
<body>
<h1>Terms of service</h1>
<p class="muted">Brinmoor, the transport-and-city game</p>
<h2>The game</h2>
<p>Brinmoor is a game about running a transport company and building its city. You play it against a game server
on this computer, which keeps your company for you.</p>
<h2>Purchases</h2>
<p>The shop, the pass and the offers sell for test purchases only. They cost nothing and bring what they say in
the game alone; game currencies and items have no worth outside it.</p>
<h2>Fair play</h2>
<p>The game server checks every request that the game sends. A request that breaks the game's rules is refused,
and nothing changes.</p>
<h2>Your progress</h2>
<p>Your progress lives in the game's data folder. Keep it to keep your company; remove it to start again.</p>
</body>
</html>
)";

// The views own nothing; they point at constants that live as long as the program.
struct SPage {
    std::string_view path;
    std::string_view page;
    ERemoteConfigKey key;
};

// A further page needs one entry here, and both functions below then take it up.
constexpr std::array pages{
    SPage{privacyPath, privacyPage, ERemoteConfigKey::PrivacyPolicyURL},
    SPage{termsPath, termsPage, ERemoteConfigKey::TermsOfServiceURL},
};

}  // namespace

// The match is exact and case-sensitive: "/pages/terms.html" is found, while
// "/pages/terms.html?x=1" is not. The returned view stays valid for the whole run.
std::optional<std::string_view> Find(std::string_view target) {
    for (const SPage& page : pages)
        if (page.path == target)
            return page.page;
    return std::nullopt;
}

// Appends without looking for records already there, so a second call on the same configuration
// would list each key twice.
void AddAddresses(CRemoteConfigDto& config, std::string_view address) {
    // Without a host, the value would be a bare path that a browser cannot open.
    if (address.empty())
        return;
    for (const SPage& page : pages)
        config.Records.push_back({.Key = page.key, .Value = fmt::format("{0}{1}", address, page.path)});
}

}  // namespace LocalServer::ServedPages
