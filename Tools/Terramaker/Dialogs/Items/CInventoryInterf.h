#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include <memory>
#include <vector>

class CItemCount;
class CKelInventory;
class CListBoxInterf;

namespace terramaker
{
// The editor's dialog of the items an object carries ("DLG_BAGS"): the
// object's items folded by type with their count, the game's item types of
// one category group, and buttons that add one item of the chosen type or
// delete one of the chosen line, each at once through the visitors. The
// concrete dialogs say whose items they are and how they close.
class CInventoryInterf : public CScenBaseInterf
{
public:
  explicit CInventoryInterf(IDialogHost* host);
  ~CInventoryInterf() override;

  void OnActivate(bool active, bool byApplication) override;

  virtual CKelmoraID GetOwnerId() = 0;
  virtual CKelInventory* GetInventory() = 0;
  virtual void SetModified() = 0;
  virtual void Close() = 0;
  // Takes one item of the selected line away; false without lines.
  virtual bool DeleteSelectedItem();
  // The bag's picture controls go from a dialog of other items.
  virtual void HideBagControls();

  // Adds one item of the selected type of the global list.
  void AddSelectedItem();
  void ShowGroup(int group);
  const std::vector<CKelmoraID>& GetShownTypes() const { return m_types; }
  const CItemCount* GetCount() const { return m_count.get(); }
  CListBoxInterf* GetBagList();
  CListBoxInterf* GetGlobalList();

private:
  void RefreshInventory();
  void OnOk();
  void OnDelete();
  void OnGroup(int group);
  bool OnBagSelect(int line, bool select, POINT* point);
  bool OnGlobalSelect(int line, bool select, POINT* point);
  void OnBagDouble(int line);
  void OnGlobalDouble(int line);
  void OnBagRight(unsigned message, int line, const POINT& point);
  void OnGlobalRight(unsigned message, int line, const POINT& point);
  void DrawBagLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  void DrawGlobalLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  void Describe(const char* control, const CKelmoraID* type);

  std::unique_ptr<CItemCount> m_count;
  std::vector<CKelmoraID> m_types;
  int m_row = 0;
  bool m_first = true;
};
}
