#include "Platform/Net/SecureRandom.h"

#include <cerrno>
#include <sys/random.h>

bool SecureRandomBytes(void* out, std::size_t size)
{
  auto* bytes = static_cast<unsigned char*>(out);
  while (size > 0)
  {
    const ssize_t got = getrandom(bytes, size, 0);
    if (got < 0)
    {
      if (errno == EINTR)
      {
        continue;
      }
      return false;
    }
    bytes += got;
    size -= std::size_t(got);
  }
  return true;
}
