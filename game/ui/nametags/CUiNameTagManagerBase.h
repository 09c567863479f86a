/// The one service through which the game makes, updates and removes the name tags of a game mode. Feature code asks
/// for a tag with a kind and a record and keeps the id it gets; the manager pools the tags per kind, places the shown
/// ones over their world points each frame, fades those whose point leaves the view or that the UI (or, in a crowded
/// mode, a nearer tag) covers, hides all of them while any hide lock is held, and lets no tap through while any input
/// lock is held.
#pragma once

#include "game/core/base/EGameMode.h"
#include "game/core/camera/CInputLock.h"
#include "game/ui/nametags/CNameTagData.h"
#include "game/ui/nametags/CViewFrustumCulling.h"
#include "game/ui/widgets/CCopyQueue.h"
#include "platform/scene/Node.h"
#include "platform/ui/EventSystem.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Platform {
class Canvas;
class RectTransform;
}  // namespace Platform

namespace Brinmoor {

class CCameraController;
class CPulseController;
class CUiNameTagBase;
class CUiNameTagManagerGlobal;
class CUiNameTagText;
class IGameModeState;

/// One kind's template, and how many of it are made at the start.
struct SNameTagData {
    Platform::Ref<CUiNameTagBase> NameTag;
    int32_t Size = 0;
    FIELDS(NameTag, Size)
};

class CUiNameTagManagerBase : public Platform::Component {
public:
    static constexpr float CullingRadius = 2.0f;
    /// Each shown tag is tested for whether the UI over the map covers it once in so many frames, a few tags a frame.
    static constexpr int CoverTestFrames = 6;

    void Construct(IGameModeState* gameModeManager, CCameraController& cameraController,
                   CPulseController* pulseController, CUiNameTagManagerGlobal* global);
    ~CUiNameTagManagerBase() override;

    virtual EGameMode GameMode() const = 0;
    /// Once, when the mode's controller starts.
    virtual void Init();
    /// The id of a pooled tag of the kind, now showing the record; -1, with an error logged, for a kind that has no
    /// pool.
    virtual int SpawnNameTag(ENameTagType type, const CNameTagDataBase& data);
    /// Ignored for an id that is not in use.
    void UpdateNameTag(int id, const CNameTagDataBase& data);
    void ReleaseNameTag(int id);
    /// Gives every tag back, when the mode goes; the owners then forget their ids.
    void ReleaseNameTags();
    CUiNameTagBase* GetNameTag(int id) const;

    /// Several owners may hide the tags at once; they come back when the last lock goes.
    void HideNameTags(bool state, const CInputLock& lock);
    void AddInputLock(const void* lock) { playerInputLocks.insert(lock); }
    void RemoveInputLock(const void* lock) { playerInputLocks.erase(lock); }
    bool ButtonsEnabled() const { return playerInputLocks.empty(); }

    /// A new text of the style, laid over `root`; null, with an error logged, for a style that has no template.
    CUiNameTagText* CreateNameTagText(ENameTagTextType type, Platform::RectTransform& root);

    /// Whether the bundle of the fonts beyond the Latin script is loaded, as the shared registry knows it.
    bool ExtendedFontsLoaded() const;
    bool VisibleState() const { return visibleState; }
    Platform::Canvas& Canvas() const { return *canvas; }
    CCameraController& CameraController() const { return *cameraController; }
    IGameModeState* GameModeManager() const { return gameModeManager; }
    CPulseController* PulseController() const { return pulseController; }
    /// How many instances the pools hold, in use or not.
    int InstanceCount() const { return nameTagDataQueue.nameTagIndex; }

    /// A template of each text style, and of each kind with its start size.
    std::vector<Platform::Ref<CUiNameTagText>> nameTagTexts;
    std::vector<SNameTagData> nameTags;

protected:
    /// Whether the tag gives way where another lies over it (one of a kind that lies above, or a nearer one of its own
    /// kind): for a kind of which a mode shows many that stand still over crowded ground; tags that pass each other
    /// would blink, and one of a kind that the mode has one of is worth the overlap.
    virtual bool GivesWayToTagsOverIt([[maybe_unused]] const CUiNameTagBase& tag) const { return false; }
    /// Whether any kind gives way.
    virtual bool Crowded() const { return false; }
    void OnLateUpdate() override;
    void OnDestroy() override;

