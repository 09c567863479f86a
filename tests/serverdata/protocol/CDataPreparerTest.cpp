/*
 * Runs messages through both halves of the wire codec and checks the bytes between them. A side's
 * outgoing preparer turns a message into JSON, enciphers it if asked, compresses it if it is long
 * and packs it behind a 13-byte header; the other side reads that frame from a memory stream, and
 * its incoming preparer undoes the steps in reverse. Hand-made frames then show which error each
 * kind of broken payload gives. The last two tests cover the file in which the cipher settings are
 * kept.
 */
#include "platform/base/Files.h"
#include "platform/net/Cipher.h"
#include "platform/net/Gzip.h"
#include "serverdata/protocol/CCipherSettings.h"
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"
#include "serverdata/protocol/CPeerBase.h"
#include "serverdata/protocol/CSettings.h"
#include "serverdata/protocol/messages/Account.h"
#include "tests/serverdata/protocol/MemoryStream.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace ServerData {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// The lengths matter: r1 has the 32 characters of an AES-256 key, r2 the 16 of an initialisation
// vector and r4 the 24 of a triple DES key. r3 is plain text that follows the client's Base64.
const CCipherSettings settings{
    .r1 = "k3Y8pQ2wZ7nR4tV6bM1cX9dF0gH5jL2s", .r2 = "Iv0123456789abcd", .r3 = "sfx9", .r4 = "T9rE4wQ1yU7iO3pA5sD8fG2h"};

/// One side of the codec: the client's, or the server's with the inverse cipher.
struct Side {
    explicit Side(std::shared_ptr<const ICrypt> crypt) : peer(1, crypt, 1), out(crypt), in(crypt) {}

    /// The frame of a message, and whether it was compressed.
    std::string Encode(const CAnyHit& hit, bool doCrypt) {
        // The packet borrows its blocks from the peer's pool and returns them when it goes out of
        // scope, so the frame is copied out before that.
        COutPacket packet(nullptr, peer.BufferManager(), 0s);
        EXPECT_EQ(out.PrepareOutgoingData(hit, packet, doCrypt, false, false), EErrorState::Ok);
        const std::vector<uint8_t> frame = packet.GetMergedData();
        return {frame.begin(), frame.end()};
    }

    SHitWrapper Decode(std::string frame, bool doCrypt) {
        Testing::MemoryStream stream(std::move(frame));
        CInPacket packet(&stream, peer.BufferManager(), 0s);
        // The packet has to be filled from the stream before it can be decoded. A failed read is
        // only noted, since a fatal assertion cannot be used in a function that returns a value.
        EXPECT_EQ(peer.ReadClientInput(stream, packet), EErrorState::Ok);
        return in.DecodeIncomingHit(packet, doCrypt, false, false);
    }

    CPeerBase peer;
    COutgoingDataPreparer out;
    CIncomingDataPreparer in;
};

struct Codec : testing::Test {
    Side client{std::make_shared<CClientCrypt>(settings)};
    Side server{std::make_shared<CServerCrypt>(settings)};
};

// Drops the header: three 4-byte integers and the compression byte, so 3 * 4 + 1 = 13. The frame
// must be at least that long, or substr throws.
std::string PayloadOf(std::string_view frame) {
    return std::string(frame.substr(13));
}

TEST_F(Codec, EachSideReadsWhatTheOtherWritesWithTheCipherOnAndOff) {
    for (const bool doCrypt : {true, false}) {
        const auto request = MakeHit(CRefreshTokenRequest{.DeviceId = "device", .CommunicationToken = "old"});
        const SHitWrapper received = server.Decode(client.Encode(*request, doCrypt), doCrypt);
        ASSERT_EQ(received.error, EErrorState::Ok);
        EXPECT_EQ(received.hit->As<CRefreshTokenRequest>()->DeviceId, "device");

        const auto response = MakeHit(CRefreshTokenResponse{.CommunicationToken = "new"});
        const std::string frame = server.Encode(*response, doCrypt);
        // Checks both directions at once: with the cipher on the token must not be readable, with
        // it off it must be. The second half also needs the answer to stay below the compression
        // threshold.
        EXPECT_EQ(PayloadOf(frame).find("new") == std::string::npos, doCrypt);
        const SHitWrapper answered = client.Decode(frame, doCrypt);
        ASSERT_EQ(answered.error, EErrorState::Ok);
        EXPECT_EQ(answered.hit->As<CRefreshTokenResponse>()->CommunicationToken, "new");
    }
}

