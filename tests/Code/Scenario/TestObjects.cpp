/*
 * Implements the small test objects and an in-memory stream environment for them. The environment
 * keeps one ordered list of fields; its streams and its counter are thin views that turn values
 * into text and pass them to Put, or get them back through Take. Reading must ask for the same
 * names in the same order as writing, since Take looks only at the next field. Once an error is
 * recorded, Put and Take refuse further work, so the first failure ends the exchange. Static
 * objects register two of the test classes before a test looks them up.
 */
#include "TestObjects.h"

#include "ObjectFixtures.h"

#include "Base/CCurrency.h"
#include "Base/IdTypeTable.h"
#include "Scenario/CKelmoraScenario.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/CScenarioStreamHolder.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/CStreamRegister.h"
#include "Scenario/Storage/StreamFieldHelpers.h"
#include "Scenario/Storage/StreamRecord.h"
#include "Scenario/Visitors/CScenarioVisitor.h"

#include <cstring>

namespace zvtest
{
namespace
{
// Shared by CTestObject and the classes derived from it, whose inherited constructors run the base
// constructors that count here.
int g_live = 0;

int TypeNumber(const char* code)
{
  return IdTypeTable::Instance().NumberOf(code);
}

// Both classes are registered for the same identifier type, so the class name has to tell them
// apart.
const CStreamRegister<CTestObject> s_testObject(CTestObject::kClassName, TypeNumber("UN"));
const CStreamRegister<CTestDerived> s_testDerived(".?AVCTestDerived@@", TypeNumber("UN"));

// The visit operation of each container kind, by the root's container slot.
using VisitCall = bool (*)(CScenarioVisitor*, int, void*);
// Wraps a visit operation in a plain function. The operation is a template argument, so operations
// with different container types all get the one signature VisitCall and fit in a table.
template <class C, bool (CScenarioVisitor::*Op)(int, C*)> bool Call(CScenarioVisitor* v, int mode, void* c)
{
  return (v->*Op)(mode, static_cast<C*>(c));
}
// The order must follow the slot numbers of CKelmoraScenario, because Accept picks the entry by
// slot. An entry too many does not compile, but one too few would leave a null pointer at the end.
const VisitCall kCalls[CKelmoraScenario::kContainerCount] = {
    Call<CScenarioInfo, &CScenarioVisitor::VisitScenarioInfo>,
    Call<CScenarioHintList, &CScenarioVisitor::VisitHintList>,
    Call<CKelmoraPlan, &CScenarioVisitor::VisitPlan>,
    Call<CKelmoraMap, &CScenarioVisitor::VisitMap>,
    Call<CFortificationList, &CScenarioVisitor::VisitFortificationList>,
    Call<CKelRoadList, &CScenarioVisitor::VisitRoadList>,
    Call<CKelStackList, &CScenarioVisitor::VisitStackList>,
    Call<CKelUnitList, &CScenarioVisitor::VisitUnitList>,
    Call<CKelLandmarkList, &CScenarioVisitor::VisitLandmarkList>,
    Call<CKelItemList, &CScenarioVisitor::VisitItemList>,
    Call<CKelBagList, &CScenarioVisitor::VisitBagList>,
    Call<CKelSiteList, &CScenarioVisitor::VisitSiteList>,
    Call<CKelRuinList, &CScenarioVisitor::VisitRuinList>,
    Call<CKelTombList, &CScenarioVisitor::VisitTombList>,
    Call<CKelMission, &CScenarioVisitor::VisitMission>,
    Call<CKelPlayerList, &CScenarioVisitor::VisitPlayerList>,
    Call<CKelSpellEffects, &CScenarioVisitor::VisitSpellEffects>,
    Call<CKelSpellCast, &CScenarioVisitor::VisitSpellCast>,
    Call<CKelDiplomacy, &CScenarioVisitor::VisitDiplomacy>,
    Call<CKelCrystalList, &CScenarioVisitor::VisitCrystalList>,
    Call<CKelRodList, &CScenarioVisitor::VisitRodList>,
};

}

bool CTestContainer::Accept(CScenarioVisitor* visitor, int mode)
{
  // The slot is used directly as an index, so it must lie from 0 to kContainerCount - 1.
  return kCalls[m_slot](visitor, mode, this);
}

CKelmoraID ScenarioId(int scenarioIndex, const char* typeCode, int typeIndex)
{
  // The code is turned into its number by the same table that the registrations use, so the
  // identifiers made here match the registered types.
  return CKelmoraID::FromParts(2, scenarioIndex, TypeNumber(typeCode), typeIndex);
}

CTestObject::CTestObject(const CKelmoraID* id) : m_id(id != nullptr ? *id : CKelmoraID())
{
  ++g_live;
}

CTestObject::CTestObject(const CKelmoraID& id, int v, const char* n) : value(v), name(n), m_id(id)
{
  ++g_live;
}

CTestObject::~CTestObject()
{
  --g_live;
}

int CTestObject::LiveCount()
{
  return g_live;
}

bool CTestObject::Stream(const IKelmoraObjectMap*, IKelmoraStreamEnv* env)
{
  // The switch is tested first, so a silent failure opens no stream and leaves no error text
  // behind.
  return !failSilently && StreamRecord(env, kTable, nullptr,
                                       [this](IKelmoraStream* stream) {
                                         return stream->StreamInt("VALUE", &value) &&
                                                StreamBoundedString(stream, "NAME", &name);
                                       });
}

// One stream: a record flag over the environment's fields.
class CMemoryStreamEnv::Stream : public IKelmoraStream
{
public:
  explicit Stream(CMemoryStreamEnv* env) : m_env(env) {}

