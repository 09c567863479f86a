/// The value cells of the player data. Each holds two copies of one value: the local one, which is what the client
/// believes including its own predictions, and the server's, the last one it confirmed. The UI reads the local copy;
/// responses write the server's; the consistency walk compares them whenever nothing is pending.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/config/game/CConfigStaticValidation.h"
#include "serverdata/config/values/SInt2.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brinmoor {

/// A set of two flags: bit 1 selects the local copy, bit 2 the server's.
enum class EPlayerDataType : int32_t { None = 0, Local = 1, Remote = 2, All = -1 };

constexpr bool SelectsLocal(EPlayerDataType type) {
    return (static_cast<int32_t>(type) & 1) != 0;
}
constexpr bool SelectsRemote(EPlayerDataType type) {
    return (static_cast<int32_t>(type) & 2) != 0;
}

/// Everything that the consistency walk may follow.
class IPlayerData {
public:
    virtual ~IPlayerData() = default;
};

class IPlayerIsConsistent : public IPlayerData {
public:
    virtual bool IsConsistent(bool debug, bool logErrors) const = 0;
};

class IDataCollectionCountValidator {
public:
    virtual ~IDataCollectionCountValidator() = default;
    virtual bool IsCollectionCountValid() const = 0;
};

namespace CellText {

template <class T>
std::string Of(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (requires { value.has_value(); })
        return value ? Of(*value) : std::string();
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return fmt::format("{}", value);
}

}  // namespace CellText

template <class T>
class CData : public IPlayerIsConsistent {
public:
    explicit CData(T defaultValue = T()) : LocalValue(defaultValue), ServerValue(std::move(defaultValue)) {}
    CData(T localValue, T serverValue) : LocalValue(std::move(localValue)), ServerValue(std::move(serverValue)) {}

    CData& UpdateValue(T newValue, EPlayerDataType dataType) {
        if (SelectsLocal(dataType))
            LocalValue = newValue;
        if (SelectsRemote(dataType))
            ServerValue = std::move(newValue);
        return *this;
    }
    const T& GetValue(EPlayerDataType dataType) const { return SelectsLocal(dataType) ? LocalValue : ServerValue; }

    bool IsConsistent(bool, bool) const override { return IsConsistent(); }
    virtual bool IsConsistent() const { return LocalValue == ServerValue; }

    virtual std::string ToString() const {
        return fmt::format("{0}: {1}, {2}: {3}", "LocalValue", CellText::Of(LocalValue), "ServerValue",
                           CellText::Of(ServerValue));
    }

    T LocalValue;
    T ServerValue;
};

using CDataInt = CData<int32_t>;
using CDataBool = CData<bool>;
/// An absent text never equals an empty one.
using CDataString = CData<std::optional<std::string>>;
using CDataInt2 = CData<ServerData::SInt2>;
using CDataNullableLong = CData<std::optional<int64_t>>;
template <class E>
using CDataEnum = CData<E>;

class CDataLong : public CData<int64_t> {
public:
    using CData::CData;
};

class CDataFloat : public CData<float> {
public:
    using CData::CData;
    bool IsConsistent() const override {
        const float difference = LocalValue - ServerValue;
        return difference >= -0.01f && difference <= 0.01f;
    }
};

class CDataDouble : public CData<double> {
public:
    using CData::CData;
    bool IsConsistent() const override {
        const float difference = static_cast<float>(LocalValue) - static_cast<float>(ServerValue);
        return difference >= -0.01f && difference <= 0.01f;
    }
};

/// A time of the server clock: 40 seconds apart is too far.
class CDataServerTime final : public CDataLong {
public:
    using CDataLong::CDataLong;
    bool IsConsistent() const override { return std::llabs(LocalValue - ServerValue) < 40; }
};

/// Consistent within 5 % of the server's copy, or within 3.
template <class Base>
class CDataTolerance final : public Base {
public:
    using Base::Base;
    bool IsConsistent() const override {
        return ServerData::CConfigStaticValidation().IsValueConsistent(this->ServerValue, this->LocalValue);
    }
};

using CDataIntTolerance = CDataTolerance<CDataInt>;
using CDataLongTolerance = CDataTolerance<CDataLong>;
using CDataFloatTolerance = CDataTolerance<CDataFloat>;
using CDataDoubleTolerance = CDataTolerance<CDataDouble>;

