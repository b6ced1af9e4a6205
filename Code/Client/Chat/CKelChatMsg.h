#pragma once

#include "Base/Containers/ky_vector.h"
#include "Client/Chat/CNetChat.h"
#include "Data/Enums/Enumerations.h"
#include "Network2/NetMsgFields.h"

#include <cstdint>

// A chat line between players: the sender's race and the races whose players
// are to get it. Clients send it to the server, which passes it on.
//
// Wire form: the chat line, the sender's race (int32), then the recipient
// races as a set.
class CKelChatMsg : public CNetChat
{
public:
  static constexpr const char* kMsgName = ".?AVCKelChatMsg@@";

  CKelChatMsg() = default;
  CKelChatMsg(const ky_vector<LRaceCategory>& recipients, const LRaceCategory& senderRace, uint32_t sender,
              const char* text, const char* name);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  int32_t GetSenderRaceId() const noexcept { return m_senderRace; }
  // The empty constant for an identifier the game data lacks.
  LRaceCategory GetSenderRace() const;
  void SetSenderRace(const LRaceCategory& race) { m_senderRace = race.GetId(); }
  const NetIntSet& GetRecipientIds() const noexcept { return m_recipients; }
  // Clears the list and appends the recipients as constants, ascending.
  void GetRecipients(ky_vector<LRaceCategory>& races) const;

private:
  int32_t m_senderRace = -1;
  NetIntSet m_recipients;
};
