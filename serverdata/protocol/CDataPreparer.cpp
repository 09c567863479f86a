/*
 * Turns a message into a frame and a received frame back into a message. Outgoing text is
 * serialized, enciphered and then compressed, so the incoming side must unpack first and decipher
 * second. The message id and the compressed flag are handed to the packet beside the payload,
 * which is how the reader can pick the class before it parses any JSON. Incoming failures become
 * an `EErrorState` without a message.
 */
#include "serverdata/protocol/CDataPreparer.h"

#include "engine/base/CDebug.h"
#include "platform/base/Log.h"
#include "platform/net/Gzip.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/CSettings.h"
#include "serverdata/protocol/CZip.h"

namespace ServerData {
namespace {

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

SHitWrapper SHitWrapper::Failed(EErrorState error, std::string_view text, bool log) {
    if (log)
        CDebug::LogError(fmt::format("{0} stacktrace for {1}", error, text), {}, {},
                         error != EErrorState::InvalidCommunicationToken);
    return {.error = error};
}

EErrorState COutgoingDataPreparer::PrepareOutgoingData(const CAnyHit& hit, COutPacket& packet, bool doCrypt,
                                                       [[maybe_unused]] bool debug, bool noCompression) const {
    std::string text = CConfigIncomingDataPreparer::Serialize(hit);
    if (doCrypt) {
        try {
            text = cryptProvider->GetCrypted(text);
        } catch (...) {
            CDebug::LogError(Log::CurrentExceptionText());
            throw;
        }
    }
    // Measured after enciphering, on the bytes that would travel. The comparison is strict, so a
    // text of exactly the limit goes out as it is.
    const bool compress = text.size() > static_cast<size_t>(CSettings::MIN_SIZE_TO_USE_ZIP) && !noCompression;
    if (compress)
        text = CZip::Zip(text);
    return packet.WriteToOutPacket(BytesOf(text), compress, hit.As<CHitBase>()->Hit);
}

std::string CIncomingDataPreparer::ReadText(CInPacket& packet, bool noCompression) const {
    // The length counts the prefix too: a frame of `PREFIX_BYTES_LENGHT` plus 100 bytes has a
    // payload of 100.
    const auto length = static_cast<size_t>(packet.GetDataLenght());
    const auto offset = static_cast<size_t>(CPacketBase::PREFIX_BYTES_LENGHT);
    // Declared outside the branch because `frame` may point into it until the function returns.
    std::vector<uint8_t> merged;
    // A block can be larger than the frame in it, and what lies behind the frame's end is not part
    // of the message.
    std::span<const uint8_t> frame = packet.Block(0).first(std::min(length, packet.Block(0).size()));
    if (packet.HasMultipleBuffers()) {
        merged = packet.GetMergedData();
        frame = merged;
    }
    if (packet.IsCompressed() && !noCompression)
        return CZip::Unzip(frame, offset, length - offset);
    return {reinterpret_cast<const char*>(frame.data()) + offset, length - offset};
}

SHitWrapper CIncomingDataPreparer::DecodeIncomingHit(CInPacket& packet, bool doCrypt, [[maybe_unused]] bool debug,
                                                     bool noCompression) const {
    std::string text;
    try {
        text = ReadText(packet, noCompression);
    } catch (const GzipError& error) {
        CDebug::LogWarning(error.what());
        return {.error = error.tooLong ? EErrorState::TooLongData : EErrorState::ConnectionRejected};
    }
    if (doCrypt) {
        try {
            text = cryptProvider->GetDecrypted(text);
        } catch (const std::exception& error) {
            // The text itself may hold a token, so only its length is logged.
            CDebug::LogError(fmt::format("{}\nThe received text has {} bytes", error.what(), text.size()));
            return SHitWrapper::Failed(EErrorState::InvalidCrypting, "", true);
        }
        // The JSON of a message has at least its braces, so an empty result counts as a failure to
        // decipher.
        if (text.empty())
            return SHitWrapper::Failed(EErrorState::InvalidCrypting, "", true);
    }
    // An id without a class is reported as a version mismatch, before the text is parsed.
    std::shared_ptr<CAnyHit> hit = CConfigIncomingDataPreparer::GetIncomingEmptyHit(packet.HitType());
    if (!hit)
        return {.error = EErrorState::BadGameVersion};
    try {
        CConfigIncomingDataPreparer::Fill(*hit, text);
    } catch (const std::exception& error) {
        CDebug::LogError(fmt::format("{} cannot be read: {}", packet.HitType(), error.what()));
        // The message may be half filled at this point, so it is dropped and only the error is
        // returned.
        return {.error = EErrorState::InternalHitError};
    }
    return {.error = EErrorState::Ok, .hit = std::move(hit)};
}

}  // namespace ServerData
