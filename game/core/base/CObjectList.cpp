/*
 * Merges the objects that features register with those that a scene's installer places itself, in
 * the order of the scene's list. Registrations gather before main; the constructor picks those of
 * its list, sorts them by place and finds their components in the scene. Each Reach then joins the
 * registered objects that come before the installer's next one, and Finish joins the rest, which
 * would otherwise stay unbound.
 */
#include "game/core/base/CObjectList.h"

#include <algorithm>
#include <limits>

namespace Brinmoor {

using namespace Platform;

namespace {

// Created on first use, because registrations in other source files may run before this file's own
// statics are initialised.
std::vector<const CSceneObjectEntry*>& Entries() {
    static std::vector<const CSceneObjectEntry*> all;
    return all;
}

}  // namespace

const std::vector<const CSceneObjectEntry*>& CSceneObjectEntry::All() {
    return Entries();
}

CSceneObjectEntry::CSceneObjectEntry(const SSceneList& list, std::string_view name, bool interfacesOnly)
    : list(list), name(name), interfacesOnly(interfacesOnly) {
    // Only the address is kept: the derived part is not constructed yet, so Type and Join cannot
    // be called here.
    Entries().push_back(this);
}

CObjectList::CObjectList(Container& container, const SSceneList& order, Node* scene)
    : container(container), order(order), scene(scene) {
    for (const CSceneObjectEntry* entry : CSceneObjectEntry::All())
        if (&entry->list == &order)
            Collect(*entry);
    const auto byPlace = [](const SPending& one, const SPending& other) { return one.place < other.place; };
    // Registrations arrive in no fixed order, and JoinUpTo stops at the first place that is too
    // high, so it needs them ascending.
    std::ranges::sort(listed, byPlace);
    std::ranges::sort(interfacesOnly, byPlace);
    // Without a scene the objects stay null, and each is logged as missing when its turn comes.
    if (!scene || (listed.empty() && interfacesOnly.empty()))
        return;
    // One walk over the scene finds them all: the first component of each one's very class.
    scene->VisitTree(Search::IncludeInactive, [this](const Node& node) {
        for (const std::unique_ptr<Component>& component : node.Components())
            for (std::vector<SPending>* pending : {&listed, &interfacesOnly})
                for (SPending& each : *pending)
                    if (!each.object && &component->Type() == each.type)
                        each.object = component.get();
    });
}

void CObjectList::Collect(const CSceneObjectEntry& entry) {
    const int place = entry.interfacesOnly ? order.InterfacesOnlyPlaceOf(entry.name) : order.PlaceOf(entry.name);
    if (place < 0) {
        Log::Error("{}: {} is registered for the list, which has no place for it", order.installer, entry.name);
        return;
    }
    std::vector<SPending>& into = entry.interfacesOnly ? interfacesOnly : listed;
    if (std::ranges::any_of(into, [place](const SPending& each) { return each.place == place; })) {
        Log::Error("{}: {} is registered twice", order.installer, entry.name);
        return;
    }
    into.push_back({.entry = &entry, .type = &entry.Type(), .place = place});
}

void CObjectList::Reach(std::string_view name) {
    const int place = order.PlaceOf(name, reached);
    // The second lookup, over the whole list, only tells an unknown name from one whose place has
    // passed.
    if (place < 0) {
        if (order.PlaceOf(name) < 0)
            Log::Error("{}: {} has no place in the list", order.installer, name);
        else
            Log::Error("{}: {} comes after its place in the list", order.installer, name);
        return;
    }
    // With objects registered at 2, 5 and 7, reaching place 6 joins 2 and 5 and leaves 7 for
    // later.
    JoinUpTo(listed, nextListed, place);
    reached = place + 1;
}

void CObjectList::JoinUpTo(std::vector<SPending>& pending, size_t& next, int place) {
    while (next < pending.size() && pending[next].place < place) {
        // The index moves on before Join, since a function registered with the object may place
        // others and so re-enter this loop on the same list.
        const SPending& each = pending[next++];
        // Taken before it joins, so that what joins with it takes the places after it.
        if (&pending == &listed)
            reached = each.place + 1;
        if (!each.object) {
            Log::Warning("{}: the scene has no {}", order.installer, each.entry->name);
            continue;
        }
        each.entry->Join(*this, *each.object);
    }
}

void CObjectList::Finish() {
    // The highest int serves as a place beyond every entry, so both lists are emptied.
    JoinUpTo(listed, nextListed, std::numeric_limits<int>::max());
    JoinUpTo(interfacesOnly, nextInterfacesOnly, std::numeric_limits<int>::max());
}

}  // namespace Brinmoor
