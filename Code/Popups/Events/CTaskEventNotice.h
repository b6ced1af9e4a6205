#pragma once

#include "Sound/SoundEffect.h"
#include "Strategic/Tasks/CKelFreeTask.h"

#include <memory>

class CCommandMsg;
class CInterface;
class CKelMsgBoxButtonHandler;
class CKelmoraMsgBox;
class CPhase;

// The base of the tasks that tell the player of an event of the map (an
// illusion unmasked, a ruin looted, a city taken, a bag picked up, the
// start of a turn): the task shows one box or popup after another, holds
// the server's command meanwhile and gives it back to the queue when it
// ends, so that the queue goes on only after the player has read all.
class CTaskEventNotice : public CKelFreeTask
{
public:
  // Hides and deletes what is shown, then gives the command back.
  ~CTaskEventNotice() override;

  // What the task shows now; null once it has ended.
  CInterface* GetShown() const { return m_shown.get(); }

protected:
  // The command may be null (nothing to give back).
  CTaskEventNotice(CTaskManager* manager, CPhase* phase, CCommandMsg* command);

  CPhase* GetPhase() const { return m_phase; }
  // Replaces what is shown; the old one goes after this pass, since its own
  // button usually asks for the change.
  void Show(CInterface* next);
  // A one-button box; its button calls the handler, or ends the task when
  // none is given.
  void ShowBox(const char* text, CKelMsgBoxButtonHandler* onButton = nullptr);
  // Ends the task at the top of the next loop pass; nothing is shown after.
  void End();
  bool HasEnded() const { return m_ended; }
  // The sound effect of the effect table's index.
  static void PlayEffect(SoundEffect effect);

private:
  void OnEndButton(CKelmoraMsgBox* box, bool ok);

  CPhase* m_phase;
  CCommandMsg* m_command;
  std::unique_ptr<CInterface> m_shown;
  bool m_ended = false;
};
