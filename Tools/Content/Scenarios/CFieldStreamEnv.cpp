/*
 * Feeds the fields of one described scenario object to code that reads through the IKelmoraStream
 * interface. All streams and the counter share one cursor into the object's field list, so fields
 * must be asked for in exactly the order they are written, whichever stream asks. Take checks the
 * name and moves the cursor, and the Stream methods turn the text into the wanted type. The first
 * failure is kept with its line number, and after it no more fields are handed out. A stream must
 * be opened before it is found, and a record entered before its fields are read.
 */
#include "Content/Scenarios/CFieldStreamEnv.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"

#include <cctype>
#include <cstring>

namespace
{
// Accepts an optional minus sign and digits only: no plus sign, no spaces. The value is written
// only on success.
bool ParseInt(const std::string& text, int* value)
{
  std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
  // Refuses "" and a lone "-". The longest valid text, "-2147483648", has 11 characters, and 11
  // digits cannot overflow the long long below.
  if (i == text.size() || text.size() > 11)
  {
    return false;
  }
  long long result = 0;
  for (; i < text.size(); ++i)
  {
    if (!std::isdigit(static_cast<unsigned char>(text[i])))
    {
      return false;
    }
    result = result * 10 + (text[i] - '0');
  }
  result = text[0] == '-' ? -result : result;
  // Needed because 11 characters can still exceed an int: "2147483648" gets this far and is
  // refused here.
  if (result < -2147483648LL || result > 2147483647LL)
  {
    return false;
  }
  *value = static_cast<int>(result);
  return true;
}
}

class CFieldStreamEnv::Stream : public IKelmoraStream
{
public:
  explicit Stream(CFieldStreamEnv* env) : m_env(env) {}

  IKelmoraStreamEnv* GetEnv() const override { return m_env; }
  bool IsWriting() const override { return false; }
  bool IsReading() const override { return true; }
  const char* GetError() const override { return m_env->GetError(); }
  void SetError(const char* text) override { m_env->SetError(text); }
  // Records do not nest: entering a second one before leaving the first fails without setting an
  // error.
  bool EnterRecord() override
  {
    if (m_open || m_env->HasError())
    {
      return false;
    }
    return m_open = true;
  }
  bool LeaveRecord() override
  {
    const bool wasOpen = m_open;
    m_open = false;
    return wasOpen;
  }
  bool StreamString(const char* name, char* buffer, int capacity) override
  {
    const std::string* value = Get(name);
    if (value == nullptr)
    {
      return false;
    }
    // The capacity must include the terminating zero, so a text of 10 characters needs a buffer of
    // 11. Longer text is refused, not cut.
    if (value->size() + 1 > static_cast<std::size_t>(capacity))
    {
      return Fail(std::string("text too long for field ") + name);
    }
    std::memcpy(buffer, value->c_str(), value->size() + 1);
    return true;
  }
  bool StreamInt(const char* name, int* value) override
  {
    const std::string* text = Get(name);
    // Fail returns false, so a bad number records its message and makes the whole expression
    // false. A null text already has its error set.
    return text != nullptr &&
           (ParseInt(*text, value) || Fail(std::string("field ") + name + " needs a number"));
  }
  bool StreamByte(const char* name, uint8_t* value) override
  {
    int wide = 0;
    if (!StreamInt(name, &wide))
    {
      return false;
    }
    // Checked on the int, before narrowing would turn 256 into 0.
    if (wide < 0 || wide > 255)
    {
      return Fail(std::string("field ") + name + " needs 0..255");
    }
    *value = static_cast<uint8_t>(wide);
    return true;
  }
  bool StreamBool(const char* name, bool* value) override
  {
    const std::string* text = Get(name);
    if (text == nullptr)
    {
      return false;
    }
    if (*text != "0" && *text != "1")
    {
      return Fail(std::string("field ") + name + " needs 0 or 1");
    }
    *value = *text == "1";
    return true;
  }
  bool StreamBinary(const char* name, void*, int*, int) override
  {
    // False on both paths: a missing field has its error from Get, and a present one is refused
    // because binary data has no text form here.
    return Get(name) != nullptr && Fail(std::string("field ") + name + " cannot be described");
  }
  bool StreamId(const char* name, CKelmoraID* id) override
  {
    const std::string* value = Get(name);
    if (value == nullptr)
    {
      return false;
    }
    const CKelmoraID read(value->c_str());
    // The length is tested on the text itself, besides the validity of the parsed identifier. The
    // target is written only once both hold.
    if (value->size() != 10 || !read.IsValid())
    {
      return Fail(std::string("field ") + name + " needs an identifier, not '" + *value + "'");
    }
    *id = read;
    return true;
  }
  bool StreamCurrency(const char* name, CCurrency* value) override
  {
    const std::string* text = Get(name);
    if (text == nullptr)
    {
      return false;
    }
    CCurrency read;
    read.Parse(text->c_str());
    if (!read.IsValid())
    {
      return Fail(std::string("field ") + name + " needs a currency like G0100:R0000:Y0000:E0000:W0000");
    }
    *value = read;
    return true;
  }
  bool StreamText(const char* name, CScenarioText* text) override
  {
    const std::string* value = Get(name);
    std::string parts[3];
    if (value == nullptr)
    {
      return false;
    }
    // An empty result means the text was split into its three parts; otherwise it is the end of
    // the error message.
    const std::string problem = SplitLanguageTexts(*value, parts);
    if (!problem.empty())
    {
      return Fail(std::string("field ") + name + " " + problem);
    }
    text->SetAll(parts[0].c_str(), parts[1].c_str(), parts[2].c_str());
    return true;
  }
  bool StreamOptionalId(const char* name, CKelmoraID** id) override
  {
    const std::string* value = Get(name);
    if (value == nullptr)
    {
      return false;
    }
    // An empty value is valid here and means no identifier, unlike in StreamId.
    if (value->empty())
    {
      *id = nullptr;
      return true;
    }
    // A present identifier is handed over as a new object; this class keeps no pointer to it and
    // does not delete it.
    const CKelmoraID read(value->c_str());
    if (value->size() != 10 || !read.IsValid())
    {
      return Fail(std::string("field ") + name + " needs an identifier or nothing, not '" + *value + "'");
    }
    *id = new CKelmoraID(read);
    return true;
  }

private:
  const std::string* Get(const char* name)
  {
    if (!m_open)
    {
      m_env->Fail(std::string("field ") + name + " outside a record");
      return nullptr;
    }
    return m_env->Take(name);
  }
  bool Fail(const std::string& reason)
  {
    m_env->Fail(reason);
    return false;
  }

