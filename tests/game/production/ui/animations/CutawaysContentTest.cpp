/// The factories' cut-aways as the content builds them, over factories of a local game: their clips move the belts
/// and call the cut-aways, which count the pictures and start each stage of their machine at its threshold. With
/// BRINMOOR_SHOTS naming a folder, a picture of each cut-away idle and at work is kept there to be looked at.
#include "engine/core/bundles/CAssetBundleBase.h"
#include "engine/core/bundles/CBundleManagerBase.h"
#include "game/core/model/CServerTime.h"
#include "game/core/resources/CImageData.h"
#include "game/core/resources/CResources.h"
#include "game/production/ui/animations/CUiMenuFactoryFinalMaterialSlotsController.h"
#include "game/production/ui/animations/CUiMenuFactoryIdleParticles.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimationBridge.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeAnimations.h"
#include "game/production/ui/animations/CUiMenuFactoryMaterialMakeSounds.h"
#include "platform/base/Json.h"
#include "platform/input/Screen.h"
#include "platform/motion/Animator.h"
#include "platform/particles/UiParticles.h"
#include "platform/render/GlContext.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Container.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/production/CConfigStaticFactories.h"
#include "tests/game/core/resources/AudioRig.h"
#include "tests/game/production/model/CProductionWorld.h"
#include "tests/support/content/ContentTest.h"

#include <chrono>
#include <thread>

namespace Brinmoor::Testing {
namespace {

using namespace Platform;
using ServerData::EFactoryBuildingId;
using ServerData::EMaterialId;

class CutawaysTest : public ::Testing::ContentTest {
protected:
    CutawaysTest() {
        Screen::Current().SetSize({1280, 720});
        canvasNode.Add<Canvas>();
        canvasNode.Add<CanvasScaler>();
        RectTransform::Of(canvasNode).SetSizeDelta({1920, 1080});
        const std::shared_ptr<Prefab> root =
            Prefab::Load("Resources", ParseJson(R"({"CResources": {"configsDb": "Configs/ConfigsDb"}})"), assets);
        Instantiate(root->Root()).Require<CResources>().Init();
        world.Initialize();
    }

    template <class Kind>
    Kind& Cutaway(std::string_view prefab) {
        Kind& cutaway = Spawn(prefab, &canvasNode).Require<Kind>();
        cutaway.Init();
        cutaway.SetActive(true);
        return cutaway;
    }

    /// A new ticket, which goes into the machine at once.
    std::string Start(CUiMenuFactoryMaterialMakeAnimationBase& cutaway, CPlayerDataFactoryDecorator& factory,
                      EMaterialId material) {
        const std::string guid = factory.AddToQueue(material, 30)->Guid.LocalValue.value();
        cutaway.StartAnimation(CMenuFactoryMaterialInProduction(guid, material), factory, false);
        return guid;
    }

    static Node& At(const Component& cutaway, std::string_view path) {
        Node* const node = cutaway.Owner().Find(path);
        if (!node)
            throw std::runtime_error(fmt::format("The cut-away has no {}", path));
        return *node;
    }
    static int ShownOnBelt(const Component& cutaway, std::string_view belt) {
        int shown = 0;
        for (const auto& slot : At(cutaway, fmt::format("Scene/{}/Items", belt)).Children())
            shown += slot->IsActiveSelf() && slot->Require<Image>().GetSprite() ? 1 : 0;
        return shown;
    }
    static int BeltSlots(const Component& cutaway, std::string_view belt = "BeltIn") {
        return int(At(cutaway, fmt::format("Scene/{}/Items", belt)).Children().size());
    }
    static bool IsPlaying(const Component& cutaway, std::string_view particles) {
        return At(cutaway, particles).Require<UiParticles>().System()->IsPlaying();
    }
    /// Whether the trigger is set, which it stays until a transition takes it; it is reset for the next look.
    static bool Fired(Animator& anim, const std::string& trigger) {
        const bool set = anim.GetFloat(trigger) != 0;
        anim.ResetTrigger(trigger);
        return set;
    }
    static EParticlesState Idle(const Component& cutaway) {
        return At(cutaway, "Scene/Machine/Idle").Require<CUiMenuFactoryIdleParticles>().State();
    }

    void Shot(std::string_view suffix) {
        RunFrames();
        const Pixels pixels = Rendering::Current().Screenshot();
        if (const char* const folder = std::getenv("BRINMOOR_SHOTS"))
            pixels.SavePng(fmt::format("{}/{}{}.png", folder,
                                       testing::UnitTest::GetInstance()->current_test_info()->name(), suffix));
    }

