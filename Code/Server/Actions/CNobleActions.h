#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of noble actions.
class CNobleActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;
};
