/// The player's company: the icons and frames that can be earned for it, and what it may be called.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Company.h"
#include "serverdata/config/ids/Leagues.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

#include <array>
#include <string_view>
#include <vector>

namespace ServerData {

/// How an icon or a frame is earned.
struct CConfigStaticIconBase {
    /// The player level or the count that `Requirement` must reach.
    int MilestoneValue = 0;
    ELeague UnlockLeague{};
    ECompanyGraphicSource Requirement{};
    bool IsPremium = false;
};

struct CConfigStaticIcon : CConfigStaticIconBase {
    ECompanyIcon Id{};
    /// Of the vehicle that the icon shows, if any.
    ETransportType TransportType{};
    /// The region to complete, if that is what earns the icon.
    ERegion Region{};
};

struct CConfigStaticIconFrame : CConfigStaticIconBase {
    ECompanyIconFrame Id{};
};

class CConfigStaticHeadquartersBase {
public:
    bool IsIconValid(ECompanyIcon icon) const { return icons.Contains(icon); }
    bool IsFrameValid(ECompanyIconFrame frame) const { return frames.Contains(frame); }
    const CConfigStaticIcon* GetConfig(ECompanyIcon icon) const { return icons.Find(icon); }
    const CConfigStaticIconFrame* GetFrame(ECompanyIconFrame frame) const { return frames.Find(frame); }

    /// Every `CConfigStaticIcon` or every `CConfigStaticIconFrame`, in the order in which menus show them.
    template <class Graphic>
    std::vector<const Graphic*> GetAllConfigs() const {
        if constexpr (std::is_same_v<Graphic, CConfigStaticIcon>)
            return icons.Pointers();
        else
            return frames.Pointers();
    }

    const std::vector<ECompanyIcon>& GetDefaultIcons() const { return defaultIcons; }
    const std::vector<ECompanyIconFrame>& GetDefaultFrames() const { return defaultFrames; }

    /// The first default frame for a league without one of its own.
    ECompanyIconFrame GetFrameForLeague(ELeague league) const;
    /// A league's frame moves up to that of a higher league, never down. Other frames stay.
    ECompanyIconFrame ClampCompanyFrame(ECompanyIconFrame frame, ELeague leagueId) const;

    /// The characters that a company's name may not hold.
    std::u32string_view GetInvalidUnicodeSet() const { return invalidUnicodeSet; }
    bool IsCompanyNameValid(std::string_view companyName) const;

protected:
    void AddIcon(ECompanyIcon icon, ETransportType vehicleType, ECompanyGraphicSource source, int milestoneValue);
    void AddIcon(ECompanyIcon icon, ECompanyGraphicSource source, int milestoneValue);
    void AddIcon(ECompanyIcon icon, ECompanyGraphicSource source, ERegion region);
    void AddFrame(ECompanyIconFrame frame, ECompanyGraphicSource source, int milestoneValue, ELeague league,
                  bool isPremium);
    void AddDefaultIcon(ECompanyIcon icon) { defaultIcons.push_back(icon); }
    void AddDefaultFrame(ECompanyIconFrame frame) { defaultFrames.push_back(frame); }

private:
    static constexpr std::u32string_view invalidUnicodeSet = U"<>\"%;')(&\n\t";

    OrderedMap<ECompanyIcon, CConfigStaticIcon> icons;
    OrderedMap<ECompanyIconFrame, CConfigStaticIconFrame> frames;
    std::vector<ECompanyIcon> defaultIcons;
    std::vector<ECompanyIconFrame> defaultFrames;
};

class CConfigStaticHeadquarters : public CConfigStaticHeadquartersBase {
public:
    static constexpr int UnlockLevel = 28;
    /// In UTF-16 code units, as the server counts.
    static constexpr int MaxCompanyNameLength = 35;
    static constexpr int MinCompanyNameLength = 1;

    CConfigStaticHeadquarters();

private:
    void AddVehicleIcons();
    void AddMilestoneIcons();
    /// Five icons with consecutive ids.
    void AddIconSeries(ECompanyIcon first, ECompanyGraphicSource source, std::array<int, 5> milestones);
    void AddFrames();
};

}  // namespace ServerData
