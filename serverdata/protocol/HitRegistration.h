/// `REGISTER_HIT(CBanResponse);` makes a message class known by its id. It also compiles the class's JSON, so it
/// stands in the .cpp file of the message's topic, which must see the whole of every record that the message holds.
#pragma once

#include "platform/base/Codec.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"

#define REGISTER_HIT(Class) [[maybe_unused]] static const bool registered##Class = RegisterHit<Class>()

namespace ServerData {

template <class Message>
bool RegisterHit() {
    return CConfigIncomingDataPreparer::Register({
        .id = Message::hitId,
        .name = TypeName<Message>(),
        .create = [] { return MakeHit<Message>(); },
        .read = [](CAnyHit& hit, const Value& source) { ReadValue(dynamic_cast<Message&>(hit), source); },
        .write = [](const CAnyHit& hit) { return ToValue(dynamic_cast<const Message&>(hit)); },
    });
}

}  // namespace ServerData
