#include "tools/content/layout/Sites.h"

#include "platform/base/Enum.h"
#include "platform/base/MathCodec.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/production/CConfigStaticMaterials.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"

#include <fmt/format.h>

namespace Tools {
namespace {

using namespace Platform;
using namespace ServerData;

constexpr std::string_view viewpoints[] = {"A", "B", "C", "D", "E", "F"};
/// A prefab of the world's bundle, which the region scenes come with.
Value Link(std::string prefab) {
    return Value::Map{{"Object", Value::Map{{"fileName", std::move(prefab)}}}};
}

/// The showcase's camera stands this far out from the site's middle, and this high, looking at it.
constexpr float showcaseDistance = 70, showcaseHeight = 34;
/// The machine of the showcase's clips (content/world/showcase.animator.yaml).
constexpr std::string_view showcaseMachine = "SiteShowcase";

/// The sound that plays along with a site's film: a monument rings as the camera comes round it, a few sites have a
/// sound of their own, and every other site has the soft air of the map's openings.
constexpr std::string_view siteFilmSound = "OpeningAmbient";
constexpr std::pair<std::string_view, std::string_view> siteFilmSounds[] = {
    {"Region1_StatueOfLiberty", "Statue"},
    {"Region1_Atomium", "Statue"},
    {"Region2_GoldenPyramid", "Statue"},
    {"Region3_MountRushmore", "Statue"},
    {"Region4_SnowKraken", "Statue"},
    {"Region4_VikingMonumentPart01", "Statue"},
    {"Region4_VikingMonumentPart02", "Statue"},
    {"Region4_Snowman", "Statue"},
    {"Region1_GiftFromZizud", "ZizudGift"},
    {"Region1_SpaceXRamp", "RocketLunch"},
    {"Region4_LandingPlatform", "RocketLunch"},
    {"Region1_LieselOrcinusOrca", "Orca_1"},
    {"Region1_GiantCentrifuge", "Centrifuge_1"},
};

std::string_view SiteFilmSound(std::string_view site) {
    for (const auto& [name, sound] : siteFilmSounds)
        if (name == site)
            return sound;
    return siteFilmSound;
}

/// The material that the finished work of the site of `story` shows being made; none unless it is a showcase one.
EMaterialId ShowcaseMaterial(const CConfigStaticStoryContractItem& story) {
    if (!story.FinalReward || story.FinalReward->WorldBuilding == EWorldBuildingId::None)
        return EMaterialId::None;
    const auto* building = CConfigStatic::WorldBuildings().GetBuilding(story.FinalReward->WorldBuilding);
    if (!building || !CConfigStaticMaterials::IsMaterialShowcase(building->GeneratedMaterial))
        return EMaterialId::None;
    return building->GeneratedMaterial;
}

}  // namespace

void AddSiteShowcase(std::string_view site, Value& prefab) {
    for (const CConfigStaticStoryContractItem* story : CConfigStatic::StoryContracts().GetAllStoryContracts()) {
        if (EnumName(story->StoryContract) != site)
            continue;
        const EMaterialId material = ShowcaseMaterial(*story);
        if (material == EMaterialId::None)
            return;
        // The clip turns the pivot, and with it the camera's place, round the site's middle.
        const Vec3 from(0, showcaseHeight, -showcaseDistance);
        Value camera;
        camera["position"] = ToValue(from);
        camera["rotation"] = ToValue(ToEuler(LookRotation(Vec3(0, 4, 0) - from)));
        prefab["children"]["ShowcasePivot"]["children"]["CameraRoot"] = std::move(camera);
        prefab["CBuildingMaterial"] =
            Value::Map{{"material", EnumName(material)}, {"cameraRoot", "ShowcasePivot/CameraRoot"}};
        prefab["Animator"] = Value::Map{{"machine", std::string(showcaseMachine)}};
        return;
    }
}

std::string SiteStageOf(const CConfigStaticStoryContractItem& story, int task) {
    const int tasks = std::max(story.GetLastTask(), 1);
    const int stage = 1 + (std::clamp(task, 1, tasks) - 1) * (siteStages - 1) / tasks;
    return fmt::format("{}.Stage{}.model", EnumName(story.StoryContract), stage);
}

Value SiteNode(const CConfigStaticStoryContractItem& story, Vec3 at, float facing, float span) {
    const std::string name(EnumName(story.StoryContract));
    Value node;
    node["position"] = ToValue(at);
    node["rotation"] = ToValue(Vec3(0, facing, 0));

    Value::List tasks;
    for (int task = story.GetFirstTask(); task <= story.GetLastTask(); ++task)
        tasks.emplace_back(Value::Map{{"taskId", task}, {"levelAsset", Link(SiteStageOf(story, task))}});
    Value& controller = node["CStoryContractController"];
    controller = Value::Map{{"region", EnumName(story.Region)},
                            {"contractId", name},
                            {"baseAsset", Link(name + ".Stage0.model")},
                            {"deposAsset", Link(std::string(siteDepots))},
                            {"finalLevelAsset", Value::Map{{"levelAsset", Link(name + ".model")}}},
                            {"tasks", std::move(tasks)}};
    // While the camera flies round the lot, the finished work stands on it: what the player is about to build. A
    // contract without an intro shows its first stage at once.
    if (!story.CameraIntroEffects.empty())
        controller["introAnimation"] = Link(name + ".model");

    Value::List positions;
    const float distance = 45 + span, height = 24 + span * 0.4f;
    for (size_t k = 0; k < std::size(viewpoints); ++k) {
        const float angle = glm::radians(float(k) * 60.f);
        const float rise = k % 2 ? 1.25f : 1.f;
        const Vec3 from(distance * std::sin(angle), height * rise, distance * std::cos(angle));
        Value& viewpoint = node["children"][viewpoints[k]];
        viewpoint["position"] = ToValue(from);
        viewpoint["rotation"] = ToValue(ToEuler(LookRotation(Vec3(0, 4, 0) - from)));
        positions.emplace_back(Value::Map{{"CameraPosition", viewpoints[k]}, {"CameraTransform", viewpoints[k]}});
    }
    node["CStoryContractCameraIntro"] = Value::Map{{"positionData", std::move(positions)}};
    if (!story.CameraIntroEffects.empty() || !story.CameraOutroEffects.empty())
        node["CStoryContractCameraIntro"]["sound"] = std::string(SiteFilmSound(name));
    return node;
}

}  // namespace Tools
