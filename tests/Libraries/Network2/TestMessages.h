/*
 * Provides messages for the network tests and a helper that turns one into bytes. Each message
 * with fields overrides Serialize, calling the base first and then one field helper per member.
 * Frame runs a message through WriteNetMsg into a temporary stream and returns a copy of the
 * result, which tests can compare, cut or damage.
 */
#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Streams/CStreamBits.h"
#include "Base/Strings/easy_string.h"
#include "Network2/BattleResultRecord.h"
#include "Network2/CNetMsg.h"
#include "Network2/NetMsgFields.h"
#include "Network2/NetMsgFraming.h"

#include <cstring>
#include <vector>

// Messages of the tests: one without fields and one with every field kind.
class CTestEmptyMsg : public CNetMsg
{
public:
  const char* GetMsgName() const override { return ".?AVCTestEmptyMsg@@"; }
};

class CTestOtherMsg : public CNetMsg
{
public:
  CTestOtherMsg() = default;
  explicit CTestOtherMsg(int32_t v) : value(v) {}
  const char* GetMsgName() const override { return ".?AVCTestOtherMsg@@"; }
  // The base part goes first, so the value follows whatever the base puts in the stream.
  void Serialize(CKyStream& stream) override
  {
    CNetMsg::Serialize(stream);
    SerializeInt32(stream, value);
  }
  int32_t value = 0;
};

class CTestAllFieldsMsg : public CNetMsg
{
public:
  const char* GetMsgName() const override { return ".?AVCTestAllFieldsMsg@@"; }
  // The order of these calls, not that of the members, sets the layout. A new member travels only
  // if it gets a call here.
  void Serialize(CKyStream& stream) override
  {
    CNetMsg::Serialize(stream);
    SerializeId(stream, id);
    SerializeUInt8(stream, byte);
    SerializeBool(stream, flag);
    SerializeInt32(stream, number);
    SerializeUInt32(stream, word);
    SerializePoint(stream, x, y);
    SerializeEasyString(stream, text);
    SerializeOptionalId(stream, optional);
    SerializeSharedId(stream, shared);
    SerializeCurrency(stream, money);
    SerializeIdSet(stream, ids);
    SerializeIntSet(stream, intSet);
    SerializeIntList(stream, intList);
    SerializeBattleResultRecord(stream, record);
    // sizeof gives 12 because block is an array; for a pointer it would give the pointer's size.
    SerializeBlock(stream, block, sizeof(block));
  }

  CKelmoraID id;
  uint8_t byte = 0;
  bool flag = false;
  int32_t number = 0;
  uint32_t word = 0;
  int32_t x = 0;
  int32_t y = 0;
  easy_string text;
  OwnerPtr<CKelmoraID> optional;
  SmartPtr<CKelmoraID> shared;
  CCurrency money;
  NetIdSet ids;
  NetIntSet intSet;
  NetIntList intList;
  BattleResultRecord record;
  uint8_t block[12] = {};
};

// The framed bytes of a message written into a growable stream.
inline std::vector<uint8_t> Frame(CNetMsg& msg)
{
  CStreamBits stream;
  // A failed write gives an empty vector, never partly written bytes.
  if (!WriteNetMsg(msg, stream))
  {
    return {};
  }
  return std::vector<uint8_t>(stream.GetData(), stream.GetData() + stream.GetSize());
}
