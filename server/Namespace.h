/// The server uses the names of what it shares with the client unqualified.
#pragma once

#include "serverdata/Namespace.h"

namespace LocalServer {
using namespace ServerData;
}
