/*
 * Reads two timestamps from the player preferences into public fields and writes them back when
 * the subscribed event is raised, and once more on Dispose.
 */
#include "game/core/model/CMiscLocalSave.h"

#include "engine/base/CPlayerPrefsX.h"

namespace Brinmoor {

using namespace OrvelEngine;

void CMiscLocalSave::Init(CEvent<>& event) {
    // Loading comes before listening, so that a raise cannot write the fields' initial zeros over
    // the stored values.
    Load();
    Listen(event);
}

void CMiscLocalSave::Listen(CEvent<>& event) {
    if (!saver)
        saver = CEvent<>::Listener(Platform::Unowned([this] { Save(); }));
    // The one kept listener is taken off before it is added again, so a second call on the same
    // event does not save twice per raise.
    if (loadingStarted)
        loadingStarted->RemoveListener(saver);
    loadingStarted = &event;
    event.AddListener(saver);
}

void CMiscLocalSave::Load() {
    LastOpenStoryProgressionTime = CPlayerPrefsX::GetLong(openStoryProgressionKey);
    LastBoxNotificationTime = CPlayerPrefsX::GetLong(boxNotificationKey);
}

void CMiscLocalSave::Save() const {
    CPlayerPrefsX::SetLong(openStoryProgressionKey, LastOpenStoryProgressionTime);
    CPlayerPrefsX::SetLong(boxNotificationKey, LastBoxNotificationTime);
}

void CMiscLocalSave::Delete() {
    CPlayerPrefsX::DeleteKey(openStoryProgressionKey);
    CPlayerPrefsX::DeleteKey(boxNotificationKey);
}

void CMiscLocalSave::Dispose() {
    Save();
    if (loadingStarted)
        loadingStarted->RemoveListener(saver);
    loadingStarted = nullptr;
}

}  // namespace Brinmoor