    DERIVED_FIELDS(CUiNameTagManagerBase, Platform::Component, nameTagTexts, nameTags)

private:
    /// The pool: every instance is in its kind's queue (and its id in `nameTagsSet`) or in `activeNameTags`.
    class CDataQueue {
    public:
        /// The free tags of one kind, and the template that more are made from.
        struct NameTagQueue : CCopyQueue<CUiNameTagBase> {
            CUiNameTagBase* nameTagTemplate = nullptr;
            /// How many tags were made from the template: they follow it in the order they were made.
            int made = 0;
        };
        explicit CDataQueue(CUiNameTagManagerBase& manager) : nameTagManager(manager) {}
        /// False, making nothing, when the kind has a queue already.
        bool InitNameTagType(CUiNameTagBase& nameTagTemplate, int size);
        /// Null for a kind without a queue.
        CUiNameTagBase* Dequeue(ENameTagType type);
        void Enqueue(CUiNameTagBase& tag);
        /// Makes `count` more tags of the queue's kind, pooled and invisible, each with the next id.
        void ResizeQueue(NameTagQueue& nameTagQueue, int count);

        std::map<ENameTagType, NameTagQueue> nameTagsPool;
        std::unordered_set<int> nameTagsSet;
        std::map<int, CUiNameTagBase*> activeNameTags;
        CUiNameTagManagerBase& nameTagManager;
        int nameTagIndex = 0;
    };

    void InitNameTagType(CUiNameTagBase& nameTagTemplate, int size);
    void OnVisibilityEvent(int id, bool visible);
    /// A shown tag's place on the screen, how far it stands from the camera, and where it lies among its siblings.
    struct SShownTag {
        const CUiNameTagBase* tag = nullptr;
        float distance = 0;
        int sibling = 0;
        Platform::Vec2 low{}, high{};
    };

    /// The tag's box on the screen.
    std::pair<Platform::Vec2, Platform::Vec2> ScreenBox(const CUiNameTagBase& tag) const;
    /// Adds the points at which the tag is tested for the UI over it: the middles of its nine cells, on the screen.
    void AddCoverProbes(const CUiNameTagBase& tag);
    /// Whether a probe of the tag lies under a shown tag that comes before it: one of a kind that lies over its own,
    /// or one of its own kind nearer to the camera.
    bool IsUnderTagBefore(const SShownTag& tag, std::span<const Platform::CoverProbe> cells) const;
    /// Whether a canvas drawn above the tags', such as the HUD's, shows a graphic that takes touches over the middle
    /// of the tag or over a third of it, told by its cells' probes.
    static bool IsUnderUi(std::span<const Platform::CoverProbe> cells);

    std::map<ENameTagTextType, CUiNameTagText*> nameTagTextTemplates;
    std::unordered_set<const void*> playerInputLocks;
    CInputLockSet hideLocks;
    std::deque<int> cullingQueue;
    int64_t cullFrame = 0;
    CDataQueue nameTagDataQueue{*this};
    std::unique_ptr<CViewFrustumCulling> frustumCulling;
    static constexpr size_t CoverProbes = 9;
    /// The tags tested for the UI over them in this frame, and their probes, kept to be reused.
    std::vector<CUiNameTagBase*> coverTested;
    std::vector<Platform::CoverProbe> coverProbes;
    std::vector<SShownTag> coverTestedPlaces;
    /// The tags shown in this frame, which cover the farther ones.
    std::vector<SShownTag> shownTags;
    Platform::Canvas* canvas = nullptr;
    bool visibleState = true;
    bool inited = false;

    IGameModeState* gameModeManager = nullptr;
    CCameraController* cameraController = nullptr;
    CPulseController* pulseController = nullptr;
    CUiNameTagManagerGlobal* managerGlobal = nullptr;
};

}  // namespace Brinmoor
