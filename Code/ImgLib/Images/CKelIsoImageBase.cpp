#include "ImgLib/Images/CKelIsoImageBase.h"

#include "Base/Containers/CMemPool.h"
#include "Base/Containers/SmartPtr.h"
#include "ImgLib/ImgLibPools.h"

#include <new>

namespace
{
// The head of every block: the pool it came from (empty: the heap), padded
// so that the object behind it stays aligned.
struct alignas(std::max_align_t) SBlockHead
{
  SmartPtr<CMemPool> pool;
};
}

void* CKelIsoImageBase::operator new(std::size_t size)
{
  SmartPtr<CMemPool> pool = ImgLibPools::Get(ImgLibPools::kIsoObjects);
  const std::size_t total = sizeof(SBlockHead) + size;
  void* block = pool ? pool->Alloc(total) : ::operator new(total);
  if (block == nullptr)
  {
    throw std::bad_alloc();
  }
  auto* head = new (block) SBlockHead{pool};
  return head + 1;
}

void CKelIsoImageBase::operator delete(void* object) noexcept
{
  if (object == nullptr)
  {
    return;
  }
  auto* head = static_cast<SBlockHead*>(object) - 1;
  SmartPtr<CMemPool> pool = std::move(head->pool);
  head->~SBlockHead();
  if (pool)
  {
    pool->Free(head);
  }
  else
  {
    ::operator delete(head);
  }
}
