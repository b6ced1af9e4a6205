#pragma once

#include "Scenario/Storage/IKelmoraStream.h"

class CKelStreamEnvNet;

// The one stream of the network form: records only count their depth, and
// every field moves its value, without its name, through the environment's
// byte stream.
class CKelStreamNet : public IKelmoraStream
{
public:
  explicit CKelStreamNet(CKelStreamEnvNet* env) : m_env(env) {}

  IKelmoraStreamEnv* GetEnv() const override;
  bool IsWriting() const override;
  bool IsReading() const override;
  const char* GetError() const override;
  void SetError(const char* text) override;

  bool EnterRecord() override;
  // False without a matching EnterRecord.
  bool LeaveRecord() override;

  using IKelmoraStream::StreamString;
  bool StreamString(const char* name, char* buffer, int capacity) override;
  bool StreamInt(const char* name, int* value) override;
  bool StreamByte(const char* name, uint8_t* value) override;
  bool StreamBool(const char* name, bool* value) override;
  bool StreamBinary(const char* name, void* data, int* length, int capacity) override;
  bool StreamId(const char* name, CKelmoraID* id) override;
  bool StreamCurrency(const char* name, CCurrency* value) override;
  bool StreamText(const char* name, CScenarioText* text) override;
  bool StreamOptionalId(const char* name, CKelmoraID** id) override;

private:
  bool Usable() const;
  bool IdValue(const char* name, CKelmoraID* id, bool optional, bool* absent);

  CKelStreamEnvNet* m_env;
  int m_depth = 0;
};
