#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include <string>
#include <vector>

class CKelSite;
class CListBoxInterf;

namespace terramaker
{
// What the mage tower, merchant and mercenary camp dialogs share: the
// site's title and description (stored by OK), its picture (changed at
// once), the list of what it offers and the list of what may be added,
// chosen by a radio group, with buttons and double clicks that add and
// delete at once through the visitors.
class CSiteOfferInterf : public CScenBaseInterf
{
public:
  static constexpr int kTitleLimit = 20;
  static constexpr int kDescriptionLimit = 100;

  // kind: 0 merchant, 1 mage tower, 2 mercenaries; the two list boxes and
  // the radio group of the global list by name.
  CSiteOfferInterf(const char* dialogName, IDialogHost* host, const CKelmoraID& siteId, int kind,
                   const char* choiceList, const char* globalList, const char* groups);
  ~CSiteOfferInterf() override;

  void OnActivate(bool active, bool byApplication) override;

  const CKelmoraID& GetSiteId() const { return m_siteId; }
  CKelSite* FindSite() const;
  const std::vector<CKelmoraID>& GetGlobal() const { return m_global; }
  int GetPictureIndex() const { return m_picture; }
  void AddSelected();
  void DeleteSelected();
  void ShowGroup(int button);

protected:
  // The entries the site offers.
  virtual int ChoiceCount() const = 0;
  // The global list of the radio button.
  virtual std::vector<CKelmoraID> ListGlobal(int button) const = 0;
  // Adds the global entry; the row of the choice list to select then, -1
  // for the last row, or -2 when the addition was refused.
  virtual int Add(const CKelmoraID& entry) = 0;
  virtual void Delete(int row) = 0;
  virtual void DrawChoice(IDisplay* display, int row, bool selected) = 0;
  virtual void DrawGlobal(IDisplay* display, const CKelmoraID& entry, bool selected) = 0;
  // The entry of a row of the choice list; invalid outside it.
  virtual CKelmoraID ChoiceEntry(int row) const = 0;
  // The layout of the encyclopedia page of an entry: 1 for a spell's.
  virtual int PageLayout() const { return 0; }
  // The description of a global entry; none by default.
  virtual std::string Describe(const CKelmoraID&) const { return ""; }
  // The global list is filled again after a deletion.
  virtual bool RefillsAfterDelete() const { return false; }

  CListBoxInterf* GetChoiceList();
  CListBoxInterf* GetGlobalList();
  void RefreshChoice(int row);
  int SelectedGroup();

private:
  void OnOk();
  void OnUp();
  void OnDown();
  void OnGroup(int button);
  void ApplyPicture();
  void OnChoiceDouble(int line);
  void OnGlobalDouble(int line);
  bool OnChoiceSelect(int line, bool select, POINT* point);
  bool OnGlobalSelect(int line, bool select, POINT* point);
  void OnGlobalRight(unsigned message, int line, const POINT& point);
  void OnChoiceRight(unsigned message, int line, const POINT& point);
  void ShowPage(unsigned message, const CKelmoraID& entry);
  void DrawChoiceLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  void DrawGlobalLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);

  CKelmoraID m_siteId;
  std::string m_choiceList;
  std::string m_globalList;
  std::string m_groups;
  std::vector<std::string> m_pictures;
  int m_picture = 0;
  std::vector<CKelmoraID> m_global;
  bool m_first = true;
};
}
