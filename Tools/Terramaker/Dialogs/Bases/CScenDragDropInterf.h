#pragma once

#include "Interface/DragDrop/CDragAndDropInterf.h"
#include "Popups/DragDrop/IResetStackExt.h"

class IDisplay;
class IKelmoraObjectMap;

namespace terramaker
{
class IDialogHost;

// The base of the editor's dialogs whose unit groups drag units: a
// drag-and-drop popup over the editor that opened it, answering its groups'
// hooks neutrally (nothing hired, no stack reset, the last unit kept) until
// a dialog replaces them.
class CScenDragDropInterf : public CDragAndDropInterf, public IResetStackExt
{
public:
  CScenDragDropInterf(const char* dialogName, IDialogHost* host);
  ~CScenDragDropInterf() override;

  void FindCursor(CInterfCursor** result, const POINT& point) override;

  // IResetStackExt
  bool EnrollUnit(const CKelmoraID& unitType, int32_t position, const RECT& rect, int32_t value) override;
  bool ResetStack(int32_t first, int32_t second) override;
  bool CanTakeLastUnit() override;
  void ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode) override;

  IDialogHost* GetHost() const { return m_host; }
  IKelmoraObjectMap* GetObjectMap() const;
  // Puts the part of the dialog's artwork under the rectangle back.
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);

private:
  IDialogHost* m_host;
};
}
