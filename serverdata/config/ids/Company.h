/// The icon of a player's company and the frame around it.
#pragma once

#include "platform/base/Enum.h"
#include "serverdata/Namespace.h"

namespace ServerData {

// clang-format off
ENUM(ECompanyIcon,
    None = 0, Test = 1, Base_Icon1 = 2, Base_Icon2 = 3, Base_Icon3 = 4, Base_Icon4 = 5,
    // Vehicles
    AC60CW = 100, AlcoRS3 = 101, BigBoy = 102, BulldogR = 103, C5Galaxy = 104, Calypso = 105, EMDGP6001 = 106,
    Francine = 107, JumboJet = 108, LadyHilde = 109, S61 = 110, XOne = 111, Yamal = 112, Superliner = 113,
    KwopperT608 = 114, TinGoose = 115,
    // Milestones
    Container01 = 300, Container02 = 301, Container03 = 302, Container04 = 303, Container05 = 304,
    League01 = 305, League02 = 306, League03 = 307, League04 = 308, League05 = 309,
    TransportPassSilver01 = 310, TransportPassSilver02 = 311, TransportPassSilver03 = 312, TransportPassSilver04 = 313,
    TransportPassSilver05 = 314,
    TransportPassGold01 = 315, TransportPassGold02 = 316, TransportPassGold03 = 317, TransportPassGold04 = 318,
    TransportPassGold05 = 319,
    Hyperloop01 = 320, Hyperloop02 = 321, Hyperloop03 = 322, Hyperloop04 = 323, Hyperloop05 = 324,
    TheCompletionist_Region1 = 325, TheCompletionist_Region2 = 326, TheCompletionist_Region3 = 327,
    TheCompletionist_Region4 = 328, TheCompletionist_Region5 = 329, TheCompletionist_Region6 = 330,
    TheCompletionist_Region7 = 331, TheCompletionist_Region8 = 332, TheCompletionist_Region9 = 333);

// Each league starts at a new ten and has three frames: Wood at 50, Bronze at 60, Silver at 70,
// Gold at 80. For these frames the tens digit gives the league and the last digit plus one gives
// the frame, so 71 is Silver_Frame2. The seasons carry on directly from 83, so the tens digit
// alone does not tell a gold frame from a seasonal one: 82 is Gold_Frame3 and 83 is Halloween. The
// numbers overlap with those of ECompanyIcon, where 2 is Base_Icon1 and here Base_Frame1, so a
// bare number says nothing without its enum.
ENUM(ECompanyIconFrame,
    None = 0, Test = 1, Base_Frame1 = 2, Base_Frame2 = 3, Base_Frame3 = 4,
    // Leagues
    Wood_Frame1 = 50, Wood_Frame2 = 51, Wood_Frame3 = 52, Bronze_Frame1 = 60, Bronze_Frame2 = 61, Bronze_Frame3 = 62,
    Silver_Frame1 = 70, Silver_Frame2 = 71, Silver_Frame3 = 72, Gold_Frame1 = 80, Gold_Frame2 = 81, Gold_Frame3 = 82,
    // Seasons
    Halloween = 83, Christmas = 84, Snowstorm = 85, StPatrick = 86, Easter = 87);

/// How an icon or a frame is earned.
ENUM(ECompanyGraphicSource,
    None = 0, UnlockLevel = 1, Hyperloop = 2, TransportPass = 3, TransportPassPremium = 4, ClaimedContainers = 5,
    FirstPlaceLeague = 6, HighestAchievedLeague = 7, TheCompletionist = 8);
// clang-format on

}  // namespace ServerData
