#pragma once

#include "Data/Enums/Enumerations.h"
#include "Terramaker/Dialogs/Fortifications/CFortificationInterf.h"

#include <vector>

class CKelPlayer;
class CSpinButtonInterf;

namespace terramaker
{
// The editor's dialog of a capital and, through it, of its owner: the
// player's name, computer attitude, lord and bank, the capital's name, the
// owner's known spells and the capital's reinforcement.
class CCapitalInterf : public CFortificationInterf
{
public:
  static constexpr int kPlayerNameLimit = 15;
  static constexpr int kNameLimit = 20;
  static constexpr int kAmountLimit = 4;

  CCapitalInterf(IDialogHost* host, const CKelmoraID& capitalId);
  ~CCapitalInterf() override;

  CKelPlayer* FindOwner() const;
  CKelmoraID GetOwnerId() const;

private:
  void OnOk();
  void OnKnownSpells();
  void OnAttitude(CSpinButtonInterf* spin);
  void OnLord(CSpinButtonInterf* spin);

  std::vector<LAttitudesCategory> m_attitudes;
  std::vector<LLordCategory> m_lords;
};
}
