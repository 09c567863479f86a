/// Orders the drawing of a set of name tags under one parent by their distance from the camera, so that nearer tags
/// are drawn over farther ones. Each update moves a tag that came nearer one insertion step at a time toward the front.
#pragma once

#include "platform/scene/Node.h"

#include <limits>
#include <unordered_map>
#include <vector>

namespace Brinmoor {

class CUiNameTagBase;

class CUiNameTagManagerDepthSorting : public Platform::Component {
public:
    static constexpr int InitSize = 100;
    static constexpr float FarAway = std::numeric_limits<float>::max();

    struct SNameTagDepth {
        CUiNameTagBase* NameTag = nullptr;
        int Order = 0;
        /// The squared distance from the camera.
        float Depth = FarAway;
    };

    void Init();
    /// Forgets every tag; the buffer keeps its length.
    void Release();
    void AddNameTag(CUiNameTagBase& tag);
    void RemoveNameTag(CUiNameTagBase& tag);
    /// Every tag that is shown and not culled, at its distance now.
    void UpdateNameTags();
    void UpdateNameTag(CUiNameTagBase& tag, float depth);

    int BufferLength() const { return static_cast<int>(depthBuffer.size()); }
    int BufferSize() const { return bufferSize; }
    /// The tags nearest first.
    std::vector<CUiNameTagBase*> Order() const;

    Platform::Ref<Platform::Node> root;

private:
    void SwapNameTags(int a, int b);
    void ResizeBuffer() { depthBuffer.resize(depthBuffer.size() * 2); }
    /// The nearest is drawn last, on top.
    void SetSibling(const SNameTagDepth& entry);

    COMPONENT(CUiNameTagManagerDepthSorting, Platform::Component, root)

    std::unordered_map<int, CUiNameTagBase*> nameTags;
    std::unordered_map<int, int> indices;
    std::vector<SNameTagDepth> depthBuffer = std::vector<SNameTagDepth>(InitSize);
    int bufferSize = 0;
};

}  // namespace Brinmoor
