/*
 * Manages one heap block through Resize and Free, throwing std::bad_alloc when memory runs out.
 */
#include "Base/Streams/CByteBuffer.h"

#include <cstdlib>
#include <new>

namespace
{
uint8_t* AllocateBytes(int size)
{
  void* block = std::calloc(size > 0 ? std::size_t(size) : 1, 1);
  if (!block)
  {
    throw std::bad_alloc();
  }
  return static_cast<uint8_t*>(block);
}
}

CByteBuffer::CByteBuffer(int size)
{
  Resize(size > 0 ? size : 1, false);
}

CByteBuffer::~CByteBuffer()
{
  Free();
}

bool CByteBuffer::Resize(int size, bool keepContents)
{
  if (size < 0)
  {
    size = 0;
  }
  if (keepContents && m_data)
  {
    // At least one byte is asked for because realloc with size 0 may free the block. Bytes gained
    // here are not zeroed, unlike those from AllocateBytes.
    void* block = std::realloc(m_data, size > 0 ? std::size_t(size) : 1);
    if (!block)
    {
      throw std::bad_alloc();
    }
    m_data = static_cast<uint8_t*>(block);
  }
  else
  {
    Free();
    m_data = AllocateBytes(size);
  }
  m_size = size;
  return true;
}

void CByteBuffer::Free()
{
  std::free(m_data);
  m_data = nullptr;
  m_size = 0;
}
