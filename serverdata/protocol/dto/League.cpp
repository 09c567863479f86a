/*
 * Ranks competitors and compares two states of a league. Entries are matched by public id, not by
 * position, so a mere change of order counts as no difference.
 */
#include "serverdata/protocol/dto/League.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"

#include <algorithm>

namespace ServerData {
namespace {

// Null stands for a missing list as well as a missing entry. The pointer leads into the list and
// holds only while that is unchanged.
const CCompetitionPlayerDto* FindPlayer(const std::optional<std::vector<CCompetitionPlayerDto>>& players,
                                        std::string_view publicUid) {
    if (!players)
        return nullptr;
    const auto found = std::ranges::find(*players, publicUid, &CCompetitionPlayerDto::PublicUid);
    return found != players->end() ? &*found : nullptr;
}

// Lets callers loop over a null list as over an empty one; the span does not own the entries.
std::span<const CCompetitionPlayerDto> EntriesOf(const std::optional<std::vector<CCompetitionPlayerDto>>& players) {
    return players ? std::span<const CCompetitionPlayerDto>(*players) : std::span<const CCompetitionPlayerDto>();
}

}  // namespace

void CCompetitionPlayerDto::AfterRead() {
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    // The default lists must not be empty, since `front` is taken from them.
    if (CompanyIcon == ECompanyIcon::None || !headquarters.IsIconValid(CompanyIcon))
        CompanyIcon = headquarters.GetDefaultIcons().front();
    if (CompanyIconFrame == ECompanyIconFrame::None || !headquarters.IsFrameValid(CompanyIconFrame))
        CompanyIconFrame = headquarters.GetDefaultFrames().front();
}

bool CCompetitionPlayerDto::IsEqual(const CCompetitionPlayerDto& other) const {
    return Points == other.Points && Name == other.Name && PublicUid == other.PublicUid &&
           CompanyIcon == other.CompanyIcon && CompanyIconFrame == other.CompanyIconFrame && IsOnline == other.IsOnline;
}

// With 50 points each, a change at time 100 ranks before one at 200. The public id settles what is
// left, so the order does not depend on how the entries arrived.
bool CCompetitionPlayerDto::RanksBefore(const CCompetitionPlayerDto& other) const {
    if (Points != other.Points)
        return Points > other.Points;
    if (PointsChangeTime != other.PointsChangeTime)
        return PointsChangeTime < other.PointsChangeTime;
    return PublicUid < other.PublicUid;
}

void SortCompetitors(std::span<CCompetitionPlayerDto> players) {
    std::ranges::stable_sort(players, [](const auto& a, const auto& b) { return a.RanksBefore(b); });
}

std::vector<CCompetitionPlayerDto> CLeagueDto::GetModifiedPlayers(const CLeagueDto* earlier) const {
    if (!earlier)
        return Players.value_or(std::vector<CCompetitionPlayerDto>());
    std::vector<CCompetitionPlayerDto> modified;
    for (const CCompetitionPlayerDto& player : EntriesOf(Players)) {
        // Only current players are looked up, so one who has left the group since `earlier` is not
        // reported.
        const CCompetitionPlayerDto* before = FindPlayer(earlier->Players, player.PublicUid);
        if (!before || !before->IsEqual(player))
            modified.push_back(player);
    }
    return modified;
}

// Not symmetric: swapping the two leagues can change the answer, as only the entries of `other`
// are looked up.
bool CLeagueDto::IsEqual(const CLeagueDto& other) const {
    if (LeaguePoints != other.LeaguePoints || LeagueEndTime != other.LeagueEndTime ||
        CurrentLeague != other.CurrentLeague || HighestAchievedLeague != other.HighestAchievedLeague)
        return false;
    // Null ends the comparison as equal, whereas an empty group goes on and fails as soon as
    // `other` has an entry.
    if (!Players)
        return true;
    return std::ranges::all_of(EntriesOf(other.Players), [&](const CCompetitionPlayerDto& theirs) {
        const CCompetitionPlayerDto* ours = FindPlayer(Players, theirs.PublicUid);
        return ours && ours->IsEqual(theirs);
    });
}

}  // namespace ServerData
