/// Marks the parts of the HUD that a screenshot mode would take away for a clean picture: the canvas, the game info,
/// the city's canvas, the world's name tags and menus. The marks and the controller keep what they are told, but in
/// this game they hide nothing: every toggle is refused.
#pragma once

#include "platform/base/Enum.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Node.h"

#include <vector>

namespace Brinmoor {

ENUM(EScreenshotModeObject, Canvas = 0, GameInfo = 1, CityCanvas = 2, WorldNameTags = 3, InstantComplete = 4,
     WorldMenus = 5);

/// A part of the HUD that a screenshot could leave out.
class CScreenshotModeTag : public Platform::Component {
public:
    EScreenshotModeObject ScreenshotModeObject() const { return screenshotObject; }
    bool IsActive() const { return isActive; }

private:
    EScreenshotModeObject screenshotObject = EScreenshotModeObject::Canvas;
    bool disableCanvasOnly = true;
    COMPONENT(CScreenshotModeTag, Platform::Component, screenshotObject, disableCanvasOnly)

    bool isActive = true;
};

/// Which parts a picture would leave out: the switches of the screenshot mode, kept with the build's settings.
class CConfigScreenshotMode : public Platform::DataAsset {
public:
    bool isEnabled = false;
    bool canvas = false;
    bool gameInfo = false;
    bool cityCanvas = false;
    bool worldNameTags = false;
    bool worldMenus = false;
    bool instantComplete = false;
    DATA_ASSET(CConfigScreenshotMode, Platform::DataAsset, isEnabled, canvas, gameInfo, cityCanvas, worldNameTags,
               worldMenus, instantComplete)
};

/// The root object's keeper of the marks.
class CScreenshotModeController {
public:
    std::vector<Platform::Ref<CScreenshotModeTag>>& Tags() { return tags; }
    /// False: no part can be switched off for a picture.
    bool Toggle(EScreenshotModeObject) { return false; }

private:
    std::vector<Platform::Ref<CScreenshotModeTag>> tags;
};

}  // namespace Brinmoor
