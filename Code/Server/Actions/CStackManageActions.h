#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of the units, leaders, items, potions and bags of stacks.
class CStackManageActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;
};
