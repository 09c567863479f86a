/// A message of any class, as the transport and the queues hold it: `MakeHit(request)`, then `hit->As<CBanResponse>()`.
#pragma once

#include "serverdata/protocol/CHitBase.h"

#include <memory>

namespace ServerData {

class CAnyHit {
public:
    virtual ~CAnyHit() = default;

    /// The id of the message's class. Unlike the `Hit` key, no peer can change it.
    virtual EHit Id() const = 0;

    /// The message, if it is of that class or has that base; otherwise null.
    template <std::derived_from<CHitBase> Message>
    Message* As() {
        return dynamic_cast<Message*>(this);
    }

    template <std::derived_from<CHitBase> Message>
    const Message* As() const {
        return dynamic_cast<const Message*>(this);
    }
};

/// Lends a message the run-time type that it cannot have itself and stay an aggregate.
template <std::derived_from<CHitBase> Message>
class CBoxedHit final : public CAnyHit, public Message {
public:
    explicit CBoxedHit(Message message) : Message(std::move(message)) {}

    EHit Id() const override { return Message::hitId; }
};

template <std::derived_from<CHitBase> Message>
std::shared_ptr<CAnyHit> MakeHit(Message message = Message()) {
    return std::make_shared<CBoxedHit<Message>>(std::move(message));
}

}  // namespace ServerData
