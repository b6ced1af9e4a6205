#pragma once

#include "Server/CActionGroup.h"

// The rules of gifts, trades and alliances.
class CDiplomacyActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;
};
