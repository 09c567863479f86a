/// Promo codes in the running game against its own server, typed into the input menu as a player would: the code
/// goes without its spaces and in lower case, each refusal shows its own notice, a valid code's rewards are listed and
/// collected once, and a claim that the server refuses after all takes back what was added at collect.
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CServerHits.h"
#include "game/core/resources/CConfigVehicle.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/core/ui/CMenuManagerGlobal.h"
#include "game/shop/model/CPromoCodes.h"
#include "game/shop/ui/CPromoCodeMenus.h"
#include "platform/ui/TextInput.h"
#include "tests/game/ui/menus/PlayInTheGame.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::ECurrency;
using Testing::PlayIn;
using Testing::Service;

constexpr Platform::Int2 size{1280, 720};

CPromoCodeInputMenu& InputMenu() {
    auto* menu = Service<CMenuManagerGlobal>().GetExistingMenu<CPromoCodeInputMenu>(int(EGlobalMenuId::PromoCodeInput));
    if (!menu)
        throw std::logic_error("no promo code menu");
    return *menu;
}

int Local(ECurrency currency) {
    return Service<CPlayerDataCurrencyManager>().GetCurrencyAmount(currency, EPlayerDataType::Local);
}

/// Types `code` into the open input menu and redeems it.
std::string Redeem(std::string_view code) {
    return fmt::format(
        "tap PromoCodeInputMenu/Window/Field\ntype \"{}\"\ntap PromoCodeInputMenu/Window/Apply\nwait 1\n", code);
}

class PromoCodesInTheGame : public ::testing::Test {
protected:
    void Open() {
        Service<CMenuManagerGlobal>().Open<SOpenPromoCodeInputMenu>();
        ASSERT_TRUE(PlayIn(driver, "see PromoCodeInputMenu/Window\nwait 1\n", size));
    }

    const ::Testing::TemporaryFolder folder;
    Tools::Driver driver{{.dataFolder = folder.Path(), .size = size}};
};

TEST_F(PromoCodesInTheGame, EachRefusalShowsItsNoticeAndApplyingAgainFoldsItAwayFirst) {
    ASSERT_TRUE(PlayIn(driver, "start level12\nwait 1\n", size));
    struct SCase {
        std::string_view typed;
        std::string_view sent;
        std::string_view says;
    };
    const SCase cases[] = {
        {"No Such Code", "nosuchcode", "does not work"},
        {"summer 2024", "summer2024", "has run out"},
        {"FJORD20", "fjord20", "level 20"},
    };
    for (const SCase& each : cases) {
        SCOPED_TRACE(each.typed);
        Open();
        ASSERT_TRUE(PlayIn(driver, Redeem(each.typed) + "wait 1\nshot promo-refused\n", size));
        EXPECT_EQ(InputMenu().CodeSent(), each.sent);
        EXPECT_TRUE(InputMenu().IsNoticeVisible());
        EXPECT_NE(InputMenu().NoticeText().find(each.says), std::string::npos) << InputMenu().NoticeText();
        ASSERT_TRUE(PlayIn(driver, "tap PromoCodeInputMenu/Window/Close\ngone PromoCodeInputMenu/Window\n", size));
    }
    // With a notice showing, apply folds it away, and only then sends the code again; a tap meanwhile does nothing.
    Open();
    ASSERT_TRUE(PlayIn(driver, Redeem("nope"), size));
    ASSERT_TRUE(InputMenu().IsNoticeVisible());
    InputMenu().ButtonApply();
    EXPECT_TRUE(InputMenu().IsNoticeAnimating());
    EXPECT_FALSE(InputMenu().IsNoticeVisible());
    InputMenu().ButtonApply();
    ASSERT_TRUE(PlayIn(driver, "wait 1\n", size));
    EXPECT_TRUE(InputMenu().IsNoticeVisible()) << "sent again, and refused again";
    EXPECT_EQ(Local(ECurrency::HardCurrency), 40) << "a refused code gives nothing";
}

