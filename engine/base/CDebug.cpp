/*
 * Routes plain information through the installed logger, and the engine's own complaints straight
 * to the base writer.
 */
#include "engine/base/CDebug.h"

namespace OrvelEngine {

// The one instantiation that the header's extern template promises; other files link to it.
template class CDebugBase<ELogCategory>;

void CDebug::LogConsole(std::string_view message) {
    Forward(message, ELogLevel::Info, ELogCategory::None, {}, true);
}

void CEngineDebug::LogError(std::string_view message, std::string_view context) {
    CVaunaLoggerBase::Write(message, ELogLevel::Error, {}, context);
}

void CEngineDebug::LogWarning(std::string_view message, std::string_view context) {
    CVaunaLoggerBase::Write(message, ELogLevel::Warning, {}, context);
}

}  // namespace OrvelEngine
