/*
 * Keeps one fixed palette for each region look and hands it out by look. LookOf returns a
 * reference to a constant of this unit, so callers share the palettes and may hold on to them
 * while the program runs. The constants may be filled in during static initialisation, so LookOf
 * must not be called from another unit's static initialiser.
 */
#include "tools/content/layout/Looks.h"

#include <stdexcept>

namespace Tools {
namespace {

// For literals that are known to parse: the result is dereferenced without a check.
Color Hex(std::string_view text) {
    return *Color::Parse(text);
}

// One row a look: field, meadow, rock, sand, snow; pines, leaves, needles; roofs, walls; fields, crop; light. The
// valley's light is the sun's own; the dry lands' is warmer, the north's paler and cooler.
const RegionLook riverValley{Hex("#79B553"), Hex("#8DC45E"), Hex("#9A9284"), Hex("#E6D6A6"), Hex("#F4F6F8"), 0.15f,
                             Hex("#4E9A3F"), Hex("#2F6B3A"), Hex("#D2493F"), Hex("#F2E6CC"), false,          {},
                             Hex("#FFE4B4")};
// Values follow the order of RegionLook's members, and two neighbouring colours swapped by mistake
// still compile. A pines share of 0.05 makes about one tree in twenty a pine.
const RegionLook dryCoast{Hex("#C8B46C"), Hex("#B9A762"), Hex("#B58A62"), Hex("#EEDDAE"), Hex("#F4F6F8"), 0.05f,
                          Hex("#8A9A48"), Hex("#5E7A3A"), Hex("#E07B3C"), Hex("#F6EBD2"), false,          {},
                          Hex("#FFDA9E")};
const RegionLook alpineForest{Hex("#6BA457"), Hex("#5D944D"), Hex("#8F939A"), Hex("#D8CFB4"), Hex("#F5F7FA"), 0.85f,
                              Hex("#4A8E3E"), Hex("#2A5F36"), Hex("#8A4A3A"), Hex("#EFE3C4"), false,          {},
                              Hex("#F6E8CC")};
const RegionLook arcticFjord{Hex("#A7B598"), Hex("#93A587"), Hex("#7F8790"), Hex("#CFC7B2"), Hex("#F3F6F9"), 0.95f,
                             Hex("#5C8A5A"), Hex("#2E5A44"), Hex("#3A6EA8"), Hex("#F4F1EA"), false,          {},
                             Hex("#E8ECF2")};
const RegionLook southernHills{Hex("#A9B961"), Hex("#9AAB57"), Hex("#C4A47A"), Hex("#ECDAA8"), Hex("#F4F6F8"), 0.3f,
                               Hex("#6E8F3A"), Hex("#3F6B3A"), Hex("#C8643C"), Hex("#F6E8C8"), false,          {},
                               Hex("#FFDEA8")};
// The one look with fields switched on, and so the one that gives a crop colour; the others leave
// it at its default.
const RegionLook farmland{Hex("#98C25A"), Hex("#B3CF68"), Hex("#A39A88"), Hex("#E6D6A6"), Hex("#F4F6F8"),
                          0.1f,           Hex("#4F9A42"), Hex("#2F6B3A"), Hex("#B8573E"), Hex("#F4EEDC"),
                          true,           Hex("#E2C85E"), Hex("#FFE6B0")};
const RegionLook clouded{Hex("#AEB8A6"), Hex("#A2AC9A"), Hex("#8C929A"), Hex("#D6D0BE"), Hex("#F4F6F8"), 0.5f,
                         Hex("#6F8F66"), Hex("#4F6F58"), Hex("#8C96A0"), Hex("#E8E4DA"), false,          {},
                         Hex("#F2E6D0")};

}  // namespace

const RegionLook& LookOf(ERegionLook look) {
    switch (look) {
    case ERegionLook::RiverValley: return riverValley;
    case ERegionLook::DryCoast: return dryCoast;
    case ERegionLook::AlpineForest: return alpineForest;
    case ERegionLook::ArcticFjord: return arcticFjord;
    case ERegionLook::SouthernHills: return southernHills;
    case ERegionLook::Farmland: return farmland;
    case ERegionLook::Clouded: return clouded;
    case ERegionLook::None: break;
    }
    // Reached by None, which a LayoutRegion holds until a look is set.
    throw std::out_of_range("a region without a look");
}

}  // namespace Tools
