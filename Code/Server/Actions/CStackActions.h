#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of stack moves, battles, visits, site purchases and rods.
class CStackActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;
};
