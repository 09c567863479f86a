/*
 * Shows the sheet of whichever sign-in service is asking, with a button for each offered name that
 * has a place and a field for typing another. OnUpdate polls the services and remembers both the
 * names and the service, so that SignIn and Cancel answer the one that asked. Neither hides the
 * panel: it closes when the service no longer offers a sheet.
 */
#include "platform/ui/TestSignInSheet.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/services/Services.h"
#include "platform/services/TestSignIn.h"

namespace Platform {

DEFINE_COMPONENT(TestSignInSheet)

void TestSignInSheet::OnCreate() {
    for (size_t i = 0; i < names.size(); ++i)
        names[i]->Clicked.Add(this, [this, i] {
            if (shown && i < shown->size())
                SignIn((*shown)[i]);
        });
    // An empty field signs in as the name the sheet offers first.
    signIn->Clicked.Add(
        this, [this] { SignIn(field->Text().empty() && shown && !shown->empty() ? shown->front() : field->Text()); });
    field->Submitted.Add(this, [this](const std::string& typed) { SignIn(typed); });
    // Only what a name may hold goes into the field, in lower case.
    field->filter = [](std::u32string_view text, size_t, char32_t added) -> char32_t {
        // A sixteenth character still fits, a seventeenth is refused.
        if (text.size() >= 16)
            return 0;
        if (added >= U'A' && added <= U'Z')
            added += U'a' - U'A';
        const bool allowed = (added >= U'a' && added <= U'z') || (added >= U'0' && added <= U'9') || added == U'-';
        return allowed ? added : 0;
    };
    cancel->Clicked.Add(this, &TestSignInSheet::Cancel);
    panel->SetActive(false);
}

TestSignInSheetSource* TestSignInSheet::Asking() const {
    const Services& services = Services::Current();
    // The games service comes first when both ask. The cast gives null for a missing service and
    // for one that has no such sheet.
    for (SignInService* service : {services.gamesSignIn.get(), services.socialSignIn.get()})
        if (auto* source = dynamic_cast<TestSignInSheetSource*>(service); source && source->Sheet())
            return source;
    return nullptr;
}

void TestSignInSheet::OnUpdate() {
    TestSignInSheetSource* service = Asking();
    std::optional<std::vector<std::string>> asked = service ? service->Sheet() : std::nullopt;
    // Two services may offer the same names, so the service is compared as well; otherwise the
    // answer would go to the wrong one.
    if (asked == shown && service == shownFor)
        return;
    shown = std::move(asked);
    shownFor = service;
    if (shown)
        Show(*shown);
    panel->SetActive(shown.has_value());
}

void TestSignInSheet::Show(const std::vector<std::string>& offered) {
    for (size_t i = 0; i < names.size(); ++i) {
        names[i]->Owner().SetActive(i < offered.size());
        // The panel may still be inactive at this point, so the search for the label has to
        // include inactive nodes.
        if (i < offered.size())
            if (Text* label = names[i]->Owner().GetInChildren<Text>(Search::IncludeInactive))
                label->SetText(offered[i]);
    }
    field->SetTextWithoutNotify("");
}

void TestSignInSheet::SignIn(const std::string& name) {
    // A name that fails the test is ignored, and the sheet stays open for another try.
    if (shownFor && IsTestAccountName(name))
        shownFor->ConfirmSheet(name);
}

void TestSignInSheet::Cancel() {
    if (shownFor)
        shownFor->CancelSheet();
}

}  // namespace Platform
