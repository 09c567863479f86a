/// Two moments that the game remembers on this device: when the player last opened the story progression and when
/// the box notification was last seen, in server epoch seconds. They are written whenever a loading screen begins.
#pragma once

#include "engine/base/CEvent.h"

#include <cstdint>

namespace Brinmoor {

class CMiscLocalSave {
public:
    static constexpr std::string_view openStoryProgressionKey = "LastOpenStoryProgressionTime";
    static constexpr std::string_view boxNotificationKey = "LastBoxNotificationTime";

    /// Loads, then saves at every raise of `loadingStarted`, which must outlive this object or be disposed first.
    void Init(OrvelEngine::CEvent<>& loadingStarted);
    /// Saves at every raise of `loadingStarted` from now on, as again after the event has lost its listeners.
    void Listen(OrvelEngine::CEvent<>& loadingStarted);
    void Load();
    void Save() const;
    void Delete();
    void Dispose();

    int64_t LastOpenStoryProgressionTime = 0;
    int64_t LastBoxNotificationTime = 0;

private:
    OrvelEngine::CEvent<>* loadingStarted = nullptr;
    OrvelEngine::CEvent<>::Listener saver;
};

}  // namespace Brinmoor
