/*
 * Records for reporting a payment, reading a store's receipt and redeeming a promo code.
 * StorePurchaseReceipt is the one with a parser: FromString turns the store's JSON into a record
 * by way of the same Fields list. Its Store can then be compared with IOS and ANDROID to tell the
 * stores apart.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

// The backend's calls about payments and promo codes.

struct RegisterPayment {
    std::optional<std::string> userName;
    // A float keeps about seven significant digits, so a large amount such as 16777217 is stored
    // as 16777216.
    float paymentAmountOut = 0;
    float paymentAmountLocal = 0; // in paymentCurrency
    std::optional<std::string> paymentCurrency;

    static constexpr auto Fields(auto field) {
        using R = RegisterPayment;
        return std::tuple{field(2, "userName", &R::userName),
                          field(3, "paymentAmountOut", &R::paymentAmountOut),
                          field(4, "paymentAmountLocal", &R::paymentAmountLocal),
                          field(5, "paymentCurrency", &R::paymentCurrency)};
    }
};

// An app store's proof of a purchase.
struct StorePurchaseReceipt {
    std::optional<std::string> Store;
    std::optional<std::string> TransactionID;
    std::optional<std::string> Payload;
    std::optional<std::string> DeveloperPayload;

    // The values of Store.
    static constexpr std::string_view IOS = "AppleAppStore";
    static constexpr std::string_view ANDROID = "GooglePlay";

    // A compile-time flag on the type, for receipts with more keys than the four that Fields
    // lists.
    static constexpr bool IgnoresUnknownFields = true;

    // From the JSON that the store hands out. Throws JsonError.
    static StorePurchaseReceipt FromString(std::string_view receipt);

    static constexpr auto Fields(auto field) {
        using R = StorePurchaseReceipt;
        return std::tuple{field(0, "Store", &R::Store), field(1, "TransactionID", &R::TransactionID),
                          field(2, "Payload", &R::Payload),
                          field(3, "DeveloperPayload", &R::DeveloperPayload)};
    }
};

struct UsePromo {
    std::optional<std::string> Promo;

    static constexpr auto Fields(auto field) {
        using R = UsePromo;
        return std::tuple{field(1, "Promo", &R::Promo)};
    }
};

// Starts at 1, so ALREADY is 2 and NO_PROMO is 4. The {} in UsePromoResponse gives 0, which
// matches none of them and so marks a reply without a code.
enum class PromoCodeResponseCode { LIMIT_MAX = 1, ALREADY, ACTIVATED, NO_PROMO };

struct UsePromoResponse {
    PromoCodeResponseCode PromoResponseCode{};
    std::optional<std::string> Function;
    std::optional<std::string> Parameter;
    std::optional<std::string> PromoCode;

    static constexpr auto Fields(auto field) {
        using R = UsePromoResponse;
        return std::tuple{field(1, "PromoResponseCode", &R::PromoResponseCode),
                          field(2, "Function", &R::Function), field(3, "Parameter", &R::Parameter),
                          field(4, "PromoCode", &R::PromoCode)};
    }
};
