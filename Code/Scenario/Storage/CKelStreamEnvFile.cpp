/*
 * Saves a scenario to one sequential binary file or reads it back, with the same field methods
 * serving both directions. A value goes out as its bare field name followed by its bytes; on
 * reading, the name is compared with the one expected, so fields must be read in exactly the order
 * they were written. Written bytes gather in m_pending and reach the file when it fills, when an
 * object list ends or on destruction. The streams in the map are all handed this environment,
 * which has one file and one position. Failures add up in m_error, and callers learn the reason
 * from GetError.
 */
#include "Scenario/Storage/CKelStreamEnvFile.h"

#include "Base/CCurrency.h"
#include "Base/Streams/LittleEndian.h"
#include "Base/Strings/TextHelpers.h"
#include "Base/Strings/easy_string.h"
#include "Platform/Os/FileHandles.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/CKelStreamCountFile.h"
#include "Scenario/Storage/CKelStreamFile.h"
#include "Scenario/Storage/CStreamKey.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/SaveFileHeader.h"
#include "Scenario/Storage/StreamByteAsInt.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamOptionalIdValue.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
constexpr int kScenarioCategory = 2;
// Both markers are nine letters plus a terminating zero, and Marker moves all kMarkerSize bytes,
// so the zero is part of the file format.
constexpr char kBeginMarker[CKelStreamEnvFile::kMarkerSize] = "BEGOBJECT";
constexpr char kEndMarker[CKelStreamEnvFile::kMarkerSize] = "ENDOBJECT";
// The order is part of the file format: StreamText writes and expects the languages in this
// sequence.
constexpr const char* kLanguageSuffixes[3] = {"_ENGLISH", "_GERMAN", "_FRENCH"};
// Bytes gathered before a write to the file.
constexpr std::size_t kWriteBufferSize = 64 * 1024;

// An identifier of category S moved under the scenario's index; others as they are.
CKelmoraID UnderScenario(const CKelmoraID& id, const CKelmoraID& scenario)
{
  if (id.GetCategory() != kScenarioCategory)
  {
    return id;
  }
  return CKelmoraID::FromParts(kScenarioCategory, scenario.GetCategoryIndex(), id.GetType(),
                               id.GetTypeIndex());
}

const char* NameOf(const char* name)
{
  return name != nullptr ? name : "";
}
}

CKelStreamEnvFile::CKelStreamEnvFile(const char* path, const CKelmoraID* scenarioId,
                                     const void* descriptionBlock, bool networkGame)
    : m_fileId(scenarioId != nullptr ? *scenarioId : CKelmoraID::Invalid()), m_direction(0),
      m_path(NameOf(path)), m_targetId(m_fileId)
{
  // The order of the tests matters: CREATE_ALWAYS empties an existing file, so a null path or an
  // invalid identifier has to be refused before Open. The header goes straight to the file and
  // therefore precedes everything gathered in m_pending.
  if (path == nullptr || !m_fileId.IsValid() || !m_file.Open(path, false, false, CREATE_ALWAYS) ||
      !WriteSaveFileHeader(m_file, m_fileId, descriptionBlock, networkGame))
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Error opening file '%s'", m_path.c_str());
  }
  m_pending.resize(kWriteBufferSize);
}

// m_targetId falls back to m_fileId when no target is given, so m_fileId must be declared before
// it in the class.
CKelStreamEnvFile::CKelStreamEnvFile(const char* path, const CKelmoraID* scenarioId,
                                     const CKelmoraID* targetId)
    : m_fileId(scenarioId != nullptr ? *scenarioId : CKelmoraID::Invalid()), m_direction(1),
      m_path(NameOf(path)), m_targetId(targetId != nullptr ? *targetId : m_fileId)
{
  CKelmoraID stored;
  // The identifier in the header must be the one the caller asked for. The target may differ: then
  // Remap moves the scenario's identifiers to it as they are read.
  if (path == nullptr || !m_file.Open(path, true, true) || !ReadSaveFileHeader(m_file, &stored, nullptr) ||
      stored != m_fileId || !m_targetId.IsValid())
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Error opening file '%s'", m_path.c_str());
  }
}

