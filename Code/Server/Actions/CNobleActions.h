#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of the nobles' missions.
class CNobleActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;

  bool NobleAction(const CKelmoraID& player, const LNobleActionCat& category, CKelmoraID stack,
                   CKelmoraID target, const CKelmoraID* object);
  bool NobleActionCancel(const CKelmoraID& player, const CKelmoraID& stack);
};
