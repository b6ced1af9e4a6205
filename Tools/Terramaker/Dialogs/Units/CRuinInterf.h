#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Terramaker/Dialogs/Bases/CScenDragDropInterf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDismissUnit;
class CKelRuin;
class CListBoxInterf;
class CToggleButton;

namespace terramaker
{
class CDDReinfGroup;

// The editor's dialog of a ruin: its guards (the unit group, whose last
// guard stays), its picture and looted state, its prize item (changed at
// once) and its title and prize gold (stored by OK).
class CRuinInterf : public CScenDragDropInterf
{
public:
  static constexpr int kTitleLimit = 20;
  static constexpr int kGoldLimit = 4;

  CRuinInterf(IDialogHost* host, const CKelmoraID& ruinId);
  ~CRuinInterf() override;

  void OnActivate(bool active, bool byApplication) override;
  void ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode) override;

  CKelRuin* FindRuin() const;
  CDDReinfGroup* GetGuards() const { return m_guards.get(); }
  const std::vector<CKelmoraID>& GetItemTypes() const { return m_types; }
  int GetPictureIndex() const { return m_picture; }
  void ShowGroup(int group);

private:
  void OnOk();
  void OnAdd();
  void OnDelete();
  void OnPictureUp();
  void OnPictureDown();
  void OnLooted(bool on, CToggleButton* toggle);
  void OnGroup(int group);
  bool OnSelect(int line, bool select, POINT* point);
  void OnDouble(int line);
  void OnItemDouble(const char* name);
  // The right button on a line or on the prize shows the item type's page.
  void OnLineRight(unsigned message, int line, const POINT& point);
  void OnPrizeRight(std::uint32_t message, const char* name);
  void ShowPage(unsigned message, const CKelmoraID& type);
  void DrawLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  void ApplyPicture();
  void ShowPrizeItem();
  int TypedGold();

  CKelmoraID m_ruinId;
  std::unique_ptr<CDDReinfGroup> m_guards;
  std::unique_ptr<CDismissUnit> m_dismiss;
  std::vector<CKelmoraID> m_types;
  std::vector<std::pair<std::string, std::string>> m_pictures;
  int m_picture = 0;
  bool m_first = true;
};
}
