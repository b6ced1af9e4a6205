/*
 * Reads or writes the rows of one filtered database table, a record at a time. A caller enters a
 * record, streams its fields by name and leaves it, which moves the table to the next row; the
 * same calls serve both directions, chosen by the environment. The identifier, currency and binary
 * methods turn their values into text and pass through StreamString, where the code page and
 * length are handled. Errors are kept in the environment, so one failure stops the other streams
 * that share it.
 */
#include "Scenario/Storage/CKelStreamDB.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Strings/BinaryText.h"
#include "Base/Strings/CodePage.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/CScenarioTextTable.h"
#include "Scenario/Storage/CKelStreamEnvDB.h"
#include "Scenario/Storage/StreamByteAsInt.h"
#include "Scenario/Storage/StreamErrors.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
constexpr int kIdTextSize = 11;

const char* NameOf(const char* name)
{
  // Names may be null, and neither building a std::string from null nor printing it with %s is
  // defined.
  return name != nullptr ? name : "";
}
}

CKelStreamDB::CKelStreamDB(CKelStreamEnvDB* env, const CDBTable& table, const CStreamKey& key)
    : m_env(env), m_table(table), m_key(key)
{
}

IKelmoraStreamEnv* CKelStreamDB::GetEnv() const
{
  return m_env;
}

bool CKelStreamDB::IsWriting() const
{
  return m_env->IsWriting();
}

bool CKelStreamDB::IsReading() const
{
  return m_env->IsReading();
}

const char* CKelStreamDB::GetError() const
{
  return m_env->GetError();
}

void CKelStreamDB::SetError(const char* text)
{
  const char* table = m_table.IsOpen() ? m_table.GetName() : "Unknown table";
  const std::string message = std::string("StreamDB: ") + NameOf(text) + " \nTable: '" + NameOf(table) +
                              "' \nQuery: '" + m_key.ToText().c_str() + "'";
  m_env->SetError(message.c_str());
}

bool CKelStreamDB::TableFailed()
{
  const char* reason = m_table.GetErrorText();
  // The table may have no text of its own, and the error should not be recorded empty.
  SetError(reason != nullptr && *reason != '\0' ? reason : "Table error");
  return false;
}

bool CKelStreamDB::Usable(const char* name)
{
  if (m_env->HasError())
  {
    return false;
  }
  if (!m_inRecord)
  {
    RecordStreamError(this, "No record open, field '%s'", NameOf(name));
    return false;
  }
  return true;
}

bool CKelStreamDB::WriteRowKey()
{
  // Writes the values that the filter selects by, so that the row is found again when the table is
  // opened with the same scenario and key.
  if (!m_table.WriteString(CKelStreamEnvDB::kScenarioField, m_env->GetRowLabel()))
  {
    return TableFailed();
  }
  for (int i = 0; i < m_key.GetCount(); ++i)
  {
    const CStreamKey::Entry* entry = m_key.GetEntry(i);
    if (!m_table.WriteString(entry->name, entry->value))
    {
      return TableFailed();
    }
  }
  return true;
}

bool CKelStreamDB::EnterRecord()
{
  if (m_env->HasError())
  {
    return false;
  }
  if (m_inRecord)
  {
    RecordStreamError(this, "Record already open");
    return false;
  }
  // Set before the row is checked, so a record whose entry fails still counts as open until
  // LeaveRecord.
  m_inRecord = true;
  ++m_record;
  if (IsReading())
  {
    if (m_table.Eof())
    {
      RecordStreamError(this, "Error reading past end of file");
      return false;
    }
    return true;
  }
  // Rows left from an earlier save are reused in order; a blank one is appended only past the
  // last. Editing must begin before the key fields are written.
  if (m_table.Eof() && !m_table.AppendBlank())
  {
    return TableFailed();
  }
  if (!m_table.BeginEdit())
  {
    return TableFailed();
  }
  return WriteRowKey();
}

bool CKelStreamDB::LeaveRecord()
{
  if (!m_inRecord)
  {
    return false;
  }
  m_inRecord = false;
  if (m_env->HasError())
  {
    // With an error pending the row is neither committed nor passed, yet the answer is true.
    // Callers must therefore test their field results too.
    return true;
  }
  // The edit is ended before the move, while the table still stands on the row it belongs to.
  if (IsWriting() && !m_table.EndEdit())
  {
    return TableFailed();
  }
  return m_table.Next() || TableFailed();
}

