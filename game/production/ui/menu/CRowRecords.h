/// The bookkeeping that the factory menu's rows of tickets and of finished materials share. Each record holds a place
/// in its row whose width grows in from nothing and shrinks away over a tenth of a second, and it stands where the
/// widths and gaps of the records before it end, so a row opens and closes smoothly.
#pragma once

#include "platform/base/Callback.h"

#include <algorithm>
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace Brinmoor {

/// One place of a row. `Index` is its place in the row's order, which need not be its place in the list.
class CRowRecord {
public:
    virtual ~CRowRecord() = default;

    /// Shrinks away, then calls back after the row's pass.
    virtual void Destroy(Platform::Action onComplete);
    /// One frame of the width's animation; true when the place has finished shrinking.
    bool Tick(float deltaSeconds);
    Platform::Action TakeOnDestroyed() { return std::exchange(onDestroyed, nullptr); }
    bool IsGrowing() const { return animation == EAnimation::Grow; }

    int Index;
    float Width;
    const float Spacing;
    const float DefaultWidth;

protected:
    /// Grows from nothing when `grow`; otherwise it has its full width at once.
    CRowRecord(int index, float width, float spacing, bool grow);
    /// The width has grown in full.
    virtual void OnGrown() {}

private:
    enum class EAnimation { None, Grow, Shrink };
    EAnimation animation = EAnimation::None;
    float progress = 0;
    Platform::Action onDestroyed;
};

/// The records of one row, in the order in which they were added.
template <std::derived_from<CRowRecord> Record>
class CRowRecords {
public:
    int Count() const { return static_cast<int>(records.size()); }
    Record& operator[](int index) const { return *records.at(static_cast<size_t>(index)); }
    const std::vector<std::shared_ptr<Record>>& Records() const { return records; }
    void Clear() { records.clear(); }

    /// Where the record starts: the widths and gaps of those before it in the row.
    float XMin(const Record& record) const {
        float x = 0;
        for (const auto& other : records)
            if (other->Index < record.Index)
                x += other->Width + other->Spacing;
        return x;
    }
    /// Takes it out of the list; those after it in the row move up by one. Whether it was there.
    bool Remove(const Record& record) {
        const auto found = std::ranges::find(records, &record, &std::shared_ptr<Record>::get);
        if (found == records.end())
            return false;
        const int index = record.Index;
        records.erase(found);
        for (const auto& other : records)
            if (other->Index > index)
                --other->Index;
        return true;
    }
    /// One frame of every record's animation; those that have shrunk away call back after the pass.
    void Tick(float deltaSeconds) {
        std::vector<std::shared_ptr<Record>> gone;
        for (const auto& record : records)
            if (record->Tick(deltaSeconds))
                gone.push_back(record);
        for (const auto& record : gone)
            if (Platform::Action done = record->TakeOnDestroyed())
                done();
    }

protected:
    /// Adds it at its `Index`: those at that place of the row and after it move back by one.
    Record& Insert(std::shared_ptr<Record> record) {
        for (const auto& other : records)
            if (other->Index >= record->Index)
                ++other->Index;
        return *records.emplace_back(std::move(record));
    }

private:
    std::vector<std::shared_ptr<Record>> records;
};

}  // namespace Brinmoor
