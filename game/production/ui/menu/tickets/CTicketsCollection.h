/// The slots of the factory menu's row of tickets, in row order. A slot's width grows in and shrinks away over a few
/// frames, and the tickets stand where the widths before them end, so the row opens and closes smoothly.
#pragma once

#include "game/production/ui/menu/CRowRecords.h"
#include "serverdata/config/ids/Materials.h"

#include <memory>
#include <optional>
#include <string>

namespace Brinmoor {

class CUiMenuFactoryTicket;

/// One slot.
class CTicketRecord final : public CRowRecord {
public:
    /// Grows from nothing when `animateWidth`; otherwise it has its full width at once.
    CTicketRecord(int index, float width, float spacing, CUiMenuFactoryTicket* ticket, bool animateWidth);

    /// Shows the material on the slot's ticket, when it has one.
    void SetTicket(ServerData::EMaterialId materialId, int amount, std::optional<std::string> guid, float now);
    /// The ticket has left for the machine.
    void ClearTicketVisual() { TicketObject = nullptr; }

    CUiMenuFactoryTicket* TicketObject;
    /// None for an empty slot.
    std::optional<std::string> MaterialMakeGuid;
    float MaterialSetTime = 0;

private:
    void OnGrown() override;
};

class CTicketsCollection final : public CRowRecords<CTicketRecord> {
public:
    static constexpr float TicketSpacingX = 5.0f;

    explicit CTicketsCollection(float ticketWidth) : TicketWidth(ticketWidth) {}

    /// A new slot at the end; it grows in when `animateIn`.
    CTicketRecord& Append(CUiMenuFactoryTicket* ticket, bool animateIn);
    std::shared_ptr<CTicketRecord> GetFirstElement() const { return Records().empty() ? nullptr : Records().front(); }
    /// The first slot, in row order, whose ticket shows no material.
    CTicketRecord* GetNextFreeSpot() const;
    /// Slots whose ticket shows a material.
    int ActiveTicketsCount() const;

    const float TicketWidth;
};

}  // namespace Brinmoor
