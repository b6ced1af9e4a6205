#pragma once

#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"
#include "Network2/NetMsgFields.h"

// Objects leave the scenario. They are erased from the client's copy when the
// command plays, after the commands before it.
class CCmdEraseObjMsg : public CommandImpl<CCmdEraseObjMsg, CCommandMsg, kCmdEraseObj>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdEraseObjMsg@@";

  CCmdEraseObjMsg() = default;

  void Serialize(CKyStream& stream) override;
  // Names the identifier as a held object and as one to erase; true.
  bool AddErasedId(CKelmoraID id);
  // Erases every named object from the object map, ascending, then finishes.
  void Execute() override;

  const NetIdSet& GetErasedIds() const noexcept { return m_erased; }

private:
  NetIdSet m_erased;
};
