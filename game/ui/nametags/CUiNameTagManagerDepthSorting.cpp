/*
 * Keeps the tags in a packed prefix of `depthBuffer`, nearest at place 0, with `indices` mapping a
 * tag's id to its place. Adding appends at the far end, updates and removal move entries by
 * swapping neighbours, and each swap carries places, ids and sibling positions along together.
 */
#include "game/ui/nametags/CUiNameTagManagerDepthSorting.h"

#include "engine/base/CDebug.h"
#include "game/ui/nametags/CUiNameTagBase.h"
#include "platform/scene/ComponentType.h"

namespace Brinmoor {

DEFINE_COMPONENT(CUiNameTagManagerDepthSorting)

void CUiNameTagManagerDepthSorting::Init() {
    nameTags.reserve(InitSize);
    indices.reserve(InitSize);
}

void CUiNameTagManagerDepthSorting::Release() {
    nameTags.clear();
    indices.clear();
    // Old entries stay in the buffer, but nothing reads past `bufferSize`, and the next adds
    // overwrite them.
    bufferSize = 0;
}

void CUiNameTagManagerDepthSorting::AddNameTag(CUiNameTagBase& tag) {
    if (bufferSize == BufferLength())
        ResizeBuffer();
    tag.Owner().SetParent(root.Get());
    // The farthest is drawn first: a new tag counts as infinitely far.
    tag.Owner().SetAsFirstSibling();
    nameTags[tag.Index()] = &tag;
    indices[tag.Index()] = bufferSize;
    depthBuffer[static_cast<size_t>(bufferSize)] = {&tag, bufferSize, FarAway};
    ++bufferSize;
}

void CUiNameTagManagerDepthSorting::SetSibling(const SNameTagDepth& entry) {
    const auto count = static_cast<int>(root->Children().size());
    // With three children, place 0 gets sibling index 2 and place 2 gets index 0.
    entry.NameTag->Owner().SetSiblingIndex(count - 1 - entry.Order);
}

void CUiNameTagManagerDepthSorting::SwapNameTags(int a, int b) {
    SNameTagDepth& first = depthBuffer[static_cast<size_t>(a)];
    SNameTagDepth& second = depthBuffer[static_cast<size_t>(b)];
    std::swap(first, second);
    first.Order = a;
    second.Order = b;
    indices[first.NameTag->Index()] = a;
    indices[second.NameTag->Index()] = b;
    SetSibling(second);
    SetSibling(first);
}

void CUiNameTagManagerDepthSorting::UpdateNameTags() {
    // A tag that moves forward shifts only places already visited, so the walk skips no tag.
    for (int place = 0; place < bufferSize; ++place) {
        CUiNameTagBase& tag = *depthBuffer[static_cast<size_t>(place)].NameTag;
        if (tag.IsActive())
            UpdateNameTag(tag, tag.UpdateDepth());
    }
}

void CUiNameTagManagerDepthSorting::UpdateNameTag(CUiNameTagBase& tag, float depth) {
    const auto found = indices.find(tag.Index());
    if (found == indices.end()) {
        OrvelEngine::CDebug::LogError("NameTagSorting - Internal Error");
        return;
    }
    int place = found->second;
    depthBuffer[static_cast<size_t>(place)].Depth = depth;
    // A tag that recedes stays put here; those behind it pass it on their own updates. With depths
    // 4, 9, 16, the last dropping to 1 takes two swaps to place 0. Equal depths don't swap.
    while (place > 0 && depth < depthBuffer[static_cast<size_t>(place - 1)].Depth) {
        SwapNameTags(place - 1, place);
        --place;
    }
}

void CUiNameTagManagerDepthSorting::RemoveNameTag(CUiNameTagBase& tag) {
    const auto found = indices.find(tag.Index());
    if (found == indices.end())
        return;
    // Bubbling the tag to the end keeps the others' order and leaves no gap when the count
    // shrinks.
    for (int place = found->second; place < bufferSize - 1; ++place)
        SwapNameTags(place, place + 1);
    --bufferSize;
    indices.erase(tag.Index());
    nameTags.erase(tag.Index());
}

std::vector<CUiNameTagBase*> CUiNameTagManagerDepthSorting::Order() const {
    std::vector<CUiNameTagBase*> order;
    for (int place = 0; place < bufferSize; ++place)
        order.push_back(depthBuffer[static_cast<size_t>(place)].NameTag);
    return order;
}

}  // namespace Brinmoor
