/// The hyperloop station's tag as the city's build modes see it: they take it away while the player builds, and the
/// station shows it again, where its state allows, once they are done.
#pragma once

namespace Brinmoor {

class IHyperloopNameTag {
public:
    /// False takes the tag away; true lets the station show it again.
    virtual void UpdateNameTag(bool state) = 0;

protected:
    ~IHyperloopNameTag() = default;
};

}  // namespace Brinmoor
