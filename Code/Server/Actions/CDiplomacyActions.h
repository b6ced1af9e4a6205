#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of gifts, trades and alliances.
class CDiplomacyActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;
};
