#include "game/ui/nametags/CUiNameTagManagerBase.h"

#include "engine/base/CDebug.h"
#include "game/core/camera/CCameraController.h"
#include "game/core/camera/ICameraPeers.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "game/ui/nametags/CUiNameTagManagers.h"
#include "platform/render/Camera.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <limits>
#include <span>

namespace Brinmoor {

void CUiNameTagManagerBase::Construct(IGameModeState* modes, CCameraController& camera, CPulseController* pulse,
                                      CUiNameTagManagerGlobal* global) {
    gameModeManager = modes;
    cameraController = &camera;
    pulseController = pulse;
    managerGlobal = global;
}

CUiNameTagManagerBase::~CUiNameTagManagerBase() = default;

void CUiNameTagManagerBase::Init() {
    if (managerGlobal)
        managerGlobal->RegisterManager(*this);
    canvas = Owner().GetInParents<Platform::Canvas>();
    frustumCulling = std::make_unique<CViewFrustumCulling>(
        *cameraController->ActiveCamera(), [this](int id, bool visible) { OnVisibilityEvent(id, visible); });
    for (const Platform::Ref<CUiNameTagText>& text : nameTagTexts) {
        text->Owner().SetActive(false);
        nameTagTextTemplates[text->Type()] = text.Get();
    }
    for (const SNameTagData& entry : nameTags) {
        entry.NameTag->Owner().SetActive(false);
        InitNameTagType(*entry.NameTag, entry.Size);
    }
    inited = true;
}

void CUiNameTagManagerBase::InitNameTagType(CUiNameTagBase& nameTagTemplate, int size) {
    if (!nameTagDataQueue.InitNameTagType(nameTagTemplate, size))
        OrvelEngine::CDebug::LogError(
            fmt::format("Queue with {0} nameTags is already created", Platform::EnumName(nameTagTemplate.Type())));
}

bool CUiNameTagManagerBase::CDataQueue::InitNameTagType(CUiNameTagBase& nameTagTemplate, int size) {
    const auto [found, made] = nameTagsPool.try_emplace(nameTagTemplate.Type());
    if (!made)
        return false;
    found->second.nameTagTemplate = &nameTagTemplate;
    ResizeQueue(found->second, size);
    return true;
}

void CUiNameTagManagerBase::CDataQueue::ResizeQueue(NameTagQueue& nameTagQueue, int count) {
    const CUiNameTagBase& original = *nameTagQueue.nameTagTemplate;
    for (int i = 0; i < count; ++i) {
        CUiNameTagBase& tag = Platform::Instantiate(original, original.Owner().Parent());
        // Beside its template, whenever it is made: the templates' order is the order in which the kinds of tag lie
        // over one another and take taps, also for a pool that grows later.
        tag.Owner().SetSiblingIndex(original.Owner().SiblingIndex() + 1 + nameTagQueue.made);
        ++nameTagQueue.made;
        tag.Init(nameTagManager, nameTagIndex);
        ++nameTagIndex;
        // It stays invisible: its canvas groups start off.
        tag.Owner().SetActive(true);
        nameTagsSet.insert(tag.Index());
        nameTagQueue.Put(tag);
    }
}

CUiNameTagBase* CUiNameTagManagerBase::CDataQueue::Dequeue(ENameTagType type) {
    CUiNameTagBase* const tag =
        TakeCopy(nameTagsPool, type, [this](NameTagQueue& queue, int count) { ResizeQueue(queue, count); });
    if (!tag) {
        OrvelEngine::CDebug::LogError(fmt::format("Queue with type {0} is not created", Platform::EnumName(type)));
        return nullptr;
    }
    nameTagsSet.erase(tag->Index());
    activeNameTags[tag->Index()] = tag;
    tag->SetActive(true);
    return tag;
}

void CUiNameTagManagerBase::CDataQueue::Enqueue(CUiNameTagBase& tag) {
    if (nameTagsSet.contains(tag.Index())) {
        OrvelEngine::CDebug::LogError(fmt::format("{0} is already in queue", Platform::EnumName(tag.Type())));
        return;
    }
    activeNameTags.erase(tag.Index());
    if (const auto found = nameTagsPool.find(tag.Type()); found != nameTagsPool.end()) {
        found->second.Put(tag);
        nameTagsSet.insert(tag.Index());
    } else
        OrvelEngine::CDebug::LogError(
            fmt::format("Queue with type {0} is not created", Platform::EnumName(tag.Type())));
    tag.SetActive(false);
}

int CUiNameTagManagerBase::SpawnNameTag(ENameTagType type, const CNameTagDataBase& data) {
    CUiNameTagBase* tag = nameTagDataQueue.Dequeue(type);
    if (!tag)
        return -1;  // the error is logged; no id names a tag
    tag->OnNameTagSpawned(data);
    if (!visibleState)
        tag->Hide(true, true);
    frustumCulling->SpawnCollider(tag->Index(), tag->WorldPosition(), CullingRadius);
    cullingQueue.push_back(tag->Index());
    cullFrame = Platform::Time::Frame();
    return tag->Index();
}

void CUiNameTagManagerBase::UpdateNameTag(int id, const CNameTagDataBase& data) {
    const auto found = nameTagDataQueue.activeNameTags.find(id);
    if (found == nameTagDataQueue.activeNameTags.end())
        return;
    found->second->UpdateData(data);
    frustumCulling->ReplaceCollider(id, found->second->WorldPosition(), CullingRadius);
}

void CUiNameTagManagerBase::ReleaseNameTag(int id) {
    const auto found = nameTagDataQueue.activeNameTags.find(id);
    if (found == nameTagDataQueue.activeNameTags.end())
        return;
    CUiNameTagBase& tag = *found->second;
    frustumCulling->ReleaseCollider(id);
    tag.OnNameTagReleased();
    nameTagDataQueue.Enqueue(tag);
}

void CUiNameTagManagerBase::ReleaseNameTags() {
    const std::map<int, CUiNameTagBase*> released = nameTagDataQueue.activeNameTags;
    for (const auto& [id, tag] : released) {
        tag->OnNameTagReleased();
        nameTagDataQueue.Enqueue(*tag);
    }
    if (frustumCulling)
        frustumCulling->Release();
}

CUiNameTagBase* CUiNameTagManagerBase::GetNameTag(int id) const {
    const auto found = nameTagDataQueue.activeNameTags.find(id);
    return found == nameTagDataQueue.activeNameTags.end() ? nullptr : found->second;
}

void CUiNameTagManagerBase::HideNameTags(bool state, const CInputLock& lock) {
    if (state)
        hideLocks.insert(&lock);
    else
        hideLocks.erase(&lock);
    const bool visible = hideLocks.empty();
    if (visible == visibleState)
        return;
    visibleState = visible;
    const ILoadingScreenState* loading = cameraController ? cameraController->LoadingScreen() : nullptr;
    const bool force = loading && loading->IsLoadingScreenShown();
    for (const auto& [id, tag] : nameTagDataQueue.activeNameTags)
        tag->Hide(!visibleState, force);
}

bool CUiNameTagManagerBase::ExtendedFontsLoaded() const {
    return managerGlobal && managerGlobal->ExtendedFontsLoaded();
}

CUiNameTagText* CUiNameTagManagerBase::CreateNameTagText(ENameTagTextType type, Platform::RectTransform& root) {
    const auto found = nameTagTextTemplates.find(type);
    if (found == nameTagTextTemplates.end()) {
        OrvelEngine::CDebug::LogError(fmt::format("NameTag {0} text is not present", Platform::EnumName(type)));
        return nullptr;
    }
    const CUiNameTagText& original = *found->second;
    CUiNameTagText& text = Platform::Instantiate(original, original.Owner().Parent());
    text.Owner().SetActive(true);
    text.Init(root, this);
    return &text;
}

void CUiNameTagManagerBase::OnLateUpdate() {
    if (!inited)
        return;
    const Platform::Camera* const camera = cameraController->ActiveCamera();
    const auto distanceOf = [camera](const CUiNameTagBase& tag) {
        return camera ? glm::distance(camera->Owner().Position(), tag.WorldPosition()) : 0.f;
    };
    for (const auto& [id, tag] : nameTagDataQueue.activeNameTags) {
        // Before a new tag's first culling test, which then counts a tag that gave way as culled.
        if (camera)
            tag->UpdateFrom(distanceOf(*tag));
        else if (tag->IsActive())
            tag->UpdateElement();
    }
    const bool crowded = visibleState && Crowded();
    const auto placeOf = [&](const CUiNameTagBase& tag) {
        const auto [low, high] = ScreenBox(tag);
        return SShownTag{&tag, distanceOf(tag), tag.Owner().SiblingIndex(), low, high};
    };
    // A tag that the UI or another tag covers is faded, and no longer placed by its own step, so it is placed here to
    // be tested where it now is. The frame's tags are asked about together, so that each graphic over the map is seen
    // once.
    const int64_t frame = Platform::Time::Frame();
    coverTested.clear();
    coverProbes.clear();
    coverTestedPlaces.clear();
    for (const auto& [id, tag] : nameTagDataQueue.activeNameTags) {
        if ((frame + id) % CoverTestFrames != 0 || !visibleState || (tag->IsCulled() && !tag->IsCovered()))
            continue;
        if (tag->IsCovered())
            tag->UpdatePosition();
        coverTested.push_back(tag);
        coverTestedPlaces.push_back(crowded && GivesWayToTagsOverIt(*tag) ? placeOf(*tag) : SShownTag{});
        AddCoverProbes(*tag);
    }
    // The shown tags are placed on screen only in a frame that tests one that gives way to them: a tag is tested one
    // frame in a few.
    shownTags.clear();
    if (std::ranges::any_of(coverTestedPlaces, [](const SShownTag& place) { return place.tag != nullptr; }))
        for (const auto& [id, tag] : nameTagDataQueue.activeNameTags)
            if (tag->IsActive() && !tag->IsCovered())
                shownTags.push_back(placeOf(*tag));
    if (!coverTested.empty()) {
        Platform::EventSystem::Current().FindUiAbove(coverProbes, canvas->Root());
        for (size_t i = 0; i < coverTested.size(); ++i) {
            const std::span cells = std::span(coverProbes).subspan(i * CoverProbes, CoverProbes);
            const bool underTag = coverTestedPlaces[i].tag && IsUnderTagBefore(coverTestedPlaces[i], cells);
            coverTested[i]->SetCovered(IsUnderUi(cells) || underTag);
        }
    }
    // A tag spawned in this frame is tested once the culling group has seen its sphere.
    if (Platform::Time::Frame() != cullFrame) {
        while (!cullingQueue.empty()) {
            const int id = cullingQueue.front();
            cullingQueue.pop_front();
            if (CUiNameTagBase* tag = GetNameTag(id))
                tag->Cull(!frustumCulling->IsVisible(id));
        }
    }
    frustumCulling->UpdateCullingGroup();
}

std::pair<Platform::Vec2, Platform::Vec2> CUiNameTagManagerBase::ScreenBox(const CUiNameTagBase& tag) const {
    const Platform::Camera* const eventCamera = canvas->Root().EventCamera();
    // What shows of a tag is its content, which a kind may raise over the tag's point (the headquarters' is).
    const Platform::RectTransform& shown =
        tag.canvasGroupContent ? Platform::RectTransform::Of(tag.canvasGroupContent->Owner()) : tag.RectTransform();
    Platform::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Platform::Vec3& corner : shown.WorldCorners()) {
        const Platform::Vec2 place =
            eventCamera ? Platform::Vec2(eventCamera->WorldToScreen(corner)) : Platform::Vec2(corner);
        low = glm::min(low, place);
        high = glm::max(high, place);
    }
    return {low, high};
}

