/// How an exchange ended: the transport's own failures, and the verdicts that the server puts into its response.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(EErrorState,
    None = 0,
    Ok = 1,
    InvalidCommunicationToken = 2,
    ConnectionTimeout = 3,
    BadGameVersion = 4,
    InternalHitError = 5,
    InternalServerError = 6,
    ConnectionRejected = 8,
    InvalidServiceValidation = 10,
    DataTransferError = 11,
    TooLongData = 12,
    InvalidCrypting = 13,
    ParseUnkownHitName = 14,
    InvalidPurchaseValidation = 15,
    PlannedMaintenance = 16,
    UnexpectedEndOfReadStream = 17,
    WriteMessageFailed = 18,
    InvalidPrefix = 19,
    IpRequestFailed = 21,
    CantResolveHost = 22,
    PlayerLocked = 23,
    InvalidIpAdress = 24,
    InvalidServerConfigData = 25,
    PlayerNotFound = 26,
    UnableToReadDatFromTransportConnection = 27,
    ConnectionResetByPeer = 28,
    ClientOffline = 29,
    InvalidTimeValidation = 30,
    PurchasePending = 31);
// clang-format on

}  // namespace ServerData
