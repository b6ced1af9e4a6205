#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>
#include <memory>

class CEraseBgHandler;
class CKelmoraMsgBox;
class CPhaseGame;

// Another player's offer of an item or a spell for gold: what is offered,
// by whom, its value, the price and this player's gold. Both answers go to
// the server; an offer this player cannot pay is declined once the box
// saying so is closed.
class COfferInterf : public CKelPopupInterf
{
public:
  COfferInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& proposer, const CKelmoraID& thing,
               const CKelmoraID& holder, int price);
  ~COfferInterf() override;

  void AcceptOffer();
  void DeclineOffer();
  void OnObjectChanged(IKelScenarioObject* object) override;

  const std::string& GetInfo() const { return m_info; }
  CKelmoraMsgBox* GetShownBox() const { return m_box.get(); }

private:
  void Answer(bool accepted);
  void ShowGold();
  void OnPictureRightButton(std::uint32_t message, const char* name);
  void OnNoGoldBox(CKelmoraMsgBox* box, bool ok);
  CEraseBgHandler* NewEraser();

  CPhaseGame* m_phase;
  CKelmoraID m_proposer;
  CKelmoraID m_thing;
  CKelmoraID m_holder;
  int m_price;
  std::string m_info;
  std::unique_ptr<CKelmoraMsgBox> m_box;
  bool m_answered = false;
};
