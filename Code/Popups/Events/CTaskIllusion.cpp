/*
 * Turns the command for an unmasked illusion into one text box, built from the two stacks the
 * command names.
 */
#include "Popups/Events/CTaskIllusion.h"

#include "Client/Commands/CCmdStackIllusionMsg.h"
#include "Client/Session/CPhase.h"
#include "Popups/Events/EventNames.h"
#include "Strategic/Views/ViewTexts.h"

CTaskIllusion::CTaskIllusion(CTaskManager* manager, CPhase* phase, CCmdStackIllusionMsg* command)
    : CTaskEventNotice(manager, phase, command)
{
  // Without a phase the map is null; StackLeaderName then gives empty names and the box still
  // opens.
  ShowBox(MakeText(phase != nullptr ? phase->GetObjectMap() : nullptr, *command).c_str());
}

std::string CTaskIllusion::MakeText(const IKelmoraObjectMap* map, const CCmdStackIllusionMsg& command)
{
  return ViewText("X005TA0408", {{"%KILLER%", StackLeaderName(map, command.GetDestroyerStack())},
                                 {"%ILLUSION%", StackLeaderName(map, command.GetIllusionStack())}});
}
