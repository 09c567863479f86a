/// The live scene's model: it is made when its template arrives, at the vehicle's scale and with its wheels turning,
/// and an arrival that a later spawn, a dispose or the scene's end has superseded is dropped.
#include "game/vehicles/live/CVehicleLiveModelManager.h"

#include "game/core/resources/CConfigVehicle.h"
#include "game/vehicles/live/CVehicleModelController.h"
#include "game/vehicles/live/CVehicleWheelRotator.h"
#include "platform/motion/Tweens.h"
#include "platform/scene/Node.h"
#include "tests/support/LogCapture.h"
#include "tests/support/scene/StageTest.h"

namespace Brinmoor {
namespace {

using namespace Platform;

/// Templates by name, each handed over when the test says.
class CHeldModels final : public IVehicleModelSource {
public:
    // Keeps the callback instead of answering it, so that a test can put a second spawn, a dispose
    // or the holder's end between the request and the arrival.
    void LoadModel(const OrvelEngine::SBundleLink& link, Callback<Node*> arrived) override {
        pending.push_back({link.Object.FileName(), std::move(arrived)});
    }
    /// The oldest pending load that asked for `name`.
    void Arrive(const std::string& name, Node* original) {
        const auto found = std::ranges::find(pending, name, &SPending::name);
        // A failed assertion returns from Arrive alone; the failure is recorded and the test's
        // body goes on.
        ASSERT_NE(found, pending.end()) << name;
        // The callback is moved out and its entry erased before the call. If it asked for another
        // load while it ran, the push into pending could invalidate the iterator.
        Callback<Node*> arrived = std::move(found->arrived);
        pending.erase(found);
        arrived(original);
    }

    struct SPending {
        std::string name;
        Callback<Node*> arrived;
    };
    std::vector<SPending> pending;
};

class CVehicleLiveModelManagerTest : public Testing::StageTest {
protected:
    CVehicleLiveModelManagerTest() {
        // Each template carries a controller, a rotator and a single wheel, which is the least
        // that lets a test see whether the copy's wheels turn.
        for (const char* name : {"Lorry", "Tanker"}) {
            Node& model = Node::Create(name, &templates);
            CVehicleModelController& controller = model.Add<CVehicleModelController>();
            controller.wheelRotator = model.Add<CVehicleWheelRotator>();
            controller.wheels.push_back(&Node::Create("Wheel", &model));
        }
        // The templates hang under an inactive parent and so are not active in the scene
        // themselves; the models that the tests count stand under the holder.
        templates.SetActive(false);
        // The source is set before Init and before the first spawn, so that the loads go to the
        // held models.
        manager.UseModelSource(models);
        manager.Init();
    }

    // Fills in only what the tests rely on: the model's name, by which Arrive later finds the
    // load, the bundle number, which the last test looks for in the error, and the scale.
    static std::shared_ptr<CConfigVehicle> Vehicle(const std::string& model, float scale) {
        auto vehicle = std::make_shared<CConfigVehicle>();
        vehicle->menuModel.BundleId = 2;
        vehicle->menuModel.Object.fileName = model;
        vehicle->vehicleLiveScale = scale;
        return vehicle;
    }
    Node* Template(const std::string& name) { return templates.Find(name); }
    std::vector<Node*> Shown() {
        std::vector<Node*> shown;
        for (const std::unique_ptr<Node>& child : holder.Children())
            if (!child->IsDestroyed())
                shown.push_back(child.get());
        return shown;
    }

