/// What a store product costs in each currency, by the price lists in `prices/`, for when there is no store to ask.
/// The build compiles the lists in, and the first use reads them.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Countries.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ServerData {

class CGooglePricesParser {
public:
    static constexpr std::string_view PRICES_FILE_NAME = "inaps.csv";
    static constexpr std::string_view TEMPLATES_FILE_NAME = "inaps-templates.csv";
    static constexpr std::string_view CURRENCY_FILE_NAME = "country_currency.csv";

    /// The content of the three lists. A line that is malformed or repeats an id is skipped with a warning.
    class Tables {
    public:
        struct Texts {
            std::string_view currencies;
            std::string_view templates;
            std::string_view prices;
        };

        explicit Tables(const Texts& texts);

        float GetPrice(std::string_view productId, ECurrencyType currency) const;
        /// The title that the list gives the product in its first language; empty when it gives none.
        std::string GetTitle(std::string_view productId) const;
        std::optional<ECurrencyType> TryGetCurrencyType(std::string_view countryCode) const;

    private:
        /// In whole units of each currency.
        using Prices = OrderedMap<ECurrencyType, double>;

        // Each returns whether the line was well formed.
        bool ReadCountry(std::string_view line);
        bool ReadTemplate(std::string_view line);
        bool ReadProduct(std::string_view line);

        std::optional<Prices> ReadPriceList(std::string_view list) const;
        double TemplatePrice(std::string_view templateId) const;

        OrderedMap<ECountryType, ECurrencyType> countryCurrency;
        /// In US dollars.
        OrderedMap<std::string, double> tempaltesDb;
        OrderedMap<std::string, Prices> productPrices;
        OrderedMap<std::string, std::string> productTitles;
        /// What one US dollar buys, going by the first product that lists the currency.
        Prices exchangeRateToUsd;
    };

    /// In whole units, converted from the US price when the product does not list the currency. 0 for an empty id,
    /// and with an error in the log for a price that cannot be found.
    static float GetPrice(std::string_view productId, ECurrencyType currency);
    static std::string GetTitle(std::string_view productId);
    static std::optional<ECurrencyType> TryGetCurrencyType(std::string_view countryCode);

    static std::span<const ECurrencyType> GetCurrencyTypes() { return EnumValues<ECurrencyType>(); }
    static std::span<const ECountryType> GetCountryTypes() { return EnumValues<ECountryType>(); }

private:
    static const Tables& Shipped();
};

}  // namespace ServerData
