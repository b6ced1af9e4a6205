/*
 * Moves each field as a bare value through the environment, with one method body serving both
 * writing and reading. Nothing in the data identifies a field, so the reader must make the same
 * calls in the same order as the writer. Fixed-size values go through MoveInt or Move directly,
 * while strings and blocks send a length first, which the reader checks before it takes the bytes.
 * Errors are kept in the environment, and once one is recorded the field methods return false
 * without moving data.
 */
#include "Scenario/Storage/CKelStreamNet.h"

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Scenario/CScenarioText.h"
#include "Scenario/Storage/CKelStreamEnvNet.h"
#include "Scenario/Storage/StreamErrors.h"
#include "Scenario/Storage/StreamOptionalIdValue.h"

#include <cstring>

namespace
{
// The currency amounts in the order they travel: G, Y, E, W, R.
constexpr int kCurrencyOrder[CCurrency::kKinds] = {0, 2, 3, 4, 1};
// The buffer of a received text.
constexpr int kTextBufferSize = static_cast<int>(CScenarioText::kMaxLength) + 1;

// Names serve only the error texts here; this keeps a null one away from the %s formats.
const char* NetNameOf(const char* name)
{
  return name != nullptr ? name : "";
}
}

IKelmoraStreamEnv* CKelStreamNet::GetEnv() const
{
  return m_env;
}

bool CKelStreamNet::IsWriting() const
{
  return m_env->IsWriting();
}

bool CKelStreamNet::IsReading() const
{
  return m_env->IsReading();
}

const char* CKelStreamNet::GetError() const
{
  return m_env->GetError();
}

void CKelStreamNet::SetError(const char* text)
{
  m_env->SetError(text);
}

bool CKelStreamNet::Usable() const
{
  return !m_env->HasError();
}

// Records may nest, and the depth is not sent. Field methods do not consult it, so it only serves
// to pair the calls.
bool CKelStreamNet::EnterRecord()
{
  if (!Usable())
  {
    return false;
  }
  ++m_depth;
  return true;
}

// Ignores the error state, so records can still be closed in pairs after a failure.
bool CKelStreamNet::LeaveRecord()
{
  if (m_depth == 0)
  {
    return false;
  }
  --m_depth;
  return true;
}

// The wire form is a four-byte length and then the characters without their terminator: "abc"
// travels as 3 and three bytes. The reader puts the terminator back.
bool CKelStreamNet::StreamString(const char* name, char* buffer, int capacity)
{
  if (buffer == nullptr || capacity < 1 || !Usable())
  {
    return false;
  }
  int32_t length = 0;
  if (IsWriting())
  {
    const std::size_t size = strnlen(buffer, static_cast<std::size_t>(capacity));
    // strnlen returns the capacity itself when it meets no terminator, so equality means that the
    // buffer does not hold a proper string.
    if (size == static_cast<std::size_t>(capacity))
    {
      RecordStreamError(m_env, "Unterminated string '%s'", NetNameOf(name));
      return false;
    }
    length = static_cast<int32_t>(size);
    if (!m_env->MoveInt(&length) || !m_env->Move(buffer, length))
    {
      RecordStreamError(m_env, "Error reading string '%s'", NetNameOf(name));
      return false;
    }
    return true;
  }
  if (!m_env->MoveInt(&length))
  {
    RecordStreamError(m_env, "Error reading string '%s'", NetNameOf(name));
    return false;
  }
  // Zero and negative lengths both read as an empty string, and no further bytes are consumed.
  if (length < 1)
  {
    buffer[0] = '\0';
    return true;
  }
  // A stream that runs out of data is a read error; a length the buffer
  // cannot hold is a bad length.
  if (length > m_env->BytesLeft())
  {
    RecordStreamError(m_env, "Error reading string '%s'", NetNameOf(name));
    return false;
  }
  // The terminator needs a byte of its own, so a length equal to the capacity is refused too: a
  // buffer of 4 takes at most 3 characters.
  if (length >= capacity)
  {
    RecordStreamError(m_env, "Invalid string length %d, buffer %d, field '%s'", length, capacity,
                      NetNameOf(name));
    return false;
  }
  if (!m_env->Move(buffer, length))
  {
    RecordStreamError(m_env, "Error reading string '%s'", NetNameOf(name));
    return false;
  }
  buffer[length] = '\0';
  return true;
}