    std::optional<GlContext> gl{std::in_place};
    Node& canvasNode = Node::Create("Canvas");
    CLocalGame game{"level30"};
    CProductionWorld world{game};
};

TEST_F(CutawaysTest, TheSawmillsStagesStartAsTheBeltBringsTheirMaterials) {
    auto& wood = Cutaway<CUiMenuFactoryMaterialMakeAnimationWood>("FactoryCutawayWood");
    Animator& anim = wood.Owner().Require<Animator>();
    const auto saw = [&] { return anim.CurrentState(2); };
    RunSeconds(2);
    EXPECT_EQ(Idle(wood), EParticlesState::Playing);
    EXPECT_EQ(ShownOnBelt(wood, "BeltIn"), 0) << "an idle belt carries nothing";

    CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(EFactoryBuildingId::WoodFactory);
    Start(wood, factory, EMaterialId::Lumber);
    EXPECT_EQ(Idle(wood), EParticlesState::Stopped);
    // A picture comes on at the start of the belt each second, the first at once.
    RunSeconds(2.5f);
    EXPECT_EQ(wood.MaterialsSetCounter, 3);
    EXPECT_EQ(ShownOnBelt(wood, "BeltIn"), 3);
    EXPECT_EQ(saw(), "Rest") << "the saw waits for the fourth";
    RunSeconds(1);
    EXPECT_EQ(wood.MaterialsSetCounter, 4);
    EXPECT_EQ(saw(), "TriggerSaw");
    EXPECT_FALSE(wood.AnimateOutgoingMaterials);
    RunSeconds(1);
    EXPECT_TRUE(wood.AnimateOutgoingMaterials) << "the fifth starts the outgoing belt";
    EXPECT_TRUE(At(wood, "Scene/Machine/Splinters").Require<UiParticles>().System()->IsPlaying());
    RunSeconds(3.1f);
    EXPECT_GT(ShownOnBelt(wood, "BeltOut"), 0);

    // Done, with room left: back to idle.
    factory.DoMaterialSpeedup();
    wood.Clear();
    EXPECT_FALSE(wood.IsProductionActive);
    EXPECT_EQ(wood.MaterialsSetCounter, 0);
    EXPECT_EQ(ShownOnBelt(wood, "BeltIn") + ShownOnBelt(wood, "BeltOut"), 0);
    EXPECT_EQ(Idle(wood), EParticlesState::Playing);
    EXPECT_FALSE(At(wood, "Scene/Machine/WarningLights").IsActiveSelf());
    RunSeconds(5);
    EXPECT_EQ(wood.MaterialsSetCounter, 0) << "the clips' calls count nothing while idle";

    // Full room and a ticket waiting: the warning lights stay on though nothing runs.
    Start(wood, factory, EMaterialId::Lumber);
    factory.AddToQueue(EMaterialId::Lumber, 30);
    factory.DoMaterialSpeedup();
    ASSERT_FALSE(factory.IsEnoughSpaceForFinishedMaterials());
    wood.Clear();
    EXPECT_FALSE(wood.IsProductionActive);
    EXPECT_TRUE(At(wood, "Scene/Machine/WarningLights").IsActiveSelf());
}

TEST_F(CutawaysTest, ACutAwayOpenedOnARunningProductionShowsItInFullSwing) {
    auto& smelt = Cutaway<CUiMenuFactoryMaterialMakeAnimationSmelt>("FactoryCutawaySmelt");
    CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(EFactoryBuildingId::SmeltFactory);
    const std::string guid = factory.AddToQueue(EMaterialId::Steel, 30)->Guid.LocalValue.value();
    smelt.StartAnimation(CMenuFactoryMaterialInProduction(guid, EMaterialId::Steel), factory, true);
    EXPECT_TRUE(smelt.AnimateOutgoingMaterials);
    EXPECT_TRUE(smelt.AnimatePackingRoom);
    EXPECT_EQ(smelt.MaterialsSetCounter, 5) << "every slot of the incoming belt at once";
    EXPECT_EQ(ShownOnBelt(smelt, "BeltIn"), 5);
    EXPECT_EQ(ShownOnBelt(smelt, "BeltOut"), 3);

    // Out of view and back: the belts fill again at once.
    smelt.SetActive(false);
    smelt.SetActive(true);
    EXPECT_EQ(smelt.MaterialsSetCounter, 5);
    EXPECT_EQ(Idle(smelt), EParticlesState::Stopped);
}

TEST_F(CutawaysTest, TheChemicalTubeFillsHoldsDrainsAndRestsAndEmptiesWhenHidden) {
    auto& chemical = Cutaway<CUiMenuFactoryMaterialMakeAnimationChemical>("FactoryCutawayChemical");
    CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(EFactoryBuildingId::ChemicalFactory);
    Start(chemical, factory, EMaterialId::Chemicals);
    int frames = 0;
    while (!chemical.IsFilling() && frames++ < 60 * 20)
        RunFrames();
    ASSERT_TRUE(chemical.IsFilling()) << "the belt's clip starts the cycle once five materials went in";
    EXPECT_GT(chemical.MaterialsSetCounter,
              CUiMenuFactoryMaterialMakeAnimationChemical::minimalMaterialsSetToEnableLiquid);
    const struct {
        float after;
        float liquid;
        bool inverted;
    } cycle[] = {{1, 0.5f, true},      {1.5f, 1, false}, {1.5f, 1, false},
                 {1.5f, 0.25f, false}, {3, 0, true},     {3, 0.25f, true}};
    for (const auto& step : cycle) {
        RunSeconds(step.after);
        EXPECT_NEAR(chemical.Liquid(), step.liquid, 0.03f) << step.after;
        EXPECT_EQ(chemical.IsFillInverted(), step.inverted) << step.after;
    }
    chemical.SetActive(false);
    EXPECT_FALSE(chemical.IsFilling());
    EXPECT_EQ(chemical.Liquid(), 0);
    EXPECT_TRUE(chemical.IsFillInverted());
}

TEST_F(CutawaysTest, TheFinishedPlacesAreOneMoreThanTheQueueSlots) {
    auto& forge = Cutaway<CUiMenuFactoryMaterialMakeAnimationForge>("FactoryCutawayForge");
    const auto shown = [&] {
        int places = 0;
        for (const auto& place : At(forge, "Scene/PackingRoom/Places").Children())
            places += place->IsActiveSelf() ? 1 : 0;
        return places;
    };
    for (const auto& [slots, places] : {std::pair{1, 2}, {4, 5}, {5, 6}, {2, 3}}) {
        forge.SetMaxSlotsCount(slots);
        EXPECT_EQ(shown(), places) << slots;
    }
    // The same count again paints nothing, so it leaves alone what it finds.
    At(forge, "Scene/PackingRoom/Places/Place5").SetActive(true);
    forge.SetMaxSlotsCount(2);
    EXPECT_EQ(shown(), 4);
}

/// In every kind the packing room's six places stand in one row, a pallet's width apart, from Place0 on the right
/// leftwards, and the first places shown are the right ones. The finished row starts on Place0: its newest material,
/// one place wide with its left edge at the row's origin, stands over that pallet.
TEST_F(CutawaysTest, ThePackingRoomsPlacesStandInOneRowFromTheRightAndTheFinishedRowStartsOnTheFirst) {
    constexpr float placeWidth = 88;
    for (const std::string_view kind :
         {"Smelt", "Forge", "Chemical", "Construction", "Wood", "Textile", "HighTech", "Food", "Mail"}) {
        SCOPED_TRACE(kind);
        auto& cutaway = Cutaway<CUiMenuFactoryMaterialMakeAnimationBase>(fmt::format("FactoryCutaway{}", kind));
        const auto place = [&](int index) -> RectTransform& {
            return RectTransform::Of(At(cutaway, fmt::format("Scene/PackingRoom/Places/Place{}", index)));
        };
        const Vec2 first = place(0).AnchoredPosition();
        for (int index = 1; index < 6; ++index) {
            EXPECT_FLOAT_EQ(place(index).AnchoredPosition().x, first.x - placeWidth * float(index)) << index;
            EXPECT_FLOAT_EQ(place(index).AnchoredPosition().y, first.y) << index;
        }
        cutaway.SetMaxSlotsCount(1);
        for (int index = 0; index < 6; ++index)
            EXPECT_EQ(place(index).Owner().IsActiveSelf(), index < 2) << index;

        ASSERT_NE(cutaway.FinalMaterialsQueueWrapper(), nullptr);
        EXPECT_EQ(&cutaway.FinalMaterialsQueueWrapper()->Owner(), &At(cutaway, "Scene/PackingRoom/Queue"));
        const Vec2 origin = cutaway.FinalMaterialsQueueWrapper()->AnchoredPosition();
        EXPECT_FLOAT_EQ(origin.x + placeWidth / 2, first.x);
        const float pallet = first.y + place(0).SizeDelta().y / 2;
        EXPECT_NEAR(origin.y, pallet, 4) << "on the pallet's top";
        cutaway.SetActive(false);
    }
}

TEST_F(CutawaysTest, IdleParticlesMoveOnlyBetweenPlayingAndStopped) {
    auto& mail = Cutaway<CUiMenuFactoryMaterialMakeAnimationMail>("FactoryCutawayMail");
    auto& idle = At(mail, "Scene/Machine/Idle").Require<CUiMenuFactoryIdleParticles>();
    UiParticles& steam = idle.Owner().Require<UiParticles>();
    ASSERT_EQ(idle.State(), EParticlesState::Playing);
    idle.Disable(false);
    idle.Disable(true);
    EXPECT_TRUE(steam.IsEnabled()) << "the second call finds them stopped already";
    EXPECT_FALSE(steam.System()->IsPlaying());
    idle.Enable();
    idle.Enable();
    EXPECT_TRUE(steam.System()->IsPlaying());
    mail.SetActive(false);
    EXPECT_FALSE(steam.IsEnabled()) << "out of view they are switched off as well";
    EXPECT_EQ(idle.State(), EParticlesState::Stopped);
}

TEST_F(CutawaysTest, TheConstructionSparksAvoidTheEmptySlot) {
    using Construction = CUiMenuFactoryMaterialMakeAnimationConstruction;
    EXPECT_EQ(Construction::SparkToPlay(2, 2, 4), 3);
    EXPECT_EQ(Construction::SparkToPlay(3, 3, 4), 0);
    EXPECT_EQ(Construction::SparkToPlay(1, 3, 4), 1);
}

/// The belts as the clips fill them, judged by the server's clock: the incoming belt runs empty 10 s before the last
/// production ends and the outgoing one 5 s before each ends; the incoming pictures go round the recipe. A ticket
/// flies to the wide screens' start point only on a screen wider than 1.59 to 1.
TEST_F(CutawaysTest, TheBeltsRunEmptyBeforeTheEndAndGoRoundTheRecipe) {
    using Base = CUiMenuFactoryMaterialMakeAnimationBase;
    auto& smelt = Cutaway<CUiMenuFactoryMaterialMakeAnimationSmelt>("FactoryCutawaySmelt");
    const struct {
        Int2 screen;
        std::string_view point;
    } shapes[] = {{{1280, 720}, "StartPoint"},
                  {{1590, 1000}, "StartPointNarrow"},
                  {{1591, 1000}, "StartPoint"},
                  {{1024, 768}, "StartPointNarrow"}};
    for (const auto& shape : shapes) {
        Screen::Current().SetSize(shape.screen);
        RunFrames();  // the screen's size is read once a frame
        EXPECT_EQ(smelt.StartPoint()->Owner().name, shape.point) << shape.screen.x << "x" << shape.screen.y;
    }
    Screen::Current().SetSize({1280, 720});

    // Steel needs two materials, and the smelter's incoming belt has five slots.
    const auto& recipe = ServerData::CConfigStatic::Factories()
                             .GetFactory(EFactoryBuildingId::SmeltFactory)
                             ->GetFactoryMaterial(EMaterialId::Steel)
                             ->RequiredMaterials;
    ASSERT_EQ(recipe.size(), 2u);
    ASSERT_EQ(BeltSlots(smelt), 5);
    const auto picture = [](EMaterialId id) {
        return CImageData::GetBestImage(CResources::Instance()->Materials().GetConfig(id)->MaterialImage(),
                                        EImageSize::S_or_M);
    };
    const auto first = picture(recipe[0].Id), second = picture(recipe[1].Id);
    ASSERT_TRUE(first && second && first != second);
    const std::vector<std::shared_ptr<Sprite>> cycle = {first, second, first, second, first};

    // No frame runs from here on, so the clips call nothing; the test calls the belts' slots itself.
    CServerTime& clock = game.Hits().ServerTime();
    const int64_t start = clock.EpochTime;
    CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(EFactoryBuildingId::SmeltFactory);
    Start(smelt, factory, EMaterialId::Steel);
    ASSERT_GT(factory.CompletionTime() - start, 11);
    const struct {
        int secondsLeft;
        bool secondTicket;
        bool incoming;
        bool outgoing;
    } rows[] = {
        {11, false, true, true}, {10, false, false, true},  // the last production's materials are all inside
        {6, false, false, true}, {5, false, false, false},  // and its product has gone by
        {10, true, true, true},                             // the next ticket's materials keep coming to the end
        {1, true, true, false},                             // but this product stops all the same
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("{} s left{}", row.secondsLeft, row.secondTicket ? ", a second ticket" : ""));
        if (row.secondTicket && factory.MaterialsInQueue().size() < 2) {
            clock.EpochTime = start;
            factory.AddToQueue(EMaterialId::Steel, 30);
        }
        clock.EpochTime = factory.CompletionTime() - row.secondsLeft;
        for (int slot = 0; slot < BeltSlots(smelt); ++slot)
            smelt.Base::anim_SetSpriteOnBeltToMachine(slot);
        for (int slot = 0; slot < BeltSlots(smelt, "BeltOut"); ++slot)
            smelt.Base::anim_SetSpriteOnBeltToPackingRoom(slot);
        EXPECT_EQ(ShownOnBelt(smelt, "BeltIn"), row.incoming ? 5 : 0);
        EXPECT_EQ(smelt.InputMaterialsStoppedBeforeEndOfProduction, !row.incoming);
        EXPECT_EQ(ShownOnBelt(smelt, "BeltOut"), row.outgoing ? BeltSlots(smelt, "BeltOut") : 0);
        if (!row.outgoing)
            EXPECT_TRUE(smelt.OutputMaterialsStoppedBeforeEndOfProduction);
        if (row.incoming) {
            std::vector<std::shared_ptr<Sprite>> shown;
            for (const auto& slot : At(smelt, "Scene/BeltIn/Items").Children())
                shown.push_back(slot->Require<Image>().GetSprite());
            EXPECT_EQ(shown, cycle) << "slot i shows the recipe's material i modulo two";
        }
    }
    clock.EpochTime = start;
}

TEST_F(CutawaysTest, TheSmeltersLavaTrashAndSplashFollowTheCount) {
    const struct {
        int set;
        bool lava;
        bool trash;
        bool splash;
    } counts[] = {{1, false, false, false}, {2, false, true, false}, {3, false, false, false}, {4, true, true, false},
                  {5, false, false, true},  {6, false, true, true},  {7, false, false, true},  {8, true, true, true}};
    // In full flow; in the last ten seconds with nothing behind, when the incoming belt runs empty and the boiler
    // pours no more; and once the product's pictures have stopped as well, when nothing splashes into the lava.
    enum class EPhase { Flowing, InputStopped, OutputStopped };
    CServerTime& clock = game.Hits().ServerTime();
    const int64_t start = clock.EpochTime;
    CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(EFactoryBuildingId::SmeltFactory);
    for (const EPhase phase : {EPhase::Flowing, EPhase::InputStopped, EPhase::OutputStopped}) {
        SCOPED_TRACE(int(phase));
        auto& smelt = Cutaway<CUiMenuFactoryMaterialMakeAnimationSmelt>("FactoryCutawaySmelt");
        Animator& anim = smelt.Owner().Require<Animator>();
        clock.EpochTime = start;
        const std::string guid = Start(smelt, factory, EMaterialId::Steel);
        if (phase != EPhase::Flowing)
            clock.EpochTime = factory.CompletionTime() - (phase == EPhase::InputStopped ? 10 : 5);
        if (phase == EPhase::OutputStopped)
            smelt.anim_SetSpriteOnBeltToPackingRoom(0);
        ASSERT_EQ(smelt.OutputMaterialsStoppedBeforeEndOfProduction, phase == EPhase::OutputStopped);
        for (const auto& count : counts) {
            smelt.anim_SetSpriteOnBeltToMachine((count.set - 1) % BeltSlots(smelt));
            EXPECT_EQ(smelt.MaterialsSetCounter, count.set);
            EXPECT_EQ(Fired(anim, "TriggerLavaFromBoiler"), count.lava && phase == EPhase::Flowing) << count.set;
            EXPECT_EQ(IsPlaying(smelt, "Scene/Machine/Trash"), count.trash) << count.set;
            EXPECT_EQ(IsPlaying(smelt, "Scene/Machine/Splash"), count.splash && phase != EPhase::OutputStopped)
                << count.set;
            At(smelt, "Scene/Machine/Trash").Require<UiParticles>().Stop(StopBehavior::StopEmittingAndClear);
            At(smelt, "Scene/Machine/Splash").Require<UiParticles>().Stop(StopBehavior::StopEmittingAndClear);
        }
        // Done and collected, so the next phase finds the smelter as it was.
        clock.EpochTime = start;
        factory.DoMaterialSpeedup();
        smelt.Clear();
        factory.CollectMaterial(guid);
        smelt.SetActive(false);
    }
}

/// A full room for finished materials with a ticket waiting: the forge's red light stays on though nothing runs.
TEST_F(CutawaysTest, TheForgesRedLightShowsAFullRoomWithATicketWaiting) {
    auto& forge = Cutaway<CUiMenuFactoryMaterialMakeAnimationForge>("FactoryCutawayForge");
    Animator& anim = forge.Owner().Require<Animator>();
    CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(EFactoryBuildingId::ForgeFactory);
    const auto redLight = [&] {
        const bool on = Fired(anim, "RedLightOn"), off = Fired(anim, "RedLightOff");
        EXPECT_NE(on, off) << "one or the other";
        return on;
    };

    Start(forge, factory, EMaterialId::Fasteners);
    EXPECT_TRUE(redLight()) << "a production starts with it on";
    factory.DoMaterialSpeedup();
    ASSERT_TRUE(factory.IsEnoughSpaceForFinishedMaterials());
    ASSERT_FALSE(factory.IsAnythingInQueue());
    forge.Clear();
    EXPECT_FALSE(forge.IsProductionActive);
    EXPECT_TRUE(Fired(anim, "LightsOff"));
    EXPECT_FALSE(redLight()) << "room left and nothing waits";

    Start(forge, factory, EMaterialId::Fasteners);
    factory.AddToQueue(EMaterialId::Fasteners, 30);
    factory.DoMaterialSpeedup();
    ASSERT_FALSE(factory.IsEnoughSpaceForFinishedMaterials());
    ASSERT_TRUE(factory.IsAnythingInQueue());
    Fired(anim, "RedLightOn");
    forge.Clear();
    EXPECT_FALSE(forge.IsProductionActive);
    EXPECT_TRUE(redLight());
    // Out of view and back, it is on again.
    forge.SetActive(false);
    forge.SetActive(true);
    EXPECT_FALSE(forge.IsProductionActive);
    EXPECT_TRUE(Fired(anim, "RedLightOn"));
}

/// The food cart sets off at the sixth material set, once; when its layer is already on a journey, the sixth lets
/// that journey go on instead.
TEST_F(CutawaysTest, TheFoodCartSetsOffAtTheSixthOrLetsAJourneyUnderWayGoOn) {
    using Food = CUiMenuFactoryMaterialMakeAnimationFood;
    CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(EFactoryBuildingId::FoodFactory);
    for (const std::string_view underWay : {"", "CartJourney_In", "CartJourney_Out"}) {
        SCOPED_TRACE(underWay);
        auto& food = Cutaway<Food>("FactoryCutawayFood");
        Animator& anim = food.Owner().Require<Animator>();
        if (!underWay.empty())
            anim.Play(std::string(underWay), Food::cartLayer);
        Start(food, factory, EMaterialId::Salmon);
        for (int set = 1; set <= 8; ++set) {
            food.anim_SetSpriteOnBeltToMachine((set - 1) % BeltSlots(food));
            EXPECT_EQ(Fired(anim, "TriggerCart"), underWay.empty() && set == 6) << set;
            EXPECT_EQ(Fired(anim, "TriggerAllowCartToChangeState"), !underWay.empty() && set == 6) << set;
        }
        factory.DoMaterialSpeedup();
        food.Clear();
        factory.CollectMaterial(factory.MaterialsInFinalState().back()->Guid.LocalValue.value());
        food.SetActive(false);
    }
}

/// The construction yard's and the mail sorter's drop sound and outgoing belt start at their own counts.
class CutawaysWithSoundTest : public CutawaysTest {
protected:
    /// How many pooled sources play the clip of that sound now.
    int Playing(EAudioSound sound) const {
        const std::shared_ptr<Sound> clip = audio.GetAudioClip(sound)->Clips().front();
        int playing = 0;
        for (const AudioSource* source : audio.poolHolder->GetAllInChildren<AudioSource>(Search::IncludeInactive))
            playing += source->IsPlaying() && source->sound == clip ? 1 : 0;
        return playing;
    }

