#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Popups/Screens/CKelPopupInterf.h"
#include "Popups/Stacks/Hire/HireList.h"

#include <memory>
#include <string>
#include <vector>

class CEnrollUnitInterfHandler;
class CListBoxInterf;

// The list from which the player picks a unit type to hire into a city:
// leaders for an empty stack place, soldiers for a free garrison place.
// Each line shows the face, name and cost (and a leader's leadership and
// abilities); unit types the player may not hire now are dimmed but can
// still be chosen: the handler decides.
class CEnrollUnitInterf : public CKelPopupInterf
{
public:
  CEnrollUnitInterf(ITask* openingTask, CEnrollUnitInterfHandler* handler, CPhase* phase,
                    const std::vector<CKelmoraID>& unitTypes, HireMode mode);
  ~CEnrollUnitInterf() override;

  // The unit type of the selected line; null when nothing is selected.
  const CKelmoraID* GetSelectedUnit();
  const std::vector<CKelmoraID>& GetUnitTypes() const { return m_unitTypes; }
  CListBoxInterf* GetList();
  virtual void DrawHireItem(IDisplay* display, const CKelmoraID& unitType, bool available);

  // The text of a line: name, cost, and for a leader its leadership and
  // abilities, markup included.
  static std::string HireItemText(const CKelmoraID& unitType);

private:
  void OnHire();
  void OnCancel();
  void DrawLine(IDisplay* display, const RECT* rect, InterfaceState state, int line, bool selected);
  void OnRightClick(unsigned message, int line, const POINT& point);
  void OnDoubleClick(int line);
  void ShowGold();

  std::unique_ptr<CEnrollUnitInterfHandler> m_handler;
  std::vector<CKelmoraID> m_unitTypes;
};