TEST_F(Codec, TheClientsCipherIsAesWithTheSuffixAndTheServersTripleDes) {
    const auto request = MakeHit(CHitPlayerDeleteRequest{.DeviceId = "d"});
    const std::string payload = PayloadOf(client.Encode(*request, true));
    ASSERT_TRUE(payload.ends_with(settings.r3));
    // Undoes the client's steps by hand: cut the four characters of r3, decode the Base64, decrypt
    // with r1 as key and r2 as vector. The outcome must be the serialized JSON to the byte.
    EXPECT_EQ(Cipher::AesCbcDecrypt(Base64Decode(payload.substr(0, payload.size() - settings.r3.size())), settings.r1,
                                    settings.r2),
              CConfigIncomingDataPreparer::Serialize(*request));

    const auto response = MakeHit(CHitPlayerDeleteResponse());
    const std::string answer = PayloadOf(server.Encode(*response, true));
    // The server's text ends in a tail as long as r1 but different from it, so it is cut off by
    // length and not by comparison.
    EXPECT_EQ(
        Cipher::TripleDesEcbDecrypt(Base64Decode(answer.substr(0, answer.size() - settings.r1.size())), settings.r4),
        CConfigIncomingDataPreparer::Serialize(*response));
    EXPECT_THAT(answer, Not(HasSubstr(settings.r1))) << "the key never travels";
}

TEST_F(Codec, CompressesTheFinalTextWhenItIsLongerThan4096Bytes) {
    // The size of the message with an empty PresetId. Padding with length - bare.size() letters,
    // none of which needs escaping in JSON, gives a text of exactly the wanted length.
    const std::string bare = CConfigIncomingDataPreparer::Serialize(*MakeHit(CHitCreatePresetRequest()));
    for (const size_t length : {4096u, 4097u}) {
        const auto request = MakeHit(CHitCreatePresetRequest{.PresetId = std::string(length - bare.size(), 'p')});
        const std::string frame = client.Encode(*request, false);
        EXPECT_EQ(frame[12], length > 4096 ? 1 : 0) << length;
        // At 4096 bytes the payload is the JSON itself, at 4097 it is gzip data, which for a run
        // of equal letters is far shorter.
        EXPECT_EQ(PayloadOf(frame).size() == length, length <= 4096);
        EXPECT_EQ(server.Decode(frame, false).hit->As<CHitCreatePresetRequest>()->PresetId,
                  request->As<CHitCreatePresetRequest>()->PresetId);
    }
    // Enciphered, a much shorter JSON text passes the threshold, since Base64 and the suffix are longer.
    const auto request = MakeHit(CHitCreatePresetRequest{.PresetId = std::string(3000, 'p')});
    // 3000 letters alone make 4000 Base64 characters, and the JSON keys around them carry the text
    // past 4096.
    const std::string frame = client.Encode(*request, true);
    ASSERT_EQ(frame[12], 1);
    // Unzipping gives a text that ends in the suffix, which shows that compression is the
    // outermost layer, applied after the cipher.
    EXPECT_TRUE(Gunzip(PayloadOf(frame), 1 << 20).ends_with(settings.r3));
}