    CAudioController& audio = Make<CAudioController>();
    AudioRig rig{audio};
};

TEST_F(CutawaysWithSoundTest, TheDropSoundAndTheOutgoingBeltStartAtEachKindsCount) {
    const struct {
        std::string_view kind;
        EFactoryBuildingId factory;
        EMaterialId material;
        int dropFrom;
        int outgoingFrom;
    } kinds[] = {
        {"Construction", EFactoryBuildingId::ConstructionFactory, EMaterialId::Tools, 3, 4},
        {"Mail", EFactoryBuildingId::MailFactory, EMaterialId::MailPackage, 4, 5},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        auto& cutaway = Cutaway<CUiMenuFactoryMaterialMakeAnimationBase>(fmt::format("FactoryCutaway{}", kind.kind));
        cutaway.Construct(&audio);
        Start(cutaway, world.factories.GetFactory(kind.factory), kind.material);
        const int before = Playing(EAudioSound::Construction_DropStuff);
        for (int set = 1; set <= 6; ++set) {
            cutaway.anim_SetSpriteOnBeltToMachine((set - 1) % BeltSlots(cutaway));
            EXPECT_EQ(Playing(EAudioSound::Construction_DropStuff) - before, std::max(0, set - kind.dropFrom + 1))
                << set;
            EXPECT_EQ(cutaway.AnimateOutgoingMaterials, set >= kind.outgoingFrom) << set;
        }
        cutaway.SetActive(false);
    }
}

/// Each cut-away idle and at work, with what its clips have put on the belts.
TEST_F(CutawaysTest, EachCutAwayIdleAndAtWork) {
    const struct {
        std::string_view kind;
        EFactoryBuildingId factory;
        EMaterialId material;
    } kinds[] = {
        {"Smelt", EFactoryBuildingId::SmeltFactory, EMaterialId::Steel},
        {"Forge", EFactoryBuildingId::ForgeFactory, EMaterialId::Fasteners},
        {"Chemical", EFactoryBuildingId::ChemicalFactory, EMaterialId::Chemicals},
        {"Construction", EFactoryBuildingId::ConstructionFactory, EMaterialId::Tools},
        {"Wood", EFactoryBuildingId::WoodFactory, EMaterialId::Lumber},
        {"Textile", EFactoryBuildingId::TextileFactory, EMaterialId::Wool},
        {"HighTech", EFactoryBuildingId::HighTechFactory, EMaterialId::ElectricParts},
        {"Food", EFactoryBuildingId::FoodFactory, EMaterialId::Salmon},
        {"Mail", EFactoryBuildingId::MailFactory, EMaterialId::MailPackage},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        auto& cutaway = Cutaway<CUiMenuFactoryMaterialMakeAnimationBase>(fmt::format("FactoryCutaway{}", kind.kind));
        cutaway.SetMaxSlotsCount(2);
        RunSeconds(2);
        Shot(fmt::format("{}Idle", kind.kind));
        Start(cutaway, world.factories.GetFactory(kind.factory), kind.material);
        RunSeconds(7.5f);
        EXPECT_GT(ShownOnBelt(cutaway, "BeltIn"), 2);
        EXPECT_GT(cutaway.MaterialsSetCounter, 5);
        Shot(fmt::format("{}AtWork", kind.kind));
        cutaway.SetActive(false);
    }
}

/// The menu's bridge as the content places it, with the built-in bundle and the cut-aways' open as the game opens
/// them; without `cutawaysLoaded` the cut-aways' bundle is closed again once the bridge is there.
class BridgeTest : public CutawaysTest {
protected:
    explicit BridgeTest(bool cutawaysLoaded = true) {
        for (const auto& [id, name] : {std::pair{2, "resources"}, std::pair{cutawaysBundle, "cutaways"}}) {
            auto record = std::make_shared<OrvelEngine::CAssetBundle>();
            record->bundleId = id;
            record->filename = name;
            bundles.bundles.push_back(record);
        }
        bundles.Init();
        const auto request = bundles.LoadBundles({2, cutawaysBundle});
        RunUntil([&] { return !request->IsProcessing(); });
        const RoutineHandle unpacking = bundles.Start(request->UnpackBundles());
        RunUntil([&] { return unpacking.IsDone(); });
        bridge = &Spawn("FactoryCutaways", &canvasNode).Require<CUiMenuFactoryMaterialMakeAnimationBridge>();
        bridge->Construct(&bundles, nullptr, container);
        // The test's content has every bundle open from the start.
        if (!cutawaysLoaded)
            bundles.Unload(cutawaysBundle, true);
    }

