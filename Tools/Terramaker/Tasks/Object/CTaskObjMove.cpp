/*
 * Moves an object with two clicks that share m_picked: while it is invalid a click goes to Pick,
 * and once it holds an id the click goes to Place. Pick keeps the object's id and size and builds
 * cursors from its picture. Place runs the move as a check and then as a change, redraws the map
 * and resets the tool for the next pick. A refused placement leaves m_picked set, so the next
 * click tries again.
 */
#include "Terramaker/Tasks/Object/CTaskObjMove.h"

#include "Platform/Os/MessageBeep.h"
#include "Scenario/Cities/CFortification.h"
#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Map/IMapElement.h"
#include "Scenario/Visitors/CScenarioVisitor.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

namespace terramaker
{
namespace
{
constexpr int kMoveCursor = 6;
}

CTaskObjMove::CTaskObjMove(CObjectInterf& view) : CTaskObj(view) {}

bool CTaskObjMove::CanApply(const MapPosition& cell)
{
  return !m_picked.IsValid() || MoveInMode(cell, CScenarioVisitor::kCheck);
}

bool CTaskObjMove::Apply(const MapPosition& cell)
{
  return m_picked.IsValid() ? Place(cell) : Pick(cell);
}

bool CTaskObjMove::Pick(const MapPosition& cell)
{
  const CKelmoraID id = PickObjectAt(GetObjectMap(), cell);
  const IMapElement* element = FindObjectAs<IMapElement>(GetObjectMap(), &id);
  if (element == nullptr)
  {
    return false;
  }
  MessageBeep(0);
  m_picked = id;
  if (const MapSize* size = element->GetSize())
  {
    m_size = SIZE{size->width, size->height};
  }
  BuildCursors(ObjectImage(GetObjectMap(), id).c_str(), kMoveCursor);
  return true;
}

bool CTaskObjMove::MoveInMode(const MapPosition& cell, int mode)
{
  // A check leaves the images alone and needs no bag picture, since MoveObject uses that only for
  // a change.
  if (mode == CScenarioVisitor::kCheck)
  {
    return MoveObject(GetObjectMap(), m_picked, cell, nullptr, mode);
  }
  // The images go while the object still has its old position. They are shown again whether or not
  // the move succeeded, so a refusal does not leave the object hidden.
  ShowObject(GetObjectMap(), m_picked, false);
  const bool moved = MoveObject(GetObjectMap(), m_picked, cell, RandomBagImage().c_str(), mode);
  ShowObject(GetObjectMap(), m_picked, true);
  return moved;
}

bool CTaskObjMove::Place(const MapPosition& cell)
{
  const IMapElement* element = FindObjectAs<IMapElement>(GetObjectMap(), &m_picked);
  // Copied before the move, because the old corner is needed afterwards to refresh the land left
  // behind.
  const MapPosition from =
      element != nullptr && element->GetPosition() != nullptr ? *element->GetPosition() : cell;
  if (!MoveInMode(cell, CScenarioVisitor::kCheck) || !MoveInMode(cell, CScenarioVisitor::kChange))
  {
    return false;
  }
  if (FindObjectAs<CFortification>(GetObjectMap(), &m_picked) != nullptr)
  {
    // The city's land goes with it: both places show their terrain again.
    for (const MapPosition& corner : {from, cell})
    {
      ShowTiles(GetObjectMap(),
                MapRect{corner.x - 1, corner.y - 1, corner.x + m_size.cx + 1, corner.y + m_size.cy + 1});
    }
    // The terrain was drawn after MoveInMode had shown the city, so the city is shown once more.
    ShowObject(GetObjectMap(), m_picked, true);
  }
  RedrawAll();
  m_picked = CKelmoraID();
  m_size = SIZE{1, 1};
  DropCursors();
  return true;
}
}
