#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Interface/Screens/CPopupInterf.h"

#include <vector>

class CListBoxInterf;

namespace terramaker
{
class CTaskKnownSpell;

// The spells the owner of a capital knows when the scenario starts, one
// level at a time: those the lord may cast, and those known, added and
// removed at once through the visitors.
class CKnownSpellInterf : public CPopupInterf
{
public:
  explicit CKnownSpellInterf(CTaskKnownSpell* task);
  ~CKnownSpellInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  void FindCursor(CInterfCursor** result, const POINT& point) override;

  void ShowLevel(int button);
  const std::vector<CKelmoraID>& GetAvailable() const { return m_available; }
  const std::vector<CKelmoraID>& GetKnown() const { return m_known; }
  void AddSelected();
  void RemoveSelected();

private:
  void RefreshKnown();
  int SelectedLevelButton();
  CListBoxInterf* List(const char* name);
  void OnOk();
  void OnKnownDouble(int line);
  void OnUnknownDouble(int line);
  bool OnLineSelect(int line, bool select, POINT* point);
  void OnKnownRight(unsigned message, int line, const POINT& point);
  void OnUnknownRight(unsigned message, int line, const POINT& point);
  // Paints the dialog's own background behind a line or a caption.
  void EraseBackground(IDisplay* display, const POINT& offset, const RECT& rect);
  void DrawKnown(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  void DrawUnknown(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  void DrawSpell(IDisplay* display, const RECT* rect, const std::vector<CKelmoraID>& spells, int line,
                 bool selected);
  void OnLevel(int button);

  CTaskKnownSpell* m_task;
  std::vector<CKelmoraID> m_available;
  std::vector<CKelmoraID> m_known;
  bool m_first = true;
};
}
