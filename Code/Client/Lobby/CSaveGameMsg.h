#pragma once

#include "Base/Strings/easy_string.h"
#include "Network2/CNetMsg.h"

// Request of the hosting game: save the game under a file name.
class CSaveGameMsg : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCSaveGameMsg@@";

  CSaveGameMsg() = default;
  explicit CSaveGameMsg(const char* fileName);

  const char* GetMsgName() const override;
  void Serialize(CKyStream& stream) override;

  const char* GetFileName() const noexcept { return m_fileName.c_str(); }

private:
  easy_string m_fileName;
};
