/// Tells who fits something to a text that the text has changed. The engine's writers of texts, the wrappers and the
/// translated texts, raise it after each change they make.
#pragma once

#include "engine/Namespace.h"
#include "engine/base/CEvent.h"

namespace Platform {
class Text;
}

namespace OrvelEngine {

class CTextChanges {
public:
    /// That of the current stage.
    static CEvent<Text&>& OnTextChanged();
    /// Writes `text` and raises the event when it differs.
    static void Write(Text& target, std::string_view text);
};

}  // namespace OrvelEngine
