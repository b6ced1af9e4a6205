#pragma once

#include "Scenario/Storage/IKelmoraStream.h"

class CKelStreamEnvFile;

// A named stream of a save or export file: it only brackets records and
// forwards every field to the environment, which writes or reads it in place.
// A field outside a record fails.
class CKelStreamFile : public IKelmoraStream
{
public:
  explicit CKelStreamFile(CKelStreamEnvFile* env) : m_env(env) {}

  IKelmoraStreamEnv* GetEnv() const override;
  bool IsWriting() const override;
  bool IsReading() const override;
  const char* GetError() const override;
  void SetError(const char* text) override;

  bool EnterRecord() override;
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
  // False, with a text, when no record is open.
  bool InRecord(const char* name);

  CKelStreamEnvFile* m_env;
  bool m_inRecord = false;
};