bool CKelStreamDB::DeleteUnreached()
{
  if (!IsWriting() || m_env->HasError())
  {
    return !m_env->HasError();
  }
  // Starts at the row after the last record left: if five rows were selected and three written,
  // the fourth and fifth go. It must therefore run after the final LeaveRecord.
  while (!m_table.Eof())
  {
    if (!m_table.BeginEdit() || !m_table.Delete() || !m_table.EndEdit() || !m_table.Next())
    {
      return TableFailed();
    }
  }
  return true;
}

bool CKelStreamDB::StreamString(const char* name, char* buffer, int capacity)
{
  if (buffer == nullptr || capacity < 1 || !Usable(name))
  {
    return false;
  }
  if (IsWriting())
  {
    // The capacity includes the terminator, so a length equal to it means that no terminator was
    // found within the buffer.
    const std::size_t length = strnlen(buffer, static_cast<std::size_t>(capacity));
    if (length == static_cast<std::size_t>(capacity))
    {
      RecordStreamError(this, "Unterminated string '%s'", NameOf(name));
      return false;
    }
    // Tables hold text in the OEM code page, memory holds it in ANSI; reading converts the other
    // way.
    const std::string stored = AnsiToOem(std::string_view(buffer, length));
    return m_table.WriteString(name, stored.c_str()) || TableFailed();
  }
  char stored[kFieldBufferSize];
  if (!m_table.ReadString(name, stored, sizeof stored))
  {
    return TableFailed();
  }
  const std::size_t length = std::strlen(stored);
  // A text of 10 characters needs a capacity of 11. A longer one is refused, not cut, and the
  // caller's buffer is left as it was.
  if (length + 1 > static_cast<std::size_t>(capacity))
  {
    RecordStreamError(this, "Invalid string length %d, buffer %d, field '%s'", static_cast<int>(length + 1),
                      capacity, NameOf(name));
    return false;
  }
  // The conversion must keep the length, since the copy below uses the one measured before it.
  OemToAnsiInPlace(stored);
  std::memcpy(buffer, stored, length + 1);
  return true;
}

bool CKelStreamDB::StreamInt(const char* name, int* value)
{
  if (value == nullptr || !Usable(name))
  {
    return false;
  }
  if (IsWriting())
  {
    return m_table.WriteInt(name, *value) || TableFailed();
  }
  int32_t stored = 0;
  if (!m_table.ReadInt(name, stored))
  {
    return TableFailed();
  }
  *value = stored;
  return true;
}

bool CKelStreamDB::StreamByte(const char* name, uint8_t* value)
{
  return StreamByteAsInt(this, name, value);
}

bool CKelStreamDB::StreamBool(const char* name, bool* value)
{
  if (value == nullptr || !Usable(name))
  {
    return false;
  }
  if (IsWriting())
  {
    return m_table.WriteBool(name, *value) || TableFailed();
  }
  bool stored = false;
  if (!m_table.ReadBool(name, stored))
  {
    return TableFailed();
  }
  *value = stored;
  return true;
}

bool CKelStreamDB::StreamBinary(const char* name, void* data, int* length, int capacity)
{
  if (length == nullptr || capacity < 0 || (data == nullptr && capacity > 0) || !Usable(name))
  {
    return false;
  }
  char text[kFieldBufferSize] = {};
  if (IsWriting())
  {
    // Checked before encoding, because the encoder is not told how large the text buffer is.
    if (*length < 0 || *length > capacity || EncodedBinaryTextSize(*length) > kFieldBufferSize)
    {
      RecordStreamError(this, "Invalid binary length %d, buffer %d, field '%s'", *length, capacity,
                        NameOf(name));
      return false;
    }
    int encoded = 0;
    EncodeBinaryText(text, &encoded, static_cast<const uint8_t*>(data), *length);
    return StreamString(name, text);
  }
  if (!StreamString(name, text))
  {
    return false;
  }
  const int characters = static_cast<int>(std::strlen(text));
  // Each character carries six bits, so 8 characters give 6 bytes and 10 give 7, the odd bits
  // being dropped. The size is compared with the capacity before anything is decoded.
  const int decodedSize = characters * 6 / 8;
  if (decodedSize > capacity)
  {
    RecordStreamError(this, "Invalid binary length %d, buffer %d, field '%s'", decodedSize, capacity,
                      NameOf(name));
    return false;
  }
  for (int i = 0; i < characters; ++i)
  {
    // The range 33 to 96 has exactly 64 characters, one for each six-bit value.
    if (text[i] < 33 || text[i] > 96)
    {
      RecordStreamError(this, "Invalid binary text, field '%s'", NameOf(name));
      return false;
    }
  }
  uint8_t decoded[kFieldBufferSize];
  int decodedLength = 0;
  DecodeBinaryText(decoded, &decodedLength, text, characters);
  // The data pointer may be null when the capacity is 0, and memcpy must not be given null even
  // for no bytes.
  if (decodedLength > 0)
  {
    std::memcpy(data, decoded, static_cast<std::size_t>(decodedLength));
  }
  *length = decodedLength;
  return true;
}

