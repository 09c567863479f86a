/// The two pages of this deployment that the settings open in the browser, the privacy statement and the terms of
/// service. The server serves them over http on its own port, as it serves the offers' pictures, and names their
/// addresses to every client in the remote configuration of the connect's answer.
#pragma once

#include "server/Namespace.h"
#include "serverdata/protocol/dto/Connection.h"

#include <optional>
#include <string_view>

namespace LocalServer::ServedPages {

constexpr std::string_view privacyPath = "/pages/privacy.html";
constexpr std::string_view termsPath = "/pages/terms.html";

/// The page at the request's target, an HTML document; none for any other target.
std::optional<std::string_view> Find(std::string_view target);

/// The pages' addresses, with the running server's `address` ("http://127.0.0.1:PORT") before their paths, as values
/// of the remote configuration; none where the server serves nothing over http (an empty address).
void AddAddresses(CRemoteConfigDto& config, std::string_view address);

}  // namespace LocalServer::ServedPages
