/*
 * Tests the ways a singleton comes into being: adopted from the scene, created on a new node, or
 * copied from a prefab named by its attribute. Instance does the finding or making on demand,
 * while a duplicate made afterwards removes itself. The counters in one of the types show how
 * often the creation and init hooks ran.
 */
#include "engine/core/CSingleton.h"

#include "platform/scene/ComponentType.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/InlineAssets.h"
#include "tests/support/scene/StageTest.h"

namespace OrvelEngine {

/// Counts what the singleton machinery does to it.
class CCountedSingleton : public CSingleton<CCountedSingleton> {
public:
    int created = 0;
    int inits = 0;

private:
    // Counted apart from Init, so a test can tell that each hook ran once for an adopted instance.
    void OnInstanceCreated() override { ++created; }
    void Init() override { ++inits; }

    COMPONENT(CCountedSingleton, CSingleton<CCountedSingleton>)
};

class CTemplatedSingleton : public CSingleton<CTemplatedSingleton> {
public:
    static constexpr CSingletonAttribute singletonAttribute{"Singletons/_Templated", true};
    COMPONENT(CTemplatedSingleton, CSingleton<CTemplatedSingleton>)
};

class CBundledSingleton : public CSingleton<CBundledSingleton> {
public:
    // The longer argument list sends the lookup through the bundle manager. Without one, Instance
    // logs an error and returns null.
    static constexpr CSingletonAttribute singletonAttribute{"Singletons/_Bundled", true, 1, "_Bundled"};
    COMPONENT(CBundledSingleton, CSingleton<CBundledSingleton>)
};

DEFINE_COMPONENT(CCountedSingleton)
DEFINE_COMPONENT(CTemplatedSingleton)
DEFINE_COMPONENT(CBundledSingleton)

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CSingletonTest : public Testing::StageTest {
protected:
    Testing::InlineAssets& assets = Testing::InlineAssets::Install();
};

TEST_F(CSingletonTest, AdoptsTheFirstOfThoseInTheScene) {
    // No instance is adopted yet, so both components stay alive until Instance is first called.
    CCountedSingleton& first = Make<CCountedSingleton>();
    CCountedSingleton& second = Make<CCountedSingleton>();
    const Testing::LogCapture log;
    EXPECT_EQ(CCountedSingleton::Instance(), &first);
    // The second call returns the instance already chosen. The counters and the single warning
    // below show that the search and the hooks did not run again.
    EXPECT_EQ(CCountedSingleton::Instance(), &first);
    EXPECT_TRUE(second.Owner().IsDestroyed());
    EXPECT_EQ(first.created, 1);
    EXPECT_EQ(first.inits, 1);
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("more than one instance of Singleton")));
}

TEST_F(CSingletonTest, ADuplicateThatComesLaterDestroysOnlyItself) {
    // The scene holds none, so one is made on a node named after the class.
    CCountedSingleton* const instance = CCountedSingleton::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Owner().name, "CCountedSingleton");
    {
        const Testing::LogCapture log;
        CCountedSingleton& duplicate = Make<CCountedSingleton>();
        // The duplicate is already marked as destroyed when Make returns, without waiting for a
        // frame.
        EXPECT_TRUE(duplicate.Owner().IsDestroyed());
        EXPECT_THAT(log.Errors(), ElementsAre("Nalezen duplicitní singleton CCountedSingleton - mažu se!"));
    }
    RunFrames();
    EXPECT_EQ(CCountedSingleton::Instance(), instance);
    EXPECT_EQ(instance->inits, 1);

    instance->Owner().Destroy();
    // IsNull is true straight after Destroy, before a frame has passed. From here on the old
    // pointer must not be used.
    EXPECT_TRUE(CCountedSingleton::IsNull());
    RunFrames();
    CCountedSingleton* const next = CCountedSingleton::Instance();
    ASSERT_NE(next, nullptr);
    // A count of 1 shows a new object that ran its own Init; the old instance's count does not
    // carry over.
    EXPECT_EQ(next->inits, 1);
}

TEST_F(CSingletonTest, NothingIsMadeOnceTheApplicationQuits) {
    // An instance must exist first, so that the null after Quit comes from quitting and not from a
    // failed creation.
    ASSERT_NE(CCountedSingleton::Instance(), nullptr);
    stage.Quit();
    EXPECT_EQ(CCountedSingleton::Instance(), nullptr);
    EXPECT_TRUE(CCountedSingleton::Destroyed());
    // Quitting does not take back the record that the singleton was once initialized.
    EXPECT_TRUE(CCountedSingleton::IsInitialized());
}

TEST_F(CSingletonTest, ATemplateIsCopiedWhenItExistsAndSoughtAgainWhenNot) {
    {
        const Testing::LogCapture log;
        EXPECT_EQ(CTemplatedSingleton::Instance(), nullptr);
        // A failure is not remembered. The second call looks again and logs again, which is why
        // the prefab added below is found without any reset.
        EXPECT_EQ(CTemplatedSingleton::Instance(), nullptr);
        EXPECT_THAT(log.Errors(), ElementsAre("Na cestě Singletons/_Templated není žádný prefab",
                                              "Na cestě Singletons/_Templated není žádný prefab"));
    }
    assets.AddPrefab("Singletons/_Templated", R"({"children": {"Inner": {}}})");
    CTemplatedSingleton* const made = CTemplatedSingleton::Instance();
    ASSERT_NE(made, nullptr);
    // The child exists in the prefab alone, so finding it proves that the template was copied and
    // not replaced by a bare node.
    EXPECT_NE(made->Owner().Find("Inner"), nullptr);
    EXPECT_EQ(made->Owner().GetScene(), &stage.Get<Scenes>().Persistent());  // kept across loads
}

TEST_F(CSingletonTest, ABundledTemplateNeedsTheBundleManager) {
    const Testing::LogCapture log;
    EXPECT_EQ(CBundledSingleton::Instance(), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("musis dodat bundel manager")));
    // A failed attempt must not leave the singleton marked as instantiated.
    EXPECT_FALSE(CBundledSingleton::Instantiated());
}

}  // namespace
}  // namespace OrvelEngine