bool CKelStreamDB::StreamId(const char* name, CKelmoraID* id)
{
  if (m_env->HasError())
  {
    return false;
  }
  // An invalid identifier is an error in both calls that write one; an absent identifier can only
  // be stored through StreamOptionalId, as empty text.
  if (id == nullptr || (IsWriting() && !id->IsValid()))
  {
    RecordStreamError(this, "Invalid id 'INVALID-ID', field '%s'", NameOf(name));
    return false;
  }
  char text[kIdTextSize] = {};
  if (IsWriting())
  {
    id->ToString(text);
    return StreamString(name, text);
  }
  if (!StreamString(name, text))
  {
    return false;
  }
  // The text is checked before an identifier is built from it, so the caller's one changes only on
  // success.
  if (!IsValidIdText(text))
  {
    RecordStreamError(this, "Invalid id '%s', field '%s'", text, NameOf(name));
    return false;
  }
  *id = CKelmoraID(text);
  return true;
}

bool CKelStreamDB::StreamOptionalId(const char* name, CKelmoraID** id)
{
  if (id == nullptr || m_env->HasError())
  {
    return false;
  }
  if (IsWriting())
  {
    if (*id == nullptr)
    {
      char empty[1] = {};
      return StreamString(name, empty);
    }
    return StreamId(name, *id);
  }
  char text[kIdTextSize] = {};
  if (!StreamString(name, text))
  {
    return false;
  }
  if (text[0] == '\0')
  {
    *id = nullptr;
    return true;
  }
  if (!IsValidIdText(text))
  {
    RecordStreamError(this, "Invalid id '%s', field '%s'", text, NameOf(name));
    return false;
  }
  *id = new CKelmoraID(text);
  return true;
}

bool CKelStreamDB::StreamCurrency(const char* name, CCurrency* value)
{
  if (value == nullptr || m_env->HasError())
  {
    return false;
  }
  char text[CCurrency::kTextSize] = {};
  if (IsWriting())
  {
    // Turned into text before the validity test so that the error message can quote it.
    value->ToString(text);
    if (!value->IsValid())
    {
      RecordStreamError(this, "Invalid currency '%s', field '%s'", text, NameOf(name));
      return false;
    }
    return StreamString(name, text);
  }
  if (!StreamString(name, text))
  {
    return false;
  }
  // Parsed into a local first, so a bad text leaves the caller's amount untouched.
  CCurrency parsed;
  parsed.Parse(text);
  if (!parsed.IsValid())
  {
    RecordStreamError(this, "Invalid currency '%s', field '%s'", text, NameOf(name));
    return false;
  }
  *value = parsed;
  return true;
}

std::string CKelStreamDB::TextFieldName(const CKelmoraID& owner, const char* name)
{
  // A new entry starts at record 0 and count 0. If a field "TXT" of one owner is streamed in
  // records 1 and 4, it is filed as "TXT" and then "TXT#2"; a second call within record 4 gives
  // "TXT#2" again. The numbers follow the order of the calls, so reading must visit the texts in
  // the order they were written.
  auto& use = m_textUses[{owner.GetValue(), NameOf(name)}];
  if (use.second == 0 || use.first != m_record)
  {
    use.first = m_record;
    ++use.second;
  }
  return use.second == 1 ? std::string(NameOf(name))
                         : std::string(NameOf(name)) + "#" + std::to_string(use.second);
}

bool CKelStreamDB::StreamText(const char* name, CScenarioText* text)
{
  if (text == nullptr || !Usable(name))
  {
    return false;
  }
  CScenarioTextTable* table = m_env->GetTextTable();
  if (table == nullptr || !table->IsUsable())
  {
    // An error already recorded is kept, since it may be the reason why the table is unusable.
    // This message goes directly to the environment, without this stream's table and key.
    if (!m_env->HasError())
    {
      m_env->SetError("StreamTextDB: Invalid text table");
    }
    return false;
  }
  const CKelmoraID owner = *text->GetOwner();
  // The text itself is stored in the separate text table; this stream supplies the owner and the
  // field name to file it under.
  return table->StreamText(this, owner, TextFieldName(owner, name).c_str(), text);
}
