#include "TestPaths.h"

#include "Base/CKelmoraID.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Texts/CTextTable.h"
#include "Data/Texts/Language.h"
#include "Data/Texts/ReadTextTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::string EditorTextsRead(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string EditorTextsUpper(std::string id)
{
  for (char& c : id)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return id;
}

// Every text identifier the editor names: written in its sources (in
// either case, as the text lookup upper-cases it) and in the controls of
// its built dialog scripts. Each maps to the first place that names it.
std::map<std::string, std::string> EditorTextIds()
{
  std::map<std::string, std::string> ids;
  const std::regex quoted("\"([Xx][0-9]{3}[Tt][Aa][0-9]{4})\"");
  for (const fs::directory_entry& entry :
       fs::recursive_directory_iterator(zvtest::SourceDir() / "Tools/Terramaker"))
  {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
      continue;
    const std::string text = EditorTextsRead(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
      ids.emplace(EditorTextsUpper((*it)[1]), entry.path().filename().string());
  }
  const std::regex control("[,\\s]([Xx][0-9]{3}[Tt][Aa][0-9]{4})(?=[,\\s])");
  const std::string scripts = EditorTextsRead(zvtest::RootDir() / "Interf" / "terramaker.dlg");
  for (std::sregex_iterator it(scripts.begin(), scripts.end(), control), end; it != end; ++it)
    ids.emplace(EditorTextsUpper((*it)[1]), "terramaker.dlg");
  return ids;
}

// The placeholders of a text ("%SCENARIONAME%"), which each language must
// keep for the editor to fill them.
std::multiset<std::string> EditorTextsPlaceholders(const std::string& text)
{
  static const std::regex placeholder("%[A-Z_0-9]+%");
  std::multiset<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

// Every text the editor shows is in the interface text table in English,
// French and German, and each language keeps the placeholders the editor
// replaces. Read through the reader the editor loads its texts with.
TEST(EditorTexts, EveryEditorTextIsInTheThreeLanguagesWithItsPlaceholders)
{
  const std::map<std::string, std::string> ids = EditorTextIds();
  // A sign that both kinds of place were read: a source's message and a
  // panel button's caption.
  ASSERT_TRUE(ids.count("X001TA0000")) << "no text of the sources found";
  ASSERT_TRUE(ids.count("X120TA0030")) << "no text of the dialog scripts found";

  SmartPtr<IDBenvironment> environment(OpenDbEnvironment(""));
  const std::string folder = (zvtest::RootDir() / "Interf").string();
  const int languages[] = {LANGUAGE_ENGLISH, LANGUAGE_FRENCH, LANGUAGE_GERMAN};
  std::map<std::string, std::multiset<std::string>> english;
  std::vector<std::string> faults;
  for (int language : languages)
  {
    TextTableReadResult read = ReadTextTable("Tapp.dbf", folder.c_str(), environment.Get(), language);
    ASSERT_TRUE(read.table) << read.message.c_str();
    for (const auto& [id, where] : ids)
    {
      const std::string text = read.table->GetText(CKelmoraID(id.c_str()));
      const std::string named = id + " (" + where + ") in " + LanguageColumn(language);
      if (text.empty())
      {
        faults.push_back(named + " is missing");
        continue;
      }
      const std::multiset<std::string> placeholders = EditorTextsPlaceholders(text);
      if (language == LANGUAGE_ENGLISH)
        english[id] = placeholders;
      else if (english.count(id) && english[id] != placeholders)
        faults.push_back(named + " has other placeholders than the English text");
    }
  }
  EXPECT_EQ(faults, std::vector<std::string>{});
}
}
