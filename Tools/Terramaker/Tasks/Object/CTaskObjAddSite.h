#pragma once

#include "Terramaker/Tasks/Object/CTaskObj.h"

#include "Data/Enums/Enumerations.h"

#include <string>

namespace terramaker
{
// Places a site of one category (merchant, mage tower, mercenary camp,
// trainer) named from its category's names.
class CTaskObjAddSite : public CTaskObj
{
public:
  CTaskObjAddSite(CObjectInterf& view, const LSiteCategory& kind);
  SIZE GetObjectSize() const override { return SIZE{3, 3}; }

  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition& cell) override;

private:
  LSiteCategory m_kind;
  std::string m_image;
};
}
