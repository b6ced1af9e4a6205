#pragma once

#include "Interface/InterfaceState.h"
#include "Terramaker/Tasks/Object/CTaskObj.h"

class IDisplay;
class CListBoxInterf;

namespace terramaker
{
// An object tool that shows its own list in the panel's place while it
// lives (crystals, landmarks): the list starts on the row chosen with OK
// last time; OK, or the tool's end, gives the object panel back.
class CTaskObjListed : public CTaskObj
{
public:
  ~CTaskObjListed() override;

  int GetRow() const { return m_row; }
  CListBoxInterf* GetList() const { return m_list; }

protected:
  // remembered: the row kept for the next tool of the kind, stored by OK
  // and, with rememberOnEnd, by the tool's end too.
  CTaskObjListed(CObjectInterf& view, const char* panel, const char* list, int& remembered,
                 bool rememberOnEnd);
  // Fills the list with the rows and selects the remembered one.
  void ShowRows(int count);
  virtual void DrawRow(IDisplay* display, const RECT& rect, int index, bool selected) = 0;
  // The row became the chosen one.
  virtual void OnRow(int index) = 0;

private:
  void OnDisplay(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  bool OnSelect(int index, bool select, POINT* point);
  void OnOk();
  void GiveBack();

  int& m_remembered;
  int m_row = 0;
  bool m_givenBack = false;
  bool m_rememberOnEnd;
  CListBoxInterf* m_list = nullptr;
};
}
