/*
 * Matches controllers with their phases and step names with their starters, through two lists that
 * the TUTORIAL_PHASE and TUTORIAL_STEP macros fill. Single lookups scan from the front, so the
 * first entry wins when a key was added twice.
 */
#include "game/tutorial/base/CTutorialPhases.h"

#include <algorithm>
#include <vector>

namespace Brinmoor {
namespace {

struct SPhaseEntry {
    // Views, not copies: the text has to outlive the list, as the macros' string literals do.
    std::string_view controller;
    std::string_view phase;
    CTutorialPhaseRegistry::Maker maker;
};

struct SStepEntry {
    std::string name;
    CTutorialPhaseRegistry::Starter starter;
};

// The list is made on the first call, so that another file's static initializer can register
// whatever the order of initialization.
std::vector<SPhaseEntry>& PhaseEntries() {
    static std::vector<SPhaseEntry> entries;
    return entries;
}

std::vector<SStepEntry>& StepEntries() {
    static std::vector<SStepEntry> entries;
    return entries;
}

}  // namespace

bool CTutorialPhaseRegistry::AddPhase(std::string_view controller, std::string_view phase, Maker maker) {
    PhaseEntries().push_back({controller, phase, maker});
    // The value gives the macro's static constant something to be initialized with; it does not
    // report duplicates.
    return true;
}

bool CTutorialPhaseRegistry::AddStep(std::string_view phase, std::string_view step, Starter starter) {
    // "CTutorialPhaseWorld2" and "GoForCoal" become "CTutorialPhaseWorld2.GoForCoal", which
    // FindStep compares whole.
    StepEntries().push_back({std::string(phase) + "." + std::string(step), starter});
    return true;
}

CTutorialPhaseRegistry::Maker CTutorialPhaseRegistry::FindPhase(std::string_view controller, std::string_view phase) {
    for (const SPhaseEntry& entry : PhaseEntries())
        if (entry.controller == controller && entry.phase == phase)
            return entry.maker;
    return nullptr;
}

std::vector<std::string_view> CTutorialPhaseRegistry::PhasesOf(std::string_view controller) {
    std::vector<std::string_view> phases;
    for (const SPhaseEntry& entry : PhaseEntries())
        if (entry.controller == controller)
            phases.push_back(entry.phase);
    return phases;
}

CTutorialPhaseRegistry::Starter CTutorialPhaseRegistry::FindStep(std::string_view step) {
    const auto found =
        std::ranges::find_if(StepEntries(), [step](const SStepEntry& entry) { return entry.name == step; });
    return found == StepEntries().end() ? nullptr : found->starter;
}

}  // namespace Brinmoor
