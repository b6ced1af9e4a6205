/*
 * Moves single fields between memory and a stream, with the same call serving reading and writing.
 * Integers, percents and turns share StreamCheckedInt, which takes the rule and the error message
 * as lambdas; texts, positions and identifiers have their own paths. Values are streamed through
 * local copies, so a failed read leaves the caller's value alone, except in StreamBoundedString.
 */
#include "Scenario/Storage/StreamFieldHelpers.h"

#include "Base/CKelmoraID.h"
#include "Base/Strings/easy_string.h"
#include "Data/Modifiers/CPercent.h"
#include "Data/World/CTurnNumber.h"
#include "Scenario/Storage/IKelmoraStream.h"
#include "Scenario/Storage/StreamErrors.h"

#include <cstring>

namespace
{
bool Usable(const IKelmoraStream* stream)
{
  return stream != nullptr && stream->GetError() == nullptr;
}

// Streams an integer that must satisfy valid: writing refuses an invalid value
// before it is written, reading stores only a valid one; report records the
// message of an invalid value.
template <class Valid, class Report>
bool StreamCheckedInt(IKelmoraStream* stream, const char* name, int* value, Valid valid, Report report)
{
  int local = *value;
  // Checked before streaming so that an invalid value never reaches the output.
  if (stream->IsWriting() && !valid(local))
  {
    report(local);
    return false;
  }
  if (!stream->StreamInt(name, &local))
  {
    return false;
  }
  // This is the check that matters for reading: with a range of 0 to 10, a stored 12 is reported
  // and *value keeps its old number.
  if (!valid(local))
  {
    report(local);
    return false;
  }
  *value = local;
  return true;
}
}

bool StreamBoundedString(IKelmoraStream* stream, const char* name, easy_string* text)
{
  if (!Usable(stream) || text == nullptr)
  {
    return false;
  }
  char buffer[IKelmoraStream::kStringSize] = {};
  if (stream->IsWriting())
  {
    // A text as long as the buffer is refused too, since the terminator needs a byte. The copy
    // below leaves it out and relies on the zeroed buffer.
    if (text->Length() >= sizeof buffer)
    {
      RecordStreamError(stream, "Text too long, field '%s'", name);
      return false;
    }
    std::memcpy(buffer, text->c_str(), text->Length());
    return stream->StreamString(name, buffer);
  }
  *text = easy_string();
  // The caller's text has been emptied by now, so a failed read leaves it empty rather than
  // unchanged.
  if (!stream->StreamString(name, buffer))
  {
    return false;
  }
  *text = buffer;
  return true;
}

bool StreamIntInRange(IKelmoraStream* stream, const char* name, int* value, int min, int max)
{
  if (!Usable(stream) || value == nullptr || max < min)
  {
    return false;
  }
  auto valid = [min, max](int v) { return v >= min && v <= max; };
  auto report = [&](int v)
  { RecordStreamError(stream, "Id '%s', Value '%d' out of bound [%d,%d]", name, v, min, max); };
  return StreamCheckedInt(stream, name, value, valid, report);
}

bool StreamPosition(IKelmoraStream* stream, const char* nameX, const char* nameY, int* x, int* y)
{
  if (!Usable(stream) || x == nullptr || y == nullptr)
  {
    return false;
  }
  // Only the low byte survives: 300 goes out as 44 and -1 as 255, and the caller's coordinates
  // take those values afterwards, even when writing.
  uint8_t byteX = static_cast<uint8_t>(*x & 0xFF);
  uint8_t byteY = static_cast<uint8_t>(*y & 0xFF);
  // Both bytes must succeed before either coordinate is stored, so a failure on y does not leave a
  // half-changed position.
  if (!stream->StreamByte(nameX, &byteX) || !stream->StreamByte(nameY, &byteY))
  {
    return false;
  }
  *x = byteX;
  *y = byteY;
  return true;
}

bool StreamPosition(IKelmoraStream* stream, const char* nameX, const char* nameY, MapPosition* position)
{
  return position != nullptr && StreamPosition(stream, nameX, nameY, &position->x, &position->y);
}

bool StreamPercent(IKelmoraStream* stream, const char* name, CPercent* value)
{
  if (!Usable(stream) || value == nullptr)
  {
    return false;
  }
  int percent = value->Get();
  // The range rule stays in CPercent; the caller's object is assigned only after the plain integer
  // has passed.
  auto valid = [](int v) { return CPercent(v).IsValid(); };
  auto report = [&](int v) { RecordStreamError(stream, "Invalid percent '%d', field '%s'", v, name); };
  if (!StreamCheckedInt(stream, name, &percent, valid, report))
  {
    return false;
  }
  *value = CPercent(percent);
  return true;
}

bool StreamTurn(IKelmoraStream* stream, const char* name, CTurnNumber* value)
{
  if (!Usable(stream) || value == nullptr)
  {
    return false;
  }
  int turn = value->Get();
  auto valid = [](int v) { return CTurnNumber::IsValidTurn(v); };
  auto report = [&](int v) { RecordStreamError(stream, "Invalid turn '%d', field '%s'", v, name); };
  if (!StreamCheckedInt(stream, name, &turn, valid, report))
  {
    return false;
  }
  value->Set(turn);
  return true;
}

bool StreamOptionalOwnedId(IKelmoraStream* stream, const char* name, OwnerPtr<CKelmoraID>* id)
{
  if (stream->IsWriting())
  {
    // The stream gets the address of a local pointer, so the owner's own pointer cannot be
    // redirected while writing.
    CKelmoraID* held = id->Get();
    return stream->StreamOptionalId(name, &held);
  }
  CKelmoraID* read = nullptr;
  if (!stream->StreamOptionalId(name, &read))
  {
    return false;
  }
  // Reached only after a successful read, so a failure keeps the identifier held before.
  id->Reset(read);
  return true;
}

bool StreamShortName(IKelmoraStream* stream, const char* name, char (&buffer)[kShortNameLength + 1])
{
  if (!Usable(stream))
  {
    return false;
  }
  char text[IKelmoraStream::kStringSize] = {};
  std::memcpy(text, buffer, sizeof buffer);
  // Ends the text after 8 characters even if the caller's 9 bytes hold no terminator.
  text[kShortNameLength] = '\0';
  if (!stream->StreamString(name, text))
  {
    return false;
  }
  // The large buffer lets an overlong name arrive whole, to be reported instead of silently cut: 8
  // characters pass, 9 fail.
  if (std::strlen(text) > kShortNameLength)
  {
    RecordStreamError(stream, "Name '%s' longer than %d characters, field '%s'", text, kShortNameLength,
                      name);
    return false;
  }
  // With at most 8 characters in the text, these 9 bytes include the terminator.
  std::memcpy(buffer, text, sizeof buffer);
  return true;
}

void CopyShortName(char (&buffer)[kShortNameLength + 1], const char* text)
{
  // Clearing all 9 bytes supplies the terminator and removes remains of a longer old name;
  // "ABCDEFGHIJ" is stored as "ABCDEFGH".
  std::memset(buffer, 0, sizeof buffer);
  if (text != nullptr)
  {
    std::memcpy(buffer, text, strnlen(text, kShortNameLength));
  }
}
