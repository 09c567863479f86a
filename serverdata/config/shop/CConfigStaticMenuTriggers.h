/// The story contracts after which the game may ask for a rating, for a linked account or for leave to notify.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/MenuTriggers.h"
#include "serverdata/config/ids/StoryContracts.h"

#include <array>
#include <vector>

namespace ServerData {

class CConfigStaticMenuTriggersBase {
public:
    /// Knows only the triggers that are not tested in variants.
    bool IsReadyToTrigger(EStoryContract contract, EMenuTriggers trigger) const;
    /// A trigger that is not tested in variants ignores the variant.
    bool IsReadyToTriggerABVariant(EStoryContract contract, EMenuTriggers trigger, int variant) const;

protected:
    void AddTrigger(EStoryContract contract, EMenuTriggers trigger);
    void AddVariantTrigger(EStoryContract contract, EMenuTriggers trigger, int variant);

private:
    using Table = OrderedMap<EStoryContract, std::vector<EMenuTriggers>>;

    static bool ShouldTrigger(const Table& table, EStoryContract contract, EMenuTriggers trigger);

    Table triggersDbNonVariant;
    OrderedMap<int, Table> triggersDbByVariant;
    OrderedSet<EMenuTriggers> abTestedTriggers;
};

class CConfigStaticMenuTriggers : public CConfigStaticMenuTriggersBase {
public:
    static constexpr std::array RateUsABTestVariants{0, 1, 2};

    CConfigStaticMenuTriggers();
};

}  // namespace ServerData
