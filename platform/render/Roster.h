/// The enabled components of one class, in no particular order: `Stage::Current().Get<Roster<Collider>>()`. Joining and
/// leaving take constant time, which matters when a scene of thousands is switched.
#pragma once

#include <span>
#include <vector>

namespace Platform {

/// A member's own note of where it stands.
struct RosterPlace {
    size_t index = 0;
};

template <class T>
class Roster {
public:
    void Add(T& member, RosterPlace& place) {
        place.index = members.size();
        members.push_back(&member);
        places.push_back(&place);
    }

    void Remove(RosterPlace place) {
        members[place.index] = members.back();
        places[place.index] = places.back();
        *places.back() = place;
        members.pop_back();
        places.pop_back();
    }

    std::span<T* const> Members() const { return members; }

private:
    std::vector<T*> members;
    std::vector<RosterPlace*> places;
};

}  // namespace Platform
