#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CListBoxInterf;
class CRadioButtonInterf;

namespace terramaker
{
class CEnrollUnitInterfHandler;

// The editor's list of unit types to enrol: the types offered by the
// opener, shown by race (human, dwarf, undead, heretic, none) and sorted by
// the experience they need or by name, with the selected type's attack
// described. It changes nothing itself: the handler reads the choice.
class CEnrollUnitInterf : public CScenBaseInterf
{
public:
  static constexpr int kRaceButtons = 5;

  // raceIndex is the opener's and not used: the dialog starts on the race
  // chosen last in any enrol dialog.
  CEnrollUnitInterf(IDialogHost* host, CEnrollUnitInterfHandler* handler, int raceIndex, int sortOrder,
                    const std::vector<CKelmoraID>& unitTypes);
  ~CEnrollUnitInterf() override;

  // The type of the selected line; null without lines.
  const CKelmoraID* GetSelectedUnit();
  int GetRaceButton() const;
  int GetSortButton() const;
  const std::vector<CKelmoraID>& GetShownTypes() const { return m_shown; }
  bool IsRaceAvailable(int button) const { return m_available[static_cast<std::size_t>(button)]; }
  CListBoxInterf* GetList();

  virtual void DrawUnitRow(IDisplay* display, const CKelmoraID& unitType);

  // The row text and the attack description of a type.
  static std::string RowText(const CKelmoraID& unitType);
  static std::string AttackText(const CKelmoraID& unitType);
  // Whether the type belongs to the race button's race (4: no race).
  static bool IsOfRaceButton(const CKelmoraID& unitType, int button);
  // The race and order every enrol dialog starts with.
  static int& ChosenRace();
  static int& ChosenSort();

private:
  // The unit type of the line, the first shown for a line out of the list.
  const CKelmoraID* ShownUnit(int line) const;
  void SelectRace(int button);
  void OnRace(int button);
  void OnSort(int button);
  void Sort();
  void OnOk();
  void OnCancel();
  void OnDoubleClick(int line);
  bool OnSelect(int line, bool select, POINT* point);
  void OnRightClick(unsigned message, int line, const POINT& point);
  void DrawLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  void RefreshList();

  std::vector<CKelmoraID> m_offered;
  std::vector<CKelmoraID> m_shown;
  std::unique_ptr<CEnrollUnitInterfHandler> m_handler;
  std::array<bool, kRaceButtons> m_available{};
  CRadioButtonInterf* m_races = nullptr;
  CRadioButtonInterf* m_sorts = nullptr;
};
}
