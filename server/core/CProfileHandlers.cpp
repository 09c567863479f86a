// The company's name and emblem, the emblems seen, the sign-in prompt, the custom flags, and buying soft currency
// with hard.

#include "platform/base/Enum.h"
#include "server/CHitHandlers.h"
#include "server/player/CPlayerSession.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticHeadquarters.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/protocol/messages/Challenges.h"
#include "serverdata/protocol/messages/City.h"
#include "serverdata/protocol/messages/Profile.h"
#include "serverdata/protocol/messages/Shop.h"
#include "serverdata/rules/CCompanyVisualRules.h"

#include <algorithm>
#include <functional>

namespace LocalServer {
namespace {

// Serves icons and frames alike, as it compares only the Id member. Being in the list is what
// makes an emblem owned, whatever its IsSeen flag says.
template <class Emblem, class Id>
bool Owns(const std::vector<Emblem>& owned, Id id) {
    return std::ranges::find(owned, id, &Emblem::Id) != owned.end();
}

/// An emblem that the player has earned by its milestone without owning it is kept from now on as seen, or it
/// would count as new again at every start.
template <class Emblem, class Id>
void MarkSeen(std::vector<Emblem>& owned, const std::vector<Id>& seen, const std::function<bool(Id)>& isEarned) {
    // Emblems held already only have their flag raised; a flag that is true is not lowered, even
    // when its id is missing from the request.
    for (Emblem& emblem : owned)
        if (std::ranges::find(seen, emblem.Id) != seen.end())
            emblem.IsSeen = true;
    // An id that is neither owned nor earned is skipped without an error. Ownership is looked up
    // anew for each id in the list being extended, so a repeated id adds one entry: with seen {7,
    // 7} and 7 earned, the second pass finds what the first one pushed.
    for (const Id id : seen)
        if (!Owns(owned, id) && isEarned(id))
            owned.push_back({id, true});
}

/// What the emblems' milestones count, from the stored player.
SCompanyVisualFacts VisualFacts(const CTransportUserInfoDto& state) {
    // Counters whose record is missing keep what the struct starts with, so a player without
    // progress can still be judged.
    SCompanyVisualFacts facts;
    if (const CPlayerDataProgressDto* progress = state.Progress.get()) {
        facts.lastSeenLevel = progress->LastSeenLevel;
        facts.completedTransportPasses = progress->CompletedTransportPasses;
        facts.completedPremiumTransportPasses = progress->CompletedPremiumTransportPasses;
        facts.claimedContainers = progress->ClaimedContainersCount;
        facts.firstPlaceLeaguePlacements = progress->FirstPlaceLeaguePlacementsCount;
    }
    // A player who has no hyperloop record counts as having completed 0 tasks, and one with no
    // league record gets the league enum's zero value.
    facts.completedHyperloops = state.Hyperloop ? state.Hyperloop->CompletedTaskCount : 0;
    facts.highestAchievedLeague = state.League ? state.League->HighestAchievedLeague : ELeague{};
    // Holds the state by reference and reads it only when called. The facts must therefore not
    // outlive the state that they were built from; both callers use them within a single request.
    facts.isRegionCompleted = [&state](ERegion region) {
        return CCompanyVisualRules::IsRegionCompleted(
            region,
            [&state](EStoryContract story) {
                // A missing contracts record means that the story is not completed, rather than a
                // null access.
                return state.StoryContracts && std::ranges::count(state.StoryContracts->CompletedContracts, story) > 0;
            },
            [&state](EVehicleId vehicle) {
                // Looks for an entry among the vehicles; shards collected towards a vehicle are
                // kept in another list and do not count.
                return state.Vehicles &&
                       std::ranges::count(state.Vehicles->Vehicles, vehicle, &CVehicleItemDto::Id) > 0;
            });
    };
    return facts;
}

// The name is validated before the profile is touched, so a refused request leaves the stored name
// as it was.
CHitChangeCompanyNameResponse ChangeName(CRequestContext& context, const CHitChangeCompanyNameRequest& request) {
    CPlayerSession session(context);
    if (!CConfigStatic::Headquarters().IsCompanyNameValid(request.NewName))
        return session.Refuse(EErrorState::InternalHitError);
    session.State().Profile->Name = request.NewName;
    session.Save();
    CHitChangeCompanyNameResponse response;
    response.NewName = request.NewName;
    return response;
}

// Icon and frame change together or not at all: both are judged before either is written, and one
// that is not allowed refuses the pair. An emblem allowed by its milestone alone is worn without
// being added to the owned lists; HeadquartersSeen is the handler that stores it.
CHitChangeCompanyIconResponse ChangeIcon(CRequestContext& context, const CHitChangeCompanyIconRequest& request) {
    CPlayerSession session(context);
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    const CHeadquartersDto& owned = *session.State().Headquarters;
    // The defaults belong to everyone; every other emblem must have been won, or its milestone reached.
    const SCompanyVisualFacts facts = VisualFacts(session.State());
    const CConfigStaticIcon* icon = headquarters.GetConfig(request.NewIcon);
    const CConfigStaticIconFrame* frame = headquarters.GetFrame(request.NewIconFrame);
    // Any one of three grounds is enough: owned, a default, or earned. An id without a config has
    // a null icon, which rules out the third ground before it is dereferenced.
    const bool iconAllowed =
        Owns(owned.Icons, request.NewIcon) ||
        std::ranges::find(headquarters.GetDefaultIcons(), request.NewIcon) != headquarters.GetDefaultIcons().end() ||
        (icon && CCompanyVisualRules::IsEarned(*icon, facts, icon->Region));
    // The same three grounds as for the icon, except that a frame passes ERegion::None where an
    // icon passes its own region.
    const bool frameAllowed = Owns(owned.Frames, request.NewIconFrame) ||
                              std::ranges::find(headquarters.GetDefaultFrames(), request.NewIconFrame) !=
                                  headquarters.GetDefaultFrames().end() ||
                              (frame && CCompanyVisualRules::IsEarned(*frame, facts, ERegion::None));
    if (!iconAllowed || !frameAllowed)
        return session.Refuse(EErrorState::InternalHitError);
    CPlayerDataProfileDto& profile = *session.State().Profile;
    profile.CompanyIcon = request.NewIcon;
    profile.CompanyIconFrame = request.NewIconFrame;
    session.Save();
    CHitChangeCompanyIconResponse response;
    response.NewIcon = request.NewIcon;
    response.NewFrame = request.NewIconFrame;
    return response;
}

// Answers with the whole headquarters record after the merge, not with the ids received, so that
// the client sees which of them were kept.
CHitHeadquartersSeenResponse HeadquartersSeen(CRequestContext& context, const CHitHeadquartersSeenRequest& request) {
    CPlayerSession session(context);
    CHeadquartersDto& owned = *session.State().Headquarters;
    const CConfigStaticHeadquarters& headquarters = CConfigStatic::Headquarters();
    // Built once for both lists: the facts read nothing from the headquarters record, so marking
    // icons cannot change what is earned among the frames.
    const SCompanyVisualFacts facts = VisualFacts(session.State());
    // The template arguments are spelled out because std::function<bool(Id)> cannot be deduced
    // from a lambda. An id without a config counts as not earned, which keeps unknown ids from the
    // client out of the stored list.
    MarkSeen<SCompanyIconDto, ECompanyIcon>(owned.Icons, request.SeenIcons, [&](ECompanyIcon id) {
        const CConfigStaticIcon* icon = headquarters.GetConfig(id);
        return icon && CCompanyVisualRules::IsEarned(*icon, facts, icon->Region);
    });
    MarkSeen<SCompanyFrameDto, ECompanyIconFrame>(owned.Frames, request.SeenFrames, [&](ECompanyIconFrame id) {
        const CConfigStaticIconFrame* frame = headquarters.GetFrame(id);
        return frame && CCompanyVisualRules::IsEarned(*frame, facts, ERegion::None);
    });
    session.Save();
    CHitHeadquartersSeenResponse response;
    response.NewData = session.State().Headquarters;
    return response;
}

// Nothing is read from the request: the value stored comes from the server's own count.
CHitSignInRewardSeenAtResponse SignInPromptSeen(CRequestContext& context, const CHitSignInRewardSeenAtRequest&) {
    CPlayerSession session(context);
    const auto& contracts = session.State().Contracts;
    CPlayerDataProfileDto& profile = *session.State().Profile;
    // Despite its name this is a number of contracts, not a time. A player who has completed 12
    // contracts when the prompt is seen gets 12, and one without a contracts record gets 0.
    profile.SaveProgressSeenAt = contracts ? contracts->CompletedContractsCount : 0;
    session.Save();
    CHitSignInRewardSeenAtResponse response;
    response.SaveProgressSeenAt = profile.SaveProgressSeenAt;
    return response;
}

// Keeps one entry per id: a known id has its value overwritten, a new one is appended.
CHitSetCustomPlayerDataResponse SetCustomData(CRequestContext& context, const CHitSetCustomPlayerDataRequest& request) {
    CPlayerSession session(context);
    // The id comes from the client and becomes a key in the stored list, so None and values that
    // the enum does not define are refused first.
    if (request.Id == ECustomPlayerData::None || !Platform::IsDefined(request.Id))
        return session.Refuse(EErrorState::InternalHitError);
    std::vector<CCustomPlayerDataDto>& entries = *session.State().CustomPlayerData;
    const auto found = std::ranges::find(entries, request.Id, &CCustomPlayerDataDto::Id);
    if (found != entries.end())
        found->Value = request.Data;
    else
        entries.push_back({.Id = request.Id, .Value = request.Data});
    session.Save();
    CHitSetCustomPlayerDataResponse response;
    response.Id = request.Id;
    response.Data = request.Data;
    return response;
}

// The request names the soft currency wanted, and the server works out the price itself, so the
// client has no say in what it pays.
CHitCurrencyExchangeResponse ExchangeCurrency(CRequestContext& context, const CHitCurrencyExchangeRequest& request) {
    CPlayerSession session(context);
    // Stops zero and negative amounts before they reach the price calculation or the credit.
    if (request.Amount <= 0)
        return session.Refuse(EErrorState::InternalHitError);
    // The price depends on the player's highest unlocked region as well as on the amount.
    const int price = CConfigStatic::Rewards().GetExchangeHardCurrencyPrice(
        request.Amount, session.State().Progress->HighestUnlockedRegion);
    // The order matters: when Spend fails, the || skips Credit, so that nothing is credited
    // without payment.
    if (!session.Spend({ECurrency::HardCurrency, price}, ESpendCurrencySource::None) ||
        !session.Credit({ECurrency::SoftCurrency, request.Amount}, ESpendCurrencySource::None))
        return session.Refuse(EErrorState::InternalHitError);
    CHitCurrencyExchangeResponse response;
    // The client learns its new balances from what Finish returns, where the handlers above call
    // Save and send back the fields they set.
    response.ModifiedData = session.Finish();
    return response;
}

void AddProfileHandlers(CHitHandlers& handlers) {
    handlers.Add<CHitChangeCompanyNameRequest>(ChangeName);
    handlers.Add<CHitChangeCompanyIconRequest>(ChangeIcon);
    handlers.Add<CHitHeadquartersSeenRequest>(HeadquartersSeen);
    handlers.Add<CHitSignInRewardSeenAtRequest>(SignInPromptSeen);
    handlers.Add<CHitSetCustomPlayerDataRequest>(SetCustomData);
    handlers.Add<CHitCurrencyExchangeRequest>(ExchangeCurrency);
}

}  // namespace

REGISTER_HANDLERS(AddProfileHandlers);

}  // namespace LocalServer