    /// Opening a bundle works in the background, so this waits in real time as well, for at most half a minute.
    void RunUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(condition());
    }

    /// What the menu does as it shows the factory: the bridge switches, then every item hears of it, now and at
    /// each of the factory's changes.
    CPlayerDataFactoryDecorator& Show(EFactoryBuildingId id) {
        CPlayerDataFactoryDecorator& factory = world.factories.GetFactory(id);
        bridge->SetActiveFactory(id);
        bridge->OnFactoryChanged(factory, factory.GetPrototype(), true, true);
        if (listened.insert(id).second)
            factory.OnFactoryChanged.AddListener(
                bridge, [this](CPlayerDataFactoryDecorator& changed, const CFactoryDataPrototype& before) {
                    bridge->OnFactoryChanged(changed, before, false, true);
                });
        return factory;
    }

    static constexpr int cutawaysBundle = 16;
    OrvelEngine::CBundleManagerBase& bundles = Node::Create("Bundles").Add<OrvelEngine::CBundleManagerBase>();
    Container container;
    CUiMenuFactoryMaterialMakeAnimationBridge* bridge = nullptr;
    std::set<EFactoryBuildingId> listened;
};

TEST_F(BridgeTest, MakesEachCutAwayWhenFirstNeededAndKeepsOneInView) {
    // What the menu's initialisation asks for: the factories that open at the player's level.
    const EFactoryBuildingId onLevel[] = {EFactoryBuildingId::SmeltFactory};
    bridge->InitFactoryAnimations(onLevel);
    CUiMenuFactoryMaterialMakeAnimationBase* const smelt = bridge->AnimationOf(EFactoryBuildingId::SmeltFactory);
    ASSERT_NE(smelt, nullptr);
    EXPECT_NE(dynamic_cast<CUiMenuFactoryMaterialMakeAnimationSmelt*>(smelt), nullptr);
    EXPECT_EQ(bridge->AnimationOf(EFactoryBuildingId::ForgeFactory), nullptr) << "not before it is shown";
    EXPECT_FALSE(smelt->Owner().IsActiveSelf()) << "made out of view";

    Show(EFactoryBuildingId::SmeltFactory);
    EXPECT_EQ(bridge->ActiveAnimation(), smelt);
    EXPECT_TRUE(smelt->Owner().IsActiveSelf());
    EXPECT_EQ(bridge->GetStartPoint(), smelt->StartPoint());
    EXPECT_EQ(bridge->GetStartPoint()->Owner().name, "StartPoint") << "16 to 9 is wider than 1.59 to 1";

    Show(EFactoryBuildingId::ForgeFactory);
    CUiMenuFactoryMaterialMakeAnimationBase* const forge = bridge->AnimationOf(EFactoryBuildingId::ForgeFactory);
    ASSERT_NE(forge, nullptr);
    EXPECT_NE(dynamic_cast<CUiMenuFactoryMaterialMakeAnimationForge*>(forge), nullptr);
    EXPECT_EQ(bridge->ActiveAnimation(), forge);
    EXPECT_TRUE(forge->Owner().IsActiveSelf());
    EXPECT_FALSE(smelt->Owner().IsActiveSelf());

    Show(EFactoryBuildingId::SmeltFactory);
    EXPECT_EQ(bridge->AnimationOf(EFactoryBuildingId::SmeltFactory), smelt) << "kept, not made again";
    EXPECT_FALSE(forge->Owner().IsActiveSelf());

    // The two mail factories show cut-aways of one kind, each its own.
    Show(EFactoryBuildingId::MailFactory);
    Show(EFactoryBuildingId::MailFactory2);
    CUiMenuFactoryMaterialMakeAnimationBase* const mail2 = bridge->AnimationOf(EFactoryBuildingId::MailFactory2);
    EXPECT_NE(dynamic_cast<CUiMenuFactoryMaterialMakeAnimationMail*>(mail2), nullptr);
    EXPECT_NE(mail2, bridge->AnimationOf(EFactoryBuildingId::MailFactory));

    // The menu closes and opens again: the cut-away goes out of view and comes back.
    bridge->OnMenuCloseEnd();
    EXPECT_FALSE(mail2->Owner().IsActiveSelf());
    bridge->OnMenuOpenStart();
    EXPECT_TRUE(mail2->Owner().IsActiveSelf());
}

