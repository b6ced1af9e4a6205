#pragma once

#include "Data/Enums/Enumerations.h"
#include "Terramaker/Tasks/Object/CTaskObjListed.h"

namespace terramaker
{
// Places a crystal of the resource chosen in its list (red, white, orange,
// yellow, gold), which stands in the panel's place while the tool lives.
class CTaskAddCrystal : public CTaskObjListed
{
public:
  static constexpr int kRows = 5;

  explicit CTaskAddCrystal(CObjectInterf& view);

  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition& cell) override;

  // The resource of a row.
  static const LResourceType& RowResource(int row);
  // The row kept for the next crystal tool.
  static int& RememberedRow();

protected:
  void DrawRow(IDisplay* display, const RECT& rect, int index, bool selected) override;
  void OnRow(int index) override;
};
}
