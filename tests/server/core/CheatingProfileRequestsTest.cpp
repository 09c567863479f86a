/// Requests of the inbox, the company's name and emblem, the custom flags and the contracts' seen marks that a fair
/// client never sends: each is refused, and the stored player stays as it was; a claimed message pays once.
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Contracts.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/server/CCheats.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

using Testing::SCheat;

constexpr int64_t now = 1'700'000'000;

class CheatingProfileRequests : public Testing::CCheatTable {
protected:
    CheatingProfileRequests() : CCheatTable(now) {}

    EErrorState Name(std::string name) { return Send(CHitChangeCompanyNameRequest{.NewName = std::move(name)}); }
    EErrorState Icon(ECompanyIcon icon, ECompanyIconFrame frame) {
        return Send(CHitChangeCompanyIconRequest{.NewIcon = icon, .NewIconFrame = frame});
    }
    EErrorState Message(std::string guid) { return Send(CHitClaimMessagesRequest{.MessageId = std::move(guid)}); }
};

TEST_F(CheatingProfileRequests, AreRefusedWithTheStoredPlayerUnchanged) {
    const auto state = store.State();
    const CHeadquartersDto& owned = *state->Headquarters;
    const ECompanyIcon icon = owned.Icons.front().Id;
    const ECompanyIconFrame frame = owned.Frames.front().Id;
    // An emblem that a new player has not earned: the last of the table's that is neither owned nor a default.
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    ECompanyIcon unearned{};
    for (const CConfigStaticIcon* each : headquarters.GetAllConfigs<CConfigStaticIcon>())
        if (std::ranges::count(owned.Icons, each->Id, &SCompanyIconDto::Id) == 0 &&
            std::ranges::count(headquarters.GetDefaultIcons(), each->Id) == 0)
            unearned = each->Id;
    ASSERT_NE(unearned, ECompanyIcon{});
    const std::string message = state->MessagesData->Messages.front().Guid;
    const std::vector<SCheat> cheats = {
        {"a company name that is empty", [&] { return Name(""); }},
        {"a company name past the longest", [&] { return Name(std::string(1000, 'a')); }},
        {"a company name of markup", [&] { return Name("<b>Smith</b>"); }},
        {"a company name that is no text", [&] { return Name("Smith \xff\xfe"); }},
        {"a company name cut inside a character", [&] { return Name("Smith \xc5"); }},
        {"a company name with a control character", [&] { return Name("Smith\x01Sons"); }},
        {"a company name with a nul", [&] { return Name(std::string("Smith\0Sons", 10)); }},
        {"an emblem not earned", [&] { return Icon(unearned, frame); }},
        {"an emblem of no number", [&] { return Icon(static_cast<ECompanyIcon>(987654), frame); }},
        {"a frame of no number", [&] { return Icon(icon, static_cast<ECompanyIconFrame>(987654)); }},
        {"a custom flag that is none",
         [&] { return Send(CHitSetCustomPlayerDataRequest{.Id = ECustomPlayerData::None}); }},
        {"a custom flag of no number",
         [&] { return Send(CHitSetCustomPlayerDataRequest{.Id = static_cast<ECustomPlayerData>(987654)}); }},
        {"a message not in the inbox", [&] { return Message("inbox-elsewhere"); }},
        {"a message of no guid", [&] { return Message(""); }},
        {"news not in the inbox",
         [&] { return Send(CHitClaimCommunityNewsRequest{.ArticleId = "community-elsewhere"}); }},
        {"a kind of building of no number",
         [&] { return Send(CSetBuildingTypeSeenRequest{.BuildingId = static_cast<ECityBuildingId>(987654)}); }},
    };
    Testing::ExpectEachRefused(store, cheats);

    // Emblems not earned, or of no number, marked as seen are not kept as the player's.
    const std::string unmarked = store.Stored();
    EXPECT_EQ(Send(CHitHeadquartersSeenRequest{.SeenIcons = {unearned, static_cast<ECompanyIcon>(987654)},
                                               .SeenFrames = {static_cast<ECompanyIconFrame>(987654)}}),
              EErrorState::Ok);
    EXPECT_TRUE(store.Stored() == unmarked) << "an emblem not earned was kept";
    // A message pays once.
    ASSERT_EQ(Message(message), EErrorState::Ok);
    Testing::ExpectEachRefused(store, {{"the message claimed again", [&] { return Message(message); }}});
}

/// Marks for contracts that the player does not hold change nothing and are not echoed.
TEST_F(CheatingProfileRequests, SeenMarksOfContractsNotHeldChangeNothing) {
    const std::string before = store.Stored();
    const std::vector<std::string> ids{"elsewhere", ""};
    EXPECT_TRUE(store.Send(CHitContractsSeenRequest{.SeenContracts = ids}).Contracts.empty());
    EXPECT_TRUE(store.Send(CHitContractsSeenIntroRequest{.Contracts = ids}).Contracts.empty());
    EXPECT_TRUE(store.Stored() == before);
}

}  // namespace
}  // namespace LocalServer
