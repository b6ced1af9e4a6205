#pragma once

#include "Terramaker/Tasks/Object/CTaskObj.h"

#include <string>

namespace terramaker
{
// Places a ruin with a guard, a prize of 100 gold and a name from the ruin
// names.
class CTaskAddRuin : public CTaskObj
{
public:
  explicit CTaskAddRuin(CObjectInterf& view);
  SIZE GetObjectSize() const override { return SIZE{3, 3}; }

  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition& cell) override;
};
}