  CFieldStreamEnv* m_env;
  bool m_open = false;
};

class CFieldStreamEnv::Counter : public IKelmoraStreamCount
{
public:
  explicit Counter(CFieldStreamEnv* env) : m_env(env) {}

  bool StreamCount(int* /*type*/, const CKelmoraID* /*id*/, int* value) override
  {
    // Taken straight from the environment, so no record need be open, but COUNT must still be the
    // next field.
    const std::string* text = m_env->Take("COUNT");
    if (text == nullptr)
    {
      return false;
    }
    if (!ParseInt(*text, value) || *value < 0)
    {
      m_env->Fail("COUNT needs a number of 0 or more");
      return false;
    }
    return true;
  }

private:
  CFieldStreamEnv* m_env;
};

CFieldStreamEnv::CFieldStreamEnv(const ScenarioDescription::Object& object)
    : m_object(object), m_counter(std::make_unique<Counter>(this))
{
}

// Defined here, where Stream and Counter are complete types, as the unique_ptr members need to
// destroy them.
CFieldStreamEnv::~CFieldStreamEnv() = default;

void CFieldStreamEnv::SetError(const char* text)
{
  // The line of the field read last, where a refused value stands.
  const int line = m_next > 0 ? m_object.fields[m_next - 1].line : m_object.line;
  FailAt(line, text != nullptr ? text : "error");
}

void CFieldStreamEnv::FailAt(int line, const std::string& reason)
{
  // Only the first error is kept, since later ones tend to follow from it.
  if (m_error.empty())
  {
    m_error = "line " + std::to_string(line) + ": " + reason;
  }
}

void CFieldStreamEnv::Fail(const std::string& reason)
{
  SetError(reason.c_str());
}

IKelmoraStreamCount* CFieldStreamEnv::GetCountStream()
{
  // No counter is handed out after an error, so callers must check for null.
  return HasError() ? nullptr : m_counter.get();
}

IKelmoraStream* CFieldStreamEnv::FindStream(const char* name, const CStreamKey* key)
{
  const auto it = m_streams.find({name, key != nullptr ? key->ToText().c_str() : ""});
  return it != m_streams.end() ? it->second.get() : nullptr;
}

bool CFieldStreamEnv::OpenStream(const char* name, const CStreamKey* key)
{
  if (HasError())
  {
    return false;
  }
  // Looking up a missing entry creates an empty one, which is filled below. Opening the same name
  // and key again keeps the existing stream and its open record.
  auto& stream = m_streams[{name, key != nullptr ? key->ToText().c_str() : ""}];
  if (!stream)
  {
    stream = std::make_unique<Stream>(this);
  }
  return true;
}

bool CFieldStreamEnv::CloseStream(IKelmoraStream* /*stream*/, const char* name, const CStreamKey* key)
{
  // The stream is found by name and key, not by the pointer, and destroyed, so pointers to it from
  // FindStream are dead afterwards. Closing one that is not open returns false.
  return m_streams.erase({name, key != nullptr ? key->ToText().c_str() : ""}) == 1;
}

bool CFieldStreamEnv::BeginObject(const CKelmoraID* /*id*/)
{
  return !HasError();
}

bool CFieldStreamEnv::EndObject(const CKelmoraID* /*id*/)
{
  return !HasError();
}

// Returns the value of the next field if it has this name, or null with the error set. A wrong
// name does not move the cursor.
const std::string* CFieldStreamEnv::Take(const char* name)
{
  if (HasError())
  {
    return nullptr;
  }
  if (m_next >= m_object.fields.size())
  {
    Fail(std::string("field ") + name + " missing before end");
    return nullptr;
  }
  const ScenarioDescription::Field& field = m_object.fields[m_next];
  if (field.name != name)
  {
    // Names the line of the unexpected field itself; Fail would give the line of the field before
    // it, as the cursor has not moved yet.
    FailAt(field.line, "expected field " + std::string(name) + ", found " + field.name);
    return nullptr;
  }
  // Moved before the value is converted, so that a refusal by the caller is reported at this
  // field's line.
  ++m_next;
  return &field.value;
}
