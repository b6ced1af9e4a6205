#pragma once

#include "Terramaker/Tasks/Object/CTaskObj.h"

namespace terramaker
{
// Places a village named from the village names.
class CTaskObjCity : public CTaskObj
{
public:
  explicit CTaskObjCity(CObjectInterf& view);
  SIZE GetObjectSize() const override { return SIZE{4, 4}; }

  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition& cell) override;
};
}
