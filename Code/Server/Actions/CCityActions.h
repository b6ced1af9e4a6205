#pragma once

#include "Server/Actions/CActionGroup.h"

// The rules of growing villages and building in the capital.
class CCityActions : public CActionGroup
{
public:
  using CActionGroup::CActionGroup;

  bool VillageGrow(const CKelmoraID& player, const CKelmoraID& village);
  bool CapitalBuildStruct(const CKelmoraID& player, const CKelmoraID& building);
};
