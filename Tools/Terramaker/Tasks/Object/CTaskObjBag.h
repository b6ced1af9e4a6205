#pragma once

#include "Terramaker/Tasks/Object/CTaskObj.h"

#include <string>

namespace terramaker
{
// Places a bag of treasure holding a healing potion: on land with the
// picture chosen when the tool starts, on water with the water bag's.
class CTaskObjBag : public CTaskObj
{
public:
  explicit CTaskObjBag(CObjectInterf& view);

  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition& cell) override;

  const std::string& GetImageName() const { return m_image; }

private:
  std::string m_image;
};
}