/// The road cells of a city as "x;y;x;y": consistent when both copies name the same cells, in any order.
class CDataStringRoads final : public CData<std::optional<std::string>> {
public:
    static constexpr char Separator = ';';

    explicit CDataStringRoads(std::string text = {});
    CDataStringRoads& UpdateValue(std::string text, EPlayerDataType dataType);
    bool IsConsistent() const override { return RoadsLocal == RoadsRemote; }

    /// A part that is no number, and an odd last part, are left out.
    static std::set<std::pair<int, int>> GenerateRoadSet(std::string_view text);

    std::set<std::pair<int, int>> RoadsLocal;
    std::set<std::pair<int, int>> RoadsRemote;
};

/// A collection of player-data records; it checks each of its elements, in order, and stops at the first that fails.
template <class T>
class CDataCollection : public IPlayerIsConsistent, public IDataCollectionCountValidator {
public:
    explicit CDataCollection(T collection = T()) : Collection(std::move(collection)) {}

    bool IsConsistent(bool debug, bool logErrors) const override { return IsCollectionConsistent(debug, logErrors); }
    bool IsCollectionCountValid() const override { return true; }

    bool IsCollectionConsistent(bool debug, bool logErrors) const {
        for (const auto& element : Collection)
            if (!IsElementConsistent(element, debug, logErrors))
                return false;
        return true;
    }

    virtual std::string ToString() const { return fmt::format("{0}: {1}", "Collection", Collection.size()); }

    T Collection;

private:
    template <class E>
    static bool IsElementConsistent(const E& element, bool debug, bool logErrors) {
        if constexpr (requires { element.second; })
            return IsElementConsistent(element.second, debug, logErrors);
        else if constexpr (requires { element->IsConsistent(debug, logErrors); })
            return !element || element->IsConsistent(debug, logErrors);
        else if constexpr (requires { element.IsConsistent(debug, logErrors); })
            return element.IsConsistent(debug, logErrors);
        else
            return true;  // a plain value has a single copy; only the count can disagree
    }
};

/// Also compares the number of elements with the number that the server reported.
template <class T>
class CDataCollectionCounted final : public CDataCollection<T> {
public:
    CDataCollectionCounted(int serverItemsCount, T collection)
        : CDataCollection<T>(std::move(collection)), ServerItemsCount(serverItemsCount) {}

    bool IsConsistent(bool debug, bool logErrors) const override {
        return this->IsCollectionConsistent(debug, logErrors) && IsCollectionCountValid();
    }
    bool IsCollectionCountValid() const override {
        return static_cast<int>(this->Collection.size()) == ServerItemsCount;
    }
    std::string ToString() const override {
        return fmt::format("{0}: {1}, {2}: {3}/{4}", "Collection", this->Collection.size(), "ServerItemsCount",
                           ServerItemsCount, this->Collection.size());
    }

    int ServerItemsCount;
};

/// The value of one custom player flag.
struct CCustomPlayerDataValue : IPlayerData {
    CCustomPlayerDataValue(bool boolValue, int intValue) : BoolValue(boolValue), IntValue(intValue) {}

    CDataBool BoolValue;
    CDataInt IntValue;
};

namespace CCustomExtensions {

/// The element at [X][Y], or `outOfBounds` outside the grid.
template <class E, class Coordinates>
E GetValueAt(const std::vector<std::vector<E>>& grid, const Coordinates& coords, E outOfBounds) {
    if (coords.X < 0 || static_cast<size_t>(coords.X) >= grid.size())
        return outOfBounds;
    const auto& column = grid[static_cast<size_t>(coords.X)];
    if (coords.Y < 0 || static_cast<size_t>(coords.Y) >= column.size())
        return outOfBounds;
    return column[static_cast<size_t>(coords.Y)];
}

template <class E, class Coordinates>
void SetValueAt(std::vector<std::vector<E>>& grid, const Coordinates& coords, E value) {
    if (coords.X < 0 || static_cast<size_t>(coords.X) >= grid.size())
        return;
    auto& column = grid[static_cast<size_t>(coords.X)];
    if (coords.Y < 0 || static_cast<size_t>(coords.Y) >= column.size())
        return;
    column[static_cast<size_t>(coords.Y)] = std::move(value);
}

}  // namespace CCustomExtensions

}  // namespace Brinmoor
