#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of village growth and capital buildings.
class CCityActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;
};
