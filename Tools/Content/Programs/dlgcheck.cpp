// The content check of the interface: every dialog of the scripts parses,
// every control lies inside its dialog, every picture a script names is in
// its image database, every text a screen asks for is in the interface
// text table in all three languages, and every control a screen binds is
// in its script; no two controls of a dialog overlap, and given the fonts,
// a text a binding names fits its control in each language; given the list
// of the pictures the programs ask for by name, each is in its set's image
// databases; given the fonts and the list of the texts of the game data and
// the scenarios that the programs put into controls, each of them fits its
// control in each language, and so do the tooltips; given the list of the
// pictures the programs put into image controls and list cells and the
// installed tree that holds them, each of them fits its box in the layout
// of each language; given the most entries of every list box
// (Content/Check/ListReach.h), a list whose entries can outnumber its rows
// has its scroll buttons. Any fault fails the build.
//   dlgcheck [--shown <list.txt> <Globals> <Scenarios>] [--shown-pictures <list.txt> <root>]
//            [--lists <list.txt> <Globals>] [--fonts <folder>] [--pictures <list.txt>]
//            <Tapp.dbf> <bindings.txt> <texts.txt> <name>=<script.dlg>:<images.dbi>...
// A line of bindings.txt names script, dialog and control, and may name the
// text the control shows. A line of the shown texts' list names script,
// dialog, control (or the text's part of a list box's line:
// <list>:<left>:<right>:<height>, or the control's tooltip: <control>:tip)
// and a kind of texts, or a message (the
// identifier of a text, or the pattern itself) and the fills of its
// placeholders (Content/Check/ShownTexts.h). A line of the shown pictures'
// list names script, dialog, control (or a list's cell: <list>:cell) and a
// kind of pictures (Content/Check/CShownPictures.h).
#include "Base/CKelmoraID.h"
#include "Base/Containers/ky_vector.h"
#include "Base/Strings/CodePage.h"
#include "Base/Strings/ky_string.h"
#include "Content/Check/CShownPictures.h"
#include "Content/Check/CTextFit.h"
#include "Content/Check/CodePictures.h"
#include "Content/Check/DialogContent.h"
#include "Content/Check/ListReach.h"
#include "Content/Check/ShownTexts.h"
#include "Engine/Images/ImageDb.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct SScriptFiles
{
  CDialogScript script;
  std::set<std::string> images;
};

std::vector<std::string> Faults;

void Fault(const std::string& text)
{
  Faults.push_back(text);
}

// The words of the non-blank lines that do not start with '#'.
std::vector<std::vector<std::string>> ReadWords(const std::string& path)
{
  std::ifstream in(path);
  if (!in)
    Fault(path + ": cannot be read");
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(in, line);)
  {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;)
      row.push_back(word);
    if (!row.empty() && row[0][0] != '#')
      lines.push_back(row);
  }
  return lines;
}

const char* const kLanguageNames[3] = {"English", "French", "German"};

void CheckText(const std::map<std::string, std::vector<std::string>>& texts, const std::string& id,
               const std::string& where)
{
  const auto it = texts.find(id);
  if (it == texts.end())
  {
    Fault(where + ": the text " + id + " is not in the interface text table");
    return;
  }
  for (int i = 0; i < 3; ++i)
    if (it->second[static_cast<std::size_t>(i)].empty())
      Fault(where + ": the text " + id + " has no " + kLanguageNames[i] + " text");
}