  IKelmoraStreamEnv* GetEnv() const override { return m_env; }
  bool IsWriting() const override { return m_env->IsWriting(); }
  bool IsReading() const override { return m_env->IsReading(); }
  const char* GetError() const override { return m_env->GetError(); }
  void SetError(const char* text) override { m_env->SetError(text); }

  // A stream holds one record at a time: entering fails while one is open or after an error.
  bool EnterRecord() override
  {
    if (m_open || m_env->HasError())
    {
      return false;
    }
    return m_open = true;
  }
  // Closes the record even after an error. The result is false when none was open, which reveals
  // an unpaired call.
  bool LeaveRecord() override
  {
    bool wasOpen = m_open;
    m_open = false;
    return wasOpen;
  }

  bool StreamString(const char* name, char* buffer, int capacity) override
  {
    if (IsWriting())
    {
      return Put(name, buffer);
    }
    const std::string* value = Get(name);
    if (value == nullptr)
    {
      return false;
    }
    // The capacity includes the terminating zero, so a text of 4 characters needs a capacity of 5.
    if (value->size() + 1 > static_cast<std::size_t>(capacity))
    {
      return Fail("Error reading string '%s'", name);
    }
    std::memcpy(buffer, value->c_str(), value->size() + 1);
    return true;
  }
  bool StreamInt(const char* name, int* value) override
  {
    if (IsWriting())
    {
      return Put(name, std::to_string(*value));
    }
    const std::string* text = Get(name);
    if (text == nullptr)
    {
      return false;
    }
    *value = std::stoi(*text);
    return true;
  }
  bool StreamByte(const char* name, uint8_t* value) override
  {
    // Starts from the current value because StreamInt sends it when writing. A byte is thus stored
    // as decimal text, like an integer.
    int wide = *value;
    if (!StreamInt(name, &wide))
    {
      return false;
    }
    *value = static_cast<uint8_t>(wide);
    return true;
  }
  bool StreamBool(const char* name, bool* value) override
  {
    // Written as "1" or "0"; on reading, any number other than zero means true.
    int wide = *value ? 1 : 0;
    if (!StreamInt(name, &wide))
    {
      return false;
    }
    *value = wide != 0;
    return true;
  }
  bool StreamBinary(const char* name, void* data, int* length, int capacity) override
  {
    if (IsWriting())
    {
      // The explicit length keeps zero bytes inside the data, and a negative length is written as
      // empty.
      return Put(name, std::string(static_cast<const char*>(data), *length > 0 ? *length : 0));
    }
    const std::string* value = Get(name);
    if (value == nullptr)
    {
      return false;
    }
    // No terminator is stored here, so data may fill the whole capacity, unlike in StreamString.
    if (value->size() > static_cast<std::size_t>(capacity))
    {
      return Fail("Error reading binary '%s'", name);
    }
    std::memcpy(data, value->data(), value->size());
    *length = static_cast<int>(value->size());
    return true;
  }
  bool StreamId(const char* name, CKelmoraID* id) override
  {
    if (IsWriting())
    {
      // A null or invalid identifier is refused without an error text; nothing is written for it.
      return id != nullptr && id->IsValid() && Put(name, IdText(*id));
    }
    const std::string* value = Get(name);
    if (value == nullptr)
    {
      return false;
    }
    // Parsed into a local first, so the caller's identifier stays unchanged when the stored text
    // is invalid.
    CKelmoraID read(value->c_str());
    if (!read.IsValid())
    {
      return Fail("Invalid id '%s', field '%s'", value->c_str(), name);
    }
    *id = read;
    return true;
  }
  bool StreamCurrency(const char* name, CCurrency* value) override
  {
    char text[CCurrency::kTextSize];
    if (IsWriting())
    {
      return value->IsValid() && Put(name, value->ToString(text));
    }
    const std::string* stored = Get(name);
    if (stored == nullptr)
    {
      return false;
    }
    // As with identifiers, the caller's value is replaced only once the stored text has proved
    // valid.
    CCurrency read;
    read.Parse(stored->c_str());
    if (!read.IsValid())
    {
      return Fail("Invalid currency '%s', field '%s'", stored->c_str(), name);
    }
    *value = read;
    return true;
  }
  // A text becomes three fields in a fixed order; NAME, for example, gives NAME_ENGLISH,
  // NAME_GERMAN and NAME_FRENCH.
  bool StreamText(const char* name, CScenarioText* text) override
  {
    const std::string base = name;
    if (IsWriting())
    {
      return Put(base + "_ENGLISH", text->English().c_str()) &&
             Put(base + "_GERMAN", text->German().c_str()) && Put(base + "_FRENCH", text->French().c_str());
    }
    const std::string* english = Get(base + "_ENGLISH");
    // Each field is taken only if the one before it was found, so a single check of the last
    // pointer covers all three and only the first missing name is reported.
    const std::string* german = english ? Get(base + "_GERMAN") : nullptr;
    const std::string* french = german ? Get(base + "_FRENCH") : nullptr;
    if (french == nullptr)
    {
      return false;
    }
    text->SetAll(english->c_str(), german->c_str(), french->c_str());
    return true;
  }
  bool StreamOptionalId(const char* name, CKelmoraID** id) override
  {
    if (IsWriting())
    {
      // An absent identifier is written as an empty field, so the record has the same fields with
      // or without it.
      return *id == nullptr ? Put(name, "") : StreamId(name, *id);
    }
    const std::string* value = Get(name);
    if (value == nullptr)
    {
      return false;
    }
    if (value->empty())
    {
      *id = nullptr;
      return true;
    }
    CKelmoraID read(value->c_str());
    if (!read.IsValid())
    {
      return Fail("Invalid id '%s', field '%s'", value->c_str(), name);
    }
    *id = new CKelmoraID(read);
    // The caller owns the new identifier. The previous pointer is overwritten and not deleted, so
    // the caller must not leave its only reference to an object there when reading.
    return true;
  }

private:
  // The field methods reach the environment through Put and Get, so outside an open record they
  // fail, and without an error text.
  bool Put(const std::string& name, const std::string& value) { return m_open && m_env->Put(name, value); }
  const std::string* Get(const std::string& name) { return m_open ? m_env->Take(name) : nullptr; }
  // Records the formatted reason and returns false, so that a caller can fail in one statement. A
  // message that does not fit in the buffer is cut.
  template <class... Args> bool Fail(const char* format, Args... args)
  {
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    m_env->SetError(text);
    return false;
  }

