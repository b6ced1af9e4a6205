#pragma once

#include "Base/CKelmoraID.h"

#include <vector>

// What the acting unit is offered on its turn: the allowed action codes,
// the group its attack aims at and the positions of that group it may aim
// at.
struct BattleOffer
{
  std::vector<int> actions;
  CKelmoraID targetGroupId;
  std::vector<int> targets;
};

// An action chosen on an offer and the unit it aims at (the acting unit
// itself for every action but an attack).
struct BattleChoice
{
  int action = 1;
  CKelmoraID target;
};