std::string BoxSize(const RECT& rect)
{
  return std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

// The text of the binding's fourth word, in each language, inside its control.
void CheckFit(const CTextFit& fit, const CDialogScript& script, const std::vector<std::string>& row,
              const std::map<std::string, std::vector<std::string>>& texts)
{
  const std::string where = row[0] + " " + row[1] + " " + row[2];
  RECT rect{};
  const auto it = texts.find(row[3]);
  if (!script.FindControlRect(row[1], row[2], rect) || it == texts.end())
    return;
  for (std::size_t i = 0; i < 3; ++i)
    if (!fit.Fits(rect, it->second[i]))
      Fault(where + ": the " + kLanguageNames[i] + " text of " + row[3] + " \"" + AnsiToUtf8(it->second[i]) +
            "\" does not fit its " + BoxSize(rect) + " box");
}

// The texts a line of the shown texts' list names: every text of a kind,
// or the messages a pattern makes with its fills: a text of the interface's
// or the game data's text table, or one the programs join themselves,
// written in the list ("%NAME%\n%LIB%", a blank written '~').
bool ShownLineTexts(const ShownTexts& shown, const std::vector<std::string>& row,
                    std::vector<ShownTexts::Languages>& texts, std::string& error)
{
  const bool written = row[3].find('%') != std::string::npos;
  if (!written && (row[3].size() != 10 || !IsValidIdText(row[3].c_str())))
    return shown.Texts(row[3], texts, error);
  // A written message's '~' is a blank, which the list's words cannot hold.
  std::string message = row[3];
  std::replace(message.begin(), message.end(), '~', ' ');
  ShownTexts::Languages pattern{message, message, message};
  if (!written && !shown.Text(row[3], pattern))
  {
    error = "the message " + row[3] + " is in no text table";
    return false;
  }
  return shown.Assembled(pattern, std::vector<std::string>(row.begin() + 4, row.end()), texts, error);
}

// The box a text is shown in: the control's, or for "<list>:<left>:<right>:
// <height>" the part of a line of the list box that its drawing gives the
// text, from left to right pixels off the line's sides, the line that high.
bool ShownBox(const CDialogScript& script, const std::string& dialog, const std::string& control, RECT& rect)
{
  const std::size_t colon = control.find(':');
  if (!script.FindControlRect(dialog, control.substr(0, colon), rect))
    return false;
  if (colon == std::string::npos)
    return true;
  int left = 0;
  int right = 0;
  int height = 0;
  char end = 0;
  if (std::sscanf(control.c_str() + colon, ":%d:%d:%d%c", &left, &right, &height, &end) != 3 || left < 0 ||
      right < 0 || height <= 0 || left + right >= rect.right - rect.left)
    return false;
  rect = RECT{0, 0, rect.right - rect.left - left - right, height};
  return true;
}

// Whether the text fits the box, or for a tooltip, the tooltip.
bool FitsShown(const CTextFit& fit, const RECT& rect, bool tip, const std::string& text)
{
  return tip ? fit.FitsToolTip(text) : fit.Fits(rect, text);
}

// Every text the line names, in each language, inside its control, or for
// "<control>:tip" in the control's tooltip; each text that does not fit is
// named once.
void CheckShownFit(const CTextFit& fit, const std::map<std::string, SScriptFiles>& scripts,
                   const ShownTexts& shown, const std::vector<std::string>& row, const std::string& list)
{
  if (row.size() < 4)
  {
    Fault(list + ": a line needs script, dialog, control and a kind of texts or a message and its fills");
    return;
  }
  const std::string where = row[0] + " " + row[1] + " " + row[2];
  const bool tip = row[2].size() > 4 && row[2].compare(row[2].size() - 4, 4, ":tip") == 0;
  const std::string control = tip ? row[2].substr(0, row[2].size() - 4) : row[2];
  const auto script = scripts.find(row[0]);
  RECT rect{};
  if (script == scripts.end() || !ShownBox(script->second.script, row[1], control, rect))
  {
    Fault(list + ": no control " + where);
    return;
  }
  std::vector<ShownTexts::Languages> texts;
  std::string error;
  if (!ShownLineTexts(shown, row, texts, error))
  {
    Fault(list + ": " + where + ": " + error);
    return;
  }
  std::set<std::string> named;
  for (const ShownTexts::Languages& text : texts)
    for (std::size_t i = 0; i < 3; ++i)
      if (!FitsShown(fit, rect, tip, text[i]) && named.insert(text[i]).second)
        Fault(where + ": the " + kLanguageNames[i] + " text \"" + AnsiToUtf8(text[i]) + "\" of " + row[3] +
              " does not fit its " + (tip ? std::string("tooltip") : BoxSize(rect) + " box"));
}

// The most entries of a list box over the kinds of entries its lines name:
// a list that shows one kind or another (leaders or soldiers) holds the
// larger; false with a reason when a kind is unknown.
bool MostOfKinds(ListReach& reach, const std::vector<std::string>& kinds, int& most, std::string& error)
{
  most = 0;
  for (const std::string& kind : kinds)
  {
    int one = 0;
    if (!reach.Most(kind, one, error))
      return false;
    most = (one == ListReach::kAny || most == ListReach::kAny) ? ListReach::kAny : std::max(most, one);
  }
  return true;
}

// Every list box of the scripts the list names: each is in the list, and
// one whose entries can outnumber its rows can be scrolled.
void CheckListReach(const std::string& listPath, const std::string& globals,
                    const std::map<std::string, SScriptFiles>& scripts, int textRowHeight)
{
  ListReach reach(globals);
  std::map<std::string, std::vector<std::string>> kindsOf;
  std::set<std::string> named;
  for (const std::vector<std::string>& row : ReadWords(listPath))
  {
    if (row.size() != 4 || !scripts.count(row[0]))
    {
      Fault(listPath + ": a line needs a script of the check, dialog, list box and its most entries");
      continue;
    }
    named.insert(row[0]);
    kindsOf[row[0] + " " + row[1] + " " + row[2]].push_back(row[3]);
  }
  for (const std::string& script : named)
    for (const SScriptList& list : scripts.at(script).script.Lists())
    {
      const std::string key = script + " " + list.dialog + " " + list.name;
      const auto found = kindsOf.find(key);
      if (found == kindsOf.end())
      {
        Fault(listPath + ": " + key + " is not named: how many entries can it hold?");
        continue;
      }
      int most = 0;
      std::string error;
      // Without the fonts a text list's rows are not known: only a list of
      // any number of entries is sure to need its buttons.
      const bool rowsKnown = list.itemHeight > 0 || textRowHeight > 0;
      if (!MostOfKinds(reach, found->second, most, error))
        Fault(listPath + ": " + key + ": " + error);
      else if (const std::string fault = ListReach::Fault(list, ListReach::Rows(list, textRowHeight), most);
               !fault.empty() && (rowsKnown || most == ListReach::kAny || !list.unfound.empty()))
        Fault(script + " " + fault);
      kindsOf.erase(found);
    }
  for (const auto& [key, kinds] : kindsOf)
    Fault(listPath + ": " + key + " is no list box of its script");
}

// A script's tooltip, in each language, shown whole: a tooltip cuts a text
// wider than it.
void CheckToolTipFit(const CTextFit& fit, const std::map<std::string, std::vector<std::string>>& texts,
                     const std::string& tip, const std::string& where)
{
  const auto it = texts.find(tip);
  const std::vector<std::string> shown =
      it != texts.end() ? it->second : std::vector<std::string>{tip, tip, tip};
  for (std::size_t i = 0; i < 3 && i < shown.size(); ++i)
    if (!fit.FitsToolTip(shown[i]))
      Fault(where + ": the " + kLanguageNames[i] + " tooltip \"" + AnsiToUtf8(shown[i]) + "\" is cut");
}
}

