/*
 * Keeps one text-changed event per stage and raises it after a write that really alters the text,
 * so rewriting the same string wakes no listener.
 */
#include "engine/ui/CTextChanges.h"

#include "platform/scene/Stage.h"
#include "platform/ui/Text.h"

namespace OrvelEngine {
namespace {

struct STextChanges {
    CEvent<Text&> changed;
};

}  // namespace

CEvent<Text&>& CTextChanges::OnTextChanged() {
    return Stage::Current().Get<STextChanges>().changed;
}

void CTextChanges::Write(Text& target, std::string_view text) {
    if (target.GetText() == text)
        return;
    target.SetText(text);
    OnTextChanged().Invoke(target);
}

}  // namespace OrvelEngine
