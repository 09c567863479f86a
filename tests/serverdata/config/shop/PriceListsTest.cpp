/*
 * Checks how texts of countries, price templates and products become prices and titles, and how
 * price tiers map to store products. Two tests build their own Tables from small inline texts, and
 * a third goes through the static methods of CGooglePricesParser. The log capture is created
 * before the Tables, so messages from loading count as well as those from lookups.
 */
#include "serverdata/config/shop/CGooglePricesParser.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ServerData {
namespace {

using enum ECurrencyType;
using Tables = CGooglePricesParser::Tables;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// GB comes twice and keeps GBP. XX, JP and 999 resolve to no currency, and neither they nor the
// blank line cause a warning.
constexpr std::string_view countries = "header\r\n\r\n;US;;USD\n;AT;;EUR\n;DE;;EUR\n;CH;;CHF\n;LI;;CHF\n;GB;;GBP\n"
                                       ";GB;;JPY\n;XX;;JPY\n;JP;;XXX\n;999;;JPY\n";

TEST(PriceLists, GiveListedPricesAndConvertTheRest) {
    const Testing::LogCapture log;
    // Listed amounts are in millionths: 2500000 gives 2.5. The second US entry of small replaces
    // the first. A zero amount does not count as listed, so free takes 4.99 from template t5.
    const Tables tables({countries, "header\nt5;4.99\n", R"(header
small,,,,"en_US; Some gold; Gold, and more; de_DE; Etwas Gold; Gold",,US; 9; AT; 3000000; DE; 2500000; LI; 1000000; CH; 7000000; XX; 1; US; 2000000,
large,,,,,,; ; US; 10000000; CH; 9000000,
templated,,,,,,; ; GB; 4000000,t5
free,,,,,,; ; US; 0,t5
lost,,,,,,,t9)"});
    // A currency that is not listed is converted from USD at the ratio that small shows: large
    // costs 10 USD, so in EUR it is 10 * 2.5 / 2 = 12.5. The ios_ prefix is dropped before the
    // lookup.
    const std::tuple<const char*, ECurrencyType, float> cases[] = {
        {"small", USD, 2},          {"small", EUR, 2.5f},    {"small", CHF, 1},         {"ios_small", USD, 2},
        {"large", CHF, 9},          {"large", EUR, 12.5f},   {"templated", USD, 4.99f}, {"templated", GBP, 4},
        {"templated", CHF, 2.495f}, {"free", USD, 4.99f},    {"lost", EUR, 0},          {"", USD, 0},
        {"small", GBP, 0},          {"ios_nothing", USD, 0},
    };
    for (const auto& [product, currency, price] : cases)
        EXPECT_EQ(tables.GetPrice(product, currency), price) << product << " in " << EnumName(currency);
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("Template t9 not found"), HasSubstr("Unknown exchange rate for price GBP"),
                            HasSubstr("Unknown product nothing")));
    EXPECT_THAT(log.Warnings(), IsEmpty());

    // The title is the first language's, whatever commas the quoted column holds.
    for (const auto& [product, title] :
         {std::pair{"small", "Some gold"}, {"ios_small", "Some gold"}, {"large", ""}, {"nothing", ""}})
        EXPECT_EQ(tables.GetTitle(product), title) << product;

    EXPECT_EQ(tables.TryGetCurrencyType("GB"), GBP);
    for (const char* unknown : {"gb", "JP", "XX", "999", ""})
        EXPECT_EQ(tables.TryGetCurrencyType(unknown), std::nullopt) << unknown;
}

TEST(PriceLists, SkipMalformedLinesAndGoOn) {
    const Testing::LogCapture log;
    // Nine lines are rejected with one warning apiece: one country, three templates and five
    // product rows. The bad rows must not claim the name good, or the valid row with template t
    // would be dropped as a duplicate. The last row is one, so the price is 1 and not 9.
    const Tables tables({"header\n;DE\n;US;;USD", "header\nbare\nword;five\nt;1\nt;2", R"(header
good,,,,"open,,; ; US; 7000000,
good,,,
good,,,,,,; ; US,
good,,,,,,; ; US; nan,
good,,,,,,,t
good,,,,,,; ; US; 9000000,)"});
    EXPECT_EQ(tables.GetPrice("good", USD), 1);
    EXPECT_EQ(log.Warnings().size(), 9);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(PriceLists, OurOwnPriceEveryTierInEveryCountry) {
    const Testing::LogCapture log;
    const std::vector<CInAppProductDto> products = CInAppProductsDto::Standard().Products;
    EXPECT_EQ(products.size(), 22);
    for (const auto& [tier, storeId] : products) {
        // The dollars come from the tier's name: Usd5 gives 5 - 0.01 = 4.99.
        EXPECT_NEAR(CGooglePricesParser::GetPrice(storeId, USD), std::stoi(EnumName(tier).substr(3)) - 0.01, 1e-4);
        EXPECT_THAT(CGooglePricesParser::GetTitle(storeId), testing::StartsWith("Brinmoor pack")) << storeId;
        for (const ECountryType country : CGooglePricesParser::GetCountryTypes()) {
            const ECurrencyType currency = CGooglePricesParser::TryGetCurrencyType(EnumName(country)).value();
            EXPECT_GT(CGooglePricesParser::GetPrice(storeId, currency), 0) << storeId << " in " << EnumName(country);
        }
    }
    EXPECT_THAT(log.Warnings(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(InAppPricer, KeepsTheFirstProductOfATier) {
    const Testing::LogCapture log;
    const CInAppProductDto products[] = {{EInAppPrice::Usd5, "first"}, {EInAppPrice::Usd5, "second"}};
    CInAppPricer pricer;
    pricer.AddPrices(products);
    EXPECT_EQ(pricer.GetPrice(EInAppPrice::Usd5), "first");
    // The duplicate tier logs no error; the one expected below comes from this missing tier.
    EXPECT_EQ(pricer.GetPrice(EInAppPrice::Usd8), std::nullopt);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Nenasel jsem price ID Usd8 v konfigu")));
}

}  // namespace
}  // namespace ServerData