int main(int argc, char** argv)
{
  CTextFit fit;
  bool measured = false;
  std::vector<SCodePicture> codePictures;
  ShownTexts shown;
  std::string shownList;
  std::string picturesList;
  std::string picturesRoot;
  while (argc > 4 && std::string(argv[1]) == "--shown")
  {
    std::string error;
    shownList = argv[2];
    if (!shown.Load(argv[3], argv[4], error))
      Fault(error);
    argc -= 4;
    argv += 4;
  }
  while (argc > 3 && std::string(argv[1]) == "--shown-pictures")
  {
    picturesList = argv[2];
    picturesRoot = argv[3];
    argc -= 3;
    argv += 3;
  }
  std::string listsList;
  std::string listsGlobals;
  if (argc > 3 && std::string(argv[1]) == "--lists")
  {
    listsList = argv[2];
    listsGlobals = argv[3];
    argc -= 3;
    argv += 3;
  }
  while (argc > 2 && (std::string(argv[1]) == "--fonts" || std::string(argv[1]) == "--pictures"))
  {
    std::string error;
    if (std::string(argv[1]) == "--fonts")
    {
      if (!fit.Load(argv[2], error))
        Fault(error);
      measured = true;
    }
    else if (!codepictures::Read(argv[2], codePictures, error))
      Fault(error);
    argc -= 2;
    argv += 2;
  }
  if (argc < 5)
  {
    std::fprintf(stderr, "usage: dlgcheck [--shown <list.txt> <Globals> <Scenarios>] "
                         "[--shown-pictures <list.txt> <root>] [--lists <list.txt> <Globals>] "
                         "[--fonts <folder>] [--pictures <list.txt>] "
                         "<Tapp.dbf> <bindings.txt> <texts.txt> <name>=<script.dlg>:<images.dbi>...\n");
    return 2;
  }
  std::map<std::string, std::vector<std::string>> texts;
  std::string error;
  if (!ReadInterfaceTexts(argv[1], texts, error))
    Fault(error);

  std::map<std::string, SScriptFiles> scripts;
  std::set<std::string> measuredScripts;
  for (int i = 4; i < argc; ++i)
  {
    const std::string argument = argv[i];
    const std::size_t equals = argument.find('=');
    const std::size_t colon = argument.rfind(':');
    if (equals == std::string::npos || colon == std::string::npos || colon < equals)
    {
      std::fprintf(stderr, "bad script argument: %s\n", argument.c_str());
      return 2;
    }
    const std::string name = argument.substr(0, equals);
    const std::string scriptPath = argument.substr(equals + 1, colon - equals - 1);
    const std::string imagesPath = argument.substr(colon + 1);
    SScriptFiles& files = scripts[name];
    if (!files.script.Load(scriptPath, error))
    {
      Fault(error);
      continue;
    }
    ImageDb images(imagesPath.c_str());
    if (!images.IsOk())
      Fault(imagesPath + ": " + images.GetError().c_str());
    ky_vector<ky_string> stored;
    images.GetNames(stored);
    for (const ky_string& image : stored)
      files.images.insert(image.c_str());
    for (const std::string& fault : files.script.Faults())
      Fault(scriptPath + ": " + fault);
    for (const SScriptPicture& picture : files.script.Pictures())
      if (!files.images.count(picture.name))
        Fault(scriptPath + ": the picture " + picture.name + " is not in " + imagesPath);
    for (const std::string& fault : codepictures::Missing(codePictures, name, files.images))
      Fault(imagesPath + ": " + fault);
    // The languages' scripts are one file: its tooltips are measured once.
    const bool firstUse = measuredScripts.insert(scriptPath).second;
    for (const auto& [where, tip] : files.script.ToolTips())
    {
      if (tip.size() == 10 && IsValidIdText(tip.c_str()))
        CheckText(texts, tip, scriptPath + " " + where);
      if (measured && firstUse)
        CheckToolTipFit(fit, texts, tip, name + " " + where);
    }
  }

  for (const std::vector<std::string>& row : ReadWords(argv[2]))
  {
    if (row.size() != 3 && row.size() != 4)
    {
      Fault(std::string(argv[2]) + ": a line needs script, dialog and control, and may name a text");
      continue;
    }
    const auto it = scripts.find(row[0]);
    if (it == scripts.end())
      Fault(std::string(argv[2]) + ": no script named " + row[0]);
    else if (!it->second.script.HasControl(row[1], row[2]))
      Fault(row[0] + ": the dialog " + row[1] + " has no control " + row[2]);
    else if (row.size() == 4)
    {
      CheckText(texts, row[3], std::string(argv[2]));
      if (measured)
        CheckFit(fit, it->second.script, row, texts);
    }
  }
  for (const std::vector<std::string>& row : ReadWords(argv[3]))
    CheckText(texts, row[0], argv[3]);
  shown.AddTexts(texts);
  shown.SetWidth([&fit](const std::string& text) { return fit.Width(text); });
  if (!shownList.empty() && measured)
    for (const std::vector<std::string>& row : ReadWords(shownList))
      CheckShownFit(fit, scripts, shown, row, shownList);
  if (!picturesList.empty())
  {
    CShownPictures pictures(picturesRoot);
    for (const auto& [name, files] : scripts)
      pictures.AddScript(name, &files.script);
    for (const std::vector<std::string>& row : ReadWords(picturesList))
      for (const std::string& fault : pictures.Check(row))
        Fault(picturesList + ": " + fault);
  }

  if (!listsList.empty())
    CheckListReach(listsList, listsGlobals, scripts, fit.TextRowHeight());

  for (const std::string& fault : Faults)
    std::fprintf(stderr, "%s\n", fault.c_str());
  if (!Faults.empty())
  {
    std::fprintf(stderr, "%zu interface content faults\n", Faults.size());
    return 1;
  }
  std::printf("interface content: %zu scripts, %zu texts, no fault\n", scripts.size(), texts.size());
  return 0;
}
