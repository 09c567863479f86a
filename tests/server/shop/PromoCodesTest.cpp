/*
 * Asks about promo codes and claims them as a connected player, then compares the answers with the
 * stored state. Asking only reports a code's state and reward, while claiming pays it out and uses
 * it up. A refusal is no error: the answer's Error stays Ok and PromoCodeState gives the reason.
 * The player's level is written straight into the state, since some codes depend on it.
 */
#include "platform/base/Json.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

class PromoCodes : public testing::Test {
protected:
    CHitGetPromoCodeInfoResponse Ask(std::string code) {
        return player.Send(CHitGetPromoCodeInfoRequest{.PromoCode = std::move(code)});
    }
    CHitClaimPromoCodeResponse Claim(std::string code) {
        return player.Send(CHitClaimPromoCodeRequest{.PromoCode = std::move(code)});
    }
    // Needs an entry for the currency in the state, because the found entry is read directly.
    int Currency(ECurrency id) {
        const auto state = player.Stored();
        return std::ranges::find(*state->Currencies, id, &SCurrency::Id)->Value;
    }
    void SetLevel(int level) {
        player.Edit([level](CTransportUserInfoDto& state) { state.Progress->Level = level; });
    }

    CConnectedPlayer player;
};

TEST_F(PromoCodes, EachCodeIsAnsweredWithItsStateAndOnlyAValidOneWithItsReward) {
    SetLevel(12);
    const struct {
        const char* code;
        EPromoCodeState state;
    } cases[] = {
        {"abc", EPromoCodeState::Valid},
        // As it travels the code has no spaces and is in lower case; the server takes it as typed all the same.
        {"A B c", EPromoCodeState::Valid},
        {"nosuchcode", EPromoCodeState::Invalid},
        {"", EPromoCodeState::Invalid},
        {"summer2024", EPromoCodeState::Expired},
        {"fjord20", EPromoCodeState::LowLevel},
    };
    // At level 12 the code that needs level 20 answers LowLevel. The first two spellings name the
    // same code and both are Valid, so asking does not use it up.
    for (const auto& each : cases) {
        const CHitGetPromoCodeInfoResponse answer = Ask(each.code);
        EXPECT_EQ(answer.Error, EErrorState::Ok) << each.code;
        EXPECT_EQ(answer.PromoCodeState, each.state) << each.code;
        EXPECT_EQ(answer.Reward != nullptr, each.state == EPromoCodeState::Valid) << each.code;
    }
    SetLevel(20);
    EXPECT_EQ(Ask("fjord20").PromoCodeState, EPromoCodeState::Valid) << "from level 20 on";
}

TEST_F(PromoCodes, AClaimGivesTheCurrenciesAndQueuesTheCratesOnceThenTheCodeIsUsed) {
    const int gold = Currency(ECurrency::HardCurrency);
    const CHitClaimPromoCodeResponse claimed = Claim("brinmoor");
    ASSERT_EQ(claimed.Error, EErrorState::Ok);
    ASSERT_EQ(claimed.PromoCodeState, EPromoCodeState::Valid);
    ASSERT_NE(claimed.ModifiedData, nullptr);
    EXPECT_EQ(Currency(ECurrency::HardCurrency), gold + 100);
    ASSERT_NE(claimed.QueuedRewards, nullptr);
    ASSERT_NE(claimed.QueuedRewards->QueuedReward, nullptr) << "the screw box waits to be opened";
    EXPECT_EQ(claimed.QueuedRewards->QueuedReward->SourceReward, ERewardId::ScrewBox);

    // Taken after the first claim, so the comparison below covers only what the second question
    // and the second claim do.
    const std::string before = Platform::ToJson(*player.Stored());
    EXPECT_EQ(Ask("brinmoor").PromoCodeState, EPromoCodeState::AlreadyUsed);
    const CHitClaimPromoCodeResponse again = Claim("brinmoor");
    EXPECT_EQ(again.Error, EErrorState::Ok);
    EXPECT_EQ(again.PromoCodeState, EPromoCodeState::AlreadyUsed);
    // No delta comes with a refused claim, so the client has nothing to apply.
    EXPECT_EQ(again.ModifiedData, nullptr);
    EXPECT_EQ(Platform::ToJson(*player.Stored()), before) << "a used code gives nothing";
}

TEST_F(PromoCodes, AClaimIsCheckedAgainAndARefusedOneChangesNothing) {
    SetLevel(12);
    const std::string before = Platform::ToJson(*player.Stored());
    // The three codes fail for different reasons: level 12 is below 20, the code has expired, and
    // the code does not exist. One snapshot covers them all.
    for (const char* code : {"fjord20", "summer2024", "nosuchcode"}) {
        const CHitClaimPromoCodeResponse refused = Claim(code);
        EXPECT_EQ(refused.Error, EErrorState::Ok) << code;
        EXPECT_NE(refused.PromoCodeState, EPromoCodeState::Valid) << code;
    }
    EXPECT_EQ(Platform::ToJson(*player.Stored()), before);
}

}  // namespace
}  // namespace LocalServer
