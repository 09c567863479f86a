/// The story sites of the region scenes: where each stands, what it shows at each task, and the viewpoints of its
/// camera intro. A site's graphics are the stages of its model (content/world/sites.model.yaml): `NAME.Stage0.model`
/// is the fenced lot, the stages after it grow with the tasks, and `NAME.model` is the finished work.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Value.h"
#include "serverdata/config/contracts/CConfigStaticStoryContractItem.h"

#include <string>
#include <string_view>

namespace Tools {

/// The stages of every site's model: the lot, those that the tasks show, and the finished work.
constexpr int siteStages = 4;
/// The depots that stand beside every running site.
constexpr std::string_view siteDepots = "SiteDepots.model";

/// The prefab that the site of `story` shows at `task` (1 to its last), spreading the tasks over the stages between
/// the lot and the finished work.
std::string SiteStageOf(const ServerData::CConfigStaticStoryContractItem& story, int task);

/// The site at its place: its controller with a stage for each task, its camera intro, and the viewpoints `A` to `F`
/// around it, each looking at its middle.
Platform::Value SiteNode(const ServerData::CConfigStaticStoryContractItem& story, Platform::Vec3 at, float facing,
                         float span);

/// The finished work of the site named `site` as its model's prefab `prefab`, which the site hands its final stage:
/// when the site's contract opens the world building of a showcase material, it shows that material being made (a
/// `CBuildingMaterial`), with a place for the camera that circles the site while its "Showcase" clip plays, at whose
/// end the new-material pop-up opens. Any other prefab is left as it is.
void AddSiteShowcase(std::string_view site, Platform::Value& prefab);

}  // namespace Tools
