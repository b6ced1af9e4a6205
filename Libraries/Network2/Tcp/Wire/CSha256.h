#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The SHA-256 digest, fed in pieces of any size.
class CSha256
{
public:
  static constexpr std::size_t kDigestSize = 32;
  using Digest = std::array<uint8_t, kDigestSize>;

  CSha256() noexcept;
  void Update(const void* data, std::size_t size) noexcept;
  // The digest of everything fed; the object is spent afterwards.
  Digest Final() noexcept;

  static Digest Of(const void* data, std::size_t size) noexcept;

private:
  void Compress(const uint8_t* block) noexcept;

  uint32_t m_state[8];
  uint8_t m_block[64];
  std::size_t m_used = 0;
  uint64_t m_length = 0; // bytes fed
};
