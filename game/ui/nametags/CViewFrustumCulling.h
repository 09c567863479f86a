/// The bounding spheres of the name tags, keyed by tag id, tested against the game camera's view. A sphere's slot is
/// freed at once when its tag goes, and the table is closed up at the next `UpdateCullingGroup`.
#pragma once

#include "platform/render/CullingGroup.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Brinmoor {

class CViewFrustumCulling {
public:
    static constexpr int InitialSize = 100;

    /// `onChange` hears an id and whether its sphere became visible.
    CViewFrustumCulling(Platform::Camera& camera, std::function<void(int id, bool visible)> onChange);
    ~CViewFrustumCulling() { Dispose(); }

    void SpawnCollider(int id, Platform::Vec3 position, float radius);
    /// Logs for an id that has no sphere.
    void ReplaceCollider(int id, Platform::Vec3 position, float radius);
    void ReleaseCollider(int id);
    /// As of the last test; false for an id that has no sphere.
    bool IsVisible(int id) const;
    /// Closes up the freed slots.
    void UpdateCullingGroup();
    /// Forgets every sphere.
    void Release();
    void Dispose();

    int Count() const { return static_cast<int>(ids.size()); }

private:
    void OnChanged(int slot, bool visible);

    std::unique_ptr<Platform::CullingGroup> group;
    std::function<void(int, bool)> changed;
    /// The id of each slot in use, or -1 for a freed one.
    std::vector<int> ids;
    std::map<int, int> slotOf;
    bool gaps = false;
};

}  // namespace Brinmoor