TEST_F(BridgeTest, HandsOnAProductionOnceAndClearsItWhenTheFactoryMovesOn) {
    CPlayerDataFactoryDecorator& factory = Show(EFactoryBuildingId::SmeltFactory);
    CUiMenuFactoryMaterialMakeAnimationBase& smelt = *bridge->ActiveAnimation();
    EXPECT_FALSE(smelt.IsProductionActive);

    // A ticket goes in: the change alone shows nothing; the ticket reaching the machine starts the cut-away.
    const std::string first = factory.AddToQueue(EMaterialId::Steel, 30)->Guid.LocalValue.value();
    EXPECT_FALSE(smelt.IsProductionActive);
    bridge->SetMaterialInProduction(first, false);
    ASSERT_TRUE(smelt.IsProductionActive);
    ASSERT_TRUE(bridge->MaterialInProduction());
    EXPECT_EQ(bridge->MaterialInProduction()->MaterialId, EMaterialId::Steel);

    // The same ticket again, and a change that keeps it in the machine, leave the cut-away running as it is.
    RunSeconds(2.5f);
    const int counted = smelt.MaterialsSetCounter;
    EXPECT_EQ(counted, 3);
    bridge->SetMaterialInProduction(first, false);
    const std::string second = factory.AddToQueue(EMaterialId::Steel, 30)->Guid.LocalValue.value();
    bridge->SetMaterialInProduction(second, false);
    EXPECT_EQ(smelt.MaterialsSetCounter, counted);
    EXPECT_EQ(bridge->MaterialInProduction()->MaterialGuid, first);

    // The first is done and the second takes the machine: the shown production is over, the machine goes on.
    factory.DoMaterialSpeedup();
    EXPECT_FALSE(bridge->MaterialInProduction());
    EXPECT_TRUE(smelt.IsProductionActive);
    EXPECT_TRUE(smelt.ProductionContinues);
    bridge->SetMaterialInProduction(second, false);
    EXPECT_EQ(bridge->MaterialInProduction()->MaterialGuid, second);

    // Both are done and the room for finished materials is full: nothing runs, and nothing starts.
    factory.DoMaterialSpeedup();
    EXPECT_FALSE(smelt.IsProductionActive);
    EXPECT_EQ(smelt.MaterialsSetCounter, 0);
    const std::string third = factory.AddToQueue(EMaterialId::Steel, 30)->Guid.LocalValue.value();
    ASSERT_FALSE(factory.IsEnoughSpaceForFinishedMaterials());
    bridge->SetMaterialInProduction(third, false);
    EXPECT_FALSE(smelt.IsProductionActive);
}

