#pragma once

#include "Content/Scenarios/ScenarioDescription.h"
#include "Scenario/Storage/IKelmoraStreamCount.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A reading stream environment over the fields of one object of a
// scenario description: every field the object streams must be the next
// one of the block, of that name, whatever table it belongs to. A counter
// is the field COUNT; a text is one value or three separated by '|'
// (English, German, French). Errors begin with "line N: ".
class CFieldStreamEnv : public IKelmoraStreamEnv
{
public:
  explicit CFieldStreamEnv(const ScenarioDescription::Object& object);
  ~CFieldStreamEnv() override;

  bool IsWriting() const override { return false; }
  bool IsReading() const override { return true; }
  const char* GetError() const override { return m_error.empty() ? nullptr : m_error.c_str(); }
  void SetError(const char* text) override;
  IKelmoraStreamCount* GetCountStream() override;
  IKelmoraStream* FindStream(const char* name, const CStreamKey* key) override;
  bool OpenStream(const char* name, const CStreamKey* key) override;
  bool CloseStream(IKelmoraStream* stream, const char* name, const CStreamKey* key) override;
  bool BeginObject(const CKelmoraID* id) override;
  bool EndObject(const CKelmoraID* id) override;

  // The next field's value when it has that name; null (with a reason)
  // otherwise.
  const std::string* Take(const char* name);
  // True when every field of the block was read.
  bool IsComplete() const { return m_next == m_object.fields.size(); }
  // Records "line N: reason" at the field read last, or at line N.
  void Fail(const std::string& reason);
  void FailAt(int line, const std::string& reason);

private:
  class Stream;
  class Counter;

  const ScenarioDescription::Object& m_object;
  std::size_t m_next = 0;
  std::string m_error;
  std::map<std::pair<std::string, std::string>, std::unique_ptr<Stream>> m_streams;
  std::unique_ptr<Counter> m_counter;
};