TEST_F(PromoCodesInTheGame, AValidCodeIsSentInLowerCaseListedAndCollectedOnce) {
    ASSERT_TRUE(PlayIn(driver, "start level12\nwait 1\nexpect /Currencies/0/Value 40\n", size));
    Open();
    ASSERT_TRUE(PlayIn(driver, Redeem("AB C"), size));
    EXPECT_EQ(InputMenu().CodeSent(), "abc");
    ASSERT_TRUE(
        PlayIn(driver,
               "gone PromoCodeInputMenu/Window\nsee PromoCodeClaimMenu/Window\nsee \"x1500\"\nsee \"x25\"\n"
               "wait 1\nshot promo-claim\ntap PromoCodeClaimMenu/Window/Collect\ngone PromoCodeClaimMenu/Window\n"
               "wait 2\nexpect /Currencies/0/Value 65\nexpect /Currencies/1/Value 3110\n",
               size));
    EXPECT_EQ(Local(ECurrency::HardCurrency), 65);
    // A second time the code is refused as used, and nothing more is given.
    Open();
    ASSERT_TRUE(PlayIn(driver, Redeem("abc") + "expect /Currencies/0/Value 65\n", size));
    EXPECT_NE(InputMenu().NoticeText().find("used this code"), std::string::npos) << InputMenu().NoticeText();
}

TEST_F(PromoCodesInTheGame, AClaimRefusedAfterAllTakesBackWhatCollectAdded) {
    ASSERT_TRUE(PlayIn(driver, "start level12\nwait 1\n", size));
    Open();
    ASSERT_TRUE(PlayIn(driver, Redeem("abc") + "see PromoCodeClaimMenu/Window\nwait 1\n", size));
    // Meanwhile the code is redeemed by another claim, as from another device of the player's.
    CPromoCodes::Claim({.hits = Service<CServerHits>(),
                        .currencies = Service<CPlayerDataCurrencyManager>(),
                        .modifiedData = &Service<CModifiedDataHandler>()},
                       "abc", {{ECurrency::HardCurrency, 25}, {ECurrency::SoftCurrency, 1500}});
    ASSERT_TRUE(PlayIn(driver, "wait 1\nexpect /Currencies/0/Value 65\n", size));
    const int before = Local(ECurrency::HardCurrency);
    ASSERT_TRUE(PlayIn(driver,
                       "tap PromoCodeClaimMenu/Window/Collect\nsee \"You have used this code already. New ones are "
                       "posted on our page.\"\nwait 2\n"
                       "expect /Currencies/0/Value 65\n",
                       size));
    EXPECT_EQ(Local(ECurrency::HardCurrency), before) << "the gold added at collect went again";
}

/// A code that grants a vehicle lists it once, with the vehicle's own picture.
TEST_F(PromoCodesInTheGame, AVehicleRewardShowsTheVehiclesOwnPicture) {
    ASSERT_TRUE(PlayIn(driver, "start level12\nwait 1\n", size));
    Service<CMenuManagerGlobal>().Open<SOpenPromoCodeClaimMenu>(
        ServerData::CPromoCodeRewardDto{.RewardIds = {ServerData::ERewardId::SpecialOffer1}}, std::string("plane"));
    ASSERT_TRUE(PlayIn(driver, "see PromoCodeClaimMenu/Window\nwait 1\nshot promo-claim-vehicle\n", size));
    auto* menu = Service<CMenuManagerGlobal>().GetExistingMenu<CPromoCodeClaimMenu>(int(EGlobalMenuId::PromoCodeClaim));
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->RewardsData().size(), 1u);
    const CBuyTransportPassRewards::CRewardData& item = menu->RewardsData().front();
    EXPECT_EQ(item.RewardType, CBuyTransportPassRewards::ETransportPassRewardType::Vehicle);
    EXPECT_EQ(item.Amount, 1);
    const auto config = CResources::Instance()->Vehicles().GetConfig(ServerData::EVehicleId::A300);
    ASSERT_TRUE(config);
    const std::shared_ptr<Platform::Sprite> picture = CResourceLinks::LoadSprite(config->VehicleImage());
    ASSERT_TRUE(picture);
    EXPECT_EQ(item.Sprite, picture) << "the vehicle's picture, not its kind's icon";
}

}  // namespace
}  // namespace Brinmoor
