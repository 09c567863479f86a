/// A text on screen that shows the translation of its key, whenever its node is enabled or started and whenever the
/// language changes while it is enabled. A disabled one catches up when it is enabled again.
///
///     Title: {CTextTranslation: {key: Shop.Title, capitalize: true}}
#pragma once

#include "engine/ui/CTranslation.h"
#include "platform/scene/TextKey.h"
#include "platform/ui/Text.h"

namespace OrvelEngine {

class CTextMeshTranslationBase : public Component {
public:
    const std::string& Key() const { return key.name; }
    void SetKey(std::string value) { key.name = std::move(value); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { translation = nullptr; }

    virtual void SetText(std::string_view text) = 0;
    virtual void OnLanguageChanged(CTranslation& trans);

    TextKey key;
    bool capitalize = false;
    COMPONENT(CTextMeshTranslationBase, Component, key, capitalize)

    Ref<CTranslation> translation;
    CTranslation::ShowModifier showModifier;
};

/// Writes into the text component on its own node.
class CTextTranslation : public CTextMeshTranslationBase {
public:
    virtual Text* GetTextElement();

protected:
    void SetText(std::string_view text) override;

private:
    COMPONENT(CTextTranslation, CTextMeshTranslationBase)

    Ref<Text> textElement;
    bool lookedUp = false;
};

}  // namespace OrvelEngine
