/// Sends one request through a client's socket and waits for its end.
#pragma once

#include "serverdata/protocol/CClientSocket.h"

#include <future>

namespace Testing {

struct SentHit {
    std::optional<ServerData::EErrorState> error;
    std::shared_ptr<ServerData::CAnyHit> response;

    /// The transport's result, or else the server's.
    ServerData::EErrorState Result() const {
        return error ? *error : response->As<ServerData::CHitResponseBase>()->Error;
    }
};

inline SentHit SendAndWait(ServerData::CClientSocket& socket, std::shared_ptr<ServerData::CAnyHit> request) {
    SentHit sent;
    std::promise<void> ended;
    socket.SendData(std::make_shared<ServerData::COutgoingPacket>(
        std::move(request),
        [&](std::shared_ptr<ServerData::CAnyHit> response) {
            sent.response = std::move(response);
            ended.set_value();
        },
        [&](ServerData::EErrorState error) {
            sent.error = error;
            ended.set_value();
        }));
    ended.get_future().get();
    return sent;
}

}  // namespace Testing
