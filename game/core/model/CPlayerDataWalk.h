/// The walk of the consistency check over the player data (the root's `CPlayerDataProperties`): each part of the
/// player data has a `Walk` beside it that checks its cells in the order in which the part declares them, and stops
/// at the first that is not consistent.
///
///     bool Walk(const CWalk& walk, const CPlayerDataHyperloop& part) {
///         constexpr std::string_view owner = "CPlayerDataHyperloop";
///         return walk.Cell("CompletedHyperloops", part.CompletedHyperloops, owner) && ...;
///     }
#pragma once

#include "game/core/model/CData.h"
#include "platform/base/Log.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Brinmoor {

struct CPlayerDataCurrencies;
struct CPlayerDataCustomFlags;
struct CPlayerDataProfile;
struct CPlayerDataProgress;

/// One walk; `owner` is the text form of the object whose members are being checked.
class CWalk {
public:
    CWalk(bool debug, bool logErrors) : debug(debug), logErrors(logErrors) {}

    template <class T>
    bool Cell(std::string_view member, const T& cell, std::string_view owner) const {
        Debug(member, cell.ToString());
        // Through the base: a cell kind with its own comparison hides the walk's overload.
        if (static_cast<const IPlayerIsConsistent&>(cell).IsConsistent(debug, logErrors))
            return true;
        Inconsistent(member, cell.ToString(), owner);
        return false;
    }

    /// A dictionary cell: each entry's value by `checkValue`, then the count.
    template <class Collection, class CheckValue>
    bool Entries(std::string_view member, const Collection& collection, std::string_view owner,
                 CheckValue checkValue) const {
        Debug(member, collection.ToString());
        for (const auto& [key, value] : collection.Collection)
            if (!checkValue(value, fmt::format("[{0}, {1}]", key, TextOf(value))))
                return Failed(member, collection, owner);
        return collection.IsCollectionCountValid() || Failed(member, collection, owner);
    }

private:
    template <class Value>
    static std::string TextOf(const Value& value) {
        if constexpr (requires { value.ToString(); })
            return value.ToString();
        else
            return "CCustomPlayerDataValue";
    }

    void Debug(std::string_view member, const std::string& text) const {
        if (debug)
            Platform::Log::Info("ValidateObject - property '{0}' {1}", member, text);
    }

    void Inconsistent(std::string_view member, const std::string& text, std::string_view owner) const {
        if (logErrors)
            Platform::Log::Error("Inconsistent player data on {0} {1} in {2}", member, text, owner);
    }

    /// The element that failed has written its own line; a wrong count adds one.
    template <class Collection>
    bool Failed(std::string_view member, const Collection& collection, std::string_view owner) const {
        if (!collection.IsCollectionCountValid())
            Inconsistent(member, collection.ToString(), owner);
        return false;
    }

    bool debug;
    bool logErrors;
};

bool Walk(const CWalk& walk, const CPlayerDataProgress& part);
bool Walk(const CWalk& walk, const CPlayerDataProfile& part);
bool Walk(const CWalk& walk, const CPlayerDataCurrencies& part);
bool Walk(const CWalk& walk, const CPlayerDataCustomFlags& part);

}  // namespace Brinmoor
