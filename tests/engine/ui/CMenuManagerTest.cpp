/*
 * Tests the menu manager: its queue of open and close requests, the list of opened menus, the
 * callbacks and the separate queue of pop-ups. A request is carried out at once when nothing is
 * animating and waits otherwise, so the tests use a fading menu to keep the manager busy while
 * more requests come in. Test menus and their parts write their hooks to hookLog, which shows the
 * order of calls. RunSeconds lets fades finish and the queue move on.
 */
#include "engine/ui/CMenuManagerBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/engine/ui/MenuFixture.h"
#include "tests/engine/ui/TestMenus.h"

namespace OrvelEngine {
namespace {

using testing::ElementsAre;

// These match the menuId values in the fixture's prefabs; Unknown has no prefab.
enum : int { Plain = 1, Faded = 2, Lazy = 3, Refusing = 4, Other = 5, Unknown = 99 };

class CMenuManagerTest : public CMenuFixture {
protected:
    CMenuManagerTest() {
        hookLog.clear();
        assets.AddPrefab("Menus/Plain", R"({"CanvasGroup": {}, "CTestMenu": {"menuId": 1},
            "children": {"Body": {"CTestPart": {}}, "Close": {"Button": {}}}})");
        // The blend's speed is alpha per second: at 2 the fade takes 0.5 s, which is why the tests
        // wait 0.6 s for it to finish.
        assets.AddPrefab("Menus/Faded", R"({"CanvasGroup": {},
            "CTestMenu": {"menuId": 2, "strategies": [{"type": "CMenuStrategyBlend", "speed": 2}]}})");
        assets.AddPrefab("Menus/Lazy", R"({"CTestMenu": {"menuId": 3, "lazyInitialization": true,
            "useSetActive": true}})");
        assets.AddPrefab("Menus/Refusing", R"({"CTestMenu": {"menuId": 4, "refuses": true}})");
        assets.AddPrefab("Menus/Other", R"({"CanvasGroup": {}, "CTestMenu": {"menuId": 5}})");
        Node& managerTemplate = assets.AddPrefab("MenuManager", R"({"CTestMenuManager": {"menuTemplates": [
            {"Menu": "@Menus/Plain"}, {"Menu": "@Menus/Faded"}, {"Menu": "@Menus/Lazy"},
            {"Menu": "@Menus/Refusing"}, {"Menu": "@Menus/Other"}]}})");
        manager = &Platform::Instantiate(managerTemplate).Require<CTestMenuManager>();
        manager->Init();
        // Drops what the set-up logged, so that a test compares just the hooks it causes itself.
        hookLog.clear();
    }

    // For ids that have a prefab, as the result is dereferenced. Asking for Lazy also creates it.
    CTestMenu& Menu(int id) { return *manager->GetMenu<CTestMenu>(id); }
    // In the order of opening; the last id is the top menu.
    std::vector<int> OpenedIds() const {
        std::vector<int> ids;
        for (const Ref<CMenuBase>& menu : manager->OpenedMenus)
            ids.push_back(menu->GetMenuId());
        return ids;
    }
    /// Counts the calls of `OnLastMenuCloseEnd`.
    int& CountLastCloses() {
        // The counter is a member, so the listener can go on raising it after this method has
        // returned, and the caller sees it through the reference.
        manager->OnLastMenuCloseEnd.AddListener(manager, [this] { ++lastCloses; });
        return lastCloses;
    }

    CTestMenuManager* manager = nullptr;
    int lastCloses = 0;
};

