/// The company picker's order: earned before locked; frames by id; logos with a vehicle before those without, those
/// without by id, locked ones with a vehicle by milestone whatever their vehicle, else by vehicle from road to sea.
#include "game/city/ui/company/CMenuSelectCompany.h"

#include "game/core/model/CPlayerDataProfile.h"
#include "serverdata/config/CConfigStatic.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CLocalManagers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Brinmoor {
namespace {

using ServerData::ETransportType;

// Takes every key that the comparison may look at, so that a row can set the keys against each
// other.
CCompanyVisualItem Logo(int id, bool locked, ETransportType transport, int milestone) {
    return {.Id = id, .IsIcon = true, .IsLocked = locked, .TransportType = transport, .MilestoneValue = milestone};
}

// Leaves the vehicle and the milestone at their defaults, as the order of frames rests on the lock
// and the id.
CCompanyVisualItem Frame(int id, bool locked) {
    return {.Id = id, .IsIcon = false, .IsLocked = locked};
}

TEST(CompanyPickerOrder, ComparesAsItsRulesSay) {
    struct Case {
        const char* rule;
        CCompanyVisualItem first;
        CCompanyVisualItem second;
    };
    // In many rows the keys that must not decide point the other way. In the first, the locked
    // logo has the lower id, the lower milestone and a vehicle, and still comes second, so only
    // the lock can explain the result.
    const Case cases[] = {
        {"earned before locked", Logo(9, false, ETransportType::None, 50), Logo(1, true, ETransportType::Road, 1)},
        {"an earned frame before a locked one", Frame(9, false), Frame(1, true)},
        {"frames by id", Frame(2, true), Frame(3, true)},
        {"a vehicle before none", Logo(9, false, ETransportType::Sea, 9), Logo(1, false, ETransportType::None, 1)},
        {"locked too", Logo(9, true, ETransportType::Sea, 90), Logo(1, true, ETransportType::None, 1)},
        {"none: by id", Logo(2, false, ETransportType::None, 50), Logo(3, false, ETransportType::None, 1)},
        {"none, same id: by milestone", Logo(2, true, ETransportType::None, 1), Logo(2, true, ETransportType::None, 5)},
        {"earned: road before rail", Logo(9, false, ETransportType::Road, 9), Logo(1, false, ETransportType::Rail, 1)},
        {"earned: air before sea", Logo(1, false, ETransportType::Air, 9), Logo(2, false, ETransportType::Sea, 1)},
        {"locked: milestone before vehicle", Logo(9, true, ETransportType::Sea, 10),
         Logo(1, true, ETransportType::Road, 20)},
        {"locked, same milestone: by vehicle", Logo(9, true, ETransportType::Road, 10),
         Logo(1, true, ETransportType::Air, 10)},
    };
    const CIconComparer less;
    for (const Case& c : cases) {
        EXPECT_TRUE(less(c.first, c.second)) << c.rule;
        // The reverse must be false too. A comparison that is true both ways is not a strict weak
        // ordering, and std::sort has undefined behavior with one.
        EXPECT_FALSE(less(c.second, c.first)) << c.rule;
    }
    // Two earned logos of one vehicle have no order of their own: neither goes first.
    const CCompanyVisualItem a = Logo(1, false, ETransportType::Rail, 5), b = Logo(2, false, ETransportType::Rail, 1);
    // Ids 1 and 2 and milestones 5 and 1 differ, yet neither counts here. The two are equivalent,
    // and a sort may leave them in either order.
    EXPECT_FALSE(less(a, b));
    EXPECT_FALSE(less(b, a));
}

TEST(CompanyPickerOrder, ListsEveryLogoAndFrameOfTheConfigurationSortedWithoutPremiumOnesNotOwned) {
    Testing::CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    Testing::CLocalManagers client(game);
    const CPlayerDataProfileManager& profile = client.managers.profile;
    const ServerData::CConfigStaticHeadquarters& config = ServerData::CConfigStatic::Headquarters();

    // The flag chooses the kind of item: true for logos, false for frames.
    const std::vector<CCompanyVisualItem> logos = CompanyVisualItems(profile, true);
    EXPECT_EQ(logos.size(), config.GetAllConfigs<ServerData::CConfigStaticIcon>().size());
    // Equivalent neighbors pass this check; it fails only when an item should go before the one
    // ahead of it.
    EXPECT_TRUE(std::ranges::is_sorted(logos, CIconComparer{}));
    // Together with the next check, this makes sure that both earned and locked logos are present,
    // so the sorted list really crosses from one group to the other.
    EXPECT_TRUE(std::ranges::any_of(logos, [](const auto& item) { return !item.IsLocked; }));
    EXPECT_TRUE(std::ranges::any_of(logos, [](const auto& item) { return item.IsLocked; }));
    // A logo that the profile has no entry for counts as locked. The null test comes first, so
    // IsLocked is only called on an entry that exists.
    for (const CCompanyVisualItem& item : logos)
        EXPECT_EQ(item.IsLocked, !profile.GetIcon(ServerData::ECompanyIcon(item.Id)) ||
                                     profile.GetIcon(ServerData::ECompanyIcon(item.Id))->IsLocked())
            << item.Id;

    const std::vector<CCompanyVisualItem> frames = CompanyVisualItems(profile, false);
    EXPECT_TRUE(std::ranges::is_sorted(frames, CIconComparer{}));
    size_t shown = 0;
    for (const ServerData::CConfigStaticIconFrame* frame : config.GetAllConfigs<ServerData::CConfigStaticIconFrame>()) {
        const bool listed = std::ranges::any_of(frames, [&](const auto& item) { return item.Id == int(frame->Id); });
        const bool owned = profile.GetFrame(frame->Id) != nullptr;
        // A frame is left out only when it is premium and not owned. An owned premium frame is
        // listed, and so is an ordinary one that the player lacks.
        EXPECT_EQ(listed, owned || !frame->IsPremium) << EnumName(frame->Id);
        shown += listed;
    }
    // The count was made from the configuration's side, so a frame listed twice, or one the
    // configuration lacks, would make the list longer than it.
    EXPECT_EQ(frames.size(), shown);
    // Without at least one frame left out, the premium rule above would pass untested.
    EXPECT_LT(frames.size(), config.GetAllConfigs<ServerData::CConfigStaticIconFrame>().size())
        << "some premium frame is not the player's";
}

}  // namespace
}  // namespace Brinmoor
