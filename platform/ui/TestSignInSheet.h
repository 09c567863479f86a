/// The desktop sign-in's sheet: while a sign-in service waits for the player (`TestSignInSheetSource::Sheet`), it
/// offers the test accounts that this device has used, each a button that signs in at once, and a field to name
/// another, marked as a test sign-in; closing it declines. Signing in with the field left empty takes the first name
/// offered.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

class TestSignInSheetSource;

class TestSignInSheet : public Component {
public:
    bool IsShowing() const { return shown.has_value(); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// The service whose sheet is up, if any; the games service asks first.
    TestSignInSheetSource* Asking() const;
    void Show(const std::vector<std::string>& names);
    void SignIn(const std::string& name);
    void Cancel();

    Ref<Node> panel;
    std::vector<Ref<Button>> names;
    Ref<TextInput> field;
    Ref<Button> signIn;
    Ref<Button> cancel;
    COMPONENT(TestSignInSheet, Component, panel, names, field, signIn, cancel)

    std::optional<std::vector<std::string>> shown;
    TestSignInSheetSource* shownFor = nullptr;
};

}  // namespace Platform
