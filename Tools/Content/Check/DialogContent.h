#pragma once

#include "Platform/Os/Rect.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CAutoDialog;

// The dialog scripts of the content as the tools see them: the pictures
// they name with the size each is shown at, and the faults of a script that
// the game would only meet at run time.
struct SScriptPicture
{
  std::string name;
  int width = 0;
  int height = 0;
  // Named by a BUTTON line (one of the four state pictures).
  bool button = false;
  // Of a dialog's background: where its list boxes lie, in the picture's
  // own coordinates.
  std::vector<RECT> lists = {};
};

// A list box of a script (LBOX or TLBOX line) and its scroll buttons.
struct SScriptList
{
  std::string dialog;
  std::string name;
  // "LBOX" or "TLBOX".
  std::string keyword;
  RECT rect{};
  // 0 for a TLBOX: its rows are as high as its font's lines.
  int itemHeight = 0;
  // The previous and next buttons it names, each when it is a BUTTON of
  // the dialog written before the list (the list finds its buttons when it
  // is made, in the order of the lines); empty otherwise.
  std::string previous;
  std::string next;
  // The button names of the line that name no such BUTTON.
  std::vector<std::string> unfound = {};
};

// A script file read without an image store: blocks parsed, nothing built.
class CDialogScript
{
public:
  CDialogScript();
  ~CDialogScript();
  bool Load(const std::string& path, std::string& error);
  // Every picture a dialog or control names, once, at the size of its first
  // use (the thumb of a scroll bar is as wide as the bar and square).
  std::vector<SScriptPicture> Pictures() const;
  // The names of the dialogs.
  std::vector<std::string> DialogNames() const;
  // The names of a dialog's controls, in the script's order.
  std::vector<std::string> ControlNames(const std::string& dialog) const;
  // Whether the dialog exists and holds a control of that name.
  bool HasControl(const std::string& dialog, const std::string& control) const;
  // The rectangle of a dialog's control; false when there is none.
  bool FindControlRect(const std::string& dialog, const std::string& control, RECT& rect) const;
  // The box a list gives the picture of a line: a cell of a list of columns,
  // or a line of a list as wide as the list; false when the control is no
  // such list.
  bool FindCellRect(const std::string& dialog, const std::string& list, RECT& rect) const;
  // Faults of the blocks: unknown keywords, controls outside their dialog,
  // two controls on the same spot, blocks that do not parse, names that
  // break the naming rule.
  std::vector<std::string> Faults() const;
  // Every list box of rows (LBOX and TLBOX lines) of every dialog.
  std::vector<SScriptList> Lists() const;
  // The tooltip texts of every control, by dialog.
  std::vector<std::pair<std::string, std::string>> ToolTips() const;

private:
  std::unique_ptr<CAutoDialog> m_dialogs;
};

// The texts of an interface text table in the three languages, by text
// identifier; false with the reader's message when a language cannot be
// read.
bool ReadInterfaceTexts(const std::string& path, std::map<std::string, std::vector<std::string>>& texts,
                        std::string& error);
