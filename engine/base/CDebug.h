/// Where the game writes its diagnostics, from any thread: `CDebug::LogError("text")`.
#pragma once

#include "engine/base/CLogger.h"

#include <atomic>
#include <memory>
#include <string_view>

namespace OrvelEngine {

ENUM(ELogCategory, None = 0);

/// `context` names the object that the entry is about, such as a node by its path.
template <class Category>
class CDebugBase {
public:
    /// Installs the logger of all later calls. Until then, or after a null one, entries go to a `CVaunaLogger`.
    static void Init(std::shared_ptr<CLogger<Category>> logger) { Logger() = std::move(logger); }

    static void LogWarning(std::string_view message, Category category = {}, std::string_view context = {},
                           bool logStacktrace = true) {
        Forward(message, ELogLevel::Warning, category, context, logStacktrace);
    }

    static void LogError(std::string_view message, Category category = {}, std::string_view context = {},
                         bool logStacktrace = true) {
        Forward(message, ELogLevel::Error, category, context, logStacktrace);
    }

protected:
    static void Forward(std::string_view message, ELogLevel level, Category category, std::string_view context,
                        bool logStacktrace);

private:
    static std::atomic<std::shared_ptr<CLogger<Category>>>& Logger();
};

template <class Category>
void CDebugBase<Category>::Forward(std::string_view message, ELogLevel level, Category category,
                                   std::string_view context, bool logStacktrace) {
    if (const std::shared_ptr<CLogger<Category>> logger = Logger())
        logger->Log(message, level, category, context, logStacktrace);
    else
        CVaunaLogger<Category>().Log(message, level, category, context, logStacktrace);
}

template <class Category>
std::atomic<std::shared_ptr<CLogger<Category>>>& CDebugBase<Category>::Logger() {
    // Never destroyed: destructors of other statics may still log.
    static auto& logger = *new std::atomic<std::shared_ptr<CLogger<Category>>>;
    return logger;
}

extern template class CDebugBase<ELogCategory>;

class CDebug : public CDebugBase<ELogCategory> {
public:
    /// Plain information.
    static void LogConsole(std::string_view message);
};

/// The game's logger.
class CBqVaunaLogger final : public CVaunaLogger<ELogCategory> {};

/// For the engine's own complaints about components that are set up wrongly. It bypasses the installed logger.
class CEngineDebug {
public:
    static void LogError(std::string_view message, std::string_view context = {});
    static void LogWarning(std::string_view message, std::string_view context = {});
};

}  // namespace OrvelEngine
