/// The cipher step of the payload. The client enciphers with AES and deciphers Triple DES; the server does the inverse.
/// The four strings are the deployment's (CCipherSettings.h); both sides must have the same.
#pragma once

#include "serverdata/Namespace.h"

#include <string>
#include <string_view>

namespace ServerData {

struct CCipherSettings;

/// Both throw `CipherError` for text that they cannot handle.
class ICrypt {
public:
    virtual ~ICrypt() = default;
    virtual std::string GetCrypted(std::string_view text) const = 0;
    virtual std::string GetDecrypted(std::string_view text) const = 0;
};

/// Out: Base64 of AES-CBC with key `r1` and vector `r2`, then the suffix `r3`. In: drops as many characters as `r1`
/// has, then Base64 of Triple DES with key `r4`.
class CClientCrypt final : public ICrypt {
public:
    CClientCrypt(std::string r1, std::string r2, std::string r3, std::string r4);
    explicit CClientCrypt(const CCipherSettings& settings);

    std::string GetCrypted(std::string_view text) const override;
    std::string GetDecrypted(std::string_view text) const override;

private:
    std::string r1, r2, r3, r4;
};

/// The server's side of the same cipher. It insists on the client's suffix.
class CServerCrypt final : public ICrypt {
public:
    explicit CServerCrypt(const CCipherSettings& settings);

    std::string GetCrypted(std::string_view text) const override;
    std::string GetDecrypted(std::string_view text) const override;

private:
    std::string r1, r2, r3, r4;
};

}  // namespace ServerData
