/*
 * Plays a sound and opens one of two screens by the command's flag: the capture popup, whose
 * button ends the task through OnCapture, or a box that is given only its text.
 */
#include "Popups/Events/CTaskOccupyCity.h"

#include "Client/Commands/CCmdOccupyCityMsg.h"
#include "Interface/Handlers/CButtonIntHandler.h"
#include "Popups/Events/CCaptureCityInterf.h"
#include "Sound/SoundEffect.h"
#include "Strategic/Views/ViewTexts.h"

CTaskOccupyCity::CTaskOccupyCity(CTaskManager* manager, CPhase* phase, CCmdOccupyCityMsg* command)
    : CTaskEventNotice(manager, phase, command)
{
  PlayEffect(SoundEffect::kOccupyCity);
  if (command->IsOccupied())
    Show(new CCaptureCityInterf(
        command->GetCity(), this, phase,
        new CButtonIntHandlerTempl<CTaskOccupyCity>(this, &CTaskOccupyCity::OnCapture)));
  else
    ShowBox(ViewText("X005TA0458").c_str());
}

void CTaskOccupyCity::OnCapture()
{
  End();
}
