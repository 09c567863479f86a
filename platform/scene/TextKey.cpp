/*
 * Reads a key as text, with null as the empty key, and in a `ContentContext` fails on a non-empty
 * key that the assets do not know.
 */
#include "platform/scene/TextKey.h"

#include "platform/scene/SceneCodec.h"

namespace Platform {

void Codec<TextKey>::Read(TextKey& target, const Value& source, ReadContext& context) {
    target.name = source.IsNull() ? std::string() : source.AsText();
    auto* const content = dynamic_cast<ContentContext*>(&context);
    if (content && !target.IsEmpty() && !content->assets.Knows(TextKey::kind, target.name))
        source.Fail(fmt::format("there is no {} '{}'", TextKey::kind, target.name));
}

}  // namespace Platform
