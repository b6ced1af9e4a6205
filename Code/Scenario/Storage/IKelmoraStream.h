#pragma once

#include <cstddef>
#include <cstdint>

class CCurrency;
class CKelmoraID;
class CScenarioText;
class IKelmoraStreamEnv;

// One named stream of an environment (a table in the database). Every field
// operation takes the field's upper-case name first, writes the caller's
// value or reads into the caller's variable as the direction says, and fails
// when the environment holds an error or (where the environment checks it)
// no record is open. A read that fails leaves the caller's variable as it was
// unless the value already arrived.
class IKelmoraStream
{
public:
  // The buffer of a text field: 256 characters and the terminator.
  static constexpr int kStringSize = 257;

  virtual ~IKelmoraStream() = default;

  virtual IKelmoraStreamEnv* GetEnv() const = 0;
  virtual bool IsWriting() const = 0;
  virtual bool IsReading() const = 0;
  virtual const char* GetError() const = 0;
  // Records an error in the environment.
  virtual void SetError(const char* text) = 0;

  // Begins one record; false when one is open or an error is pending.
  virtual bool EnterRecord() = 0;
  // Ends the record; false when none is open.
  virtual bool LeaveRecord() = 0;

  // A zero-terminated text. Reading fails, and leaves the buffer as it was,
  // when the stored text with its terminator needs more than capacity bytes.
  virtual bool StreamString(const char* name, char* buffer, int capacity) = 0;
  virtual bool StreamInt(const char* name, int* value) = 0;
  virtual bool StreamByte(const char* name, uint8_t* value) = 0;
  virtual bool StreamBool(const char* name, bool* value) = 0;
  // A block of bytes with its length. Reading sets the length, and fails
  // when the stored length is larger than capacity.
  virtual bool StreamBinary(const char* name, void* data, int* length, int capacity) = 0;
  // A required identifier: writing fails for a null or invalid one.
  virtual bool StreamId(const char* name, CKelmoraID* id) = 0;
  // A currency amount, validated in both directions.
  virtual bool StreamCurrency(const char* name, CCurrency* value) = 0;
  // A text in three languages.
  virtual bool StreamText(const char* name, CScenarioText* text) = 0;
  // An identifier that may be absent: written empty for a null pointer; on
  // reading an empty value gives null, else a new identifier that the caller
  // owns (an identifier the pointer held before is not released).
  virtual bool StreamOptionalId(const char* name, CKelmoraID** id) = 0;

  // The text of a fixed buffer, bounded by the buffer's size.
  template <std::size_t N> bool StreamString(const char* name, char (&buffer)[N])
  {
    static_assert(N <= 0x7FFFFFFF, "buffer too large");
    return StreamString(name, buffer, static_cast<int>(N));
  }
};
