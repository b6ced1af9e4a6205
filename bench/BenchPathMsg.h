#pragma once
// The message the network benchmarks carry: a stack's path, as the game's
// move requests carry one.

#include "Network2/CNetMsg.h"
#include "Network2/NetIds.h"
#include "Network2/NetMsgFields.h"

class CBenchPathMsg : public CNetMsg
{
public:
  const char* GetMsgName() const override { return ".?AVCBenchPathMsg@@"; }
  void Serialize(CKyStream& stream) override
  {
    CNetMsg::Serialize(stream);
    SerializeId(stream, stack);
    SerializeIntList(stream, path);
  }
  CKelmoraID stack; // made empty, as the game's messages make their identifiers
  NetIntList path;
};
