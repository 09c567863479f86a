/*
 * Simulates the rivals on a board without storing what they do. Each trait and action is computed
 * from the board's seed, the rival's seat and a salt through Unit, so the same question gets the
 * same answer at any time. Rate gives the expected actions of one hour, Actions turns these into
 * timed, valued actions, and Points, LastChange, IsOnline and Row read that list. Only the
 * constructor sets anything up: the shuffled order of the names.
 */
#include "server/events/CRivals.h"

#include "engine/base/CRandom.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace LocalServer {

namespace {

constexpr int64_t secondsPerHour = 3600;
/// An hour holds at most this many actions of one rival, however keen.
constexpr int mostActionsPerHour = 8;
/// How long a rival stays online around one of its actions, either way.
constexpr int64_t onlineAround = 900;

// What a rival's drawings are for; each has its own stream, so adding one changes none of the others.
enum ESalt : uint64_t {
    // These values feed the hash, so a new entry belongs at the end; one put in between would
    // renumber those after it and redraw them for every rival.
    Keenness = 1,
    Zone,
    Day,
    Burst,
    Dropout,
    DropoutHour,
    Count,
    Moment,
    Worth,
    Icon,
    Frame,
    FrameKind
};

// The names are made of a first part and a trade, and some companies have a name of their own: a few in the Greek and
// Cyrillic letters that the game's fonts hold, and a few that read as a player's handle.
constexpr std::array firstParts{
    "Harbour",  "Northgate",  "Riverside", "Copperfield", "Bluewater", "Oakridge",    "Sunvale",  "Ironbridge",
    "Westmoor", "Kestrel",    "Redcliff",  "Maple",       "Silverton", "Highland",    "Lakeside", "Granite",
    "Foxglove", "Brightwell", "Eastwick",  "Stonebay",    "Pinecrest", "Marlow",      "Heron",    "Thistle",
    "Alder",    "Windmere",   "Goldcrest", "Millbrook",   "Seaview",   "Ashford",     "Juniper",  "Falcon",
    "Nordvik",  "Valdera",    "Kovač",     "Dvořák",      "Łukasz",    "Søndergaard", "Müller",   "Ortega"};
constexpr std::array trades{"Freight", "Logistics", "Haulage",  "Express", "Cargo",    "Transport",
                            "Lines",   "Rail",      "Shipping", "Movers",  "Carriers", "Trucking"};
constexpr std::array ownNames{
    "Smith & Sons Haulage", "Ολυμπία Μεταφορές", "Αιγαίο Cargo",   "Волга Логистик", "Сибирь Экспресс", "Дунай Транс",
    "Rail_Fan_88",          "trucker.jana",      "Mika K.",        "BigBoyDriver",   "Captain Oskar",   "LenaHauls",
    "Tomás & Co.",          "Zoë's Deliveries",  "Nightowl Cargo", "Früh & Spät"};
// 40 first parts times 12 trades plus 16 own names make 496 names.
constexpr size_t namesCount = firstParts.size() * trades.size() + ownNames.size();

// The four base icons are listed twice, so each is drawn with a chance of 2 in 32 and every other
// icon with 1 in 32.
constexpr std::array icons{ECompanyIcon::Base_Icon1,
                           ECompanyIcon::Base_Icon2,
                           ECompanyIcon::Base_Icon3,
                           ECompanyIcon::Base_Icon4,
                           ECompanyIcon::Base_Icon1,
                           ECompanyIcon::Base_Icon2,
                           ECompanyIcon::Base_Icon3,
                           ECompanyIcon::Base_Icon4,
                           ECompanyIcon::AC60CW,
                           ECompanyIcon::AlcoRS3,
                           ECompanyIcon::BigBoy,
                           ECompanyIcon::BulldogR,
                           ECompanyIcon::C5Galaxy,
                           ECompanyIcon::Calypso,
                           ECompanyIcon::EMDGP6001,
                           ECompanyIcon::Francine,
                           ECompanyIcon::JumboJet,
                           ECompanyIcon::LadyHilde,
                           ECompanyIcon::S61,
                           ECompanyIcon::XOne,
                           ECompanyIcon::Yamal,
                           ECompanyIcon::Superliner,
                           ECompanyIcon::KwopperT608,
                           ECompanyIcon::TinGoose,
                           ECompanyIcon::Container01,
                           ECompanyIcon::Container03,
                           ECompanyIcon::League01,
                           ECompanyIcon::League02,
                           ECompanyIcon::Hyperloop01,
                           ECompanyIcon::TransportPassSilver02,
                           ECompanyIcon::TransportPassGold01,
                           ECompanyIcon::TheCompletionist_Region1};
constexpr std::array baseFrames{ECompanyIconFrame::Base_Frame1, ECompanyIconFrame::Base_Frame2,
                                ECompanyIconFrame::Base_Frame3};

/// A rival's hours by its own clock: little at night, most in the evening. Their mean is 1.
constexpr std::array<float, 24> hourShares{0.25f, 0.1f, 0.05f, 0.05f, 0.05f, 0.1f, 0.4f, 0.9f, 1.1f, 1.0f, 0.9f, 1.0f,
                                           1.3f,  1.1f, 0.9f,  0.9f,  1.1f,  1.4f, 1.8f, 2.1f, 2.2f, 1.9f, 1.3f, 0.6f};
// Must equal the sum of hourShares. The raw mean is 22.5 / 24 = 0.9375; Rate divides by this sum
// and multiplies by 24 to bring it to 1.
constexpr float hourSharesSum = 22.5f;

// The SplitMix64 step: inputs that lie close together, such as neighbouring seats, come out
// unrelated. It relies on unsigned arithmetic wrapping around.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Rounds down where C++ division rounds towards zero. For -5 by 24 the quotient is 0 with a
// remainder and differing signs, so the result is -1: hour -5 belongs to the day before, as its
// hour 19.
int64_t FloorDiv(int64_t value, int64_t by) {
    return value / by - (value % by != 0 && (value < 0) != (by < 0));
}

}  // namespace