TEST_F(CMenuManagerTest, AMenuWithoutStrategiesOpensAndClosesWithinTheCall) {
    CTestMenu& plain = Menu(Plain);
    // A closed menu with a CanvasGroup is hidden by its alpha.
    EXPECT_EQ(plain.Owner().Require<CanvasGroup>().Alpha(), 0);
    int& lastCloses = CountLastCloses();
    std::vector<EMenuState> statesSeen;
    manager->OpenMenu<CTestMenu>(Plain, {manager, [&](CTestMenu* menu) { statesSeen.push_back(menu->MenuState()); }});
    EXPECT_EQ(plain.MenuState(), EMenuState::Opened);
    EXPECT_THAT(statesSeen, ElementsAre(EMenuState::Closed));  // filled before it opens
    EXPECT_EQ(plain.Owner().Require<CanvasGroup>().Alpha(), 1);
    // In each phase the menu's own hook comes before that of its parts.
    EXPECT_THAT(hookLog, ElementsAre("Plain.MenuOpenStart", "Body.OpenStart", "Plain.MenuOpenEnd", "Body.OpenEnd"));
    EXPECT_THAT(OpenedIds(), ElementsAre(Plain));
    EXPECT_TRUE(plain.Owner().Find("Body")->Require<CTestPart>().IsEnabled());
    EXPECT_TRUE(plain.Owner().Find("Close")->Require<Button>().IsInteractable());

    hookLog.clear();
    // There is no strategy to wait for, so the close is complete when the call returns.
    plain.QueuCloseThisMenu();
    EXPECT_EQ(plain.MenuState(), EMenuState::Closed);
    EXPECT_THAT(hookLog, ElementsAre("Plain.MenuCloseStart", "Body.CloseStart", "Plain.MenuCloseEnd", "Body.CloseEnd"));
    EXPECT_FALSE(plain.Owner().Find("Body")->Require<CTestPart>().IsEnabled());
    EXPECT_TRUE(OpenedIds().empty());
    // No other menu is open, which makes this the last close.
    EXPECT_EQ(lastCloses, 1);
}

TEST_F(CMenuManagerTest, RequestsWaitWhileAMenuAnimates) {
    CTestMenu& faded = Menu(Faded);
    CanvasGroup& group = faded.Owner().Require<CanvasGroup>();
    bool buttonsBlocked = false;
    manager->OpenMenu(Faded);
    // Called when Plain's turn comes, not when it is requested, so Faded is already open by then.
    // The flag buttonsBlocked records nothing more than that the callback ran.
    manager->OpenMenu<CTestMenu>(Plain, {manager, [&](CTestMenu* plain) {
                                             buttonsBlocked = true;
                                             EXPECT_EQ(faded.MenuState(), EMenuState::Opened);
                                             EXPECT_NE(plain, nullptr);
                                         }});
    EXPECT_EQ(faded.MenuState(), EMenuState::Opening);
    // An opening menu counts as active, a queued one does not; IsMenuActiveOrInQueue covers both.
    EXPECT_TRUE(manager->IsMenuActive(Faded));
    EXPECT_TRUE(manager->IsMenuActiveOrInQueue(Plain));
    EXPECT_FALSE(manager->IsMenuActive(Plain));
    EXPECT_EQ(manager->GetCurrentMenuId(), Faded);
    // The back key is refused while a menu is animating.
    EXPECT_FALSE(manager->TryEscapeCurrentMenu());

    RunSeconds(0.25f);
    // 0.25 s at 2 per second is an alpha of 0.5.
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(Menu(Plain).MenuState(), EMenuState::Closed);
    RunSeconds(0.3f);
    EXPECT_EQ(faded.MenuState(), EMenuState::Opened);
    EXPECT_TRUE(buttonsBlocked);
    // Plain needs no time of its own and opens as soon as the fade is over.
    EXPECT_THAT(OpenedIds(), ElementsAre(Faded, Plain));
    EXPECT_EQ(manager->GetCurrentMenuId(), Plain);

    // The back key closes the top menu; a menu that takes it not is left alone.
    EXPECT_TRUE(manager->TryEscapeCurrentMenu());
    EXPECT_THAT(OpenedIds(), ElementsAre(Faded));
    faded.escapable = false;
    EXPECT_FALSE(manager->TryEscapeCurrentMenu());
}

TEST_F(CMenuManagerTest, OpeningAnOpenMenuClosesItAndOpensItAgain) {
    manager->OpenMenu(Faded);
    RunSeconds(0.6f);
    hookLog.clear();
    int successes = 0;
    // The request becomes a close followed by an open, and its callback runs between the two, when
    // the menu is closed.
    manager->OpenMenu<CTestMenu>(Faded, {manager, [&](CTestMenu* menu) {
                                             ++successes;
                                             EXPECT_EQ(menu->MenuState(), EMenuState::Closed);
                                         }});
    EXPECT_EQ(Menu(Faded).MenuState(), EMenuState::Closing);
    // Time for both fades, 0.5 s each.
    RunSeconds(1.2f);
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(hookLog,
                ElementsAre("Faded.MenuCloseStart", "Faded.MenuCloseEnd", "Faded.MenuOpenStart", "Faded.MenuOpenEnd"));
    EXPECT_THAT(OpenedIds(), ElementsAre(Faded));

    // While it opens, a second request appends one close only.
    manager->CloseMenu(Faded);
    RunSeconds(0.6f);
    manager->OpenMenu(Faded);
    manager->OpenMenu(Faded);
    // The opening under way is no longer in the queue; the two entries are the close and the open
    // from the second request.
    ASSERT_EQ(manager->QueuedActions.size(), 2u);
    EXPECT_NE(dynamic_cast<CMenuCloseAction*>(manager->QueuedActions[0].get()), nullptr);
}

