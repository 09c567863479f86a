/*
 * Checks how a menu operation, declared as a struct type, reaches the function registered for it.
 * The registered opener writes its arguments into a shared list, while the operations without one
 * are judged by the captured log and the value returned.
 */
#include "game/core/ui/CMenuOpeners.h"

#include "game/core/ui/CMenuManagerGlobal.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

#include <string>
#include <utility>
#include <vector>

namespace Brinmoor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the openers that this file registers were handed.
std::vector<std::string> opened;

// Operations as a feature declares them: one that its feature registers below, and two that nothing registers.
struct SOpenRegistered : SMenuOperation<CMenuManagerGlobal, void(int, const std::string&)> {};
struct SOpenMissing : SMenuOperation<CMenuManagerGlobal, void(int)> {};
// A question works on a const manager, hence the std::as_const in its call.
struct SIsMissingShown : SMenuOperation<const CMenuManagerGlobal, bool(int)> {};

// The owner's name goes in first, to prove which manager arrived: "Global", 2 and "vehicles" give
// "Global 2 vehicles".
void OpenRegistered(CMenuManagerGlobal& menus, int tab, const std::string& name) {
    opened.push_back(fmt::format("{} {} {}", menus.Owner().name, tab, name));
}

REGISTER_MENU_OPENER(SOpenRegistered, OpenRegistered)

class CMenuOpenersTest : public ::Testing::StageTest {
protected:
    // The list outlives a test, and the second test expects it empty.
    CMenuOpenersTest() { opened.clear(); }
};

TEST_F(CMenuOpenersTest, AnOpenReachesTheOpenerThatItsFeatureRegisteredWithTheManagerAndItsArguments) {
    CMenuManagerGlobal& global = Make<CMenuManagerGlobal>();
    global.Owner().name = "Global";
    ::Testing::LogCapture logs;

    global.Open<SOpenRegistered>(2, "vehicles");
    global.Open<SOpenRegistered>(0, std::string("none"));

    EXPECT_THAT(opened, ElementsAre("Global 2 vehicles", "Global 0 none"));
    EXPECT_THAT(logs.Errors(), IsEmpty());
}

TEST_F(CMenuOpenersTest, WithoutAnOpenerAnOpenIsLoggedAsAProgrammingErrorAndAQuestionFindsNoMenu) {
    CMenuManagerGlobal& global = Make<CMenuManagerGlobal>();
    ::Testing::LogCapture logs;

    global.Open<SOpenMissing>(1);
    EXPECT_FALSE(CallMenuOpener<SIsMissingShown>(std::as_const(global), 1));

    // Exactly one error is expected, from the open: the unanswered question returns false without
    // logging.
    EXPECT_THAT(logs.Errors(), ElementsAre(AllOf(HasSubstr("SOpenMissing"), HasSubstr("not linked in"))));
    EXPECT_THAT(opened, IsEmpty());
}

}  // namespace
}  // namespace Brinmoor
