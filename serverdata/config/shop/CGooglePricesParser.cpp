/*
 * Reads three embedded lists into lookup tables and answers prices, titles and currencies from
 * them. The static methods forward to one shared Tables, built on first use. Each product line
 * draws on the tables read before it: the countries turn country codes into currencies, and a
 * template supplies the dollar price where the line has none. Product lines also yield the
 * exchange rates that GetPrice falls back on.
 */
#include "serverdata/config/shop/CGooglePricesParser.h"

#include "engine/base/CDebug.h"
#include "platform/base/Strings.h"

#include <cmath>

namespace ServerData {

namespace {

std::string_view EmbeddedFile(std::string_view name) {
    const OrderedMap<std::string_view, std::string_view> files = {
#include "PriceLists.inc"
    };
    return files.At(name);
}

/// Hands `read` every line that is not empty, except the header.
template <class Read>
void ReadLines(std::string_view fileName, std::string_view text, Read read) {
    std::vector<std::string_view> lines = Split(text, "\r\n");
    // Empty lines have to go before the loop, so that index 0 is the header even when the text
    // starts with a blank line. An empty text leaves no lines, and the loop does not run.
    std::erase(lines, std::string_view());
    for (size_t index = 1; index < lines.size(); ++index)
        if (!read(lines[index]))
            CDebug::LogWarning(fmt::format("Skipped a line of {}: {}", fileName, lines[index]));
}

template <class Code>
std::optional<Code> ParseCode(std::string_view text) {
    const std::optional<Code> code = ParseEnum<Code>(text);
    return code && IsDefined(*code) ? code : std::nullopt;
}

std::optional<double> ParsePrice(std::string_view text) {
    const std::optional<double> price = ParseNumber<double>(Trim(text));
    // Zero passes as a price; infinite, NaN and negative numbers do not.
    return price && std::isfinite(*price) && *price >= 0 ? price : std::nullopt;
}

/// The line without its quoted column, whose commas would pass for separators. Nothing when a quote is left open.
std::optional<std::string> WithoutQuotedText(std::string_view line) {
    const std::vector<std::string_view> pieces = Split(line, "\"");
    if (pieces.size() == 2)
        return std::nullopt;
    // The quoted column is left as an empty one, so the columns after it keep their numbers: a,"x,
    // y",b becomes a,,b.
    return pieces.size() == 1 ? std::string(line) : std::string(pieces[0]).append(pieces[2]);
}

/// The title of the quoted column "locale; title; description; locale; title; ...": the first language's.
std::string FirstTitle(std::string_view line) {
    const std::vector<std::string_view> pieces = Split(line, "\"");
    // Three pieces mean a closed pair of quotes. From "en; Gold; A pile" the second field is taken
    // and trimmed to Gold.
    if (pieces.size() < 3)
        return {};
    const std::vector<std::string_view> fields = Split(pieces[1], ";");
    return fields.size() < 2 ? std::string() : std::string(Trim(fields[1]));
}

std::string_view WithoutStorePrefix(std::string_view productId) {
    if (constexpr std::string_view prefix = "ios_"; productId.starts_with(prefix))
        productId.remove_prefix(prefix.size());
    return productId;
}

}  // namespace

CGooglePricesParser::Tables::Tables(const Texts& texts) {
    // The products come last, because they refer to the other two.
    ReadLines(CURRENCY_FILE_NAME, texts.currencies, [this](std::string_view line) { return ReadCountry(line); });
    ReadLines(TEMPLATES_FILE_NAME, texts.templates, [this](std::string_view line) { return ReadTemplate(line); });
    ReadLines(PRICES_FILE_NAME, texts.prices, [this](std::string_view line) { return ReadProduct(line); });
}

float CGooglePricesParser::Tables::GetPrice(std::string_view productId, ECurrencyType currency) const {
    if (productId.empty())
        return 0;
    productId = WithoutStorePrefix(productId);

    const Prices* prices = productPrices.Find(std::string(productId));
    if (!prices) {
        CDebug::LogError(fmt::format("Unknown product {}", productId));
        return 0;
    }
    if (const double* listed = prices->Find(currency))
        return static_cast<float>(*listed);

    const double* dollars = prices->Find(ECurrencyType::USD);
    // The rate is in units per dollar and may come from another product. A product at 2 dollars
    // with a rate of 25 costs 50.
    const double* rate = exchangeRateToUsd.Find(currency);
    if (dollars && rate)
        return static_cast<float>(*dollars * *rate);
    CDebug::LogError(dollars ? fmt::format("Unknown exchange rate for price {0}", currency)
                             : fmt::format("Unknown US price for product {}", productId));
    return 0;
}

// An unknown product gives an empty title and, unlike in GetPrice, no error in the log.
std::string CGooglePricesParser::Tables::GetTitle(std::string_view productId) const {
    const std::string* title = productTitles.Find(std::string(WithoutStorePrefix(productId)));
    return title ? *title : std::string();
}

std::optional<ECurrencyType> CGooglePricesParser::Tables::TryGetCurrencyType(std::string_view countryCode) const {
    const std::optional<ECountryType> country = ParseCode<ECountryType>(countryCode);
    const ECurrencyType* currency = country ? countryCurrency.Find(*country) : nullptr;
    return currency ? std::optional(*currency) : std::nullopt;
}

bool CGooglePricesParser::Tables::ReadCountry(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, ";");
    if (fields.size() < 4)
        return false;
    const std::optional<ECountryType> country = ParseCode<ECountryType>(fields[1]);
    const std::optional<ECurrencyType> currency = ParseCode<ECurrencyType>(fields[3]);
    // The first row of a country wins. A row with an unknown code or a repeated country is passed
    // over but still counts as well formed, so ReadLines warns only about rows with fewer than
    // four fields.
    if (country && currency && !countryCurrency.Contains(*country))
        countryCurrency.Add(*country, *currency);
    return true;
}

