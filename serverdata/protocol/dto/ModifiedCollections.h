/// Collections that the server sends only in part, with the size of the whole on the server, so that the client can
/// tell whether its copy is complete.
#pragma once

#include "platform/base/Fields.h"

#include <vector>

namespace ServerData {

/// The changed items of a kind.
template <class Item>
struct CModifiedCollectionBase {
    /// How many items of this kind the player's whole collection holds on the server after the change.
    int TotalCollectionLenght = 0;
    std::vector<Item> Collection;
    FIELDS(TotalCollectionLenght, Collection)
};

/// One changed item, or one list of them.
template <class T>
struct CModifiedCollectionItemBase {
    int TotalCollectionLenght = 0;
    T Item;
    FIELDS(TotalCollectionLenght, Item)
};

}  // namespace ServerData
