/// The tax elements of the city hall's tab: each a share of the population in percent and the coins that it yields
/// now, with a button that says where it comes from. A share below 0 shows in red; an element that does not count
/// (the transport pass without its premium) shows its share under a veil and adds nothing to the sums.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Node.h"

namespace Platform {
class Button;
class CanvasGroup;
class Text;
}  // namespace Platform

namespace Brinmoor {

class CCityHallMenu;
class CMainMenu;

class CCityHallElementBase : public Platform::Component {
public:
    static constexpr Platform::Color colorRed{0.85f, 0.25f, 0.32f, 1};

    /// Keeps the tab, takes the texts' colours and hooks the info button.
    virtual void Init(CCityHallMenu& menu);
    /// The share, then the coins at the city's population, both painted.
    void UpdateData();
    virtual bool isBonusValid() const { return true; }
    double GetBonusValue() const { return isBonusValid() ? elementBonus : 0; }
    int GetCoinsValue() const { return isBonusValid() ? elementCoins : 0; }
    double ElementBonus() const { return elementBonus; }

    Platform::Ref<Platform::Button> infoButton;
    Platform::Ref<Platform::Text> bonusText;
    Platform::Ref<Platform::Text> coinsText;
    Platform::OptionalRef<Platform::CanvasGroup> invalidBonusCanvasGroup;

protected:
    virtual void OnInfoButtonClick() = 0;
    /// The share in percent.
    virtual double UpdateBonus() const = 0;
    CCityHallMenu* CityHallMenu() const { return cityHallMenu; }

    DERIVED_FIELDS(CCityHallElementBase, Platform::Component, infoButton, bonusText, coinsText, invalidBonusCanvasGroup)

private:
    CCityHallMenu* cityHallMenu = nullptr;
    double elementBonus = 0;
    int elementCoins = 0;
    bool isInited = false;
    Platform::Color colorBonus = Platform::Color::white;
    Platform::Color colorCoins = Platform::Color::white;
};

/// The company's own share: none yet.
class CCityHallElementCorporation final : public CCityHallElementBase {
protected:
    void OnInfoButtonClick() override;
    double UpdateBonus() const override { return 0; }

private:
    COMPONENT(CCityHallElementCorporation, CCityHallElementBase)
};

/// The bonus of the player's league.
class CCityHallElementLeagueTaxRate final : public CCityHallElementBase {
protected:
    void OnInfoButtonClick() override;
    double UpdateBonus() const override;

private:
    COMPONENT(CCityHallElementLeagueTaxRate, CCityHallElementBase)
};

/// The city's pollution, taken off; its button leads to a recycling centre.
class CCityHallElementPollution final : public CCityHallElementBase {
public:
    void Construct(CMainMenu& hud) { mainMenu = &hud; }

protected:
    void OnInfoButtonClick() override;
    double UpdateBonus() const override;

private:
    COMPONENT(CCityHallElementPollution, CCityHallElementBase)

    CMainMenu* mainMenu = nullptr;
};

/// Three percent for each region open at the player's level.
class CCityHallElementRegion final : public CCityHallElementBase {
protected:
    void OnInfoButtonClick() override;
    double UpdateBonus() const override;

private:
    COMPONENT(CCityHallElementRegion, CCityHallElementBase)
};

/// The city hall's own tax rate, which its upgrades raise.
class CCityHallElementTaxRate final : public CCityHallElementBase {
protected:
    void OnInfoButtonClick() override;
    double UpdateBonus() const override;

private:
    COMPONENT(CCityHallElementTaxRate, CCityHallElementBase)
};

/// Twenty percent while the premium transport pass runs; its button leads to buying it.
class CCityHallElementTransportPass final : public CCityHallElementBase {
public:
    void Construct(CMainMenu& hud) { mainMenu = &hud; }
    bool isBonusValid() const override;

protected:
    void OnInfoButtonClick() override;
    double UpdateBonus() const override;

private:
    COMPONENT(CCityHallElementTransportPass, CCityHallElementBase)

    CMainMenu* mainMenu = nullptr;
};

/// A fifth of a percent for each vehicle owned.
class CCityHallElementVehicle final : public CCityHallElementBase {
protected:
    void OnInfoButtonClick() override;
    double UpdateBonus() const override;

private:
    COMPONENT(CCityHallElementVehicle, CCityHallElementBase)
};

}  // namespace Brinmoor
