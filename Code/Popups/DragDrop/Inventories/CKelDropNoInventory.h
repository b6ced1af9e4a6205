/*
 * Declares a drop target that accepts a drop at whatever point, draws nothing, and keeps two
 * numbers for derived classes to read.
 */
#pragma once

#include "Interface/DragDrop/IKelDropTarget.h"
#include "Interface/InterfaceState.h"

#include <cstdint>

class CListBoxInterf;

// A list-shaped drop target without lines, for the side of a screen that
// has no inventory.
class CKelDropNoInventory : public IKelDropTarget
{
public:
  // listBox may be null and is not owned. The handlers set on it call back into this object, so
  // this object must live as long as the list box can call them.
  CKelDropNoInventory(std::int32_t first, CListBoxInterf* listBox, std::int32_t second);

  bool CanDrop(IKelDropSource*, const POINT&) override { return true; }
  IKelDropSource* Drop(IKelDropSource* source, const POINT& point) override;
  void Draw(IDisplay*) override {}
  bool HitTest(const POINT& point) override;

  virtual void DrawLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  virtual bool OnListSelect(int line, bool select, POINT* point);
  RECT GetListRect() const;

protected:
  std::int32_t GetFirstValue() const { return m_first; }
  std::int32_t GetSecondValue() const { return m_second; }

private:
  CListBoxInterf* m_listBox;
  std::int32_t m_first;
  std::int32_t m_second;
};
