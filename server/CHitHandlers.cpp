/*
 * Gathers the features that register themselves, builds a server's table from them and finds the
 * entry for a request by its id.
 */
#include "server/CHitHandlers.h"

#include "server/CServer.h"

#include <vector>

namespace LocalServer {
namespace {

// Built on first use, so a registration from another .cpp file finds the list ready whatever the
// order of static initialization.
std::vector<CHitHandlers::Feature>& Features() {
    static std::vector<CHitHandlers::Feature> features;
    return features;
}

}  // namespace

bool CHitHandlers::RegisterFeature(Feature feature) {
    Features().push_back(feature);
    return true;
}

CHitHandlers CHitHandlers::WithAllFeatures() {
    CHitHandlers table;
    for (const Feature feature : Features())
        feature(table);
    return table;
}

bool CHitHandlers::IsDeveloping(const CRequestContext& context) {
    return context.options.develop;
}

std::shared_ptr<CAnyHit> CHitHandlers::Handle(CRequestContext& context, const CAnyHit& request) const {
    const auto found = handlers.find(request.Id());
    // Set before the handler runs, which reads it from the context.
    if (const auto* sent = request.As<CHitRequestBase>())
        context.clientTime = sent->ClientTime;
    return found != handlers.end() ? found->second.handle(context, request) : nullptr;
}

std::shared_ptr<CAnyHit> CHitHandlers::Failure(EHit id, EErrorState error) const {
    const auto found = handlers.find(id);
    return found != handlers.end() ? found->second.fail(error) : MakeHit(CHitResponseBase(error));
}

}  // namespace LocalServer
