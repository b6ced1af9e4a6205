/*
 * Carries scenario object data through one byte stream, in the direction that stream already has.
 * FindStream hands out the same field stream for whatever name is asked, and that stream's methods
 * come back here to move raw bytes and four-byte integers. Errors gather in one text shared by the
 * environment and its field stream, and objects begin and end successfully only while no error is
 * held.
 */
#include "Scenario/Storage/CKelStreamEnvNet.h"

#include "Base/Streams/CKyStream.h"
#include "Base/Streams/LittleEndian.h"
#include "Scenario/Storage/CKelStreamCountNet.h"
#include "Scenario/Storage/CKelStreamNet.h"

#include <climits>
#include <cstring>

CKelStreamEnvNet::CKelStreamEnvNet(CKyStream* stream) : m_stream(stream), m_one(new CKelStreamNet(this))
{
  if (m_stream == nullptr)
  {
    SetError("No message stream");
  }
}

CKelStreamEnvNet::~CKelStreamEnvNet() = default;

bool CKelStreamEnvNet::IsWriting() const
{
  return m_stream != nullptr && m_stream->IsWriting();
}

bool CKelStreamEnvNet::IsReading() const
{
  return !IsWriting();
}

const char* CKelStreamEnvNet::GetError() const
{
  return m_error.Length() == 0 ? nullptr : m_error.c_str();
}

// Messages accumulate, one per line, with the earliest first; the prefix is added only when the
// text does not already start with it.
void CKelStreamEnvNet::SetError(const char* text)
{
  const char* message = text != nullptr ? text : "";
  if (std::strncmp(message, kErrorPrefix, std::strlen(kErrorPrefix)) != 0)
  {
    m_error += kErrorPrefix;
  }
  m_error += message;
  m_error += '\n';
}

IKelmoraStreamCount* CKelStreamEnvNet::GetCountStream()
{
  if (!m_counter)
  {
    m_counter.Reset(new CKelStreamCountNet(this));
  }
  return m_counter.Get();
}

IKelmoraStream* CKelStreamEnvNet::FindStream(const char* /*name*/, const CStreamKey* /*key*/)
{
  return m_one.Get();
}

bool CKelStreamEnvNet::OpenStream(const char* /*name*/, const CStreamKey* /*key*/)
{
  return false;
}

bool CKelStreamEnvNet::CloseStream(IKelmoraStream* /*stream*/, const char* /*name*/,
                                   const CStreamKey* /*key*/)
{
  return false;
}

bool CKelStreamEnvNet::BeginObject(const CKelmoraID* /*id*/)
{
  return !HasError();
}

bool CKelStreamEnvNet::EndObject(const CKelmoraID* /*id*/)
{
  return !HasError();
}

bool CKelStreamEnvNet::Move(void* data, int length)
{
  if (m_stream == nullptr || length < 0)
  {
    return false;
  }
  return length == 0 || m_stream->Serialize(data, length);
}

// The value is encoded before the move and decoded after it, so one path serves both directions:
// writing gets its own value back, reading gets the received one. A failed move leaves the value
// untouched.
bool CKelStreamEnvNet::MoveInt(int32_t* value)
{
  unsigned char bytes[4];
  PutInt32LE(bytes, *value);
  if (!Move(bytes, sizeof bytes))
  {
    return false;
  }
  *value = GetInt32LE(bytes);
  return true;
}

// Writing has no count to respect, so INT_MAX lets any bounds check pass.
int CKelStreamEnvNet::BytesLeft() const
{
  if (m_stream == nullptr)
  {
    return 0;
  }
  return IsReading() ? m_stream->GetSize() - m_stream->GetPosition() : INT_MAX;
}
