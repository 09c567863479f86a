/*
 * Runs an observer's attachment on creation: the derived class first chooses the subject, then the
 * observer attaches to it. A failed search is logged and the component lives on unattached.
 */
#include "engine/core/CObserver.h"

#include "engine/base/CDebug.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"

namespace OrvelEngine {

void CObserver::OnCreate() {
    InitSubject();
    AttachMe();
}

void CObserver::AttachMe() {
    if (subject)
        subject->Attach(*this);
    else
        CEngineDebug::LogError("Subject neni definovany.");
}

const Node* CObserver::FindTagged(std::string_view tagName) {
    const Node* const tagged = Stage::Current().Get<Scenes>().FindByTag(tagName);
    if (!tagged)
        Log::Error("Zadany nazev stitku({}) nenalezen", tagName);
    return tagged;
}

// A null result replaces any earlier subject, so `AttachMe` cannot attach to a stale one.
bool CObserver::TakeSubject(ISubject* found) {
    subject = found;
    if (!found)
        Log::Error("Nebyl nalezen subject na zadanem objektu.");
    return found != nullptr;
}

}  // namespace OrvelEngine
