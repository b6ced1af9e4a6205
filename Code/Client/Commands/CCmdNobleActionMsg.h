#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Client/Commands/CCommandExclMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Data/Enums/Enumerations.h"
#include "Network2/NetMsgFields.h"

// A noble reaches its target (a stack, fortification, ruin or site); the
// actions its owner may choose travel as their identifiers, none when no
// action is possible. Only the noble's owner answers it.
class CCmdNobleActionMsg : public CommandImpl<CCmdNobleActionMsg, CCommandExclMsg, kCmdNobleAction>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdNobleActionMsg@@";

  CCmdNobleActionMsg() = default;
  CCmdNobleActionMsg(CKelmoraID noble, CKelmoraID target, const NetIntSet& actions);

  void Serialize(CKyStream& stream) override;
  bool NeedsAcknowledge() const override;
  int GetGroupRole() const override;
  // Also finds whether the local player owns the noble.
  void SetTargets(IKelmoraObjectMap* objectMap, CCommandQueue* queue) override;

  // The actions as constants; the empty constant for an identifier the game
  // data lacks.
  void GetActions(ky_vector<LNobleActionCat>& actions) const;
  // The noble's owner when it is the local player; null otherwise.
  const CKelmoraID* GetLocalOwner() const noexcept { return m_localOwner.Get(); }

  CKelmoraID GetNobleStack() const noexcept { return m_noble; }
  CKelmoraID GetTarget() const noexcept { return m_target; }
  const NetIntSet& GetActionIds() const noexcept { return m_actions; }

private:
  CKelmoraID m_noble;
  CKelmoraID m_target;
  NetIntSet m_actions;
  SmartPtr<CKelmoraID> m_localOwner;
};