CKelStreamEnvFile::~CKelStreamEnvFile()
{
  // The counter's holder closes its stream in the map, so it goes first.
  m_counter.Reset();
  m_streams.clear();
  // Must come before Close: once the file is closed, Flush returns true without writing and the
  // gathered bytes would be lost.
  Flush(true);
  m_file.Close();
}

const char* CKelStreamEnvFile::GetError() const
{
  return m_error.Length() == 0 ? nullptr : m_error.c_str();
}

void CKelStreamEnvFile::SetError(const char* text)
{
  // Texts are appended, one per line, so the first failure stays at the top when later ones follow
  // from it.
  m_error += NameOf(text);
  m_error += '\n';
}

IKelmoraStreamCount* CKelStreamEnvFile::GetCountStream()
{
  if (!m_counter)
  {
    m_counter.Reset(new CKelStreamCountFile(this));
  }
  return m_counter.Get();
}

CKelStreamEnvFile::StreamName CKelStreamEnvFile::MakeStreamName(const char* name, const CStreamKey* key)
{
  // A null key and a key with an empty text give the same name, so either one finds the stream
  // opened with the other.
  return {NameOf(name), key != nullptr ? key->ToText().c_str() : ""};
}

IKelmoraStream* CKelStreamEnvFile::FindStream(const char* name, const CStreamKey* key)
{
  auto found = m_streams.find(MakeStreamName(name, key));
  return found != m_streams.end() ? found->second.Get() : nullptr;
}

bool CKelStreamEnvFile::OpenStream(const char* name, const CStreamKey* key)
{
  if (!Usable() || name == nullptr)
  {
    return false;
  }
  // The lookup creates an empty slot for a new name; a filled slot means that the stream is
  // already open, which is refused without recording an error.
  OwnerPtr<CKelStreamFile>& slot = m_streams[MakeStreamName(name, key)];
  if (slot)
  {
    return false;
  }
  slot.Reset(new CKelStreamFile(this));
  return true;
}

bool CKelStreamEnvFile::CloseStream(IKelmoraStream* stream, const char* name, const CStreamKey* key)
{
  // The stream must be the very one registered under this name and key. Erasing the entry ends the
  // map's ownership, so the caller must not use the pointer afterwards, even when a failed flush
  // makes the result false.
  auto found = m_streams.find(MakeStreamName(name, key));
  if (found == m_streams.end() || found->second.Get() != stream)
  {
    return false;
  }
  m_streams.erase(found);
  // The end of an object list: its bytes go to the file now, so that a
  // failed write still reaches the caller's check of the error text.
  return !IsWriting() || !OnlyCounterOpen() || Flush(true);
}

bool CKelStreamEnvFile::OnlyCounterOpen() const
{
  // The counter's stream is the one with the count name and an empty key. With no streams left at
  // all the answer is true as well, so the last close also flushes.
  for (const auto& [name, stream] : m_streams)
  {
    if (name.first != kCountStreamName || !name.second.empty())
    {
      return false;
    }
  }
  return true;
}

bool CKelStreamEnvFile::Put(const void* bytes, std::size_t count)
{
  // The comparison is strict, so m_used never reaches the buffer's size. With 65536 bytes and
  // 65530 used, a piece of 5 is gathered, while a piece of 6 flushes the buffer and is then
  // written directly, which keeps the bytes in order.
  if (count < m_pending.size() - m_used)
  {
    std::memcpy(m_pending.data() + m_used, bytes, count);
    m_used += count;
    return true;
  }
  // The piece fills the buffer: what was gathered goes out, then the piece.
  return Flush(false) && (!m_file.IsOpen() || m_file.Write(bytes, count) == count);
}

bool CKelStreamEnvFile::Flush(bool report)
{
  // Without an open file nothing is written and nothing new is reported; the constructor has
  // already recorded that the file could not be opened.
  if (m_used == 0 || !m_file.IsOpen())
  {
    return true;
  }
  const bool written = m_file.Write(m_pending.data(), m_used) == m_used;
  // The buffer is emptied even after a failed write, so the same bytes are not sent a second time.
  // Put passes false for report because its callers record an error that names the field or
  // marker.
  m_used = 0;
  if (!written && report)
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Error writing file '%s'", m_path.c_str());
  }
  return written;
}

