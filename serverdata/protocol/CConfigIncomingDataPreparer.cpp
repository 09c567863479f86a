/*
 * Maps a message id to functions that create, read and write its class, so that code holding only
 * a `CAnyHit` can turn it into JSON and back. There is no lock, which is why registration must be
 * over before other threads look anything up.
 */
#include "serverdata/protocol/CConfigIncomingDataPreparer.h"

#include "engine/base/CDebug.h"
#include "platform/base/Json.h"

#include <map>

namespace ServerData {
namespace {

using HitClass = CConfigIncomingDataPreparer::HitClass;

// Built on first use, because registrations run during static initialization, whose order across
// source files is not fixed.
std::map<EHit, HitClass>& Classes() {
    // Never destroyed: an exchange may still be running as the process exits.
    static auto& classes = *new std::map<EHit, HitClass>;
    return classes;
}

const HitClass& ClassOf(const CAnyHit& hit) {
    const auto found = Classes().find(hit.Id());
    if (found == Classes().end())
        throw std::logic_error(fmt::format("No class is registered for {}", hit.Id()));
    return found->second;
}

}  // namespace

bool CConfigIncomingDataPreparer::Register(const HitClass& hitClass) {
    // `emplace` leaves a taken id as it is, so `entry` is then the earlier class and the first log
    // line names it.
    const auto [entry, isNew] = Classes().emplace(hitClass.id, hitClass);
    if (!isNew) {
        CDebug::LogError(fmt::format("{} already belongs to {}", hitClass.id, entry->second.name));
        CDebug::LogError(hitClass.name);
    }
    return isNew;
}

std::vector<EHit> CConfigIncomingDataPreparer::RegisteredIds() {
    std::vector<EHit> ids;
    for (const auto& [id, hitClass] : Classes())
        ids.push_back(id);
    return ids;
}

std::shared_ptr<CAnyHit> CConfigIncomingDataPreparer::GetIncomingEmptyHit(EHit id) {
    const auto found = Classes().find(id);
    return found != Classes().end() ? found->second.create() : nullptr;
}

void CConfigIncomingDataPreparer::Fill(CAnyHit& hit, std::string_view json) {
    ClassOf(hit).read(hit, ParseJson(json));
}

std::string CConfigIncomingDataPreparer::Serialize(const CAnyHit& hit) {
    return WriteJson(ClassOf(hit).write(hit), JsonLayout::Indented);
}

}  // namespace ServerData
