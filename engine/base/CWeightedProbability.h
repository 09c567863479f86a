/// Picks one item of a list, each with a chance in proportion to its whole-number weight. The draw cannot be repeated
/// by the other side of the connection.
#pragma once

#include "engine/Namespace.h"

#include <cstdint>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>

namespace OrvelEngine {

/// `name`, `weight` and `meetsCondition` are callables or members of an item. Items that fail the condition are passed
/// over.
class CWeightedProbability {
public:
    class IItem {
    public:
        virtual ~IItem() = default;

        virtual std::string Name() const = 0;
        virtual int WeightedProbability() const = 0;
    };

    /// The condition that every item meets.
    struct SAny {
        bool operator()(const auto&) const { return true; }
    };

    template <class Items>
    using Item = std::ranges::range_value_t<Items>;

    /// From a list of `IItem`s, or of pointers to them. Null when nothing has a weight.
    template <class Items, class Condition = SAny>
    static const Item<Items>* GetRandomItem(const Items& items, Condition meetsCondition = {}) {
        const int sum = Sum(items, &IItem::Name, &IItem::WeightedProbability, meetsCondition);
        return Pick(items, meetsCondition, &IItem::WeightedProbability, sum);
    }

    /// `defaultItem` when nothing has a weight.
    template <class Items, class Name, class Weight, std::predicate<const Item<Items>&> Condition = SAny>
    static Item<Items> GetRandomItem(const Items& items, const Item<Items>& defaultItem, Name name, Weight weight,
                                     Condition meetsCondition = {}) {
        return GetRandomItem(items, defaultItem, meetsCondition, weight, Sum(items, name, weight, meetsCondition));
    }

    /// With a known sum. What the sum has over the weights is the chance of `defaultItem`.
    template <class Items, class Condition, class Weight>
    static Item<Items> GetRandomItem(const Items& items, const Item<Items>& defaultItem, Condition meetsCondition,
                                     Weight weight, int weightedProbabilitySum) {
        const Item<Items>* picked = Pick(items, meetsCondition, weight, weightedProbabilitySum);
        return picked ? *picked : defaultItem;
    }

    /// Throws `std::invalid_argument` for a negative weight, and `std::overflow_error` when the sum does not fit.
    template <class Items, class Name, class Weight, class Condition = SAny>
    static int Sum(const Items& items, Name name, Weight weight, Condition meetsCondition = {}) {
        int64_t sum = 0;
        for (const auto& item : items) {
            if (!std::invoke(meetsCondition, item))
                continue;
            const int itemWeight = std::invoke(weight, item);
            if (itemWeight < 0)
                FailNegativeWeight(std::invoke(name, item));
            sum += itemWeight;
        }
        return CheckedSum(sum);
    }

private:
    template <class Items, class Condition, class Weight>
    static const Item<Items>* Pick(const Items& items, Condition meetsCondition, Weight weight, int sum) {
        const int drawn = Draw(sum);
        int64_t running = 0;
        for (const auto& item : items) {
            if (!std::invoke(meetsCondition, item))
                continue;
            running += std::invoke(weight, item);
            if (drawn < running)
                return &item;
        }
        return nullptr;
    }

    static int Draw(int sum);
    static int CheckedSum(int64_t sum);
    [[noreturn]] static void FailNegativeWeight(std::string_view name);
};

}  // namespace OrvelEngine
