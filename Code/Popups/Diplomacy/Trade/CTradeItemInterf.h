/*
 * Keeps the state that ties two lists and a minimap together: m_selected picks a city from
 * m_cities, m_groups holds the rows of that city's items, and the blink fields follow the choice
 * on each timer tick.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Interface/InterfaceState.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <memory>
#include <string>
#include <vector>

class CDiplomacyInterf;
class CItemCount;
class CPhaseGame;
struct CTLBoxDisplayParm;

// The choice of an item to offer another player: this player's cities, the
// items stored in the chosen one (grouped by kind), the chosen city
// blinking on the minimap.
class CTradeItemInterf : public CKelPopupInterf
{
public:
  CTradeItemInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& receiver,
                   CDiplomacyInterf* diplomacy);
  ~CTradeItemInterf() override;

  void TradeSelectedItem();
  void ShowCityItems(int index);
  void OnObjectChanged(IKelScenarioObject* object) override;

  struct City
  {
    CKelmoraID id;
    std::string name;
  };
  const std::vector<City>& GetCities() const { return m_cities; }
  int GetGroupCount() const;

private:
  void GetCityText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  bool OnCitySelected(int index, bool select, POINT* point);
  void OnCityRightButton(unsigned message, int index, const POINT& point);
  void DrawItemLine(IDisplay* display, const RECT* rect, InterfaceState state, int index, bool selected);
  void OnItemDoubleClick(int index);
  void OnItemRightButton(unsigned message, int index, const POINT& point);
  void OnClose();
  void OnBlinkTimer();
  void MarkCity(const CKelmoraID& city, bool shown);

  CPhaseGame* m_phase;
  // May be null; TradeSelectedItem then does nothing.
  CDiplomacyInterf* m_diplomacy;
  CKelmoraID m_receiver;
  std::unique_ptr<CItemCount> m_groups;
  std::vector<City> m_cities;
  // An index into m_cities; without cities it stays 0, which is then out of range.
  int m_selected = 0;
  // 0 means that no timer was added.
  int m_timer = 0;
  // The city marked by the last tick, kept apart from m_selected so that it can be restored after
  // the choice changes.
  CKelmoraID m_blinking;
  bool m_blink = false;
};
