#pragma once

#include "Network2/Tcp/Wire/CSha256.h"

#include <optional>

// The challenge of a session with a password: the host sends a fresh nonce,
// the joining side answers with SHA-256 over the nonce and the password. The
// password itself never travels.
namespace JoinProof
{
constexpr std::size_t kNonceSize = 32;
using Nonce = std::array<uint8_t, kNonceSize>;

// A nonce from the system's cryptographic generator; none when it fails.
std::optional<Nonce> MakeNonce();
CSha256::Digest MakeProof(const Nonce& nonce, const char* password);
// Compares in constant time.
bool CheckProof(const Nonce& nonce, const char* password, const uint8_t* proof, std::size_t size);
}
