#pragma once

// The identifiers of the interface texts that more than one place of the
// editor uses.
namespace TextId
{
constexpr const char* kMapSize = "X110TA0015";       // Map size:
constexpr const char* kUnknownValue = "X110TA0012";  // unknown
constexpr const char* kYes = "X010TA0001";           // yes
constexpr const char* kNo = "X010TA0006";            // no
constexpr const char* kTooManyStacks = "X001TA0021"; // A scenario holds at most %MAX% stacks.
} // namespace TextId
