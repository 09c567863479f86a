/*
 * Writes each opening and closing hook of a test menu to the shared hookLog before passing it on
 * to CMenuBase, so the menu's own entry precedes whatever the base does in that hook.
 */
#include "tests/engine/ui/TestMenus.h"

#include "platform/scene/ComponentType.h"

namespace OrvelEngine {

void CTestMenu::Note(std::string_view hook) const {
    hookLog.push_back(fmt::format("{}.{}", Owner().name, hook));
}

void CTestMenu::MenuOpenStart() {
    Note("MenuOpenStart");
    CMenuBase::MenuOpenStart();
}

void CTestMenu::MenuOpenEnd() {
    Note("MenuOpenEnd");
    CMenuBase::MenuOpenEnd();
}

void CTestMenu::MenuCloseStart() {
    Note("MenuCloseStart");
    CMenuBase::MenuCloseStart();
}

void CTestMenu::MenuCloseEnd() {
    Note("MenuCloseEnd");
    CMenuBase::MenuCloseEnd();
}

// Only noted, not passed on to the base; a menu A hearing that B closed gives "A.OtherClosed(B)".
void CTestMenu::OnOtherMenuClosed(CMenuBase& closedMenu) {
    Note(fmt::format("OtherClosed({})", closedMenu.Owner().name));
}

DEFINE_COMPONENT(CTestMenu)
DEFINE_COMPONENT(CTestPopup)
DEFINE_COMPONENT(CTestPart)
DEFINE_COMPONENT(CTestPlainPart)
DEFINE_COMPONENT(CTestMenuManager)

}  // namespace OrvelEngine
