#pragma once

// The identifiers of the interface texts the client session shows.
namespace TextId
{
constexpr const char* kConnectionLost = "X005TA0403"; // The connection to the game was lost.
} // namespace TextId