CRivals::CRivals(int32_t boardSeed, SRivalPace rivalPace, SRivalLooks rivalLooks)
    : seed(static_cast<uint32_t>(boardSeed)), pace(rivalPace), looks(std::move(rivalLooks)) {
    nameOrder.resize(namesCount);
    std::iota(nameOrder.begin(), nameOrder.end(), 0);
    OrvelEngine::CRandom random(boardSeed);
    // A Fisher-Yates shuffle: each place swaps with itself or an earlier one, so every name stays
    // in the list exactly once and seats get different names until the list runs out.
    for (int i = static_cast<int>(nameOrder.size()) - 1; i > 0; --i)
        std::swap(nameOrder[static_cast<size_t>(i)], nameOrder[static_cast<size_t>(random.Next(i + 1))]);
}

// Mixing after each part keeps seat 1 with salt 2 apart from seat 2 with salt 1. The top 53 bits,
// scaled by 2^-53, fit a double exactly and give 0 up to but not including 1, so multiplying by a
// list's size and truncating always gives a valid index.
double CRivals::Unit(int seat, uint64_t salt, uint64_t index) const {
    uint64_t x = Mix(seed);
    x = Mix(x ^ static_cast<uint32_t>(seat));
    x = Mix(x ^ salt);
    x = Mix(x ^ index);
    return static_cast<double>(x >> 11) * 0x1.0p-53;
}

std::string CRivals::Name(int seat) const {
    // A negative seat counts as 0, and seats from 496 on repeat the names from the start.
    const size_t drawn = static_cast<size_t>(nameOrder[static_cast<size_t>(std::max(seat, 0)) % nameOrder.size()]);
    if (drawn >= firstParts.size() * trades.size())
        return ownNames[drawn - firstParts.size() * trades.size()];
    // For 125, 125 / 12 = 10 and the remainder is 5, which gives "Redcliff Transport". Numbers
    // from 480 on were taken by the own names above.
    return fmt::format("{0} {1}", firstParts[drawn / trades.size()], trades[drawn % trades.size()]);
}

