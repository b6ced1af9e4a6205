/*
 * Places neutral stacks, reporting a full scenario in a message box.
 */
#include "Terramaker/Tasks/Object/CTaskAddStack.h"

#include "Terramaker/Helpers/EditorTextIds.h"
#include "Terramaker/Helpers/TextHelpers.h"
#include "Terramaker/Tasks/Object/ObjectDisplay.h"
#include "Terramaker/Tasks/Object/ObjectEdits.h"
#include "Terramaker/Tasks/Object/ObjectImages.h"

#include <string>

namespace terramaker
{
// The leader is chosen once per tool, so the cursor's picture, the trial and the placed stack all
// use the same type, and repeated clicks place the same leader.
CTaskAddStack::CTaskAddStack(CObjectInterf& view) : CTaskObj(view), m_leader(NewStackLeaderType())
{
  BuildCursors(StackImage(m_leader).c_str());
}

bool CTaskAddStack::CanApply(const MapPosition& cell)
{
  return PlaceStack(GetObjectMap(), m_leader, cell, 0) == StackPlacement::kPlaced;
}

bool CTaskAddStack::Apply(const MapPosition& cell)
{
  switch (PlaceStack(GetObjectMap(), m_leader, cell, 1))
  {
  case StackPlacement::kLimit:
    m_limit.Tell(InterfTextWith(TextId::kTooManyStacks, {{"%MAX%", std::to_string(kMaxStacks)}}));
    return true;
  case StackPlacement::kRefused:
    return false;
  case StackPlacement::kPlaced:
    break;
  }
  // Only a placed stack gets here; the other results have returned above.
  ShowObjectsAt(GetObjectMap(), cell);
  RedrawAll();
  return true;
}
}
