/*
 * Registers the plain response as a message, formats log entries, and copies the current token
 * into a request.
 */
#include "serverdata/protocol/CHitBase.h"

#include "serverdata/protocol/CBaseRequestData.h"
#include "serverdata/protocol/HitRegistration.h"

namespace ServerData {

REGISTER_HIT(CHitResponseBase);

std::string CErrorMessage::ToString() const {
    return fmt::format("{0} - {1}", ClientTime, Error);
}

void CHitRequestTokenBased::LoadToken() {
    CommunicationToken = CBaseRequestData::Token();
}

}  // namespace ServerData
