/// Whether memory keeps its own copy of what a device holds: a texture's pixels once the GPU has them, a geometry's
/// vertices, a sound's samples once a sound output has them. The copy stays unless it is let go; then the next upload
/// frees it, and reading it after that is a fault, for its owner's size would still promise what is gone.
#pragma once

#include <stdexcept>

namespace Platform {

class HostCopy {
public:
    bool Keeps() const { return keeps; }
    /// From the next upload on, until the owner is given new bytes, the device alone holds them.
    void LetGoOnceUploaded() { keeps = false; }

    /// Whether an upload let the copy go.
    bool IsGone() const { return gone; }
    /// Throws `std::logic_error` with `message` once the copy is gone.
    void CheckThere(const char* message) const {
        if (gone)
            throw std::logic_error(message);
    }

    /// Called once the device has them: empties `bytes`, a container with `swap`, unless the copy is kept.
    template <class Bytes>
    void Uploaded(Bytes& bytes) const {
        if (keeps)
            return;
        Bytes().swap(bytes);
        gone = true;
    }
    /// For an owner that can read its bytes again: empties `bytes` now, whether the device has them or not.
    template <class Bytes>
    void LetGo(Bytes& bytes) const {
        Bytes().swap(bytes);
        gone = true;
    }
    /// The owner was given new bytes, which the next upload may let go again.
    void Refilled() const { gone = false; }

private:
    bool keeps = true;
    // Mutable because an upload works on what is drawn or played, and so const.
    mutable bool gone = false;
};

}  // namespace Platform
