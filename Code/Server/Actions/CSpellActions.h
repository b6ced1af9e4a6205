#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of spells, wands and scrolls, and spell research.
class CSpellActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;
};
