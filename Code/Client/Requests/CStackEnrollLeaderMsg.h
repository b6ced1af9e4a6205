/*
 * Holds the type and name for a new leader and the fortification that enrols it, with the name
 * kept in the message's own string.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/easy_string.h"
#include "Network2/CNetMsg.h"

// Request: a fortification enrols a new leader of a type under a name.
class CStackEnrollLeaderMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCStackEnrollLeaderMsg@@";

  CStackEnrollLeaderMsg() = default;
  CStackEnrollLeaderMsg(CKelmoraID leaderType, CKelmoraID fortification, const char* name);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  CKelmoraID GetLeaderType() const noexcept { return m_leaderType; }
  CKelmoraID GetFortification() const noexcept { return m_fortification; }
  // The pointer belongs to m_name, so it must not be used after the message is gone.
  const char* GetName() const noexcept { return m_name.c_str(); }

private:
  CKelmoraID m_leaderType;
  CKelmoraID m_fortification;
  easy_string m_name;
};
