/// A fixture with a stage of its own, on a clock that only the test moves.
#pragma once

#include "platform/scene/ComponentType.h"

#include <gmock/gmock.h>

namespace Testing {

class StageTest : public testing::Test {
protected:
    /// Each a sixtieth of a second long.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// A component on a new node of its own.
    template <class T>
    T& Make(Platform::Node* parent = nullptr) {
        return Platform::Node::Create(std::string(Platform::TypeName<T>()), parent).Add<T>();
    }

    Platform::ManualClock clock;
    Platform::Stage stage;
};

}  // namespace Testing
