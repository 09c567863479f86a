/*
 * Answers one HTTP request per connection with a page, a picture or an error status. Serve gathers
 * bytes until the blank line that ends the head and hands them to Respond, which takes the request
 * line apart, tries the pages first and then the picture files, and returns the whole answer as
 * one string. PathOf builds the paths that FileOf later takes apart, and Addressed completes them
 * for the client. No state is kept between calls.
 */
#include "server/CHttpPictures.h"

#include "platform/base/Files.h"
#include "server/services/CServedPages.h"
#include "serverdata/config/shop/CPlayerDataDynamicOffersDto.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <system_error>

namespace LocalServer::HttpPictures {

namespace {

constexpr std::string_view offersPath = "/offers/";
constexpr std::string_view pictureExtension = ".png";
constexpr std::chrono::seconds stepLimit{5};

// Without dots, slashes or percent signs a name stays a single path component, which is what keeps
// FileOf inside the offers folder. The empty name is refused too, so "/offers/.png" names nothing.
bool IsPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Content-Length counts the body even when it is left out, since an answer to HEAD describes what
// GET would send.
std::string Answer(std::string_view status, std::string_view type, std::string_view body, bool withBody) {
    return fmt::format("HTTP/1.1 {0}\r\nContent-Type: {1}\r\nContent-Length: {2}\r\nConnection: close\r\n"
                       "Cache-Control: no-store\r\n\r\n{3}",
                       status, type, body.size(), withBody ? body : std::string_view());
}

std::string Plain(std::string_view status, bool withBody = true) {
    return Answer(status, "text/plain; charset=utf-8", fmt::format("{}\n", status), withBody);
}

/// The file of the picture that `target` names under `folder`, or empty for a target that names none.
std::filesystem::path FileOf(std::string_view target, const std::filesystem::path& folder) {
    if (!target.starts_with(offersPath) || !target.ends_with(pictureExtension))
        return {};
    // The subtraction cannot wrap: the prefix ends in '/' and the extension begins with '.', so
    // the two never overlap. "/offers/Harbour.png" has 19 characters, and 19 - 8 - 4 leaves the 7
    // of the name.
    const std::string_view name =
        target.substr(offersPath.size(), target.size() - offersPath.size() - pictureExtension.size());
    if (!IsPlainName(name))
        return {};
    return folder / "offers" / fmt::format("{}{}", name, pictureExtension);
}

}  // namespace

// Linux's link to the running binary makes the folder independent of the working directory. If it
// cannot be read the path is empty, and Respond answers pictures with 404.
std::filesystem::path DefaultFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path() / "served";
}

// Both prefixes are four bytes long, so fewer than four bytes give false.
bool IsRequest(std::span<const uint8_t> first) {
    const std::string_view begun(reinterpret_cast<const char*>(first.data()), first.size());
    return begun.starts_with("GET ") || begun.starts_with("HEAD");
}

std::string Respond(std::string_view head, const std::filesystem::path& folder) {
    const size_t lineEnd = head.find("\r\n");
    const std::string_view line = head.substr(0, lineEnd);
    // METHOD TARGET VERSION, one blank between each.
    const size_t firstBlank = line.find(' ');
    // A missing first blank is carried on as npos, so the test of secondBlank below covers both.
    // "GET /offers/Harbour.png HTTP/1.1" has its blanks at 3 and 23, which gives a target of 19
    // characters.
    const size_t secondBlank = firstBlank == std::string_view::npos ? firstBlank : line.find(' ', firstBlank + 1);
    if (lineEnd == std::string_view::npos || secondBlank == std::string_view::npos ||
        line.find(' ', secondBlank + 1) != std::string_view::npos ||
        !line.substr(secondBlank + 1).starts_with("HTTP/1."))
        return Plain("400 Bad Request");
    const std::string_view method = line.substr(0, firstBlank);
    const std::string_view target = line.substr(firstBlank + 1, secondBlank - firstBlank - 1);
    const bool withBody = method == "GET";
    if (!withBody && method != "HEAD")
        return Plain("405 Method Not Allowed");
    if (const std::optional<std::string_view> page = ServedPages::Find(target))
        return Answer("200 OK", "text/html; charset=utf-8", *page, withBody);
    const std::filesystem::path file = FileOf(target, folder);
    std::error_code error;
    // The overload with an error code reports a missing file without throwing. The size is tested
    // before Read, so a picture over the limit is refused without being loaded; exactly 8388608
    // bytes still pass.
    const auto size = file.empty() || folder.empty() ? 0 : std::filesystem::file_size(file, error);
    if (file.empty() || folder.empty() || error || size > maxPictureBytes)
        return Plain("404 Not Found", withBody);
    // The file can vanish or become unreadable after its size was taken, hence a second 404.
    const std::optional<std::string> bytes = Platform::Files::Read(file);
    if (!bytes)
        return Plain("404 Not Found", withBody);
    return Answer("200 OK", "image/png", *bytes, withBody);
}

void Serve(Platform::ByteStream& stream, std::string begun, const std::filesystem::path& folder) {
    std::string head = std::move(begun);
    std::array<uint8_t, 1024> chunk{};
    // The whole head is searched each time, because the four closing bytes may be split between
    // two reads.
    while (head.find("\r\n\r\n") == std::string::npos) {
        // Tested before each read, so a head of exactly 8192 bytes still gets one more and may
        // grow to 9216.
        if (head.size() > maxHeadBytes) {
            const std::string refused = Plain("431 Request Header Fields Too Large");
            stream.Write({reinterpret_cast<const uint8_t*>(refused.data()), refused.size()}, stepLimit);
            return;
        }
        const Platform::NetTransfer read = stream.Read(chunk, stepLimit);
        // A read of nothing ends the loop as well, which could otherwise spin without progress.
        if (read.result != Platform::NetResult::Ok || read.count == 0)
            return;
        head.append(reinterpret_cast<const char*>(chunk.data()), read.count);
    }
    const std::string answer = Respond(head, folder);
    stream.Write({reinterpret_cast<const uint8_t*>(answer.data()), answer.size()}, stepLimit);
}

std::string PathOf(std::string_view name) {
    return fmt::format("{0}{1}{2}", offersPath, name, pictureExtension);
}

// Changes the offers in place, so it belongs on what is sent, not on the stored state. With no
// address a path becomes empty, as the client could not resolve it.
void Addressed(std::vector<ServerData::CPlayerDataDynamicOffersSetDto>& sets, std::string_view address) {
    for (ServerData::CPlayerDataDynamicOffersSetDto& set : sets)
        for (ServerData::CPlayerDataDynamicOfferDto& offer : set.Offers)
            if (offer.CustomImageUrl.starts_with('/'))
                offer.CustomImageUrl =
                    address.empty() ? std::string() : fmt::format("{0}{1}", address, offer.CustomImageUrl);
}

}  // namespace LocalServer::HttpPictures
