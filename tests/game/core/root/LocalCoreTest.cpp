/// The core's requests against the real local server: each ends with the client consistent, and with the same state
/// after a restart.
#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/support/game/CLocalCore.h"

#include <gmock/gmock.h>

namespace Brinmoor::Testing {
namespace {

using namespace ServerData;

std::map<ECurrency, int> Wallet(const std::vector<SCurrency>& currencies) {
    std::map<ECurrency, int> wallet;
    for (const SCurrency& currency : currencies)
        wallet[currency.Id] = currency.Value;
    return wallet;
}

std::map<ECurrency, int> Wallet(const CPlayerDataCurrencyManager& currencies) {
    std::map<ECurrency, int> wallet;
    for (const ECurrency currency : Platform::EnumValues<ECurrency>())
        if (const int amount = currencies.GetCurrencyAmount(currency, EPlayerDataType::Local); amount != 0)
            wallet[currency] = amount;
    return wallet;
}

std::map<ECurrency, int> NonZero(std::map<ECurrency, int> wallet) {
    std::erase_if(wallet, [](const auto& entry) { return entry.second == 0; });
    return wallet;
}

TEST(LocalCore, AClaimedLevelPaysOnceAndTheServerAgrees) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) { state.Progress->Level = 2; });
    game.Reconnect();
    CLocalCore core(game);
    const int level = core.progress.LastSeenLevel() + 1;
    core.progress.RequestClaimLevel(CConfigStatic::Regions().GetMaxRegion(level), level, {}, {});
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(core.peers.errors.empty());
    EXPECT_TRUE(core.IsConsistent());

    const auto after = game.Reconnect();
    EXPECT_EQ(after->Progress->LastSeenLevel, 2);
    EXPECT_EQ(NonZero(Wallet(*after->Currencies)), Wallet(core.currencies));
}

TEST(LocalCore, TheCompanyNameAndTheCustomFlagsOutliveARestart) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    {
        CLocalCore core(game);
        core.profile.RequestChangeCompanyName("Harbour Haulage");
        core.customFlags.SetBool(ECustomPlayerData::HyperloopHintSeen, true);
        core.customFlags.SetInt(ECustomPlayerData::UnseenStashedBuildings, 3);
        ASSERT_TRUE(game.Settle());
        EXPECT_TRUE(core.IsConsistent());
    }
    game.Reconnect();
    CLocalCore restarted(game);
    EXPECT_EQ(restarted.profile.CompanyName(), std::optional<std::string>("Harbour Haulage"));
    EXPECT_TRUE(restarted.customFlags.GetValueBool(ECustomPlayerData::HyperloopHintSeen));
    EXPECT_EQ(restarted.customFlags.GetValueInt(ECustomPlayerData::UnseenStashedBuildings), 3);
}

TEST(LocalCore, TheServerRefusesWhatThePlayerCannotDoAndKeepsNothingOfIt) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    game.EditState([](CTransportUserInfoDto& state) {
        state.MessagesData = std::make_shared<CMessagesData>();
        state.MessagesData->Messages.push_back(
            {.Guid = "gift",
             .Reward = std::make_shared<CMessageRewardDto>(CMessageRewardDto{{{ECurrency::HardCurrency, 7}}})});
    });
    const auto before = game.Reconnect();
    const int hardCurrency = Wallet(*before->Currencies)[ECurrency::HardCurrency];

    EXPECT_FALSE(game.Accepts(CHitClaimLevelRequest())) << "no level is waiting";
    EXPECT_FALSE(game.Accepts(CHitChangeCompanyNameRequest{.NewName = ""}));
    EXPECT_FALSE(game.Accepts(CHitChangeCompanyNameRequest{.NewName = "<script>"}));
    EXPECT_FALSE(game.Accepts(CHitChangeCompanyNameRequest{.NewName = std::string(36, 'a')}));
    EXPECT_FALSE(game.Accepts(CHitChangeCompanyIconRequest{.NewIcon = ECompanyIcon(999999)})) << "not owned";
    EXPECT_FALSE(game.Accepts(CHitSetCustomPlayerDataRequest{.Id = ECustomPlayerData(12345)}));
    EXPECT_FALSE(game.Accepts(CHitCurrencyExchangeRequest{.Amount = -10}));
    EXPECT_FALSE(game.Accepts(CHitCurrencyExchangeRequest{.Amount = 1'000'000'000})) << "beyond the wallet";
    EXPECT_FALSE(game.Accepts(CHitClaimMessagesRequest{.MessageId = "nobody's"}));
    EXPECT_TRUE(game.Accepts(CHitClaimMessagesRequest{.MessageId = "gift"}));
    EXPECT_FALSE(game.Accepts(CHitClaimMessagesRequest{.MessageId = "gift"})) << "claimed already";

    const auto after = game.Reconnect();
    EXPECT_EQ(after->Profile->Name, before->Profile->Name);
    EXPECT_EQ(after->Progress->LastSeenLevel, before->Progress->LastSeenLevel);
    EXPECT_EQ(Wallet(*after->Currencies)[ECurrency::HardCurrency], hardCurrency + 7) << "the gift, once";
}

}  // namespace
}  // namespace Brinmoor::Testing
