/// The small badges on buttons and tabs: a count, an exclamation mark or a dot, in one of three urgencies. One manager
/// pools them all; a feature keeps the badge it was given and calls `SetMarker` whenever its value may have changed,
/// and the manager makes, moves, refreshes or takes back the badge.
#pragma once

#include "game/core/base/EGameMode.h"
#include "platform/base/Enum.h"
#include "platform/scene/Container.h"
#include "platform/scene/Node.h"

#include <functional>
#include <vector>

namespace Platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace Platform

namespace OrvelEngine {
class CTweener;
}

namespace Brinmoor {

class CMultiImage;
class ISceneLoader;

ENUM(EUiMarkerType, None = 0, Critical = 1, Noteworthy = 2, Info = 3);
ENUM(EUiMarkerTextType, None = 0, Number = 1, ExclamationMark = 2);

class CUiMarker : public Platform::Component {
public:
    using NumberFunc = std::function<int()>;

    void Init(Platform::Node& originalParent);
    /// A maskable badge is clipped by the masks above its target, as one in a scrolling list must be; others stand out
    /// over the edge of their button.
    void Set(NumberFunc numberFunc, EUiMarkerType type, Platform::Node& target, EUiMarkerTextType textType,
             bool maskable = false);
    /// Shows the value, or hides the badge when it is 0 or the badge is hidden.
    void Refresh();
    /// Back to the manager, hidden and free.
    void Recycle();
    /// Swaps the value without showing it yet.
    void ReplaceFunc(NumberFunc numberFunc) { this->numberFunc = std::move(numberFunc); }
    void OverrideHide(bool hide);

    bool IsInUse() const { return isInUse; }
    bool IsMaskable() const { return maskable; }

    Platform::Ref<Platform::Text> textValue;
    Platform::OptionalRef<OrvelEngine::CTweener> tweener;
    Platform::OptionalRef<CMultiImage> bg;

private:
    void OnDestroy() override { numberFunc = nullptr; }
    /// The graphics take the new state at once, so no switching off and on is needed.
    void ApplyMaskable();

    COMPONENT(CUiMarker, Platform::Component, textValue, tweener, bg)

    bool isInUse = false;
    NumberFunc numberFunc;
    Platform::Node* originalParent = nullptr;
    Platform::CanvasGroup* canvasGroup = nullptr;
    EUiMarkerType markerType = EUiMarkerType::None;
    EUiMarkerTextType textType = EUiMarkerTextType::None;
    bool hidden = false;
    bool maskable = false;
};

class CUiMarkerManager : public Platform::Component, public Platform::IDisposable {
public:
    void Construct(ISceneLoader* sceneLoader) { scenes = sceneLoader; }
    /// The HUD's root calls it.
    void Init();
    void Dispose() override;

    /// Keeps `marker` in step with the value: a badge under `holder` while the value is above 0, none otherwise.
    void SetMarker(const CUiMarker::NumberFunc& valueFunc, CUiMarker*& marker, Platform::Node& holder,
                   EUiMarkerType type, EUiMarkerTextType textType, bool maskable = false);
    CUiMarker& GetMarker(CUiMarker::NumberFunc numberFunc, EUiMarkerType type, Platform::Node& parent,
                         EUiMarkerTextType textType, bool maskable = false);
    void HideAll(bool state);

    size_t PoolSize() const { return markersPool.size(); }

    Platform::Ref<CUiMarker> markerTemplate;
    int initialPoolSize = 20;

private:
    CUiMarker& Make();
    void OnLoadingStart(EGameMode mode) { HideAll(mode == EGameMode::CrateOpening); }

    COMPONENT(CUiMarkerManager, Platform::Component, markerTemplate, initialPoolSize)

    std::vector<Platform::Ref<CUiMarker>> markersPool;
    ISceneLoader* scenes = nullptr;
};

}  // namespace Brinmoor