  CMemoryStreamEnv* m_env;
  bool m_open = false;
};

// The counter: the identifier's text as the field name, then the value.
class CMemoryStreamEnv::Counter : public IKelmoraStreamCount
{
public:
  explicit Counter(CMemoryStreamEnv* env) : m_env(env) {}

  // Works on the environment directly, so no record has to be open. The first argument is not
  // used.
  bool StreamCount(int*, const CKelmoraID* id, int* value) override
  {
    std::string name = IdText(*id);
    if (m_env->IsWriting())
    {
      return m_env->Put(name, std::to_string(*value));
    }
    const std::string* text = m_env->Take(name);
    if (text == nullptr)
    {
      return false;
    }
    *value = std::stoi(*text);
    return true;
  }

private:
  CMemoryStreamEnv* m_env;
};

CMemoryStreamEnv::CMemoryStreamEnv() : m_writing(true) {}

CMemoryStreamEnv::CMemoryStreamEnv(std::vector<Field> fields) : m_writing(false), m_fields(std::move(fields))
{
}

// Defined here, where Stream and Counter are complete, because the owning pointers to them cannot
// be destroyed with the header's forward declarations alone.
CMemoryStreamEnv::~CMemoryStreamEnv() = default;

// Adds one line per call. The text "bad" becomes "StreamTest: bad", while a text that already has
// the prefix keeps just one. A null text still leaves a line with the prefix, so it counts as an
// error.
void CMemoryStreamEnv::SetError(const char* text)
{
  static const std::string prefix = "StreamTest: ";
  std::string line = text != nullptr ? text : "";
  if (line.compare(0, prefix.size(), prefix) != 0)
  {
    line = prefix + line;
  }
  m_error += line + "\n";
}

// Created on the first request; later calls return the same object, which the environment owns.
IKelmoraStreamCount* CMemoryStreamEnv::GetCountStream()
{
  if (!m_counter)
  {
    m_counter = std::make_unique<Counter>(this);
  }
  return m_counter.get();
}

IKelmoraStream* CMemoryStreamEnv::FindStream(const char* name, const CStreamKey* key)
{
  // A null key is looked up as an empty text. OpenStream and CloseStream build the pair the same
  // way, which they must for a stream to be found again.
  auto found = m_streams.find({name, key != nullptr ? key->ToText().c_str() : ""});
  return found == m_streams.end() ? nullptr : found->second.get();
}

bool CMemoryStreamEnv::OpenStream(const char* name, const CStreamKey* key)
{
  for (const std::string& refused : refusedStreams)
  {
    if (refused == name)
    {
      // Refused without an error text, and without counting as opened.
      return false;
    }
  }
  // Nothing is inserted when the same name and key are already open, so a second opening fails and
  // the count stays.
  auto inserted =
      m_streams.emplace(std::make_pair(std::string(name), std::string(key ? key->ToText().c_str() : "")),
                        std::make_unique<Stream>(this));
  opened += inserted.second ? 1 : 0;
  return inserted.second;
}

bool CMemoryStreamEnv::CloseStream(IKelmoraStream*, const char* name, const CStreamKey* key)
{
  // Counts the call even if no such stream is open; the result tells whether one was removed.
  // Removal destroys the stream, so pointers to it end here.
  ++closed;
  return m_streams.erase({name, key != nullptr ? key->ToText().c_str() : ""}) == 1;
}

bool CMemoryStreamEnv::BeginObject(const CKelmoraID*)
{
  if (IsWriting())
  {
    // The marker is an ordinary field in the list, so reading checks its place among the others.
    // The identifier is not stored.
    return Put("BEGOBJECT", "");
  }
  return Take("BEGOBJECT") != nullptr;
}

bool CMemoryStreamEnv::EndObject(const CKelmoraID*)
{
  // Tested before anything else, so a refused end neither adds a field nor moves the reading
  // position.
  if (refuseEndMarker)
  {
    return false;
  }
  if (IsWriting())
  {
    return Put("ENDOBJECT", "");
  }
  return Take("ENDOBJECT") != nullptr;
}

bool CMemoryStreamEnv::Put(const std::string& name, const std::string& value)
{
  if (HasError())
  {
    return false;
  }
  m_fields.push_back({name, value});
  return true;
}

// Moves the position on only when the name matches. If the next field is VALUE, asking for NAME
// records "Invalid field id 'NAME'" and returns null; reading past the end does the same. The
// result points into the field list and is not a copy.
const std::string* CMemoryStreamEnv::Take(const std::string& name)
{
  if (HasError())
  {
    return nullptr;
  }
  if (m_next >= m_fields.size() || m_fields[m_next].name != name)
  {
    SetError(("Invalid field id '" + name + "'").c_str());
    return nullptr;
  }
  return &m_fields[m_next++].value;
}
}