class LateBridgeTest : public BridgeTest {
protected:
    LateBridgeTest() : BridgeTest(false) {}
};

/// The menu opens on a working forge before the cut-aways' bundle has loaded: the forge is shown without a cut-away
/// until the bundle arrives; then its cut-away is made and shown in full swing, and the menu hears of it while the
/// cut-away's place for the finished materials is there to take their row, as with a cut-away made at once.
TEST_F(LateBridgeTest, AMenuOpenedBeforeTheBundleHasLoadedShowsTheCutAwayAsItArrives) {
    // The menu's initialisation at a level at which no factory opens: nothing to make, but the loading starts.
    bridge->InitFactoryAnimations({});
    int shown = 0;
    RectTransform* placeWhenShown = nullptr;
    bridge->ActiveAnimationShown.Add(bridge, [&] {
        ++shown;
        placeWhenShown = bridge->GetFinalMaterialsQueueWrapper();
    });
    CPlayerDataFactoryDecorator& forge = world.factories.GetFactory(EFactoryBuildingId::ForgeFactory);
    const std::string guid = forge.AddToQueue(EMaterialId::Fasteners, 30)->Guid.LocalValue.value();
    Show(EFactoryBuildingId::ForgeFactory);
    // The bundle's loading goes on over the frames to come.
    ASSERT_EQ(bridge->ActiveAnimation(), nullptr);
    EXPECT_EQ(bridge->GetStartPoint(), nullptr);
    EXPECT_EQ(bridge->GetFinalMaterialsQueueWrapper(), nullptr);
    EXPECT_EQ(shown, 0);

    RunUntil([&] { return bridge->ActiveAnimation() != nullptr; });
    CUiMenuFactoryMaterialMakeAnimationBase& cutaway = *bridge->ActiveAnimation();
    EXPECT_NE(dynamic_cast<CUiMenuFactoryMaterialMakeAnimationForge*>(&cutaway), nullptr);
    EXPECT_EQ(bridge->AnimationOf(EFactoryBuildingId::ForgeFactory), &cutaway);
    EXPECT_TRUE(cutaway.Owner().IsActiveSelf());
    EXPECT_EQ(shown, 1);
    ASSERT_NE(placeWhenShown, nullptr);
    EXPECT_EQ(placeWhenShown, cutaway.FinalMaterialsQueueWrapper());
    ASSERT_TRUE(bridge->MaterialInProduction());
    EXPECT_EQ(bridge->MaterialInProduction()->MaterialGuid, guid);
    EXPECT_TRUE(cutaway.IsProductionActive);
    EXPECT_TRUE(cutaway.AnimateOutgoingMaterials && cutaway.AnimatePackingRoom) << "already at work: in full swing";
    EXPECT_GE(cutaway.MaterialsSetCounter, BeltSlots(cutaway));

    // Switching on shows the next cut-away at once, and the menu hears of that too.
    Show(EFactoryBuildingId::SmeltFactory);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(placeWhenShown, bridge->AnimationOf(EFactoryBuildingId::SmeltFactory)->FinalMaterialsQueueWrapper());
    EXPECT_FALSE(cutaway.Owner().IsActiveSelf());
}

}  // namespace
}  // namespace Brinmoor::Testing
