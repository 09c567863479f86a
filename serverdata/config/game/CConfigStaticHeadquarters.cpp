/*
 * Fills the tables of company icons and frames, picks the frame that fits a league, and checks
 * company names. The constructor adds vehicle icons, milestone icons and frames in turn, and that
 * order is the one in which the tables list them. Each entry is stored under its id together with
 * what earns it. The league lookups read the frame table and fall back on the default frames, so
 * both must be filled before a lookup.
 */
#include "serverdata/config/game/CConfigStaticHeadquarters.h"

#include "platform/base/Unicode.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"

#include <algorithm>

namespace ServerData {

using Source = ECompanyGraphicSource;

// Walks the frames in the order they were added and takes the first that is earned by reaching
// exactly this league.
ECompanyIconFrame CConfigStaticHeadquartersBase::GetFrameForLeague(ELeague league) const {
    for (const auto& [id, frame] : frames) {
        if (frame.Requirement == Source::HighestAchievedLeague && frame.UnlockLeague == league)
            return id;
    }
    // Needs at least one default frame, since front() on an empty vector is undefined. AddFrames
    // registers Base_Frame1 first, so that is the answer here.
    return defaultFrames.front();
}

// A player with Silver_Frame1 who is in Gold1 gets Gold_Frame1, while one with Gold_Frame1 who is
// in Silver1 keeps it.
ECompanyIconFrame CConfigStaticHeadquartersBase::ClampCompanyFrame(ECompanyIconFrame frame, ELeague leagueId) const {
    const CConfigStaticIconFrame* row = GetFrame(frame);
    // The null test comes first because an unknown frame has no row to read; such a frame is
    // returned unchanged, as are base and seasonal ones.
    const bool followsLeague = row && row->Requirement == Source::HighestAchievedLeague &&
                               CConfigStatic::Leagues().IsLeagueHigherOrEqualThan(leagueId, row->UnlockLeague);
    return followsLeague ? GetFrameForLeague(leagueId) : frame;
}

namespace {

/// The C0 and C1 controls and delete: nothing that a player types into a name, and nothing that a label can show.
bool IsControl(char32_t character) {
    // The space itself passes, as does U+00A0, the first character after the C1 range.
    return character < U' ' || (U'\x7f' <= character && character <= U'\x9f');
}

}  // namespace

// Runs from the general to the particular: readable text without controls, then the length, then
// the forbidden characters. The validity test must stay first, so that decoding and counting work
// on well-formed text.
bool CConfigStaticHeadquartersBase::IsCompanyNameValid(std::string_view companyName) const {
    // A name is text: bytes that do not read as characters would be kept, and shown, as something else.
    if (!Unicode::IsValid(companyName) || std::ranges::any_of(Unicode::Decode(companyName), IsControl))
        return false;
    // A character outside the basic plane takes two units, so 17 such emoji make 34 and fit, while
    // 18 make 36 and do not.
    const size_t length = Unicode::Utf16Length(companyName);
    // The minimum of 1 is what rejects an empty name.
    if (length < CConfigStaticHeadquarters::MinCompanyNameLength ||
        length > CConfigStaticHeadquarters::MaxCompanyNameLength)
        return false;
    // The forbidden characters are all ASCII, and no byte of a longer character looks like one.
    return std::ranges::none_of(
        companyName, [](unsigned char byte) { return invalidUnicodeSet.find(byte) != std::u32string_view::npos; });
}

void CConfigStaticHeadquartersBase::AddIcon(ECompanyIcon icon, ETransportType vehicleType, Source source,
                                            int milestoneValue) {
    // The id is both the key and a field of the entry, so that code holding just a pointer to the
    // entry still knows which icon it is.
    icons.Add(icon, {{.MilestoneValue = milestoneValue, .Requirement = source}, icon, vehicleType, ERegion::None});
}

// For icons that show no vehicle.
void CConfigStaticHeadquartersBase::AddIcon(ECompanyIcon icon, Source source, int milestoneValue) {
    AddIcon(icon, ETransportType::None, source, milestoneValue);
}

void CConfigStaticHeadquartersBase::AddIcon(ECompanyIcon icon, Source source, ERegion region) {
    // A completed region earns this icon, not a count, so the milestone is set to -1 and the
    // region is recorded instead.
    icons.Add(icon, {{.MilestoneValue = -1, .Requirement = source}, icon, ETransportType::None, region});
}

void CConfigStaticHeadquartersBase::AddFrame(ECompanyIconFrame frame, Source source, int milestoneValue, ELeague league,
                                             bool isPremium) {
    // The part that frames share with icons is built first under its own name, because the fields
    // of a base class cannot be named in the initialiser of the derived one.
    const CConfigStaticIconBase earned{
        .MilestoneValue = milestoneValue, .UnlockLeague = league, .Requirement = source, .IsPremium = isPremium};
    frames.Add(frame, {earned, frame});
}

CConfigStaticHeadquarters::CConfigStaticHeadquarters() {
    AddVehicleIcons();
    AddMilestoneIcons();
    AddFrames();
}

// Each of the levels 0, 15, 50 and 100 unlocks one icon for each of air, sea, rail and road. The
// four of level 0 also become the default icons.
void CConfigStaticHeadquarters::AddVehicleIcons() {
    using enum ECompanyIcon;
    using T = ETransportType;

    // clang-format off
    AddIcon(TinGoose,    T::Air,  Source::UnlockLevel, 0);
    AddIcon(Calypso,     T::Sea,  Source::UnlockLevel, 0);
    AddIcon(BigBoy,      T::Rail, Source::UnlockLevel, 0);
    AddIcon(BulldogR,    T::Road, Source::UnlockLevel, 0);
    AddIcon(Superliner,  T::Road, Source::UnlockLevel, 15);
    AddIcon(Francine,    T::Sea,  Source::UnlockLevel, 15);
    AddIcon(EMDGP6001,   T::Rail, Source::UnlockLevel, 15);
    AddIcon(S61,         T::Air,  Source::UnlockLevel, 15);
    AddIcon(KwopperT608, T::Road, Source::UnlockLevel, 50);
    AddIcon(C5Galaxy,    T::Air,  Source::UnlockLevel, 50);
    AddIcon(LadyHilde,   T::Sea,  Source::UnlockLevel, 50);
    AddIcon(AlcoRS3,     T::Rail, Source::UnlockLevel, 50);
    AddIcon(AC60CW,      T::Rail, Source::UnlockLevel, 100);
    AddIcon(XOne,        T::Road, Source::UnlockLevel, 100);
    AddIcon(JumboJet,    T::Air,  Source::UnlockLevel, 100);
    AddIcon(Yamal,       T::Sea,  Source::UnlockLevel, 100);
    // clang-format on
    for (const ECompanyIcon icon : {TinGoose, Calypso, BigBoy, BulldogR})
        AddDefaultIcon(icon);
}

// After the series, the loop pairs icons with regions by number. Its last step has i =
// int(Region9) - 1, so ERegion(1 + i) is Region9 itself. The region icons must therefore have
// consecutive ids in the order of the regions.
void CConfigStaticHeadquarters::AddMilestoneIcons() {
    using enum ECompanyIcon;

    // clang-format off
    AddIconSeries(League01,              Source::FirstPlaceLeague,     {1,  5,   10,  20,   50});
    AddIconSeries(Container01,           Source::ClaimedContainers,    {10, 250, 500, 1000, 3000});
    AddIconSeries(Hyperloop01,           Source::Hyperloop,            {3,  50,  100, 150,  250});
    AddIconSeries(TransportPassSilver01, Source::TransportPass,        {1,  2,   5,   10,   20});
    // The same steps as for silver, but counted from another source.
    AddIconSeries(TransportPassGold01,   Source::TransportPassPremium, {1,  2,   5,   10,   20});
    // clang-format on
    for (int i = 0; i < int(ERegion::Region9); ++i)
        AddIcon(ECompanyIcon(int(TheCompletionist_Region1) + i), Source::TheCompletionist, ERegion(1 + i));
}

// The array fixes the length at five, but a shorter braced list would still compile and leave
// zeros as its last milestones.
void CConfigStaticHeadquarters::AddIconSeries(ECompanyIcon first, Source source, std::array<int, 5> milestones) {
    // The id advances after use: League01 gets 1, the next id 5, and the fifth 50.
    for (int id = int(first); const int milestone : milestones)
        AddIcon(ECompanyIcon(id++), source, milestone);
}

void CConfigStaticHeadquarters::AddFrames() {
    using enum ECompanyIconFrame;
    using L = ELeague;

    // clang-format off
    static constexpr std::pair<ECompanyIconFrame, ELeague> leagueFrames[] = {
        {Wood_Frame1, L::Wood1},     {Wood_Frame2, L::Wood2},     {Wood_Frame3, L::Wood3},
        {Bronze_Frame1, L::Bronze1}, {Bronze_Frame2, L::Bronze2}, {Bronze_Frame3, L::Bronze3},
        {Silver_Frame1, L::Silver1}, {Silver_Frame2, L::Silver2}, {Silver_Frame3, L::Silver3},
        {Gold_Frame1, L::Gold1},     {Gold_Frame2, L::Gold2},     {Gold_Frame3, L::Gold3},
    };
    // clang-format on
    for (const ECompanyIconFrame frame : {Base_Frame1, Base_Frame2, Base_Frame3}) {
        // Level 0 and no league, so these frames ask for nothing.
        AddFrame(frame, Source::UnlockLevel, 0, L::None, false);
        // The order matters, as the first default frame is the fallback of GetFrameForLeague.
        AddDefaultFrame(frame);
    }
    // Each league appears once in the list. A second frame for the same league would never be
    // found by GetFrameForLeague, which stops at the first match.
    for (const auto& [frame, league] : leagueFrames)
        AddFrame(frame, Source::HighestAchievedLeague, 0, league, false);
    // The seasonal frames are the premium ones. Their source is the transport pass and not a
    // league, so ClampCompanyFrame leaves them alone when the player moves up.
    for (const ECompanyIconFrame frame : {Halloween, Christmas, Snowstorm, StPatrick, Easter})
        AddFrame(frame, Source::TransportPass, 0, L::None, true);
}

}  // namespace ServerData
