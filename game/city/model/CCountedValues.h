/// A counted list of plain values, for the city's lists whose items have no server copy of their own.
#pragma once

#include "game/core/model/CData.h"

#include <string>

namespace Brinmoor {

/// A list of plain values that the server counts: it is consistent while it holds as many as the server reported.
template <class T>
struct CCountedValues final : IPlayerIsConsistent, IDataCollectionCountValidator {
    CCountedValues(int serverItemsCount, T collection)
        : Collection(std::move(collection)), ServerItemsCount(serverItemsCount) {}

    bool IsConsistent(bool, bool) const override { return IsCollectionCountValid(); }
    bool IsCollectionCountValid() const override { return std::ssize(Collection) == ServerItemsCount; }
    std::string ToString() const {
        return fmt::format("{0}: {1}, {2}: {3}", "Collection", Collection.size(), "ServerItemsCount", ServerItemsCount);
    }

    T Collection;
    int ServerItemsCount;
};

}  // namespace Brinmoor
