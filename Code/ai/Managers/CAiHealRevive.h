#pragma once

#include "ai/Managers/CAiManage.h"

class CAiContext;
class CKelUnitGroup;
class CKelmoraID;

// Heals and revives the units of the player's cities and of the stacks that
// stand in them, as far as the bank pays; the groups met first are served
// first.
class CAiHealRevive : public CAiManage
{
public:
  bool Step() override;
};

// Revives the dead units of the group, then heals the wounded ones, each
// that the rules allow with the player's bank of the moment.
void HealReviveGroup(CAiContext& context, const CKelmoraID& groupOwner, const CKelUnitGroup* group);