bool CKelStreamEnvFile::Transfer(void* bytes, std::size_t count)
{
  // An empty piece succeeds without touching the file or the pointer, which lets StreamBinary pass
  // null data with a capacity of 0.
  if (count == 0)
  {
    return true;
  }
  return IsWriting() ? Put(bytes, count) : m_file.Read(bytes, count) == count;
}

bool CKelStreamEnvFile::Marker(const char* marker, const char* error)
{
  if (!Usable())
  {
    return false;
  }
  char bytes[kMarkerSize];
  // Filled with the expected marker in both directions: writing sends this copy and the comparison
  // then holds trivially, while reading overwrites it with the file's bytes.
  std::memcpy(bytes, marker, kMarkerSize);
  if (!Transfer(bytes, kMarkerSize) || std::memcmp(bytes, marker, kMarkerSize) != 0)
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "%s", error);
    return false;
  }
  return true;
}

bool CKelStreamEnvFile::BeginObject(const CKelmoraID* /*id*/)
{
  return Marker(kBeginMarker, "Error with marker begin");
}

bool CKelStreamEnvFile::EndObject(const CKelmoraID* /*id*/)
{
  return Marker(kEndMarker, "Error with marker end");
}

bool CKelStreamEnvFile::FieldName(const char* name)
{
  if (!Usable())
  {
    return false;
  }
  const char* expected = NameOf(name);
  const std::size_t length = std::strlen(expected);
  bool moved = true;
  bool same = true;
  if (IsWriting())
  {
    // Neither a length nor a terminator is stored with the name; the reader knows how many bytes
    // to take from the name it expects.
    moved = length == 0 || Put(expected, length);
  }
  else
  {
    // Every field passes here: the name is read back in pieces on the stack.
    char piece[64];
    // A name of 70 characters is read as 64 and then 6. A mismatch does not stop the loop, so the
    // whole length is consumed and a short read is still told apart from a wrong name.
    for (std::size_t done = 0; moved && done < length;)
    {
      const std::size_t count = std::min(sizeof piece, length - done);
      moved = m_file.Read(piece, count) == count;
      same = same && moved && std::memcmp(piece, expected + done, count) == 0;
      done += count;
    }
  }
  if (!moved)
  {
    RecordPrefixedStreamError(this, kErrorPrefix,
                              IsWriting() ? "Error writing field id '%s'" : "Error reading field id '%s'",
                              expected);
    return false;
  }
  if (!same)
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Invalid field id '%s'", expected);
    return false;
  }
  return true;
}

bool CKelStreamEnvFile::IntValue(int32_t* value)
{
  unsigned char bytes[4];
  // Four bytes, lowest first: 1 is stored as 01 00 00 00. When writing, the same bytes are decoded
  // again and the value stays as it was; when a read fails, it is left untouched.
  PutInt32LE(bytes, *value);
  if (!Transfer(bytes, sizeof(bytes)))
  {
    return false;
  }
  *value = GetInt32LE(bytes);
  return true;
}

bool CKelStreamEnvFile::StreamInt(const char* name, int* value)
{
  if (value == nullptr || !FieldName(name))
  {
    return false;
  }
  // The copy keeps the caller's value unchanged on failure and fixes the stored width at 32 bits,
  // whatever the size of int.
  int32_t local = *value;
  if (!IntValue(&local))
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Error reading int '%s'", NameOf(name));
    return false;
  }
  *value = local;
  return true;
}

bool CKelStreamEnvFile::StreamByte(const char* name, uint8_t* value)
{
  return StreamByteAsInt(this, name, value);
}

bool CKelStreamEnvFile::StreamBool(const char* name, bool* value)
{
  if (value == nullptr || !FieldName(name))
  {
    return false;
  }
  // A bool takes one byte, written as 1 or 0; on reading, every value but 0 counts as true.
  unsigned char byte = *value ? 1 : 0;
  if (!Transfer(&byte, 1))
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Error reading bool '%s'", NameOf(name));
    return false;
  }
  *value = byte != 0;
  return true;
}

