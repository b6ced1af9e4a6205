#pragma once

#include "Data/Enums/Enumerations.h"
#include "Popups/DragDrop/IResetStackExt.h"
#include "Terramaker/Dialogs/Fortifications/CFortificationInterf.h"

#include <string>
#include <vector>

class CKelPlayer;
class CSpinButtonInterf;

namespace terramaker
{
// The editor's dialog of a capital and, through it, of its owner: the
// player's name, computer attitude, lord and bank, the capital's name, the
// owner's known spells and the capital's reinforcement. As a screen of
// unit groups it offers the owner's race for enrolment and keeps the
// neutral answers otherwise.
class CCapitalInterf : public CFortificationInterf, public IResetStackExt
{
public:
  static constexpr int kPlayerNameLimit = 15;
  static constexpr int kNameLimit = 20;
  static constexpr int kAmountLimit = 4;

  CCapitalInterf(IDialogHost* host, const CKelmoraID& capitalId);
  ~CCapitalInterf() override;

  CKelPlayer* FindOwner() const;
  CKelmoraID GetOwnerId() const;

  // IResetStackExt
  bool EnrollUnit(const CKelmoraID&, int32_t, const RECT&, int32_t) override { return true; }
  bool ResetStack(int32_t, int32_t) override { return true; }
  bool CanTakeLastUnit() override { return false; }
  // Mode 1 the stack leaders, any other mode every soldier (leaders too);
  // no guardians; of the owner's race, or without race when the owner has
  // none.
  void ListEnrollUnits(std::vector<CKelmoraID>& list, int32_t mode) override;

  // The text id of the reason a ruler's or capital's name is refused (one
  // that is empty or only spaces), or null when both may be taken.
  static const char* NameRefusal(const std::string& ruler, const std::string& capital);

private:
  void OnOk();
  void OnKnownSpells();
  void OnAttitude(CSpinButtonInterf* spin);
  void OnLord(CSpinButtonInterf* spin);

  std::vector<LAttitudesCategory> m_attitudes;
  std::vector<LLordCategory> m_lords;
};
}
