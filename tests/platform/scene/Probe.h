/// A component that writes its hooks into a shared diary, and does what a test tells it to in any of them.
#pragma once

#include "tests/support/scene/StageTest.h"

namespace Platform {

inline std::vector<std::string> diary;

inline std::vector<std::string> TakeDiary() {
    return std::exchange(diary, {});
}

class Probe : public Component {
public:
    std::map<std::string, std::function<void()>> actions;

private:
    void Note(const std::string& hook) {
        diary.push_back(Owner().name + ' ' + hook);
        if (const auto action = actions.find(hook); action != actions.end())
            action->second();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

}  // namespace Platform
