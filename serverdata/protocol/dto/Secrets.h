/// How a text form for logs shows a secret (a token, a receipt, a signature): by whether there is one.
#pragma once

#include <string_view>

namespace ServerData {

inline std::string_view Presence(std::string_view secret) {
    return secret.empty() ? "absent" : "present";
}

}  // namespace ServerData