TEST_F(CMenuManagerTest, AnOpenMenuThatIsAlsoQueuedGetsTwoCloses) {
    manager->OpenMenu(Plain);
    manager->OpenMenu(Faded);  // under way
    manager->OpenMenu(Plain);  // queued: close, open
    manager->OpenMenu(Plain);  // open and queued to open: two closes, then the open
    // Plain's first opening is done and Faded's has left the queue, which leaves close, open,
    // close, close, open, at indices 0 to 4.
    ASSERT_EQ(manager->QueuedActions.size(), 5u);
    // A close prints its id alone; an open adds the strategy, empty here because none was asked
    // for.
    EXPECT_EQ(manager->QueuedActions[2]->ToString(), "MenuId: 1");
    EXPECT_EQ(manager->QueuedActions[4]->ToString(), "MenuId: 1, strategyId: ");
    RunSeconds(0.6f);
    // Plain was closed and opened again after Faded, so it has moved from first to last.
    EXPECT_THAT(OpenedIds(), ElementsAre(Faded, Plain));
}

TEST_F(CMenuManagerTest, KillingStopsAnimationsAndDropsTheQueue) {
    int& lastCloses = CountLastCloses();
    manager->OpenMenu(Plain);
    manager->OpenMenu(Other);
    manager->OpenMenu(Faded);
    bool called = false;
    // Plain is open and Faded is still fading, so this request waits in the queue and its callback
    // has not run yet.
    manager->OpenMenu<CTestMenu>(Plain, {manager, [&](CTestMenu*) { called = true; }});
    RunSeconds(0.1f);
    manager->KillAllMenus();
    EXPECT_TRUE(OpenedIds().empty());
    EXPECT_TRUE(manager->QueuedActions.empty());
    EXPECT_EQ(manager->CurrentProcessingMenu, nullptr);
    // Reported once for the whole kill, not once per menu.
    EXPECT_EQ(lastCloses, 1);
    hookLog.clear();

    // The fade that was under way never reports the menu opened.
    RunSeconds(1);
    EXPECT_EQ(Menu(Faded).MenuState(), EMenuState::Closed);
    EXPECT_TRUE(hookLog.empty());
    EXPECT_TRUE(OpenedIds().empty());
    EXPECT_FALSE(called);

    // Nothing is left that blocks the queue.
    manager->OpenMenu(Other);
    EXPECT_THAT(OpenedIds(), ElementsAre(Other));

    // A kill from the request's own completion ends that request too.
    manager->OpenMenu<CTestMenu>(Plain, {manager, [this](CTestMenu*) { manager->KillAllMenus(); }});
    EXPECT_EQ(Menu(Plain).MenuState(), EMenuState::Closed);
    EXPECT_TRUE(OpenedIds().empty());
    // Opening at once shows that the manager is not still waiting for the killed request.
    manager->OpenMenu(Plain);
    EXPECT_THAT(OpenedIds(), ElementsAre(Plain));
}

TEST_F(CMenuManagerTest, ARefusedRequestOrAnUnknownIdFailsAndTheQueueGoesOn) {
    Testing::LogCapture log;
    manager->OpenMenu(Faded);
    int failures = 0;
    // Both wait behind Faded and fail when their turn comes, without holding up the Plain request
    // after them.
    manager->OpenMenu(Refusing, nullptr, {manager, [&] { ++failures; }});
    manager->OpenMenu(Unknown, nullptr, {manager, [&] { ++failures; }});
    manager->OpenMenu(Plain);
    RunSeconds(0.6f);
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(OpenedIds(), ElementsAre(Faded, Plain));
    // Refusing fails silently; the unknown id is the one that is logged.
    EXPECT_THAT(log.Errors(), ElementsAre("There is no menu with id 99"));

    manager->CloseMenu(Other, {manager, [&](CMenuBase&) { ++failures; }}, {manager, [&] { ++failures; }});
    EXPECT_EQ(failures, 2);  // not open: neither callback
    EXPECT_EQ(manager->CurrentProcessingMenu, nullptr);
}

