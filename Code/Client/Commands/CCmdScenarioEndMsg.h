/*
 * Declares the command that reports a finished scenario. As a CCommandExclMsg it stays pending
 * until the interface acknowledges it as well as the queue executing it.
 */
#pragma once

#include "Base/CKelmoraID.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// The scenario is over: its winner, and whether the campaign has no next
// scenario.
class CCmdScenarioEndMsg : public CommandImpl<CCmdScenarioEndMsg, CCommandExclMsg, kCmdScenarioEnd>
{
public:
  // CommandImpl returns this name from GetMsgName, so it identifies the class on the wire.
  static constexpr const char* kMsgName = ".?AVCCmdScenarioEndMsg@@";

  CCmdScenarioEndMsg() = default;
  CCmdScenarioEndMsg(CKelmoraID scenario, CKelmoraID campaign, CKelmoraID winner, uint8_t last);

  void Serialize(CKyStream& stream) override;

  CKelmoraID GetScenario() const noexcept { return m_scenario; }
  CKelmoraID GetCampaign() const noexcept { return m_campaign; }
  CKelmoraID GetWinner() const noexcept { return m_winner; }
  bool IsLast() const noexcept { return m_last != 0; }

private:
  CKelmoraID m_scenario;
  CKelmoraID m_campaign;
  CKelmoraID m_winner;
  // Any nonzero byte counts as true in IsLast.
  uint8_t m_last = 0;
};
