/// How experience fills the level bar, as the client predicts it: at most one level per gain, and the bar of the last
/// level never fills.
#pragma once

namespace ServerData {

class CExperienceRules {
public:
    struct SLevelAndXp {
        int Level = 0;
        int Xp = 0;
    };

    static SLevelAndXp AddXp(SLevelAndXp progress, int amount);
};

}  // namespace ServerData
