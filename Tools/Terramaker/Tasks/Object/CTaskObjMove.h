#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"

namespace terramaker
{
// Moves an object: a first click picks it (a stack standing in a city picks
// the city), a second click on a cell where it may stand puts it there; the
// cursor then shows the object's picture.
class CTaskObjMove : public CTaskObj
{
public:
  explicit CTaskObjMove(CObjectInterf& view);

  SIZE GetObjectSize() const override { return m_size; }
  bool Apply(const MapPosition& cell) override;
  bool CanApply(const MapPosition& cell) override;
  // Picking and putting down refused tell nothing: the picked object
  // stays on the mouse.
  std::string RefusalReason(const MapPosition&) override { return ""; }

  // The object picked and waiting for its cell; invalid while picking.
  const CKelmoraID& GetPicked() const { return m_picked; }

private:
  bool Pick(const MapPosition& cell);
  bool Place(const MapPosition& cell);
  bool MoveInMode(const MapPosition& cell, int mode);

  CKelmoraID m_picked;
  SIZE m_size{1, 1};
};
}
