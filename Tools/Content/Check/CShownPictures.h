#pragma once

#include "Content/Check/CPictureFit.h"

#include <string>
#include <utility>
#include <vector>

class CDialogScript;

// The pictures the programs put into image controls and list cells,
// measured against their boxes in the dialog scripts. A line of the list
// names script, dialog, control (or a list's cell, "<list>:cell") and a kind
// of pictures (CPictureFit); a dialog's or control's name ending in '*'
// stands for every name that begins with what comes before it. The line's
// script stands for every script whose name begins with it: the layouts of
// every language ("Interf" measures "InterfFR" and "InterfDE" too).
class CShownPictures
{
public:
  explicit CShownPictures(std::string root) : m_pictures(std::move(root)) {}
  // A script to measure in, kept by pointer.
  void AddScript(const std::string& name, const CDialogScript* script);
  // The faults of a line: a box that a picture of the kind is wider or
  // higher than (naming the first such picture and how many others are), a
  // kind that cannot be read, a line that names no box.
  std::vector<std::string> Check(const std::vector<std::string>& row);

private:
  bool CheckScript(const std::string& name, const CDialogScript& script,
                   const std::vector<CPictureFit::SPicture>& shown, const std::vector<std::string>& row,
                   std::vector<std::string>& faults) const;

  CPictureFit m_pictures;
  std::vector<std::pair<std::string, const CDialogScript*>> m_scripts;
};
