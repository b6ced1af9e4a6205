#pragma once

#include "ai/Managers/CAiManage.h"

class CKelStack;

// Spends the level-ups of the player's stack leaders: each takes the
// offered upgrade of the highest priority in its lord's table.
class CAiUpgLeaders : public CAiManage
{
public:
  bool Step() override;

private:
  void UpgradeStackLeader(const CKelStack& stack);
};