bool CKelStreamNet::StreamInt(const char* name, int* value)
{
  if (value == nullptr || !Usable())
  {
    return false;
  }
  // Working on a copy keeps the caller's value unchanged when the move fails; the byte and bool
  // methods do the same.
  int32_t moved = *value;
  if (!m_env->MoveInt(&moved))
  {
    RecordStreamError(m_env, "Error reading int '%s'", NetNameOf(name));
    return false;
  }
  *value = moved;
  return true;
}

bool CKelStreamNet::StreamByte(const char* name, uint8_t* value)
{
  if (value == nullptr || !Usable())
  {
    return false;
  }
  uint8_t moved = *value;
  if (!m_env->Move(&moved, 1))
  {
    RecordStreamError(m_env, "Error reading byte '%s'", NetNameOf(name));
    return false;
  }
  *value = moved;
  return true;
}

bool CKelStreamNet::StreamBool(const char* name, bool* value)
{
  if (value == nullptr || !Usable())
  {
    return false;
  }
  // Written as 1 or 0, but any non-zero byte reads back as true.
  uint8_t moved = *value ? 1 : 0;
  if (!m_env->Move(&moved, 1))
  {
    RecordStreamError(m_env, "Error reading bool '%s'", NetNameOf(name));
    return false;
  }
  *value = moved != 0;
  return true;
}

// Sends a length and then the raw bytes. When writing, *length is the size to send; when reading,
// it is set only after the whole block has arrived. A null data pointer is accepted only with
// capacity 0.
bool CKelStreamNet::StreamBinary(const char* name, void* data, int* length, int capacity)
{
  if (length == nullptr || capacity < 0 || (data == nullptr && capacity > 0) || !Usable())
  {
    return false;
  }
  int32_t moved = IsWriting() ? *length : 0;
  if (IsWriting() && (moved < 0 || moved > capacity))
  {
    RecordStreamError(m_env, "Invalid binary length %d, buffer %d, field '%s'", moved, capacity,
                      NetNameOf(name));
    return false;
  }
  if (!m_env->MoveInt(&moved))
  {
    RecordStreamError(m_env, "Error reading binary '%s'", NetNameOf(name));
    return false;
  }
  // Only a reader can get here with a negative length, since a writer was refused above; it is
  // taken as an empty block.
  if (moved < 0)
  {
    moved = 0;
  }
  // Comparing with the remaining bytes first makes a truncated message a read error, even when the
  // length would also exceed the buffer.
  if (IsReading() && moved > m_env->BytesLeft())
  {
    RecordStreamError(m_env, "Error reading binary '%s'", NetNameOf(name));
    return false;
  }
  if (IsReading() && moved > capacity)
  {
    RecordStreamError(m_env, "Invalid binary length %d, buffer %d, field '%s'", moved, capacity,
                      NetNameOf(name));
    return false;
  }
  if (!m_env->Move(data, moved))
  {
    RecordStreamError(m_env, "Error reading binary '%s'", NetNameOf(name));
    return false;
  }
  *length = moved;
  return true;
}

