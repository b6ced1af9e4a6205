#pragma once

#include "Base/Containers/SmartPtr.h"

#include <cstdint>
#include <map>
#include <vector>

class CEditBoxInterf;
class CInterface;

// The keyboard focus among edit boxes: for every parent interface the edit
// boxes registered under it, in registration order, and which has the focus.
class CEditBoxFocus
{
public:
  // The registry, made on first use.
  static SmartPtr<CEditBoxFocus> Get();

  // Appends the box to its parent's group; the group's focus goes back to
  // its first box.
  void Register(CEditBoxInterf* box);
  void Unregister(CEditBoxInterf* box);
  bool HasFocus(CEditBoxInterf* box) const;
  // The next (previous) enabled box of the group, wrapping; the box at the
  // focus stays when no other is enabled. Its caret goes to its text's end.
  void FocusNext(CEditBoxInterf* box);
  void FocusPrevious(CEditBoxInterf* box);
  void SetFocus(CEditBoxInterf* box);
  // The groups held, for the tests.
  std::size_t GetGroupCount() const { return m_groups.size(); }

private:
  struct SGroup
  {
    std::vector<CEditBoxInterf*> boxes;
    std::int32_t focused = 0;
  };
  void Step(CEditBoxInterf* box, int direction);
  // The box at the index takes the focus, its caret at the end of its text;
  // the box that had it shows its text from the start.
  void Move(SGroup& group, int index);
  // The box's place in its group, -1 when it is not registered.
  int Find(CEditBoxInterf* box, SGroup*& group);

  std::map<CInterface*, SGroup> m_groups;
};