bool CUiNameTagManagerBase::IsUnderTagBefore(const SShownTag& tag, std::span<const Platform::CoverProbe> cells) const {
    // The kinds lie over one another in their templates' order; within a kind the nearer comes first, and of two as
    // near the one of the lower id. In that order no two tags can each wait for the other, so a crowd settles with
    // the first of each heap shown, and one behind it comes back as soon as it is gone or the camera moves them apart.
    // A tag gives way at any of its cells under another: a pile of tags that each show a sliver reads as none.
    const auto before = [&tag](const SShownTag& other) {
        if (other.tag == tag.tag)
            return false;
        if (other.tag->Type() != tag.tag->Type())
            return other.sibling > tag.sibling;
        return other.distance < tag.distance ||
               (other.distance == tag.distance && other.tag->Index() < tag.tag->Index());
    };
    return std::ranges::any_of(shownTags, [&](const SShownTag& other) {
        return before(other) && std::ranges::any_of(cells, [&other](const Platform::CoverProbe& cell) {
                   return glm::all(glm::greaterThanEqual(cell.screenPoint, other.low)) &&
                          glm::all(glm::lessThanEqual(cell.screenPoint, other.high));
               });
    });
}

void CUiNameTagManagerBase::AddCoverProbes(const CUiNameTagBase& tag) {
    const auto [low, high] = ScreenBox(tag);
    // The middles of the tag's nine equal cells, row by row, each standing for a ninth of it.
    const Platform::Vec2 middle = (low + high) * 0.5f, reach = (high - low) / 3.0f;
    for (int row = -1; row <= 1; ++row)
        for (int column = -1; column <= 1; ++column)
            coverProbes.push_back({.screenPoint = middle + reach * Platform::Vec2(float(column), float(row))});
}

bool CUiNameTagManagerBase::IsUnderUi(std::span<const Platform::CoverProbe> cells) {
    // A tag whose edge or corner slips under the HUD still reads, and takes a tap at its middle, so it
    // gives way only once its middle or a third of it is covered: a tag that stays would show too little of itself, and
    // one that went for an edge would leave the player's goal missing from the map.
    return cells[CoverProbes / 2].covered || std::ranges::count_if(cells, &Platform::CoverProbe::covered) >= 3;
}

void CUiNameTagManagerBase::OnVisibilityEvent(int id, bool visible) {
    if (CUiNameTagBase* tag = GetNameTag(id))
        tag->Cull(!visible);
}

void CUiNameTagManagerBase::OnDestroy() {
    if (frustumCulling)
        frustumCulling->Dispose();
}

}  // namespace Brinmoor
