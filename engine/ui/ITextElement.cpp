/*
 * Reaches the shared text-changed event through whichever stage is current at the moment of the
 * call.
 */
#include "engine/ui/ITextElement.h"

#include "platform/scene/Stage.h"

namespace OrvelEngine {
namespace {

struct STextChanges {
    CEvent<ITextElement&> changed;
};

}  // namespace

CEvent<ITextElement&>& ITextElement::TextChanged() {
    return Stage::Current().Get<STextChanges>().changed;
}

}  // namespace OrvelEngine
