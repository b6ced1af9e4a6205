#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CButtonIntHandler;
class CEraseBgHandler;
class CTextListBox;
struct CTLBoxDisplayParm;

// The gift a stack's leader takes on reaching a new level: the leader's
// face, the gifts its lord offers at that level that it lacks, and the
// description of the row chosen. There is no way out but a choice: "BTN_OK",
// Enter or a double click sends the chosen gift (nothing when no gift is
// left) and calls the handler the begin-turn task gave, which shows the next
// leader's choice or ends.
class CUpgradeLdrInterf : public CKelPopupInterf
{
public:
  CUpgradeLdrInterf(ITask* openingTask, CPhase* phase, const CKelmoraID& stackId, CButtonIntHandler* onDone);
  ~CUpgradeLdrInterf() override;

  // The gifts offered, as modifier ids, in the lord's order.
  const std::vector<CKelmoraID>& GetChoices() const { return m_choices; }
  const CKelmoraID& GetStackId() const { return m_stackId; }
  // The row's gift name and description; empty for a row out of range.
  std::string GetChoiceName(int row) const;
  std::string GetChoiceDescription(int row) const;
  // Sends the selected gift and goes on to the next leader, once.
  virtual void ConfirmChoice();

  void OnObjectChanged(IKelScenarioObject* object) override;

private:
  void BuildChoices();
  void ShowChoices();
  void GetChoiceText(std::string& text, CTLBoxDisplayParm& parameters, bool selected, int index);
  bool ShowChoiceInfo(int index, bool select, POINT* point);
  void OnDoubleClick(int index);
  void OnLeaderRightClick(std::uint32_t message, const char* name);
  CTextListBox* GetList() const;
  CEraseBgHandler* NewEraser();

  CKelmoraID m_stackId;
  std::vector<CKelmoraID> m_choices;
  std::unique_ptr<CButtonIntHandler> m_onDone;
  bool m_confirmed = false;
};
