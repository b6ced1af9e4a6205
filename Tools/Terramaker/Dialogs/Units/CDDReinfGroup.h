#pragma once

#include "Terramaker/Dialogs/Units/CDDStackGroup.h"

namespace terramaker
{
// The garrison of a fortification and the guards of a ruin in the editor:
// a stack group whose guardians cannot be dismissed.
class CDDReinfGroup : public CDDStackGroup
{
public:
  using CDDStackGroup::CDDStackGroup;

  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
};
}