    Node& templates = Node::Create("Templates");
    Node& holder = Node::Create("Vehicle");
    // Must stay below holder: members are initialised in the order of their declaration, and this
    // one is added to that node.
    CVehicleLiveModelManager& manager = holder.Add<CVehicleLiveModelManager>();
    CHeldModels models;
};

TEST_F(CVehicleLiveModelManagerTest, AnArrivedModelStandsInTheHolderAtItsScaleWithItsWheelsTurning) {
    // The test lets go of the config at the end of this statement, while its scale of 0.5 is
    // needed only when the model arrives.
    manager.SpawnModel(*Vehicle("Lorry", 0.5f));
    EXPECT_TRUE(Shown().empty()) << "nothing shows before the model arrives";
    models.Arrive("Lorry", Template("Lorry"));
    ASSERT_EQ(Shown().size(), 1u);
    Node& shown = *Shown()[0];
    EXPECT_EQ(manager.InstantiatedVehicleModel(), &shown);
    EXPECT_EQ(shown.LocalScale(), Vec3(0.5f));
    ASSERT_NE(manager.VehicleModelController(), nullptr);
    Node& wheel = *manager.VehicleModelController()->wheels[0];
    EXPECT_TRUE(Tweens::IsTweening(wheel));

    manager.DisposeModel();
    RunFrames();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(manager.InstantiatedVehicleModel(), nullptr);
    EXPECT_FALSE(Tweens::IsTweening(wheel));
}

TEST_F(CVehicleLiveModelManagerTest, LeavingAndComingBackBeforeTheModelArrivesShowsOnlyTheLastOne) {
    // Both orders run on the same holder and manager. The dispose at the end of each pass empties
    // the holder, so the second pass starts as the first did.
    for (const bool laterFirst : {false, true}) {
        SCOPED_TRACE(laterFirst ? "the later arrives first" : "in order");
        manager.SpawnModel(*Vehicle("Lorry", 1));
        // The load of the Lorry stays pending in the source after this, since nothing there can
        // cancel it; the manager has to drop it when it arrives.
        manager.DisposeModel();
        manager.SpawnModel(*Vehicle("Tanker", 1));
        if (laterFirst) {
            // Here the superseded Lorry comes when the Tanker is already shown, and it must
            // neither replace it nor stand beside it.
            models.Arrive("Tanker", Template("Tanker"));
            models.Arrive("Lorry", Template("Lorry"));
        } else {
            models.Arrive("Lorry", Template("Lorry"));
            models.Arrive("Tanker", Template("Tanker"));
        }
        RunFrames();
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0]->name, "Tanker");
        manager.DisposeModel();
        RunFrames();
        EXPECT_TRUE(Shown().empty()) << "and it goes with the next dispose";
    }
}

TEST_F(CVehicleLiveModelManagerTest, ASecondSpawnReplacesTheShownModel) {
    manager.SpawnModel(*Vehicle("Lorry", 1));
    models.Arrive("Lorry", Template("Lorry"));
    // No dispose comes between the two spawns, so the manager itself has to remove the Lorry. The
    // frames before the count let that removal finish.
    manager.SpawnModel(*Vehicle("Tanker", 1));
    models.Arrive("Tanker", Template("Tanker"));
    RunFrames();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->name, "Tanker");
}

TEST_F(CVehicleLiveModelManagerTest, AModelThatArrivesAfterTheSceneWasLeftIsNotShown) {
    manager.SpawnModel(*Vehicle("Lorry", 1));
    // The manager is not disposed by hand: turning the holder off is what supersedes the pending
    // load.
    holder.SetActive(false);
    models.Arrive("Lorry", Template("Lorry"));
    // Turning the holder on again does not bring the dropped load back.
    holder.SetActive(true);
    RunFrames();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(manager.InstantiatedVehicleModel(), nullptr);
}

TEST_F(CVehicleLiveModelManagerTest, AModelThatArrivesAfterTheManagerIsGoneMakesNothing) {
    manager.SpawnModel(*Vehicle("Lorry", 1));
    holder.Destroy();
    // These frames let the destruction finish, so the callback runs when its manager no longer
    // exists.
    RunFrames();
    models.Arrive("Lorry", Template("Lorry"));
    RunFrames();
    // The fixture gave the template one child, its wheel, so a count of 1 shows that nothing was
    // added to it.
    EXPECT_EQ(templates.Find("Lorry")->ChildCount(), 1) << "the template is left as it was";
}

TEST_F(CVehicleLiveModelManagerTest, AVehicleWithoutAModelLogsItsBundleAndShowsNothing) {
    // Stands before the spawn, so that errors of both the spawn and the arrival are caught.
    const Testing::LogCapture log;
    manager.SpawnModel(*Vehicle("", 1));
    // A null node is the source's answer for a model that it does not have; the manager logs this
    // instead of making a copy.
    models.Arrive("", nullptr);
    EXPECT_TRUE(Shown().empty());
    // Exactly one error is allowed, and its 2 is the BundleId that Vehicle sets.
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("in the bundle 2 is not assigned")));
}

}  // namespace
}  // namespace Brinmoor
