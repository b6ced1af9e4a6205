#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Screens/CKelPopupInterf.h"

#include <memory>

class CEditBoxInterf;
class CKelmoraMsgBox;
class CPhaseGame;

// The small popup in which the player names a leader about to be hired
// into a city: a name of the race is proposed; a name of blanks is refused
// with a message, any other is sent with the hire as typed.
class CChangeLeaderNameInterf : public CKelPopupInterf
{
public:
  CChangeLeaderNameInterf(ITask* openingTask, CPhaseGame* phase, const CKelmoraID& unitType,
                          const CKelmoraID& fortificationId);
  ~CChangeLeaderNameInterf() override;

  CEditBoxInterf* GetEdit();

private:
  void OnClose();
  void OnMessageClosed(CKelmoraMsgBox* box, bool yes);
  void RemoveMessage();

  CPhaseGame* m_phase;
  CKelmoraID m_unitType;
  CKelmoraID m_fortificationId;
  CKelmoraMsgBox* m_message = nullptr;
};