// Moves a string without its field name, as a 32-bit length that includes the terminator and then
// the bytes: "abc" is stored as 4 followed by four bytes. The capacity must be at least 1, because
// reading always ends the buffer with a zero.
bool CKelStreamEnvFile::StringValue(const char* name, char* buffer, int capacity)
{
  if (IsWriting())
  {
    const std::size_t length = strnlen(buffer, static_cast<std::size_t>(capacity));
    // strnlen gives the full capacity when it meets no terminator, so such a buffer is refused
    // before anything of the value is written.
    if (length == static_cast<std::size_t>(capacity))
    {
      RecordPrefixedStreamError(this, kErrorPrefix, "Unterminated string '%s'", NameOf(name));
      return false;
    }
    int32_t stored = static_cast<int32_t>(length + 1);
    if (!IntValue(&stored) || !Transfer(buffer, length + 1))
    {
      RecordPrefixedStreamError(this, kErrorPrefix, "Error reading string '%s'", NameOf(name));
      return false;
    }
    return true;
  }
  int32_t stored = 0;
  if (!IntValue(&stored))
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Error reading string '%s'", NameOf(name));
    return false;
  }
  // Checked before the length is used as a size: a negative one would turn into a huge unsigned
  // number. A length of 0 is accepted and gives an empty string.
  if (stored < 0 || stored > capacity)
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Invalid string length %d, buffer %d, field '%s'", stored,
                              capacity, NameOf(name));
    return false;
  }
  // The text arrives beside the buffer, which stays as it was on a short
  // read; the usual texts fit on the stack.
  char local[IKelmoraStream::kStringSize];
  std::vector<char> large;
  char* text = local;
  if (static_cast<std::size_t>(stored) > sizeof local)
  {
    large.resize(static_cast<std::size_t>(stored));
    text = large.data();
  }
  if (!Transfer(text, static_cast<std::size_t>(stored)))
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Error reading string '%s'", NameOf(name));
    return false;
  }
  // The stored terminator is the last byte; a damaged one is not trusted.
  const std::size_t length = strnlen(text, stored > 0 ? static_cast<std::size_t>(stored - 1) : 0);
  // The length is at most stored - 1, so the terminator fits even when stored equals capacity. A
  // stored 4 with the bytes "abcd" gives "abc".
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return true;
}

bool CKelStreamEnvFile::StreamString(const char* name, char* buffer, int capacity)
{
  if (buffer == nullptr || capacity < 1 || !FieldName(name))
  {
    return false;
  }
  return StringValue(name, buffer, capacity);
}

bool CKelStreamEnvFile::StreamBinary(const char* name, void* data, int* length, int capacity)
{
  if (length == nullptr || capacity < 0 || (data == nullptr && capacity > 0) || !FieldName(name))
  {
    return false;
  }
  int32_t stored = IsWriting() ? *length : 0;
  // When writing, an excessive length is refused here, before its prefix goes out; the later check
  // is for lengths that come from the file.
  if (IsWriting() && stored > capacity)
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Invalid binary length %d, buffer %d, field '%s'", stored,
                              capacity, NameOf(name));
    return false;
  }
  if (!IntValue(&stored))
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Error reading binary '%s'", NameOf(name));
    return false;
  }
  if (stored > capacity)
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Invalid binary length %d, buffer %d, field '%s'", stored,
                              capacity, NameOf(name));
    return false;
  }
  // A negative length counts as empty: -1 is stored as it is, no bytes follow, and the caller's
  // length becomes 0 in either direction.
  const std::size_t count = stored > 0 ? static_cast<std::size_t>(stored) : 0;
  // Unlike StringValue, this reads straight into the caller's buffer, so a failed read may leave
  // it partly filled while the length keeps its old value.
  if (!Transfer(data, count))
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Error reading binary '%s'", NameOf(name));
    return false;
  }
  *length = static_cast<int>(count);
  return true;
}

CKelmoraID CKelStreamEnvFile::Remap(const CKelmoraID& id) const
{
  // With a different target, every identifier of the scenario category gets the target's index,
  // whichever index it had. With the same target, even one that carries another scenario's index
  // is left alone.
  return m_targetId == m_fileId ? id : UnderScenario(id, m_targetId);
}

CKelmoraID CKelStreamEnvFile::ToFileId(const CKelmoraID& id) const
{
  // The opposite direction of Remap: an identifier under the target's index is brought back to the
  // index used in the file.
  return UnderScenario(id, m_fileId);
}

