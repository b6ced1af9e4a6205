#pragma once

#include "Base/CKelmoraID.h"
#include "Popups/Events/CEventPopup.h"

class CCmdChatMsg;
class CPhase;

// What opens a computer player's message: the game phase and the chat
// command the server sent.
struct SAiChatContext
{
  CPhase* phase;
  CCmdChatMsg* command;
};

// A computer player's message to this player, with the speaker's portrait.
// While it shows, the command queue waits; closing it (OK, Enter, Esc)
// gives the command back.
class CAIChatInterf : public CEventPopup
{
public:
  CAIChatInterf(ITask* openingTask, SAiChatContext* context);
  ~CAIChatInterf() override;

  // The computer player who speaks; invalid when no player has the race.
  const CKelmoraID& GetSpeaker() const { return m_speaker; }
  const std::string& GetMessage() const { return m_message; }

private:
  CCmdChatMsg* m_command;
  CKelmoraID m_speaker;
  std::string m_message;
};