TEST_F(Codec, AnUndecodablePayloadGivesItsResult) {
    const Testing::LogCapture log;
    const auto base64 = [](std::string_view text) { return Base64Encode(text); };
    // Builds a text the client can decipher, so that a case can fail at a later step than the
    // cipher. Any tail of r1's length does here.
    const auto tripleDes = [](std::string_view json) {
        return Base64Encode(Cipher::TripleDesEcbEncrypt(json, settings.r4)) + settings.r1;
    };
    // Well-formed JSON, 200 objects deep, which is expected to be refused for its depth or its
    // type and not to bring the reader down.
    std::string nested;
    for (int depth = 0; depth < 200; ++depth)
        nested = R"({"DeviceId": )" + (nested.empty() ? std::string("1") : nested) + "}";
    // Each row holds the message id, the payload, the compression byte, whether the cipher is on,
    // and the expected result. Rows differ in how far decoding gets: cipher, JSON, message id or
    // unzipping. The last one is a small gzip payload that would unpack to one byte more than the
    // limit, and its compression byte 2 is unzipped just as 1 is.
    const std::tuple<int32_t, std::string, uint8_t, bool, EErrorState> cases[] = {
        {53, "s3cr3t", 0, true, EErrorState::InvalidCrypting},
        {53, base64("not a cipher text") + settings.r1, 0, true, EErrorState::InvalidCrypting},
        {53, tripleDes(""), 0, true, EErrorState::InvalidCrypting},
        {53, R"({"CommunicationToken": "s3cr3t")", 0, false, EErrorState::InternalHitError},
        {53, R"({"CommunicationToken": [1]})", 0, false, EErrorState::InternalHitError},
        {53, nested, 0, false, EErrorState::InternalHitError},
        {56, "{}", 0, false, EErrorState::BadGameVersion},
        {2000, tripleDes("{}"), 0, true, EErrorState::BadGameVersion},
        {53, "not gzip", 1, false, EErrorState::ConnectionRejected},
        {53, Gzip(std::string(CSettings::MAX_UNZIPPED_LENGTH + 1, ' ')), 2, false, EErrorState::TooLongData},
    };
    for (const auto& [id, payload, compressed, doCrypt, result] : cases)
        EXPECT_EQ(client.Decode(Testing::Frame(id, payload, compressed), doCrypt).error, result)
            << payload.substr(0, 40);
    for (const std::string& entry : log.Errors())
        EXPECT_THAT(entry, Not(HasSubstr("s3cr3t"))) << "a received text is never logged";
    // Also proves that the loop above had entries to look at, since it would pass on an empty log.
    EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr("InvalidCrypting stacktrace for ")));
}

TEST_F(Codec, AnAnswerWithoutAResultKeepsTheDefaultOfItsClass) {
    // Neither text names a result, so the value comes from the class behind the id. The unknown
    // key "Stranger" must not make the reading fail.
    const std::pair<int32_t, EErrorState> cases[] = {{3, EErrorState::None}, {53, EErrorState::Ok}};
    for (const auto& [id, error] : cases)
        EXPECT_EQ(client.Decode(Testing::Frame(id, R"({"commUNICATIONtoken": "x", "Stranger": 1})"), false)
                      .hit->As<CHitResponseBase>()
                      ->Error,
                  error);
    EXPECT_EQ(client.Decode(Testing::Frame(53, R"({"commUNICATIONtoken": "x"})"), false)
                  .hit->As<CRefreshTokenResponse>()
                  ->CommunicationToken,
              "x")
        << "keys match in any case";
}

TEST(CCipherSettings, AreMadeOnceAtRandomAndKeptPrivate) {
    const Testing::TemporaryFolder folder;
    const CCipherSettings made = CCipherSettings::LoadOrCreate(folder.Path());
    EXPECT_NO_THROW(made.Check());
    // Equal keys on the second call mean that they were read back from the folder, as fresh random
    // ones would differ.
    EXPECT_EQ(CCipherSettings::LoadOrCreate(folder.Path()).r4, made.r4);
    EXPECT_NE(CCipherSettings::Random().r1, made.r1);
    struct stat status{};
    ASSERT_EQ(stat((folder / "cipher.json").c_str(), &status), 0);
    // The mask keeps the permission bits and drops the file type. 0600 lets only the owner read
    // and write the keys.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no draft is left";
}

TEST(CCipherSettings, ADamagedFileIsNamedAndLeftAsItIs) {
    const Testing::TemporaryFolder folder;
    // The first text is not JSON at all; the second parses, but its values have lengths that are
    // refused.
    for (const std::string text : {"{", R"({"r1": "short", "r2": "Iv0123456789abcd", "r3": "s", "r4": "x"})"}) {
        Files::Write(folder / "cipher.json", text);
        EXPECT_THAT([&] { CCipherSettings::LoadOrCreate(folder.Path()); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("cipher.json is damaged")));
        // New settings must not be written over a damaged file, or the old keys in it could no
        // longer be rescued by hand.
        EXPECT_EQ(Files::Read(folder / "cipher.json"), text);
    }
}

}  // namespace
}  // namespace ServerData
