#pragma once

#include "Scenario/IKelmoraObjectMap.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

namespace terramaker
{
// The base of the editor's change visitors. A visit is one of three kinds:
// a check visit tests its container in mode 0 and accepts in mode 1; a
// change visit tests in mode 0 and changes its container in mode 1; a
// gathering visit tests in mode 0 and, in mode 1, stores its container and
// runs the whole change once every gathered container is stored. Any other
// mode changes nothing and is refused.
class CEditorVisitor : public CScenarioVisitor
{
public:
  // gathered: how many containers the change needs stored before it runs.
  CEditorVisitor(IKelmoraObjectMap* objectMap, int gathered = 0) noexcept
      : CScenarioVisitor(objectMap), m_wanted(gathered)
  {
  }

protected:
  static bool IsCheck(int mode) noexcept { return mode == kCheck; }
  static bool IsChange(int mode) noexcept { return mode == kChange; }

  // What a check visit answers outside the check pass: true in mode 1.
  static bool PassOutsideCheck(int mode) noexcept { return IsChange(mode); }

  // A gathering visit in mode 1: stores the container and, when it is the
  // last one, runs Change and answers it.
  template <class T> bool Gather(int mode, T** slot, T* container)
  {
    if (!IsChange(mode) || container == nullptr)
    {
      return false;
    }
    if (*slot == nullptr)
    {
      *slot = container;
      ++m_stored;
    }
    return m_stored < m_wanted || Change();
  }

  // The whole change of a gathering visitor, with every container stored.
  virtual bool Change() { return false; }

private:
  int m_wanted;
  int m_stored = 0;
};
}