bool CGooglePricesParser::Tables::ReadTemplate(std::string_view line) {
    const std::vector<std::string_view> fields = Split(line, ";");
    const std::string id(fields.front());
    const std::optional<double> dollars = fields.size() < 2 ? std::nullopt : ParsePrice(fields[1]);
    if (!dollars || tempaltesDb.Contains(id))
        return false;
    // Template prices are in whole dollars already, unlike those in a product's price list, which
    // ReadPriceList divides by a million.
    tempaltesDb.Add(id, *dollars);
    return true;
}

bool CGooglePricesParser::Tables::ReadProduct(std::string_view line) {
    constexpr size_t priceColumn = 6;
    const std::optional<std::string> plain = WithoutQuotedText(line);
    if (!plain)
        return false;
    const std::vector<std::string_view> columns = Split(*plain, ",");
    if (columns.size() <= priceColumn)
        return false;
    const std::string id(columns.front());
    std::optional<Prices> prices = ReadPriceList(columns[priceColumn]);
    // A repeated id is turned away before the rates are touched, so a skipped line leaves no trace
    // in them.
    if (!prices || productPrices.Contains(id))
        return false;

    // Only a positive dollar price can serve as the divisor. With 2 dollars and 50 in another
    // currency, that currency's rate becomes 25, unless an earlier product has set it. Without a
    // dollar price the template named in the last column supplies one, and the line adds no rates.
    if (const double dollars = prices->ValueOr(ECurrencyType::USD, 0); dollars > 0) {
        for (const auto& [currency, price] : *prices)
            if (!exchangeRateToUsd.Contains(currency))
                exchangeRateToUsd.Add(currency, price / dollars);
    } else {
        (*prices)[ECurrencyType::USD] = TemplatePrice(columns.back());
    }
    productPrices.Add(id, std::move(*prices));
    // The title is read from the untouched line, since `plain` has lost the quoted column.
    if (std::string title = FirstTitle(line); !title.empty())
        productTitles.Add(id, std::move(title));
    return true;
}

auto CGooglePricesParser::Tables::ReadPriceList(std::string_view list) const -> std::optional<Prices> {
    constexpr double microUnits = 1'000'000;
    const std::vector<std::string_view> tokens = Split(list, ";");
    Prices prices;
    // The first pair is the store's default price, which belongs to no country.
    for (size_t index = 2; index < tokens.size(); index += 2) {
        const std::string_view country = Trim(tokens[index]);
        const std::optional<ECurrencyType> currency = TryGetCurrencyType(country);
        // The first accepted country of a currency sets its price; later ones are skipped before
        // their price is even parsed.
        if (!currency || prices.Contains(*currency))
            continue;
        // Euro prices differ with each country's tax; Germany's stands for them all.
        if (currency == ECurrencyType::EUR && ParseCode<ECountryType>(country) != ECountryType::DE)
            continue;
        const std::optional<double> price = index + 1 < tokens.size() ? ParsePrice(tokens[index + 1]) : std::nullopt;
        // One bad or missing price rejects the whole product line. A list with nothing but the
        // default pair is accepted: it gives an empty table, and ReadProduct then turns to the
        // template.
        if (!price)
            return std::nullopt;
        prices.Add(*currency, *price / microUnits);
    }
    return prices;
}

double CGooglePricesParser::Tables::TemplatePrice(std::string_view templateId) const {
    if (const double* dollars = tempaltesDb.Find(std::string(templateId)))
        return *dollars;
    CDebug::LogError(fmt::format("Template {} not found", templateId));
    // The product is still kept, at 0 dollars, so prices converted from it are 0 as well.
    return 0;
}

float CGooglePricesParser::GetPrice(std::string_view productId, ECurrencyType currency) {
    return Shipped().GetPrice(productId, currency);
}

std::string CGooglePricesParser::GetTitle(std::string_view productId) {
    return Shipped().GetTitle(productId);
}

std::optional<ECurrencyType> CGooglePricesParser::TryGetCurrencyType(std::string_view countryCode) {
    return Shipped().TryGetCurrencyType(countryCode);
}

const CGooglePricesParser::Tables& CGooglePricesParser::Shipped() {
    // A local static is initialised once, even when several threads call at the same time. Tables
    // copies the ids and titles it keeps into its own strings, so it needs these views only while
    // it is built.
    static const Tables tables({.currencies = EmbeddedFile(CURRENCY_FILE_NAME),
                                .templates = EmbeddedFile(TEMPLATES_FILE_NAME),
                                .prices = EmbeddedFile(PRICES_FILE_NAME)});
    return tables;
}

}  // namespace ServerData
