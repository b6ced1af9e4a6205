#pragma once

#include "Base/Containers/OwnerPtr.h"
#include "Base/Strings/ky_string.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"

#include <cstdint>

class CKelStreamCountNet;
class CKelStreamNet;
class CKyStream;

// A stream environment over a message's byte stream: the compact network
// form of scenario objects. It carries no field names, no markers and no
// stream separation; integers are little-endian, identifiers their raw
// 32-bit values, and a text only the sender's current language. The byte
// stream's own direction is the environment's.
//
// Reading is bounded: every string, block and count must fit both the
// caller's buffer and the bytes left in the message. Every error text begins
// "StreamNet: "; after the first one every operation fails.
class CKelStreamEnvNet : public IKelmoraStreamEnv
{
public:
  static constexpr const char* kErrorPrefix = "StreamNet: ";

  // Over a stream positioned where the object data begins (not owned).
  explicit CKelStreamEnvNet(CKyStream* stream);
  CKelStreamEnvNet(const CKelStreamEnvNet&) = delete;
  CKelStreamEnvNet& operator=(const CKelStreamEnvNet&) = delete;
  ~CKelStreamEnvNet() override;

  bool IsWriting() const override;
  bool IsReading() const override;
  const char* GetError() const override;
  void SetError(const char* text) override;
  IKelmoraStreamCount* GetCountStream() override;
  // The one stream, whatever the name and key.
  IKelmoraStream* FindStream(const char* name, const CStreamKey* key) override;
  // Nothing to open or close: both answer false.
  bool OpenStream(const char* name, const CStreamKey* key) override;
  bool CloseStream(IKelmoraStream* stream, const char* name, const CStreamKey* key) override;
  bool BeginObject(const CKelmoraID* id) override;
  bool EndObject(const CKelmoraID* id) override;

  // Moves bytes through the byte stream: false when they do not fit.
  bool Move(void* data, int length);
  bool MoveInt(int32_t* value);
  // Reading: the bytes of the message not yet read.
  int BytesLeft() const;

private:
  ky_string m_error;
  CKyStream* m_stream;
  OwnerPtr<CKelStreamCountNet> m_counter;
  OwnerPtr<CKelStreamNet> m_one;
};
