#pragma once

#include <cstdint>

// One entry of a message map: the wire name of the message class it handles
// and the handling of a received buffer of that class.
class CNetMsgMapEntry
{
public:
  virtual ~CNetMsgMapEntry() = default;
  virtual const char* GetMsgName() const = 0;
  // The buffer holds a checked frame of this entry's class.
  virtual bool Handle(const void* buffer, uint32_t sender) = 0;
};
