#include "serverdata/config/events/holidays/CConfigStaticLiveEventWrapper.h"
#include "serverdata/config/events/holidays/HolidayTables.h"

namespace ServerData {

namespace {

using namespace HolidayTables;
using enum ERewardId;
using C = EChallengeId;
using D = EChallengeDifficulty;

// clang-format off
constexpr ChallengeRow challengesFrom0[] = {
    {C::RemoveWasteDump,                    {1, 1},     D::Easy},
    {C::WatchAd,                            {1, 1},     D::Easy},
    {C::UpgradeAnyEconomyOrSupportBuilding, {1, 1},     D::Easy},
    {C::UseAnySpeedup,                      {1, 1},     D::Medium},
    {C::UpgradeAnyVehicle,                  {2, 2},     D::Medium},
    {C::CompleteVipContract,                {1, 1},     D::Hard},
    {C::SpendSilverKeys,                    {100, 100}, D::Hard},
};

constexpr ChallengeRow challengesFrom10[] = {
    {C::RemoveWasteDump,        {2, 2},     D::Easy},
    {C::UpgradeAnyVehicle,      {4, 4},     D::Medium},
    {C::WatchAd,                {5, 5},     D::Hard},
    {C::SpendSilverKeys,        {200, 200}, D::Medium},
    {C::OpenVehicleCrate,       {1, 1},     D::Easy},
    {C::CompleteVipContract,    {3, 3},     D::Hard},
    {C::RemoveWasteDump,        {5, 5},     D::Hard},
    {C::WatchAd,                {1, 1},     D::Easy},
    {C::CompleteAnyContract,    {2, 2},     D::Medium},
    {C::WatchAd,                {3, 3},     D::Medium},
    {C::CompleteAnyContract,    {1, 1},     D::Easy},
    {C::SpendSilverKeys,        {300, 300}, D::Hard},
    {C::CompleteAnyContract,    {3, 3},     D::Hard},
    {C::SpendSilverKeys,        {100, 100}, D::Easy},
    {C::OpenVehicleCrate,       {2, 2},     D::Medium},
    {C::OpenVehicleCrate,       {3, 3},     D::Hard},
    {C::CompleteVipContract,    {1, 1},     D::Easy},
    {C::CompleteLeagueContract, {2, 2},     D::Medium},
    {C::CompleteVipContract,    {2, 2},     D::Medium},
    {C::CompleteLeagueContract, {1, 1},     D::Easy},
    {C::CompleteCasualContract, {3, 3},     D::Hard},
    {C::CompleteLeagueContract, {3, 3},     D::Hard},
    {C::UpgradeAnyVehicle,      {2, 2},     D::Easy},
    {C::CompleteCasualContract, {2, 2},     D::Medium},
    {C::RemoveWasteDump,        {4, 4},     D::Medium},
    {C::UpgradeAnyVehicle,      {5, 5},     D::Hard},
    {C::CompleteCasualContract, {1, 1},     D::Easy},
};

constexpr ChallengeRow challengesFrom60[] = {
    {C::GetTwoStarEvolutionItem,            {1, 1},     D::Easy},
    {C::BuyLeagueItem,                      {2, 2},     D::Medium},
    {C::OpenWasteContainer,                 {3, 3},     D::Hard},
    {C::OpenWasteContainer,                 {1, 1},     D::Easy},
    {C::CompleteCasualContract,             {4, 4},     D::Medium},
    {C::OpenAnyBoxOfScrews,                 {3, 3},     D::Hard},
    {C::OpenWasteContainer,                 {2, 2},     D::Medium},
    {C::CompleteCasualContract,             {2, 2},     D::Easy},
    {C::CompleteLeagueContract,             {6, 6},     D::Hard},
    {C::WatchAd,                            {4, 4},     D::Medium},
    {C::SpendSilverKeys,                    {400, 400}, D::Medium},
    {C::OpenVehicleCrate,                   {2, 2},     D::Easy},
    {C::EvolveVehicle,                      {3, 3},     D::Hard},
    {C::OpenVehicleCrate,                   {6, 6},     D::Hard},
    {C::EvolveVehicle,                      {1, 1},     D::Easy},
    {C::UpgradeAnyEconomyOrSupportBuilding, {4, 4},     D::Medium},
    {C::CompleteCasualContract,             {6, 6},     D::Hard},
    {C::CompleteLeagueContract,             {2, 2},     D::Easy},
    {C::CompleteVipContract,                {4, 4},     D::Medium},
    {C::CompleteLeagueContract,             {4, 4},     D::Medium},
    {C::CompleteVipContract,                {2, 2},     D::Easy},
    {C::SpendSilverKeys,                    {600, 600}, D::Hard},
    {C::WatchAd,                            {4, 4},     D::Medium},
    {C::CompleteVipContract,                {6, 6},     D::Hard},
    {C::SpendSilverKeys,                    {200, 200}, D::Easy},
    {C::OpenVehicleCrate,                   {4, 4},     D::Medium},
    {C::EvolveVehicle,                      {2, 2},     D::Medium},
    {C::UpgradeAnyEconomyOrSupportBuilding, {2, 2},     D::Easy},
    {C::WatchAd,                            {6, 6},     D::Hard},
    {C::WatchAd,                            {4, 4},     D::Medium},
    {C::UpgradeAnyEconomyOrSupportBuilding, {6, 6},     D::Hard},
    {C::WatchAd,                            {2, 2},     D::Easy},
    {C::MergeEvolutionItem,                 {1, 1},     D::Medium},
    {C::BuyLeagueItem,                      {1, 1},     D::Easy},
    {C::GetTwoStarEvolutionItem,            {2, 2},     D::Medium},
    {C::BuyLeagueItem,                      {3, 3},     D::Hard},
    {C::WatchAd,                            {4, 4},     D::Medium},
    {C::MergeEvolutionItem,                 {2, 2},     D::Hard},
    {C::OpenAnyBoxOfScrews,                 {1, 1},     D::Easy},
    {C::GetTwoStarEvolutionItem,            {3, 3},     D::Hard},
    {C::OpenAnyBoxOfScrews,                 {2, 2},     D::Medium},
};

constexpr ChallengeRow challengesFrom100[] = {
    {C::GetTwoStarEvolutionItem,            {2, 2},     D::Easy},
    {C::BuyLeagueItem,                      {2, 2},     D::Medium},
    {C::WatchAd,                            {6, 6},     D::Medium},
    {C::CompleteCasualContract,             {6, 6},     D::Hard},
    {C::GetTwoStarEvolutionItem,            {4, 4},     D::Medium},
    {C::OpenWasteContainer,                 {6, 6},     D::Hard},
    {C::BuyLeagueItem,                      {1, 1},     D::Easy},
    {C::BuyLeagueItem,                      {3, 3},     D::Hard},
    {C::WatchAd,                            {6, 6},     D::Medium},
    {C::CompleteCasualContract,             {2, 2},     D::Easy},
    {C::SpendSilverKeys,                    {400, 400}, D::Medium},
    {C::CompleteLeagueContract,             {2, 2},     D::Easy},
    {C::UpgradeAnyEconomyOrSupportBuilding, {6, 6},     D::Hard},
    {C::OpenVehicleCrate,                   {4, 4},     D::Medium},
    {C::CompleteVipContract,                {3, 3},     D::Easy},
    {C::CompleteLeagueContract,             {4, 4},     D::Medium},
    {C::OpenVehicleCrate,                   {6, 6},     D::Hard},
    {C::CompleteLeagueContract,             {6, 6},     D::Hard},
    {C::WatchAd,                            {6, 6},     D::Medium},
    {C::CompleteVipContract,                {6, 6},     D::Medium},
    {C::OpenVehicleCrate,                   {2, 2},     D::Easy},
    {C::SpendSilverKeys,                    {200, 200}, D::Easy},
    {C::CompleteCasualContract,             {4, 4},     D::Medium},
    {C::GetTwoStarEvolutionItem,            {6, 6},     D::Hard},
    {C::EvolveVehicle,                      {2, 2},     D::Easy},
    {C::OpenWasteContainer,                 {4, 4},     D::Medium},
    {C::MergeEvolutionItem,                 {3, 3},     D::Hard},
    {C::UpgradeAnyEconomyOrSupportBuilding, {2, 2},     D::Easy},
    {C::WatchAd,                            {6, 6},     D::Medium},
    {C::OpenAnyBoxOfScrews,                 {3, 3},     D::Hard},
    {C::WatchAd,                            {3, 3},     D::Easy},
    {C::UpgradeAnyEconomyOrSupportBuilding, {4, 4},     D::Medium},
    {C::WatchAd,                            {6, 6},     D::Medium},
    {C::CompleteVipContract,                {9, 9},     D::Hard},
    {C::MergeEvolutionItem,                 {1, 1},     D::Easy},
    {C::OpenAnyBoxOfScrews,                 {2, 2},     D::Medium},
    {C::WatchAd,                            {8, 8},     D::Hard},
    {C::MergeEvolutionItem,                 {2, 2},     D::Medium},
    {C::EvolveVehicle,                      {5, 5},     D::Hard},
    {C::OpenAnyBoxOfScrews,                 {1, 1},     D::Easy},
    {C::OpenWasteContainer,                 {2, 2},     D::Easy},
    {C::EvolveVehicle,                      {4, 4},     D::Medium},
    {C::SpendSilverKeys,                    {600, 600}, D::Hard},
};

constexpr TierRow tiers[] = {
    // free                                       premium
    {TransportPassScrewsUncommonSmall,   both,    EasterNA6ATrain,                    special},
    {TransportPassScrewsUncommonSmall,   doubles, TransportPassScrewsUncommonNormal,  plain},
    {ScrewBox,                           plain,   AdvancedScrewBox,                   plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {TransportPassScrewsEpicSmall,       both,    TransportPassScrewsEpicNormal,      special},
    {TransportPassHardCurrencySmall,     doubles, TransportPassHardCurrencyExtraBig,  plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {ScrewBox,                           plain,   AdvancedScrewBox,                   plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {TransportPassScrewsCommonSmall,     doubles, TransportPassScrewsCommonNormal,    plain},
    {TransportPassHardCurrencySmall,     doubles, TransportPassHardCurrencyExtraBig,  plain},
    {ScrewBox,                           plain,   AdvancedScrewBox,                   plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {TransportPassHardCurrencySmall,     doubles, TransportPassHardCurrencyExtraBig,  plain},
    {TransportPassHardKeyNormal,         both,    SpecialItemBox,                     special},
    {TransportPassScrewsCommonSmall,     doubles, TransportPassScrewsCommonNormal,    plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {ScrewBox,                           plain,   AdvancedScrewBox,                   plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassSoftKeyBig,            plain},
    {TransportPassScrewsUncommonSmall,   doubles, TransportPassScrewsUncommonNormal,  plain},
    {TransportPassHardCurrencySmall,     doubles, TransportPassHardKeyNormal,         plain},
    {ScrewBox,                           plain,   TransportPassHardKeyNormal,         plain},
    {TransportPassSoftKeySmall,          doubles, TransportPassScrewsLegendaryNormal, plain},
    {TransportPassHardCurrencySmall,     doubles, TransportPassScrewsLegendaryNormal, plain},
    {TransportPassScrewsLegendaryNormal, special, EasterFrame,                        special},
};
// clang-format on

}  // namespace

std::unique_ptr<CConfigStaticLiveEventChallenge> CConfigStaticLiveEventEaster::GetEvent() const {
    constexpr int day = 6, month = 4, daysShownBefore = 2, days = 8, daysShownAfter = 1;
    constexpr int challengesCount = 5;
    auto event = std::make_unique<CConfigStaticLiveEventChallenge>(
        ELiveEvent::Easter, EBundleId::EventsQ2,
        SYearIndependentData(day, month, daysShownBefore, days, daysShownAfter), challengesCount);

    AddChallenges(*event, {0, 10}, challengesFrom0);
    AddChallenges(*event, {10, 60}, challengesFrom10);
    AddChallenges(*event, {60, 100}, challengesFrom60);
    AddChallenges(*event, {100, unbounded}, challengesFrom100);

    event->PassData = MakePass(tiers, {});
    // clang-format off
    event->LeaderboardRewards = {
        {0,  0,   {AdvancedScrewBox, AdvancedScrewBox, AdvancedScrewBox, AdvancedScrewBox, EventLeaderboardHardCurrencyBig, EventLeaderboardHardKeysBig, EventLeaderboardSoftCurrencyNormal}},
        {1,  4,   {AdvancedScrewBox, AdvancedScrewBox, AdvancedScrewBox, EventLeaderboardHardCurrencyNormal, EventLeaderboardHardKeysNormal, EventLeaderboardSoftCurrencyNormal}},
        {5,  9,   {AdvancedScrewBox, AdvancedScrewBox, EventLeaderboardHardKeysNormal, EventLeaderboardSoftCurrencyNormal}},
        {10, 24,  {AdvancedScrewBox, EventLeaderboardHardKeysSmall, EventLeaderboardSoftCurrencyNormal}},
        {25, 49,  {ScrewBox, EventLeaderboardHardKeysSmall, EventLeaderboardSoftCurrencyNormal}},
        {50, 79,  {ScrewBox, EventLeaderboardSoftCurrencyNormal}},
        {80, 999, {EventLeaderboardSoftCurrencyNormal}},
    };
    // clang-format on
    return event;
}

}  // namespace ServerData
