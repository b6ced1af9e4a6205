#pragma once

#include <cstdint>

// The two records of a named-record file that the reader and the writing
// tool share: record 1 is the magic "KFF" with its terminating zero and the
// version; record 2 a 4-byte count and per entry a 256-byte zero-terminated
// name (upper case; the first 15 characters count) and a 4-byte record id.
namespace NamedRecordFormat
{
constexpr uint32_t kHeaderRecord = 1;
constexpr uint32_t kIndexRecord = 2;
constexpr uint32_t kFirstDataRecord = 3;
constexpr uint32_t kHeaderSize = 8;
constexpr uint32_t kVersion = 2;
constexpr uint32_t kEntrySize = 260;
constexpr uint32_t kNameField = 256;
constexpr int kNameLength = 15;
}