TEST_F(CMenuManagerTest, AClosingDuringAnOpeningAbandonsIt) {
    manager->OpenMenu(Faded);
    RunSeconds(0.2f);
    manager->CloseMenu(Faded);  // valid: its opening is under way
    // 0.4 s since the opening began, still short of its 0.5 s. The next checks fall at 0.8 s,
    // within the closing that runs from 0.5 to 1 s, and at 1.4 s, after it.
    RunSeconds(0.2f);
    EXPECT_EQ(Menu(Faded).MenuState(), EMenuState::Opening);  // the close waits for the opening
    RunSeconds(0.4f);
    EXPECT_EQ(Menu(Faded).MenuState(), EMenuState::Closing);
    RunSeconds(0.6f);
    EXPECT_EQ(Menu(Faded).MenuState(), EMenuState::Closed);

    // Straight on the menu, a close abandons the opening: no open end.
    manager->OpenMenu(Faded);
    RunSeconds(0.2f);
    hookLog.clear();
    // Goes past the manager's queue, so unlike CloseMenu it does not wait for the opening.
    Menu(Faded).DisableMenu();
    RunSeconds(1);
    EXPECT_THAT(hookLog, ElementsAre("Faded.MenuCloseStart", "Faded.MenuCloseEnd"));
}

TEST_F(CMenuManagerTest, ALazyMenuIsMadeOnItsFirstRequestOnly) {
    // Asking whether a menu exists does not create it; GetMenu does, and a second call returns the
    // same object.
    EXPECT_FALSE(manager->MenuExists(Lazy));
    EXPECT_TRUE(manager->MenuExists(Plain));
    CTestMenu* const lazy = manager->GetMenu<CTestMenu>(Lazy);
    ASSERT_NE(lazy, nullptr);
    EXPECT_TRUE(manager->MenuExists(Lazy));
    EXPECT_EQ(manager->GetMenu<CTestMenu>(Lazy), lazy);
    EXPECT_FALSE(lazy->Owner().IsActiveSelf());  // hidden by switching its node
    manager->OpenMenu(Lazy);
    EXPECT_TRUE(lazy->Owner().IsActive());
    // For an id without a menu the result is null, so callers have to test it.
    EXPECT_EQ(manager->GetExistingMenu<CTestMenu>(Unknown), nullptr);
}

TEST_F(CMenuManagerTest, OpenMenusHearThatAnotherClosed) {
    manager->OpenMenu(Plain);
    manager->OpenMenu(Other);
    manager->OpenMenu(Faded);
    // Faded is requested last, because a request behind it would have to wait for its fade.
    RunSeconds(0.6f);
    hookLog.clear();
    manager->CloseMenu(Other);
    // The remaining menus are told from the top down, Faded before Plain, and the closed menu does
    // not hear of itself.
    EXPECT_THAT(hookLog, ElementsAre("Other.MenuCloseStart", "Other.MenuCloseEnd", "Faded.OtherClosed(Other)",
                                     "Plain.OtherClosed(Other)"));
    hookLog.clear();
    manager->CloseAllMenus();
    RunSeconds(0.6f);
    EXPECT_TRUE(OpenedIds().empty());
}

TEST_F(CMenuManagerTest, CloseCurrentOpensInPlaceOfTheTopMenu) {
    manager->OpenMenu(Other, nullptr, nullptr, true);  // no menu yet: nothing to close
    // Other is on top, so it is closed first and Plain ends up alone.
    manager->OpenMenu(Plain, nullptr, nullptr, true);
    EXPECT_THAT(OpenedIds(), ElementsAre(Plain));
}

TEST_F(CMenuManagerTest, PartsAddedWhileOpenCatchUpOnlyWhenTheyCanBeSetUp) {
    CTestMenu& plain = Menu(Plain);
    manager->OpenMenu(Plain);
    hookLog.clear();
    CTestPart& late = Node::Create("Late", &plain.Owner()).Add<CTestPart>();
    CTestPlainPart& plainLate = Node::Create("PlainLate", &plain.Owner()).Add<CTestPlainPart>();
    // The same part is passed twice but set up once. It goes through Init, OpenStart and OpenEnd,
    // as the menu is already open; the CTestPlainPart logs nothing.
    plain.AddMenuParts(std::array<IMenuPart*, 3>{&late, &plainLate, &late});
    EXPECT_THAT(hookLog, ElementsAre("Late.Init", "Late.OpenStart", "Late.OpenEnd"));
    hookLog.clear();
    plain.RemoveMenuPart(late);
    // Removing a part that is no longer there does nothing, so the close hooks appear once.
    plain.RemoveMenuPart(late);
    EXPECT_THAT(hookLog, ElementsAre("Late.CloseStart", "Late.CloseEnd"));
    EXPECT_FALSE(late.IsEnabled());
}

