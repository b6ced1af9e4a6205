/*
 * Computes and checks the answer to a password challenge. CheckProof builds the digest again from
 * the same nonce and password and compares it with the received bytes.
 */
#include "Network2/Tcp/Wire/JoinProof.h"

#include "Platform/Net/SecureRandom.h"

#include <cstring>

namespace JoinProof
{
std::optional<Nonce> MakeNonce()
{
  Nonce nonce;
  if (!SecureRandomBytes(nonce.data(), nonce.size()))
  {
    return std::nullopt;
  }
  return nonce;
}

CSha256::Digest MakeProof(const Nonce& nonce, const char* password)
{
  CSha256 hash;
  hash.Update(nonce.data(), nonce.size());
  // A null password gives the same proof as an empty one.
  if (password)
  {
    hash.Update(password, std::strlen(password));
  }
  return hash.Final();
}

bool CheckProof(const Nonce& nonce, const char* password, const uint8_t* proof, std::size_t size)
{
  if (!proof || size != CSha256::kDigestSize)
  {
    return false;
  }
  const CSha256::Digest expected = MakeProof(nonce, password);
  // Collects the differing bits of all 32 bytes; there is no early exit to show where the first
  // mismatch is.
  uint8_t difference = 0;
  for (std::size_t i = 0; i < expected.size(); ++i)
  {
    difference |= uint8_t(expected[i] ^ proof[i]);
  }
  return difference == 0;
}
}
