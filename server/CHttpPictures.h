/// The pictures that the server's offers name by address, served over plain http on the server's own port: a
/// connection whose first bytes are "GET " or "HEAD" carries a request of http rather than a frame. Only the files of
/// the served folder's "offers" whose names are letters, digits, '-' and '_' followed by ".png" are served, so no
/// address reaches anything else; so are the deployment's two pages (ServedPages); any other path is not found, and any
/// other method is not allowed.
///
/// The state keeps a picture's path alone ("/offers/Harbour.png"), for the port changes from one run of the server
/// to the next: `Addressed` puts the running server's address before it as the offers leave for the client.
#pragma once

#include "platform/net/Tcp.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ServerData {
struct CPlayerDataDynamicOffersSetDto;
}

namespace LocalServer::HttpPictures {

/// The longest request head read; a longer one is refused.
constexpr size_t maxHeadBytes = 8192;
/// The largest picture served.
constexpr size_t maxPictureBytes = 8 << 20;

/// The folder "served" beside the running program, which the build fills.
std::filesystem::path DefaultFolder();

/// Whether a connection that begins with these bytes carries a request of http.
bool IsRequest(std::span<const uint8_t> first);

/// The whole answer to the request head `head` (its lines up to the empty one), from the pictures of `folder`.
std::string Respond(std::string_view head, const std::filesystem::path& folder);

/// Reads the rest of the request's head from `stream`, after the bytes `begun` that were read already, and writes
/// the answer; a head that never ends within its size or the stream's time gets none.
void Serve(Platform::ByteStream& stream, std::string begun, const std::filesystem::path& folder);

/// The path of the picture `name` ("/offers/NAME.png").
std::string PathOf(std::string_view name);
/// Every offer's picture path with the server's `address` ("http://127.0.0.1:PORT") before it; a picture named by a
/// whole address already is left as it is.
void Addressed(std::vector<ServerData::CPlayerDataDynamicOffersSetDto>& sets, std::string_view address);

}  // namespace LocalServer::HttpPictures
