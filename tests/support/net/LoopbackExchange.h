/// A test's side of a plain exchange with a server on this machine's loopback address: a request sent as it stands,
/// and all that comes back until the server closes.
#pragma once

#include <string>
#include <string_view>

namespace Testing {

/// The whole answer to `request` at 127.0.0.1:`port`; empty when nothing answers or the server closes at once.
std::string ExchangeOverLoopback(int port, std::string_view request);

/// A plain GET of "http://127.0.0.1:PORT/path", head and body; empty for an address elsewhere or when nothing answers.
std::string GetOverLoopback(std::string_view address);

}  // namespace Testing
