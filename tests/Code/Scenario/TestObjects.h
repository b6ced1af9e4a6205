#pragma once

#include "Base/CKelmoraID.h"
#include "Base/Strings/easy_string.h"
#include "Scenario/IKelScenarioObject.h"
#include "Scenario/IKelScenarioObserver.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/IKelmoraStreamCount.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zvtest
{
// The identifier S<index><type code><typeIndex> of a scenario.
CKelmoraID ScenarioId(int scenarioIndex, const char* typeCode, int typeIndex);

// A small scenario object of the tests: an integer and a bounded text in the
// table "STest.dbf". Registered as ".?AVCTestObject@@" for identifiers of
// type "UN". Counts its live instances.
class CTestObject : public IKelScenarioObject
{
public:
  static constexpr const char* kClassName = ".?AVCTestObject@@";
  static constexpr const char* kTable = "STest.dbf";

  explicit CTestObject(const CKelmoraID* id);
  CTestObject(const CKelmoraID& id, int value, const char* name);
  ~CTestObject() override;

  const CKelmoraID* GetId() const override { return &m_id; }
  bool Stream(const IKelmoraObjectMap* map, IKelmoraStreamEnv* env) override;

  static int LiveCount();

  int value = 0;
  easy_string name;
  // When set, Stream fails without recording a reason.
  bool failSilently = false;

private:
  CKelmoraID m_id;
};

// A class derived from a registered one with a name of its own
// (".?AVCTestDerived@@", type "UN").
class CTestDerived : public CTestObject
{
public:
  using CTestObject::CTestObject;
};

// A class derived from a registered one that is not registered itself.
class CTestUnregistered : public CTestObject
{
public:
  using CTestObject::CTestObject;
};

// A stand-in for a container of the root's slot that the scenario library
// does not have yet: it calls the visit operation of its slot's kind with
// itself, and does not stream.
class CTestContainer : public IKelScenarioObserver
{
public:
  CTestContainer(const CKelmoraID& id, int slot) : m_id(id), m_slot(slot) {}
  const CKelmoraID* GetId() const override { return &m_id; }
  bool Stream(const IKelmoraObjectMap*, IKelmoraStreamEnv*) override { return false; }
  bool Accept(CScenarioVisitor* visitor, int mode) override;

private:
  CKelmoraID m_id;
  int m_slot;
};

// An in-memory stream environment that keeps every written item as a
// (name, value) field in order, so that tests can read them, damage them and
// read them back. Its texts begin with "StreamTest: ".
class CMemoryStreamEnv : public IKelmoraStreamEnv
{
public:
  struct Field
  {
    std::string name;
    std::string value;
    friend bool operator==(const Field&, const Field&) = default;
  };

  // A writing environment.
  CMemoryStreamEnv();
  // A reading environment over fields.
  explicit CMemoryStreamEnv(std::vector<Field> fields);
  ~CMemoryStreamEnv() override;

  bool IsWriting() const override { return m_writing; }
  bool IsReading() const override { return !m_writing; }
  const char* GetError() const override { return m_error.empty() ? nullptr : m_error.c_str(); }
  void SetError(const char* text) override;
  IKelmoraStreamCount* GetCountStream() override;
  IKelmoraStream* FindStream(const char* name, const CStreamKey* key) override;
  bool OpenStream(const char* name, const CStreamKey* key) override;
  bool CloseStream(IKelmoraStream* stream, const char* name, const CStreamKey* key) override;
  bool BeginObject(const CKelmoraID* id) override;
  bool EndObject(const CKelmoraID* id) override;

  const std::vector<Field>& Fields() const { return m_fields; }
  std::string Error() const { return m_error; }

  // Writes one field, or reads the next one whose name must be `name`;
  // null when reading fails (the reason recorded).
  bool Put(const std::string& name, const std::string& value);
  const std::string* Take(const std::string& name);

  int opened = 0;
  int closed = 0;
  // Stream names that OpenStream refuses.
  std::vector<std::string> refusedStreams;
  // When set, EndObject fails without recording a reason.
  bool refuseEndMarker = false;

private:
  class Stream;
  class Counter;

  bool m_writing;
  std::vector<Field> m_fields;
  std::size_t m_next = 0;
  std::string m_error;
  std::map<std::pair<std::string, std::string>, std::unique_ptr<Stream>> m_streams;
  std::unique_ptr<Counter> m_counter;
};
}
