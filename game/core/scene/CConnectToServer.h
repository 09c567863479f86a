/// The connect step of the start-up: prepares the server facade, finds the game server's address, chooses how the
/// player signs in, sends the connect request and, when it is answered, stores the tokens and builds the player data.
/// Every failure leaves a dialog on the screen.
#pragma once

#include "platform/scene/Component.h"
#include "serverdata/protocol/EErrorState.h"

#include <memory>

namespace ServerData {
struct CHitConnectResponse;
}

namespace Brinmoor {

class CConnectToServer {
public:
    /// What the connect callbacks report.
    class CConnectionResult {
    public:
        bool IsDone() const { return done; }
        bool IsSuccess() const { return success; }
        void SetIsDone(bool state) { done = state; }
        void SetIsSuccess(bool state) { success = state; }

    private:
        bool done = false;
        bool success = false;
    };

    /// Awaited by the start-up; the connect routine runs on the host from the moment this is made.
    class CServerConnection {
    public:
        static std::shared_ptr<CServerConnection> Begin(Platform::Component& host);

        bool IsDone() const { return isDone; }
        bool WasSuccess() const { return wasSuccess; }

    private:
        static Platform::Routine Connect(std::shared_ptr<CServerConnection> self);
        static void OnConnected(const ServerData::CHitConnectResponse& response, CConnectionResult& result);
        static void OnFailed(ServerData::EErrorState state, CConnectionResult& result);

        bool isDone = false;
        bool wasSuccess = false;
    };
};

}  // namespace Brinmoor
