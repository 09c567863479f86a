/// The developers' log viewer: the last lines of the log, over everything else, in a build whose debug switch asks
/// for it. Lines may be logged on any thread; they are shown on the main thread at the next frame.
#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Component.h"

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform {
class Text;
}

namespace Brinmoor {

class CDebugConsole final : public Platform::Component {
public:
    static constexpr size_t shownLines = 12;

    /// Oldest first.
    const std::deque<std::string>& Lines() const { return lines; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { listener.reset(); }

    Platform::Ref<Platform::Text> text;
    COMPONENT(CDebugConsole, Platform::Component, text)

    std::unique_ptr<Platform::Log::Listener> listener;
    std::mutex heardLock;
    std::vector<std::string> heard;
    std::deque<std::string> lines;
};

}  // namespace Brinmoor
