/// A token with which a feature blocks input while it runs something scripted. Locks are told apart by identity: two
/// with the same id are two locks, and the id is only a label for the log.
#pragma once

#include <string>
#include <unordered_set>

namespace Brinmoor {

class CInputLock {
public:
    explicit CInputLock(std::string id) : id(std::move(id)) {}
    CInputLock(const CInputLock&) = delete;
    CInputLock& operator=(const CInputLock&) = delete;

    const std::string& Id() const { return id; }

private:
    std::string id;
};

/// What every holder keeps its locks in: adding one twice and removing it once frees it.
using CInputLockSet = std::unordered_set<const CInputLock*>;

}  // namespace Brinmoor
