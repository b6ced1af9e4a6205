#pragma once

class CAiContext;
class CAiIsometric;
class CFortification;

// Once a turn, sends the nearest fighting leader of the computer player to
// each of its villages that a foreign, unallied stack comes within 10
// cells of. The capital defends itself.
class CAiDefendCities
{
public:
  // A foreign stack closer than this to a village's far corner threatens it.
  static constexpr double kThreatDistance = 10.0;

  virtual ~CAiDefendCities() = default;

  bool Run(CAiIsometric& manager, const CAiContext& context);

private:
  void DefendVillage(CAiIsometric& manager, const CAiContext& context, const CFortification& village);
  void AssignNearestDefender(CAiIsometric& manager, const CAiContext& context, const CFortification& village);
};
