/// Gzip data (RFC 1952) of a single member. Any thread may call these.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

/// Data that is not gzip, is cut short, or unpacks to more than was allowed.
class GzipError : public std::runtime_error {
public:
    GzipError(const std::string& problem, bool tooLong) : runtime_error(problem), tooLong(tooLong) {}

    /// The data was sound as far as it was read, but held more than the limit.
    bool tooLong;
};

std::string Gzip(std::string_view bytes);
/// Throws `GzipError`, and stops as soon as the output would pass `maxBytes`.
std::string Gunzip(std::string_view data, size_t maxBytes);

}  // namespace Platform
