#pragma once

#include "Base/CKelmoraID.h"
#include "Terramaker/Dialogs/Bases/CScenBaseInterf.h"

class CFortification;

namespace terramaker
{
// What the city and capital dialogs share: the fortification edited, the
// modified mark and the reinforcement dialog opened over them.
class CFortificationInterf : public CScenBaseInterf
{
public:
  CFortificationInterf(const char* dialogName, IDialogHost* host, const CKelmoraID& fortificationId);
  ~CFortificationInterf() override;

  void SetModified();
  const CKelmoraID& GetFortificationId() const { return m_fortificationId; }
  CFortification* FindFortification() const;

protected:
  // Opens the reinforcement dialog over this one.
  void OnReinforcement();
  // Redraws the fortification and closes.
  void ShowAndClose();

private:
  CKelmoraID m_fortificationId;
};
}
