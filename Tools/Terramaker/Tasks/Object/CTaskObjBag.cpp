/*
 * Places treasure bags with a picture name drawn once per tool.
 */
#include "Terramaker/Tasks/Object/CTaskObjBag.h"

#include "ImgLib/Tables/BagImg.h"
#include "ImgLib/Tables/ImgData.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

namespace terramaker
{
CTaskObjBag::CTaskObjBag(CObjectInterf& view) : CTaskObj(view), m_image(RandomBagImage())
{
  // Cursor, trial and placement share the drawn name, so a new draw needs a new tool.
  BuildCursors(m_image.c_str());
}

bool CTaskObjBag::CanApply(const MapPosition& cell)
{
  return PlaceBag(GetObjectMap(), cell, m_image.c_str(), 0);
}

bool CTaskObjBag::Apply(const MapPosition& cell)
{
  if (!PlaceBag(GetObjectMap(), cell, m_image.c_str(), 1))
  {
    return false;
  }
  ShowObjectsAt(GetObjectMap(), cell);
  RedrawAll();
  return true;
}
}
