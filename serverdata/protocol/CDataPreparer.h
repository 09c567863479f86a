/// Between a message and the payload of its frame: JSON text, enciphered when the build says so, as UTF-8 bytes,
/// compressed when longer than `CSettings::MIN_SIZE_TO_USE_ZIP`. The client writes requests and reads responses with
/// `CClientCrypt`; the server does the inverse with `CServerCrypt`.
#pragma once

#include "serverdata/protocol/CPacketBase.h"
#include "serverdata/protocol/ICrypt.h"
#include "serverdata/protocol/SHitWrapper.h"

#include <memory>

namespace ServerData {

class COutgoingDataPreparer {
public:
    explicit COutgoingDataPreparer(std::shared_ptr<const ICrypt> crypt) : cryptProvider(std::move(crypt)) {}

    /// Fills the packet with the frame of the message. `TooLongData` when the frame does not fit the pool. A cipher
    /// failure is logged and thrown on: a message never leaves unenciphered while the build enciphers. `debug` has no
    /// effect.
    EErrorState PrepareOutgoingData(const CAnyHit& hit, COutPacket& packet, bool doCrypt, bool debug,
                                    bool noCompression) const;

private:
    std::shared_ptr<const ICrypt> cryptProvider;
};

class CIncomingDataPreparer {
public:
    explicit CIncomingDataPreparer(std::shared_ptr<const ICrypt> crypt) : cryptProvider(std::move(crypt)) {}

    /// Of a complete packet. Never throws; `debug` has no effect, and `noCompression` ignores the compressed flag.
    SHitWrapper DecodeIncomingHit(CInPacket& packet, bool doCrypt, bool debug, bool noCompression) const;
    /// The payload of a complete packet, unpacked but still enciphered. Throws `GzipError` for one that cannot be.
    std::string ReadText(CInPacket& packet, bool noCompression) const;

private:
    std::shared_ptr<const ICrypt> cryptProvider;
};

}  // namespace ServerData
