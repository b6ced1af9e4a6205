#pragma once

#include "Base/CCurrency.h"
#include "ai/Evaluation/ObjectDanger.h"
#include "ai/Helpers/AiOwnObjects.h"
#include "ai/Managers/CAiManage.h"

class CFortification;

// Hires new stack leaders in the player's empty cities: fighters while
// fewer than the attitudes' minimum lead stacks, else rod planters, else
// nobles, and more fighters up to the maximum as the bank allows. A noble
// lost is replaced only some turns after the last one was hired: one lost
// in a failed action every turn would take the whole bank.
class CAiEnrollLeaders : public CAiManage
{
public:
  struct LeaderCounts
  {
    int fighters = 0;
    int nobles = 0;
    int rodPlanters = 0;
  };

  void Prepare(CAiContext* context) override;
  bool Step() override;

  LeaderCounts CountLeaderStacksByKind() const;
  // The budget share of the turn (0: no hiring).
  int LeaderBudgetPercent(const LeaderCounts& counts) const;
  AiLeaderKind ChooseLeaderKind(const LeaderCounts& counts) const;

private:
  // Below the attitudes' minimum of nobles and none hired of late.
  bool NeedsNoble(const LeaderCounts& counts) const;
  bool IsNobleHireable() const;
  int GetLatestLeaderCreation() const;
  bool EnrollAiLeader(const CFortification& city, AiLeaderKind kind, CCurrency* budget);

  CityDangerList m_cities;
  // The turn the last noble was hired, if any was.
  int m_nobleHired = -1;
  static constexpr int kNobleRespite = 10;
};
