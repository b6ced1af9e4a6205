#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <memory>

class CEditBoxInterf;
class CKelmoraMsgBox;
class CPhaseGame;

// The small popup in which the player names a leader about to be hired
// into a city: a name of the race is proposed; OK (Enter) refuses a name of
// blanks with a message and sends any other with the hire as typed, Cancel
// (Esc) closes the popup without hiring.
class CChangeLeaderNameInterf : public CKelPopupInterf
{
public:
  CChangeLeaderNameInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& unitType,
                          const CKelmoraID& fortificationId);
  ~CChangeLeaderNameInterf() override;

  CEditBoxInterf* GetEdit();

private:
  void OnConfirm();
  void OnCancel();
  void OnMessageClosed(CKelmoraMsgBox* box, bool yes);
  void RemoveMessage();

  CPhaseGame* m_phase;
  CKelmoraID m_unitType;
  CKelmoraID m_fortificationId;
  CKelmoraMsgBox* m_message = nullptr;
};