// Shared by StreamId and StreamOptionalId. An absent optional identifier travels as kInvalidValue,
// so the field takes four bytes whether or not it is present. When reading, *id is assigned only
// after the value has passed the validity check.
bool CKelStreamNet::IdValue(const char* name, CKelmoraID* id, bool optional, bool* absent)
{
  int32_t value = static_cast<int32_t>(CKelmoraID::kInvalidValue);
  if (IsWriting())
  {
    *absent = optional && id == nullptr;
    if (!*absent)
    {
      if (id == nullptr || !id->IsValid())
      {
        RecordStreamError(m_env, "Invalid id 'INVALID-ID', field '%s'", NetNameOf(name));
        return false;
      }
      value = static_cast<int32_t>(id->GetValue());
    }
  }
  if (!m_env->MoveInt(&value))
  {
    RecordStreamError(m_env, "Error reading int '%s'", NetNameOf(name));
    return false;
  }
  if (IsWriting())
  {
    // The reading half below must not run for a writer, whose id may be null when the value is
    // absent.
    return true;
  }
  const uint32_t raw = static_cast<uint32_t>(value);
  *absent = optional && raw == CKelmoraID::kInvalidValue;
  if (*absent)
  {
    return true;
  }
  const CKelmoraID read = CKelmoraID::FromValue(raw);
  if (!read.IsValid())
  {
    RecordStreamError(m_env, "Invalid id '%d', field '%s'", value, NetNameOf(name));
    return false;
  }
  *id = read;
  return true;
}

bool CKelStreamNet::StreamId(const char* name, CKelmoraID* id)
{
  if (!Usable())
  {
    return false;
  }
  // IdValue would write through this pointer when reading, so a null one is refused here with a
  // recorded text.
  if (id == nullptr)
  {
    RecordStreamError(m_env, "Invalid id 'INVALID-ID', field '%s'", NetNameOf(name));
    return false;
  }
  bool absent = false;
  return IdValue(name, id, false, &absent);
}

bool CKelStreamNet::StreamOptionalId(const char* name, CKelmoraID** id)
{
  if (id == nullptr || !Usable())
  {
    return false;
  }
  // Passing optional as true lets IdValue report absence through its flag instead of failing.
  return StreamOptionalIdValue(
      IsReading(), id, [&](CKelmoraID* value, bool* absent) { return IdValue(name, value, true, absent); });
}

bool CKelStreamNet::StreamCurrency(const char* name, CCurrency* value)
{
  if (value == nullptr || !Usable())
  {
    return false;
  }
  if (IsWriting() && !value->IsValid())
  {
    char text[CCurrency::kTextSize];
    RecordStreamError(m_env, "Invalid currency '%s', field '%s'", value->ToString(text), NetNameOf(name));
    return false;
  }
  // Amounts are collected in travel order and stored only after all have arrived, so a message
  // that ends early leaves the currency as it was. The order table maps positions to kinds:
  // position 1 carries kind 2, and position 4 carries kind 1.
  int32_t amounts[CCurrency::kKinds];
  for (int i = 0; i < CCurrency::kKinds; ++i)
  {
    amounts[i] = value->Get(kCurrencyOrder[i]);
    if (!m_env->MoveInt(&amounts[i]))
    {
      RecordStreamError(m_env, "Error streaming currency '%s'", NetNameOf(name));
      return false;
    }
  }
  if (IsReading())
  {
    value->Clear();
    for (int i = 0; i < CCurrency::kKinds; ++i)
    {
      value->Set(kCurrencyOrder[i], amounts[i]);
    }
  }
  return true;
}

bool CKelStreamNet::StreamText(const char* name, CScenarioText* text)
{
  if (text == nullptr || !Usable())
  {
    return false;
  }
  // The zero fill and the copy limit of one byte less than the buffer guarantee a terminator,
  // without which StreamString would refuse the text. Anything beyond kMaxLength characters is
  // cut.
  char buffer[kTextBufferSize] = {};
  if (IsWriting())
  {
    std::strncpy(buffer, text->GetText(), sizeof buffer - 1);
    return StreamString(name, buffer, kTextBufferSize);
  }
  // Reading into the local buffer first leaves the text object unchanged when the string fails.
  if (!StreamString(name, buffer, kTextBufferSize))
  {
    return false;
  }
  text->SetText(buffer);
  return true;
}
