#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One built game data table read back for checking: its field names and its
// rows as text (the values dbfdump prints).
class ContentTable
{
public:
  // False with a reason in `error` when the table cannot be read.
  bool Load(const std::string& path, std::string& error);

  size_t GetRowCount() const { return m_rows.size(); }
  // The value of a field in a row; the empty text for an unknown field.
  const std::string& Get(size_t row, std::string_view field) const;
  // The value as an integer; 0 when it is empty or no number.
  int GetInt(size_t row, std::string_view field) const;
  // The rows whose field holds the value, in table order.
  std::vector<size_t> FindRows(std::string_view field, std::string_view value) const;

private:
  std::unordered_map<std::string, size_t> m_columns;
  std::vector<std::vector<std::string>> m_rows;
};

// The five amounts of a currency text "G0100:R0000:Y0010:E0000:W0000" in
// currency order (gold, red, yellow, orange, white); zeros when malformed.
std::array<int, 5> ParseCurrencyAmounts(std::string_view text);
