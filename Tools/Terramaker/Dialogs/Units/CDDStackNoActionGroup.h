#pragma once

#include "Terramaker/Dialogs/Units/CDDStackGroup.h"

namespace terramaker
{
// The stack inside a capital, shown read-only: no unit goes in or out, no
// place takes a new unit, and the dismiss toggle only explains so.
class CDDStackNoActionGroup : public CDDStackGroup
{
public:
  using CDDStackGroup::CDDStackGroup;

  DropState CanDropUnit(IKelDropSource* source, const POINT& point) override;
  bool CanDrop(IKelDropSource* source, const POINT& point) override;
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
};
}
