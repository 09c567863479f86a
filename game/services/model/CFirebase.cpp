/*
 * Passes ids to the crash reporter, reads the realtime database and keeps the player's country in
 * the preferences. Each of them asks the current services for its provider and copes with its
 * absence.
 */
#include "game/services/model/CFirebase.h"

#include "engine/base/CPlayerPrefsX.h"

namespace Brinmoor {

void CFirebaseCrashlytics::SetUserId(std::string_view userId) const {
    if (const auto& reporter = Platform::Services::Current().crashReporter)
        reporter->SetUserId(userId);
}

void CCloudDiagnostics::SetUserMetadata(EUserCloudMetadata type, std::string_view value) {
    if (const auto& reporter = Platform::Services::Current().crashReporter)
        reporter->SetCustomKey(Platform::EnumName(type), value);
}

std::shared_ptr<OrvelEngine::CRealtimeDatabaseFetch> CFirebaseRealtimeDatabase::Fetch(std::vector<std::string> path) {
    auto fetch = std::make_shared<OrvelEngine::CRealtimeDatabaseFetch>();
    // The desktop's database answers at once, so the read never needs its five seconds.
    const Platform::ProviderBackEnd* database = Platform::Services::Current().backEnd.get();
    const std::optional<std::string> value = database ? database->ReadDatabase(path) : std::nullopt;
    // A missing value, an empty one and the JSON text "null" all finish as unsuccessful; "null" is
    // still passed on as the text.
    fetch->Finish(value && !value->empty() && *value != "null", value.value_or(""));
    return fetch;
}

std::optional<std::string> CGeoLocationHandler::GeoLocation() {
    // Keeps a country that was never stored apart from one stored as empty text.
    if (!OrvelEngine::CPlayerPrefsX::HasKey(GeoPrefsKey))
        return std::nullopt;
    return OrvelEngine::CPlayerPrefsX::GetString(GeoPrefsKey);
}

void CGeoLocationHandler::TryRefresh() {
    // An empty stored country counts as unknown and is looked up again.
    if (const std::optional<std::string> known = GeoLocation(); known && !known->empty())
        return;
    const Platform::ProviderBackEnd* lookup = Platform::Services::Current().backEnd.get();
    const std::optional<std::string> country = lookup ? lookup->Country() : std::nullopt;
    // No answer at all is logged as a failure, whereas an empty answer below ends quietly.
    if (!country) {
        OrvelEngine::CDebug::LogWarning("Geo ip fetch failed ConnectionError");
        return;
    }
    if (country->empty())
        return;  // nothing is kept, so the next start asks again
    OrvelEngine::CPlayerPrefsX::SetString(GeoPrefsKey, *country);
}

}  // namespace Brinmoor