ECompanyIcon CRivals::Icon(int seat) const {
    // Only what a company can choose at its headquarters, as the game reads every row.
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    const ECompanyIcon icon = icons[static_cast<size_t>(Unit(seat, ESalt::Icon) * icons.size())];
    return headquarters.IsIconValid(icon) ? icon : headquarters.GetDefaultIcons().front();
}

ECompanyIconFrame CRivals::Frame(int seat) const {
    // Many keep the plain frame; the others wear one of their own or one that suits the board.
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    // 35% keep the plain frame, 25% take a base frame and 40% one of the board's. If the board has
    // none, that 40% takes a base frame too. The pick is a separate draw, so it does not depend on
    // the kind.
    const double kind = Unit(seat, ESalt::FrameKind);
    const double pick = Unit(seat, ESalt::Frame);
    ECompanyIconFrame frame = headquarters.GetDefaultFrames().front();
    if (kind >= 0.6 && !looks.frames.empty())
        frame = looks.frames[static_cast<size_t>(pick * static_cast<double>(looks.frames.size()))];
    else if (kind >= 0.35)
        frame = baseFrames[static_cast<size_t>(pick * baseFrames.size())];
    return headquarters.IsFrameValid(frame) ? frame : headquarters.GetDefaultFrames().front();
}

// The expected number of actions in one hour, counted from the start of the period; 0 means that
// the rival does nothing in it.
float CRivals::Rate(int seat, int64_t hour) const {
    // Counts a begun hour as well: a lock 7200 seconds after the start gives 3, so a dropout falls
    // in hour 0, 1 or 2.
    const int64_t totalHours = std::max<int64_t>(1, (pace.lock - pace.start) / secondsPerHour + 1);
    // Some give up for good, somewhere in the period.
    if (Unit(seat, ESalt::Dropout) < 0.12 &&
        hour >= static_cast<int64_t>(Unit(seat, ESalt::DropoutHour) * static_cast<double>(totalHours)))
        return 0;
    // Few are very keen, most are not.
    const float keenness = 0.15f + 1.85f * static_cast<float>(std::pow(Unit(seat, ESalt::Keenness), 1.5));
    // Whole hours from -8 to 9.
    const int64_t zone = static_cast<int64_t>(Unit(seat, ESalt::Zone) * 18) - 8;
    // With a start of 36000, hour 5 and zone 9 this is 10 + 5 + 9 = 24, which is day 1 at hour 0
    // by the rival's own clock.
    const int64_t local = FloorDiv(pace.start, secondsPerHour) + hour + zone;
    const int64_t day = FloorDiv(local, 24);
    // Drawn by the rival's local day, so all 24 hours of that day share one mood.
    const double dayDraw = Unit(seat, ESalt::Day, static_cast<uint64_t>(day));
    // A day away now and then; the other days vary.
    const float dayShare = dayDraw < 0.1 ? 0.f : 0.4f + 1.2f * static_cast<float>((dayDraw - 0.1) / 0.9);
    const double burstDraw = Unit(seat, ESalt::Burst, static_cast<uint64_t>(hour));
    // 6% of the hours are four times as busy and 18% are silent. As 0.06 * 4 + 0.76 * 1 = 1, the
    // average stays as it was.
    const float burst = burstDraw < 0.06 ? 4.f : burstDraw < 0.24 ? 0.f : 1.f;
    const float hourShare = hourShares[static_cast<size_t>(local - day * 24)] * 24.f / hourSharesSum;
    return pace.actionsPerDay / 24.f * keenness * dayShare * hourShare * burst;
}

