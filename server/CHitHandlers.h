/// The table from a request's id to the code that answers it. Each feature adds its own from its .cpp file:
///
///     CHitVehicleUpgradeResponse Upgrade(CRequestContext& context, const CHitVehicleUpgradeRequest& request) {
///         CHitVehicleUpgradeResponse response;
///         ...
///         return response;
///     }
///
///     void AddVehicleHandlers(CHitHandlers& handlers) { handlers.Add<CHitVehicleUpgradeRequest>(Upgrade); }
///     REGISTER_HANDLERS(AddVehicleHandlers);
///
/// A request that carries a token reaches its handler only with a valid one, and `context.player` is then its player.
/// An answer whose `Error` is not `Ok` undoes all that the handler wrote.
#pragma once

#include "server/CAccounts.h"
#include "serverdata/protocol/CAnyHit.h"

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>

#define REGISTER_HANDLERS(function)                                                                                    \
    [[maybe_unused]] static const bool registered##function = ::LocalServer::CHitHandlers::RegisterFeature(function)

namespace LocalServer {

struct SServerOptions;

struct CRequestContext {
    CDatabase& database;
    CAccounts& accounts;
    const SServerOptions& options;
    /// Unix seconds, by the server's clock.
    int64_t now = 0;
    /// Of the token that came with the request; 0 for requests without one.
    int64_t player = 0;
    /// The secret that signs the desktop's test accounts of the sign-in services; empty where they are not taken,
    /// which is on a server that is neither developing nor reachable from this machine alone.
    std::string_view testAccountSecret{};
    /// How long the server waits, with the storage free for others, before it sends the answer.
    std::chrono::milliseconds answerDelay{};
    /// When the client made the request (its `ClientTime`, Unix seconds by the client's reading of the server's clock);
    /// 0 when it says none.
    int64_t clientTime = 0;
    /// What the paths of the served pictures go after as they leave for the client; empty where none are served.
    std::string_view picturesAddress{};
};

class CHitHandlers {
public:
    using Handler = std::function<std::shared_ptr<CAnyHit>(CRequestContext& context, const CAnyHit& request)>;
    using Feature = void (*)(CHitHandlers& handlers);

    /// A feature's function that adds its handlers to every server's table. Called before `main`.
    static bool RegisterFeature(Feature feature);
    /// A table with the handlers of every feature.
    static CHitHandlers WithAllFeatures();

    /// `handler` takes the context and the request, and returns the request's response. Throws when a handler of that
    /// request is there already: one request has one meaning.
    template <class Request, class Function>
    void Add(Function handler);
    /// The same, for a request that a server only answers when it runs for development; otherwise it is refused with
    /// `InvalidServiceValidation`.
    template <class Request, class Function>
    void AddForDevelopment(Function handler);

    bool Has(EHit id) const { return handlers.contains(id); }
    /// The answer, or null when no handler has the request's id. Throws what the handler throws.
    std::shared_ptr<CAnyHit> Handle(CRequestContext& context, const CAnyHit& request) const;
    /// An answer of the request's own response class that holds nothing but the error; bare when it has no handler.
    std::shared_ptr<CAnyHit> Failure(EHit id, EErrorState error) const;

private:
    static bool IsDeveloping(const CRequestContext& context);

    template <class Request>
    static typename Request::Response Refusal(EErrorState error) {
        typename Request::Response response;
        response.Error = error;
        return response;
    }

    struct Entry {
        Handler handle;
        std::shared_ptr<CAnyHit> (*fail)(EErrorState error);
    };

    std::map<EHit, Entry> handlers;
};

template <class Request, class Function>
void CHitHandlers::Add(Function handler) {
    if (handlers.contains(Request::hitId))
        throw std::logic_error(fmt::format("Two features answer {}", Request::hitId));
    Entry& entry = handlers[Request::hitId];
    entry.fail = [](EErrorState error) { return MakeHit(Refusal<Request>(error)); };
    entry.handle = [handler = std::move(handler)](CRequestContext& context, const CAnyHit& hit) {
        const auto& request = *hit.As<Request>();
        if constexpr (std::derived_from<Request, CHitRequestTokenBased>) {
            const std::optional<int64_t> player =
                context.accounts.UseCommunicationToken(request.CommunicationToken, context.now);
            if (!player)
                return MakeHit(Refusal<Request>(EErrorState::InvalidCommunicationToken));
            context.player = *player;
        }
        return MakeHit<typename Request::Response>(handler(context, request));
    };
}

template <class Request, class Function>
void CHitHandlers::AddForDevelopment(Function handler) {
    Add<Request>([handler = std::move(handler)](CRequestContext& context, const Request& request) {
        if (!IsDeveloping(context))
            return Refusal<Request>(EErrorState::InvalidServiceValidation);
        return handler(context, request);
    });
}

}  // namespace LocalServer
