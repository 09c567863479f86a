/// The limits of the transport.
#pragma once

namespace ServerData {

class CSettings {
public:
    /// One block of the buffer pool, 400 KiB.
    static constexpr int BUFFER_BLOCK_SIZE = 409600;
    /// The largest frame that is read, 40 blocks.
    static constexpr int MAX_MESSAGE_LENGTH = 16384000;
    /// The longest text that a compressed payload may unpack to. A small frame can unpack to a great deal.
    static constexpr int MAX_UNZIPPED_LENGTH = 4 * MAX_MESSAGE_LENGTH;
    /// The default limit of one connect, read or write.
    static constexpr int TIMEOUT_TIME_IN_SEC = 20;
    static constexpr int SIZE_OF_DATA_LENGHT = 4;
    /// Longer payloads are compressed.
    static constexpr int MIN_SIZE_TO_USE_ZIP = 4096;
};

}  // namespace ServerData
