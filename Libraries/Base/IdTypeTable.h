#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>

// The 55 two-letter type codes of object identifiers, numbered 0..54.
class IdTypeTable
{
public:
  struct Row
  {
    int number;
    char code[3];
  };

  IdTypeTable() = default;
  // The maps point into the row list: moving keeps them valid, copying would not.
  IdTypeTable(const IdTypeTable&) = delete;
  IdTypeTable(IdTypeTable&&) = default;

  // The table, built on first use.
  static const IdTypeTable& Instance();

  // Adds a row; false (and nothing added) when its number or code is present.
  bool Add(int number, const char* code);
  // The code of a number, or null.
  const char* CodeOf(int number) const;
  // The number of a two-letter code, or -1.
  int NumberOf(std::string_view code) const;
  int Size() const { return static_cast<int>(m_rows.size()); }

private:
  // Every identifier read from text looks its type up: codes of two capital
  // letters and numbers below 64 are found directly, others in the maps.
  static constexpr int kDirectNumbers = 64;
  static int LetterPair(std::string_view code);

  std::list<Row> m_rows; // in the order of insertion
  std::array<const Row*, kDirectNumbers> m_numbers{};
  std::array<int16_t, 26 * 26> m_letterPairs = MakeNoPairs();
  static constexpr std::array<int16_t, 26 * 26> MakeNoPairs()
  {
    std::array<int16_t, 26 * 26> none{};
    none.fill(-1);
    return none;
  }
  std::map<int, const Row*> m_byNumber;
  std::map<std::string, const Row*, std::less<>> m_byCode;
};
