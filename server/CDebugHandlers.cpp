// The debug requests that change a player at will, and the debug switches of a connect; all for development alone.

#include "server/CDebugHandlers.h"

#include "server/CServer.h"
#include "server/player/CNewPlayer.h"
#include "server/player/CPlayerPresets.h"
#include "server/player/CPlayerStates.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/game/CConfigStaticProfile.h"
#include "serverdata/config/vehicles/CConfigStaticVehicle.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/rules/CProgressRules.h"

#include <algorithm>
#include <limits>

namespace LocalServer {
namespace {

// Both refusals return before AddXp and Save, so a refused request leaves the stored state
// untouched.
CHitFakeAddXpResponse FakeAddXp(CRequestContext& context, const CHitFakeAddXpRequest& request) {
    CHitFakeAddXpResponse response;
    CPlayerStates states(context.database);
    const std::shared_ptr<CTransportUserInfoDto> state = states.Find(context.player);
    if (!state || !state->Progress) {
        response.Error = EErrorState::PlayerNotFound;
        return response;
    }
    // An amount of 0 is refused along with the negative ones, so 1 is the smallest that reaches
    // AddXp and this request cannot take progress away.
    if (request.Amount <= 0) {
        response.Error = EErrorState::InvalidServiceValidation;
        return response;
    }
    CProgressRules::AddXp(state->Progress->Level, state->Progress->Xp, request.Amount);
    states.Save(context.player, *state);
    response.ProgressData = state->Progress;
    return response;
}

/// The player keeps his account, uid and time zone; all the rest becomes the preset's.
CHitCreatePresetResponse CreatePreset(CRequestContext& context, const CHitCreatePresetRequest& request) {
    CHitCreatePresetResponse response;
    CPlayerStates states(context.database);
    const std::shared_ptr<CTransportUserInfoDto> state = states.Find(context.player);
    // Without a state or a profile there is no uid to look up, so the result stays empty and falls
    // into the refusal below.
    const std::optional<SPlayer> player =
        state && state->Profile ? context.accounts.FindByPublicUid(state->Profile->PublicUid) : std::nullopt;
    // The uid has to lead back to the player of this request; otherwise the preset would be made
    // from another account's data and saved under this player.
    if (!player || player->id != context.player) {
        response.Error = EErrorState::PlayerNotFound;
        return response;
    }
    // The time zone is handed over from the old state because Save replaces that state with the
    // preset. A null preset returns before Save, so the old state survives a PresetId that yields
    // none.
    const std::shared_ptr<CTransportUserInfoDto> preset =
        CPlayerPresets::Make(request.PresetId, *player, state->Profile->TimeZoneOffset, context.now);
    if (!preset) {
        response.Error = EErrorState::InvalidServiceValidation;
        return response;
    }
    states.Save(context.player, *preset);
    return response;
}

// Registered through AddForDevelopment, so the table refuses both requests outside development and
// the handlers need no check of their own.
void AddDebugHandlers(CHitHandlers& handlers) {
    handlers.AddForDevelopment<CHitFakeAddXpRequest>(FakeAddXp);
    handlers.AddForDevelopment<CHitCreatePresetRequest>(CreatePreset);
}

// Raises low balances and leaves higher ones alone: 250 becomes 1000000, while 3000000 stays. A
// currency that is not in the list is not added.
void TopUpCurrencies(CTransportUserInfoDto& state) {
    if (!state.Currencies)
        return;
    for (SCurrency& currency : *state.Currencies)
        currency.Value = std::max(currency.Value, CDebugSwitches::bossAmount);
}

// Appends a new vehicle for each configured id that the fleet lacks. Vehicles already there are
// not replaced, so a second run adds nothing.
void OwnAllVehicles(CTransportUserInfoDto& state) {
    if (!state.Vehicles)
        return;
    std::vector<CVehicleItemDto>& fleet = state.Vehicles->Vehicles;
    for (const EVehicleId id : CConfigStatic::Vehicles().GetAllVehicles())
        if (id != EVehicleId::None && std::ranges::find(fleet, id, &CVehicleItemDto::Id) == fleet.end())
            fleet.push_back(CNewPlayer::Vehicle(id));
}

// Every value except None finishes the global tutorial; only All goes on to the four others.
void SkipTutorial(CTutorialStatesDto& tutorials, ESkipTutorial skip) {
    if (skip == ESkipTutorial::None)
        return;
    tutorials.TutorialStateGlobal = ETutorialState::Done;
    if (skip != ESkipTutorial::All)
        return;
    tutorials.TutorialStateStateVehicle = ETutorialStateVehicleUpgrade::Done;
    tutorials.TutorialStateTransportPass = ETutorialStateTransportPass::Done;
    tutorials.TutorialStateCityBuilding = ETutorialStateCityBuilding::Done;
    tutorials.TutorialStateLeagues = ETutorialStateLeagues::Done;
}

}  // namespace

// A connect that asks for nothing is allowed on every server. When developing, a delay of 5000
// passes and 5001 is refused; a negative one passes the upper bound, and Apply turns it into 0.
bool CDebugSwitches::AreAllowed(const CRequestContext& context, const CConnectionDataDto& data) {
    // A delay below 0 is how a build says that it wants none.
    const bool asks = data.LikeABoss || data.LikeABossAllVehicles || data.FakeDelayTimeInMs > 0 ||
                      data.SkipTutorial != ESkipTutorial::None;
    if (!asks)
        return true;
    return context.options.develop && data.FakeDelayTimeInMs <= longestDelay.count();
}

void CDebugSwitches::Apply(CRequestContext& context, int64_t player, CTransportUserInfoDto& state,
                           const CConnectionDataDto& data, bool isNew) {
    if (!context.options.develop)
        return;
    // Clamped here as well, so Apply keeps the bounds without relying on AreAllowed having been
    // called: -1 gives 0 and 7000 gives 5000.
    context.answerDelay =
        std::chrono::milliseconds(std::clamp<int64_t>(data.FakeDelayTimeInMs, 0, longestDelay.count()));
    // A delay alone, or a tutorial skip for a returning player, changes nothing in the state, so
    // the save is left out.
    if (!data.LikeABoss && !data.LikeABossAllVehicles && (!isNew || data.SkipTutorial == ESkipTutorial::None))
        return;
    if (data.LikeABoss)
        TopUpCurrencies(state);
    if (data.LikeABossAllVehicles)
        OwnAllVehicles(state);
    // Also reached when only a boss switch is set; SkipTutorial then returns at once for None.
    if (isNew && state.Progress)
        SkipTutorial(state.Progress->TutorialStates, data.SkipTutorial);
    CPlayerStates(context.database).Save(player, state);
}

REGISTER_HANDLERS(AddDebugHandlers);

}  // namespace LocalServer
