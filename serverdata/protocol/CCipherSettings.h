/// The four strings of the payload cipher, kept in the data folder as cipher.json (mode 0600) and shared by client and
/// server. The first to need them makes them at random.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/Namespace.h"

#include <filesystem>
#include <string>

namespace ServerData {

struct CCipherSettings {
    static constexpr std::string_view fileName = "cipher.json";

    /// Reads the folder's file, or makes one when there is none. Throws `std::runtime_error`, naming the file, for
    /// one that cannot be read or holds unusable strings; such a file is left as it is.
    static CCipherSettings LoadOrCreate(const std::filesystem::path& folder);
    static CCipherSettings Random();
    /// Throws `std::runtime_error` when a string has a length that its cipher cannot take.
    void Check() const;

    /// The AES key of the client's requests; its length is also that of the suffix of the server's answers.
    std::string r1;
    /// The AES vector.
    std::string r2;
    /// The suffix of the client's requests.
    std::string r3;
    /// The Triple DES key of the server's answers.
    std::string r4;
    FIELDS(r1, r2, r3, r4)
};

}  // namespace ServerData
