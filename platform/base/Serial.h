/// A number that tells an object from others of its kind in the same way in every run, as its address does not: each
/// object that holds one gets the next number when it is made, a copy included. What is sorted by it comes out in the
/// same order whatever the heap's layout, as long as the objects are made in the same order.
#pragma once

#include <cstdint>

namespace Platform {

class Serial {
public:
    Serial() : number(Next()) {}
    Serial(const Serial&) : Serial() {}
    /// An object keeps its own number when another's is assigned to it.
    Serial& operator=(const Serial&) { return *this; }

    uint64_t Number() const { return number; }

private:
    /// Any thread may make one.
    static uint64_t Next();

    uint64_t number;
};

}  // namespace Platform