// Replays the rival's period from its start up to `until` or the lock, whichever is earlier, in
// order of time. A later call gives the same earlier actions with newer ones added, so a score
// does not get rewritten.
std::vector<CRivals::SAction> CRivals::Actions(int seat, int64_t until) const {
    std::vector<SAction> actions;
    const int64_t end = std::min(until, pace.lock);
    if (end < pace.start || pace.stepMax < pace.stepMin)
        return actions;
    const int64_t lastHour = (end - pace.start) / secondsPerHour;
    for (int64_t hour = 0; hour <= lastHour; ++hour) {
        const float rate = Rate(seat, hour);
        if (rate <= 0)
            continue;
        // The draw rounds the rate up or down at random so that the average holds: a rate of 1.3
        // gives 2 actions in 30% of cases and otherwise 1. A rate of 8.9 is cut to 8.
        const int count =
            std::min(mostActionsPerHour,
                     static_cast<int>(
                         std::floor(rate + static_cast<float>(Unit(seat, ESalt::Count, static_cast<uint64_t>(hour))))));
        const size_t first = actions.size();
        for (int i = 0; i < count; ++i) {
            // A number of its own for each action: hour 3, action 2 gives 3 * 8 + 2 = 26. Hours
            // cannot overlap, because the count stays within mostActionsPerHour.
            const uint64_t index = static_cast<uint64_t>(hour) * mostActionsPerHour + static_cast<uint64_t>(i);
            const int64_t at =
                pace.start + hour * secondsPerHour +
                static_cast<int64_t>(Unit(seat, ESalt::Moment, index) * static_cast<double>(secondsPerHour));
            // Both ends of the step range can occur: a unit of 10 with steps 2 to 5 is worth 20,
            // 30, 40 or 50.
            const int worth =
                pace.unit * (pace.stepMin + static_cast<int>(Unit(seat, ESalt::Worth, index) *
                                                             static_cast<double>(pace.stepMax - pace.stepMin + 1)));
            // The last hour is drawn in full and then cut, so its actions do not depend on when
            // the board is read.
            if (at <= end)
                actions.push_back({at, worth});
        }
        // Moments within an hour are drawn unordered. Sorting this hour's stretch is enough, as
        // the hours themselves ascend; LastChange and Row rely on the last entry being the latest.
        std::sort(actions.begin() + static_cast<std::ptrdiff_t>(first), actions.end(),
                  [](const SAction& x, const SAction& y) { return x.at < y.at; });
    }
    return actions;
}

int CRivals::Points(int seat, int64_t at) const {
    int points = 0;
    for (const SAction& action : Actions(seat, at))
        points += action.points;
    return points;
}

int64_t CRivals::LastChange(int seat, int64_t at) const {
    const std::vector<SAction> actions = Actions(seat, at);
    return actions.empty() ? pace.start : actions.back().at;
}

bool CRivals::IsOnline(int seat, int64_t at) const {
    if (at < pace.start || at >= pace.lock)
        return false;
    // Looks ahead as well as back: an action at 5000 shows the rival online from 4100 to 5900,
    // within the period.
    for (const SAction& action : Actions(seat, at + onlineAround))
        if (action.at >= at - onlineAround)
            return true;
    return false;
}

CCompetitionPlayerDto CRivals::Row(int seat, std::string publicUid, int64_t at) const {
    // One replay serves both the points and the time of their last change, so the two agree.
    // IsOnline makes its own, since it looks past `at`.
    const std::vector<SAction> actions = Actions(seat, at);
    int points = 0;
    for (const SAction& action : actions)
        points += action.points;
    return {.Name = Name(seat),
            .IsOnline = IsOnline(seat, at),
            .Points = points,
            .PointsChangeTime = actions.empty() ? pace.start : actions.back().at,
            .PublicUid = std::move(publicUid),
            .CompanyIcon = Icon(seat),
            .CompanyIconFrame = Frame(seat)};
}

}  // namespace LocalServer
