/// The contracts of a stored state, as trips serve them: what a contract asks for, and the booking of a trip's load.
/// The contracts keep their own rules; the trips read and book through this alone.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/UserInfo.h"

#include <optional>
#include <string>

namespace LocalServer {

class ITripContracts {
public:
    struct SContract {
        EContractType Type{};
        EMaterialId Material{};
        /// Not yet sent.
        int Remaining = 0;
        /// One trip, in seconds, before the vehicle's speed.
        int64_t TravelTime = 0;
        /// Locked until then.
        int64_t UnlockTime = 0;
    };

    virtual ~ITripContracts() = default;
    /// None for a contract that the player does not hold.
    virtual std::optional<SContract> Find(const std::string& contractId) const = 0;
    /// A trip leaves for the contract with `amount`, which it no longer misses.
    virtual void Book(const std::string& contractId, int amount) = 0;
};

/// The open contracts of the player's state.
class CStateTripContracts final : public ITripContracts {
public:
    explicit CStateTripContracts(CTransportUserInfoDto& state) : state(state) {}

    std::optional<SContract> Find(const std::string& contractId) const override;
    void Book(const std::string& contractId, int amount) override;

private:
    CContractItemDto* Contract(const std::string& contractId) const;

    CTransportUserInfoDto& state;
};

}  // namespace LocalServer
