#pragma once

#include "Network2/CNetMsg.h"

#include <cstdint>

// A chat line with its sender's network identifier and name.
//
// Wire form after the header: sender (uint32), name (64 bytes), text (256
// bytes); both texts NUL-terminated and zero-filled.
class CNetChat : public CNetMsg
{
public:
  static constexpr const char* kMsgName = ".?AVCNetChat@@";
  static constexpr int kNameSize = 64;
  static constexpr int kTextSize = 256;

  // Sender 0, empty name and text.
  CNetChat() = default;
  // Longer texts are cut to 255 characters, longer names to 63.
  CNetChat(uint32_t sender, const char* text, const char* name);

  const char* GetMsgName() const override;
  // A received name or text always ends in a NUL.
  void Serialize(CKyStream& stream) override;

  const char* GetText() const noexcept { return m_text; }
  const char* GetName() const noexcept { return m_name; }
  uint32_t GetSender() const noexcept { return m_sender; }

private:
  uint32_t m_sender = 0;
  char m_name[kNameSize] = {};
  char m_text[kTextSize] = {};
};