// Moves an identifier as text. An absent optional one is stored as an empty string, which is a
// length of 1 and a single zero byte; when that is read back, absent is set and id is not touched.
bool CKelStreamEnvFile::IdValue(const char* name, CKelmoraID* id, bool optional, bool* absent)
{
  char text[kIdTextSize] = {};
  if (IsWriting())
  {
    *absent = optional && id == nullptr;
    if (!*absent)
    {
      // Being optional excuses only a null pointer: an identifier that is present but invalid is
      // refused all the same.
      if (id == nullptr || !id->IsValid())
      {
        RecordPrefixedStreamError(this, kErrorPrefix, "Invalid id 'INVALID-ID', field '%s'", NameOf(name));
        return false;
      }
      id->ToString(text);
    }
    return StringValue(name, text, kIdTextSize);
  }
  if (!StringValue(name, text, kIdTextSize))
  {
    return false;
  }
  *absent = optional && text[0] == '\0';
  if (*absent)
  {
    return true;
  }
  // Parsed once: a text that gives no valid identifier is refused.
  const CKelmoraID parsed(text);
  if (!parsed.IsValid())
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Invalid id '%s', field '%s'", text, NameOf(name));
    return false;
  }
  *id = Remap(parsed);
  return true;
}

bool CKelStreamEnvFile::StreamId(const char* name, CKelmoraID* id)
{
  if (id == nullptr)
  {
    // The null pointer is reported only while the environment is usable, so it adds no second
    // error after an earlier failure.
    if (Usable())
    {
      RecordPrefixedStreamError(this, kErrorPrefix, "Invalid id '', field '%s'", NameOf(name));
    }
    return false;
  }
  if (!FieldName(name))
  {
    return false;
  }
  bool absent = false;
  // Works on a copy, so the caller's identifier changes only when the whole value has been
  // accepted.
  CKelmoraID local = *id;
  if (!IdValue(name, &local, false, &absent))
  {
    return false;
  }
  *id = local;
  return true;
}

bool CKelStreamEnvFile::StreamOptionalId(const char* name, CKelmoraID** id)
{
  if (id == nullptr || !FieldName(name))
  {
    return false;
  }
  // Passing true for optional lets IdValue take a null value when writing and report an empty text
  // through absent when reading.
  return StreamOptionalIdValue(
      IsReading(), id, [&](CKelmoraID* value, bool* absent) { return IdValue(name, value, true, absent); });
}

bool CKelStreamEnvFile::StreamCurrency(const char* name, CCurrency* value)
{
  if (value == nullptr || !FieldName(name))
  {
    return false;
  }
  char text[kCurrencyTextSize] = {};
  if (IsWriting())
  {
    value->ToString(text);
  }
  // An invalid amount skips StringValue and falls through to the error below, so its text is never
  // stored as a value.
  const bool valid = IsWriting() ? value->IsValid() : true;
  if (valid && !StringValue(name, text, kCurrencyTextSize))
  {
    return false;
  }
  // The text is parsed in both directions. When writing, this checks that what was just stored
  // reads back as a valid amount, and the caller's value is replaced by that parsed one.
  CCurrency parsed;
  parsed.Parse(text);
  if (!valid || !parsed.IsValid())
  {
    RecordPrefixedStreamError(this, kErrorPrefix, "Invalid currency '%s', field '%s'", text, NameOf(name));
    return false;
  }
  *value = parsed;
  return true;
}

bool CKelStreamEnvFile::StreamText(const char* name, CScenarioText* text)
{
  if (text == nullptr)
  {
    return false;
  }
  char strings[3][kLanguageTextSize] = {};
  if (IsWriting())
  {
    const easy_string* sources[3] = {&text->English(), &text->German(), &text->French()};
    for (int i = 0; i < 3; ++i)
    {
      SafeStrCopy(strings[i], sources[i]->c_str(), kLanguageTextSize);
    }
  }
  for (int i = 0; i < 3; ++i)
  {
    // Each language is a field of its own: a name of "TITLE" gives "TITLE_ENGLISH", "TITLE_GERMAN"
    // and "TITLE_FRENCH".
    const std::string field = std::string(NameOf(name)) + kLanguageSuffixes[i];
    if (!FieldName(field.c_str()) || !StringValue(field.c_str(), strings[i], kLanguageTextSize))
    {
      return false;
    }
  }
  // Set only after all three languages have arrived, so a failure in the second or third leaves
  // the caller's text as it was.
  if (IsReading())
  {
    text->SetAll(strings[0], strings[1], strings[2]);
  }
  return true;
}