TEST_F(CMenuManagerTest, ADuplicateInSceneMenuStopsTheSetUp) {
    Testing::LogCapture log;
    // The null entry is reported and skipped. The second menu with id 7 ends the set-up, so the
    // templates are not reached and Plain does not exist.
    Node& twiceTemplate =
        assets.AddPrefab("Twice", R"({"CTestMenuManager": {"inGameMenus": [null, "A", "B"], "menuTemplates": [
        {"Menu": "@Menus/Plain"}]}, "children": {"A": {"CTestMenu": {"menuId": 7}}, "B": {"CTestMenu": {"menuId": 7}}}})");
    CTestMenuManager& twice = Platform::Instantiate(twiceTemplate).Require<CTestMenuManager>();
    twice.Init();
    EXPECT_THAT(log.Errors(), ElementsAre("Polozka 0 v ingame menus menumanageru není vyplněná ! [Twice]",
                                          "Menu s id 7 je již v databázi [Twice]"));
    EXPECT_FALSE(twice.MenuExists(Plain));
}

}  // namespace
}  // namespace OrvelEngine

namespace OrvelEngine {
namespace {

class CPopupQueueTest : public CMenuFixture {};

TEST_F(CPopupQueueTest, PopupsOpenOneAtATimeHighestPriorityFirst) {
    Testing::LogCapture log;
    // Refusing has the highest priority, so it is tried before the other waiting pop-ups and must
    // not block them.
    for (const auto& [name, id, priority, refuses] : std::vector<std::tuple<std::string, int, int, bool>>{
             {"Low", 1, 1, false}, {"High", 5, 5, false}, {"Middle", 3, 3, false}, {"Refusing", 9, 9, true}})
        assets.AddPrefab("Popups/" + name,
                         fmt::format(R"({{"CanvasGroup": {{}}, "CTestPopup": {{"menuId": {}, "priority": {}, )"
                                     R"("refuses": {}}}}})",
                                     id, priority, refuses));
    // An ordinary menu among the pop-up templates; Init reports it by name.
    assets.AddPrefab("Menus/NotAPopup", R"({"CTestMenu": {"menuId": 4}})");
    Node& managerTemplate = assets.AddPrefab("MenuManager", R"({"CTestMenuManager": {"popupTemplates": [
        {"Menu": "@Popups/Low"}, {"Menu": "@Popups/High"}, {"Menu": "@Popups/Middle"}, {"Menu": "@Popups/Refusing"},
        {"Menu": "@Menus/NotAPopup"}]}})");
    CTestMenuManager& manager = Platform::Instantiate(managerTemplate).Require<CTestMenuManager>();
    manager.Init();
    EXPECT_THAT(log.Errors(), ElementsAre("Menu s id 4 není popup! [MenuManager/NotAPopup]"));

    std::vector<std::string> shown;
    manager.OnMenuOpenEndCallback.AddListener(&manager, [&](CMenuBase& menu) { shown.push_back(menu.Owner().name); });
    int firsts = 0;
    int alls = 0;
    manager.OnFirstPopupsOpen.AddListener(&manager, [&] { ++firsts; });
    manager.OnAllPopupsClosed.AddListener(&manager, [&] { ++alls; });
    // Nothing is open yet, so Low opens at once despite its priority. The later requests wait and
    // are then taken by priority: 9 refuses, 5 opens, then 3.
    manager.OpenPopup(1);
    manager.OpenPopup(9);
    manager.OpenPopup(5);
    manager.OpenPopup(3);
    // No pop-up has this id; the request is logged and nothing is shown for it.
    manager.OpenPopup(42);
    EXPECT_TRUE(manager.IsPopupActive());
    EXPECT_FALSE(manager.TryEscapeCurrentMenu());  // the back key leaves pop-ups alone
    // A closing lets the next pop-up open, so the loop walks through the queue until there is none
    // left to close.
    while (manager.CloseCurrentPopup()) {
    }
    EXPECT_THAT(shown, ElementsAre("Low", "High", "Middle"));
    EXPECT_FALSE(manager.IsPopupActive());
    // Reported when the last one closes, not between two pop-ups.
    EXPECT_EQ(alls, 1);
    EXPECT_GE(firsts, 1);
    // Contains, because the log still holds the error from Init.
    EXPECT_THAT(log.Errors(), testing::Contains("Popup s id 42 nebyl nalezen v databázi [MenuManager]"));
}

}  // namespace
}  // namespace OrvelEngine
