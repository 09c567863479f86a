/*
 * Collects log lines from a listener and shows the latest ones in a text. The listener only
 * appends to heard under the lock; OnUpdate takes that batch over and alone touches lines and the
 * text.
 */
#include "game/core/scene/CDebugConsole.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Text.h"

namespace Brinmoor {

using namespace Platform;

DEFINE_COMPONENT(CDebugConsole)

namespace {

std::string_view Mark(Log::Severity severity) {
    switch (severity) {
    case Log::Severity::Warning: return "! ";
    case Log::Severity::Error: return "!! ";
    default: return "";
    }
}

}  // namespace

void CDebugConsole::OnCreate() {
    listener = std::make_unique<Log::Listener>([this](Log::Severity severity, std::string_view line) {
        const std::lock_guard lock(heardLock);
        heard.push_back(std::string(Mark(severity)) + std::string(line));
    });
}

void CDebugConsole::OnUpdate() {
    std::vector<std::string> arrived;
    {
        // The swap empties heard in one step, so logging threads wait only for that and not for
        // the text to be built.
        const std::lock_guard lock(heardLock);
        arrived.swap(heard);
    }
    if (arrived.empty())
        return;
    for (std::string& line : arrived) {
        lines.push_back(std::move(line));
        // With a limit of 12, a batch of 20 lines leaves its last 12.
        if (lines.size() > shownLines)
            lines.pop_front();
    }
    std::string shown;
    for (const std::string& line : lines)
        shown += (shown.empty() ? "" : "\n") + line;
    text->SetText(shown);
}

}  // namespace Brinmoor
