#pragma once

#include <map>
#include <string>

// The words on the buttons in one language, by the key their pictures are
// named after (Content/Interface/Labels.csv: KEY, then one column per
// language). The arrow keys need no words: they are drawn as arrows.
class CButtonLabels
{
public:
  // Reads the table's column of the language ("ENGLISH", "FRENCH",
  // "GERMAN"); false with "file: line: reason" when the table does not
  // read, lacks the column, repeats a key or leaves a word empty.
  bool Load(const std::string& path, const std::string& language, std::string& error);
  // The words of the key (UTF-8), or null when the table has none.
  const std::string* Find(const std::string& key) const;
  // UP, DOWN, LEFT and RIGHT.
  static bool IsArrow(const std::string& key);

private:
  std::map<std::string, std::string> m_words;
};
