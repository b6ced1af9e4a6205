/*
 * Measures the pictures of a kind against the boxes that dialog scripts give them. Scripts are
 * registered first with AddScript; Check then takes a row of four words, asks CPictureFit for the
 * pictures of the row's kind and walks the registered scripts, where CheckScript finds the
 * matching boxes and CheckBox writes a fault for a box with a picture too large. The scripts are
 * kept as bare pointers, so they must outlive the checks.
 */
#include "Content/Check/CShownPictures.h"

#include "Content/Check/DialogContent.h"

#include <algorithm>

namespace
{
constexpr const char* kCellSuffix = ":cell";

// Whether the name is the pattern's: the same, or for a pattern ending in
// '*', beginning with what comes before it.
bool MatchesName(const std::string& name, const std::string& pattern)
{
  // The empty pattern is ruled out before back(), which needs a character. With "DIPL*" the part
  // "DIPL" must stand at position 0, so "DIPLB06C" matches; a lone "*" matches any name.
  return !pattern.empty() && pattern.back() == '*' ? name.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0
                                                   : name == pattern;
}

bool IsCell(const std::string& control)
{
  const std::string suffix = kCellSuffix;
  // The strict comparison wants at least one character before the suffix, so a bare ":cell" is
  // taken as a control's name.
  return control.size() > suffix.size() &&
         control.compare(control.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string BoxText(const RECT& box)
{
  return std::to_string(box.right - box.left) + "x" + std::to_string(box.bottom - box.top);
}

// The pictures inside the box: a fault names the first that is too wide or
// too high, and how many others are.
void CheckBox(const std::string& where, const RECT& box, const std::vector<CPictureFit::SPicture>& shown,
              const std::string& kind, std::vector<std::string>& faults)
{
  // A picture exactly as large as the box fits: 40x40 in a 40x40 box is no fault, 41x40 is.
  const auto tooLarge = [&box](const CPictureFit::SPicture& picture)
  { return picture.width > box.right - box.left || picture.height > box.bottom - box.top; };
  const auto first = std::find_if(shown.begin(), shown.end(), tooLarge);
  if (first == shown.end())
    return;
  // Counting starts behind the first picture so that it is not counted twice.
  const auto others = std::count_if(first + 1, shown.end(), tooLarge);
  faults.push_back(where + ": the picture " + first->name + " (" + std::to_string(first->width) + "x" +
                   std::to_string(first->height) + ") of " + kind +
                   (others > 0 ? " and " + std::to_string(others) + " more" : std::string()) +
                   " does not fit its " + BoxText(box) + " box");
}
}

void CShownPictures::AddScript(const std::string& name, const CDialogScript* script)
{
  if (script != nullptr)
    m_scripts.emplace_back(name, script);
}

bool CShownPictures::CheckScript(const std::string& name, const CDialogScript& script,
                                 const std::vector<CPictureFit::SPicture>& shown,
                                 const std::vector<std::string>& row, std::vector<std::string>& faults) const
{
  const bool cell = IsCell(row[2]);
  const std::string control =
      cell ? row[2].substr(0, row[2].size() - std::string(kCellSuffix).size()) : row[2];
  bool found = false;
  for (const std::string& dialog : script.DialogNames())
  {
    if (!MatchesName(dialog, row[1]))
      continue;
    for (const std::string& child : script.ControlNames(dialog))
    {
      RECT box{};
      // The name is tested first, so a box is looked up only for a matching child; a match without
      // a box of the wanted sort does not count as found.
      if (!MatchesName(child, control) ||
          !(cell ? script.FindCellRect(dialog, child, box) : script.FindControlRect(dialog, child, box)))
        continue;
      found = true;
      CheckBox(name + " " + dialog + " " + child + (cell ? kCellSuffix : ""), box, shown, row[3], faults);
    }
  }
  return found;
}

std::vector<std::string> CShownPictures::Check(const std::vector<std::string>& row)
{
  if (row.size() != 4)
    return {"a line needs script, dialog, control (or <list>:cell) and a kind of pictures"};
  const std::string where = row[0] + " " + row[1] + " " + row[2];
  std::vector<CPictureFit::SPicture> shown;
  std::string error;
  if (!m_pictures.Pictures(row[3], shown, error))
    return {where + ": " + error};
  std::vector<std::string> faults;
  bool found = false;
  // CheckScript stands before "|| found" because the other order would skip the remaining scripts
  // after the first match.
  for (const auto& [name, script] : m_scripts)
    if (name.rfind(row[0], 0) == 0)
      found = CheckScript(name, *script, shown, row, faults) || found;
  if (!found)
    faults.push_back(where + ": names no " + (IsCell(row[2]) ? "list" : "control") + " of the scripts");
  return faults;
}
