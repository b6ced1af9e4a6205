#pragma once

#include <string>

// One settings file of "[section]" headers and "key=value" lines. Every call
// reads the file afresh and every write rewrites it at once; the file is never
// kept open. Sections and keys compare without regard to case and the first of
// equal ones counts; values lose surrounding blanks and one pair of matching
// quotes; lines starting with ';' are comments. A written key replaces its line
// or joins the end of its section, a new section joins the end of the file
// after a blank line, and every other line stays as it was. Lines end in CR LF.
class CProfileFile
{
public:
  explicit CProfileFile(std::string path);

  const std::string& Path() const { return m_path; }

  // The key's value, or false when the file, the section or the key is missing.
  bool Read(const std::string& section, const std::string& key, std::string& value) const;

  // Sets key=value, making the file when missing. False when the file cannot
  // be written; the file is then left as it was.
  bool Write(const std::string& section, const std::string& key, const std::string& value) const;

private:
  std::string m_path;
};
