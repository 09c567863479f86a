/// The slots of the factory menu's row of tickets, in row order. A slot's width grows in and shrinks away over a few
/// frames, and the tickets stand where the widths before them end, so the row opens and closes smoothly.
#pragma once

#include "platform/base/Callback.h"
#include "serverdata/config/ids/Materials.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Brinmoor {

class CUiMenuFactoryTicket;

/// One slot.
class CTicketRecord {
public:
    /// Grows from nothing when `animateWidth`; otherwise it has its full width at once.
    CTicketRecord(int index, float width, float spacing, CUiMenuFactoryTicket* ticket, bool animateWidth);

    /// Shows the material on the slot's ticket, when it has one.
    void SetTicket(ServerData::EMaterialId materialId, int amount, std::optional<std::string> guid, float now);
    /// The ticket has left for the machine.
    void ClearTicketVisual() { TicketObject = nullptr; }
    /// Shrinks away, then calls back.
    void Destroy(Platform::Action onComplete);
    /// Where the slot starts: the widths and gaps of the slots before it.
    float GetXMin(const std::vector<std::shared_ptr<CTicketRecord>>& records) const;
    /// One frame of the width's animation; true when the slot has finished shrinking.
    bool Tick(float deltaSeconds);
    Platform::Action TakeOnDestroyed() { return std::exchange(onDestroyed, nullptr); }

    int Index;
    CUiMenuFactoryTicket* TicketObject;
    float Width;
    /// None for an empty slot.
    std::optional<std::string> MaterialMakeGuid;
    float MaterialSetTime = 0;
    const float Spacing;
    const float DefaultWidth;

private:
    enum class EAnimation { None, Grow, Shrink };
    EAnimation animation = EAnimation::None;
    float progress = 0;
    Platform::Action onDestroyed;
};

class CTicketsCollection {
public:
    static constexpr float TicketSpacingX = 5.0f;

    explicit CTicketsCollection(float ticketWidth) : TicketWidth(ticketWidth) {}

    int Count() const { return static_cast<int>(records.size()); }
    CTicketRecord& operator[](int index) const { return *records.at(static_cast<size_t>(index)); }
    const std::vector<std::shared_ptr<CTicketRecord>>& Records() const { return records; }
    void Clear() { records.clear(); }
    /// A new slot at the end; it grows in when `animateIn`.
    CTicketRecord& Append(CUiMenuFactoryTicket* ticket, bool animateIn);
    std::shared_ptr<CTicketRecord> GetFirstElement() const { return records.empty() ? nullptr : records.front(); }
    /// The first slot, in row order, whose ticket shows no material.
    CTicketRecord* GetNextFreeSpot() const;
    /// Slots whose ticket shows a material.
    int ActiveTicketsCount() const;
    /// The slots after it move up by one.
    void Remove(const CTicketRecord& record);
    /// One frame of every slot's animation; a slot that has shrunk away calls back after the pass.
    void Tick(float deltaSeconds);

    const float TicketWidth;

private:
    std::vector<std::shared_ptr<CTicketRecord>> records;
};

}  // namespace Brinmoor
