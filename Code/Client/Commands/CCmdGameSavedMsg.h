#pragma once

#include "Base/Strings/easy_string.h"
#include "Client/Commands/CCommandMsg.h"
#include "Client/Commands/CommandTypes.h"

#include <cstdint>

// A game was saved (or not) under a file name without folder and extension.
class CCmdGameSavedMsg : public CommandImpl<CCmdGameSavedMsg, CCommandMsg, kCmdGameSaved>
{
public:
  static constexpr const char* kMsgName = ".?AVCCmdGameSavedMsg@@";

  CCmdGameSavedMsg() = default;
  CCmdGameSavedMsg(uint8_t saved, const easy_string& name);

  void Serialize(CKyStream& stream) override;

  bool IsSaved() const noexcept { return m_saved != 0; }
  const easy_string& GetName() const noexcept { return m_name; }

private:
  uint8_t m_saved = 0;
  easy_string m_name;
};
