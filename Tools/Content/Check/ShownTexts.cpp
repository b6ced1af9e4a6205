#include "Content/Check/ShownTexts.h"

#include "Base/Strings/CodePage.h"
#include "Content/Check/DialogContent.h"
#include "Content/Scenarios/ScenarioDescription.h"
#include "Content/Tables/ContentTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
std::string InTextSet(const std::string& utf8)
{
  std::string text;
  return Utf8ToAnsi(utf8, text) ? text : utf8;
}
}

bool ShownTexts::Load(const std::string& globals, const std::string& scenarios, std::string& error)
{
  m_globals = globals;
  if (!ReadInterfaceTexts(globals + "/TGlobal.dbf", m_textTable, error))
  {
    return false;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(scenarios))
  {
    if (entry.path().extension() == ".scen")
    {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files)
  {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ScenarioDescription description;
    std::string problem;
    if (!ParseScenarioDescription(text.str(), &description, &problem))
    {
      error = file.string() + ": " + problem;
      return false;
    }
    for (const ScenarioDescription::Object& object : description.objects)
    {
      for (const ScenarioDescription::Field& field : object.fields)
      {
        m_scenarioFields[field.name].push_back(field.value);
        m_scenarioFields[object.className + "." + field.name].push_back(field.value);
      }
    }
  }
  return true;
}

bool ShownTexts::Texts(const std::string& kind, std::vector<Languages>& texts, std::string& error) const
{
  const std::size_t dot = kind.find('.');
  if (dot == std::string::npos)
  {
    error = "the kind of texts " + kind + " is not <Table>.<FIELD>, <Table>.* or scen.[<Class>.]<FIELD>";
    return false;
  }
  const std::string table = kind.substr(0, dot);
  const std::string field = kind.substr(dot + 1);
  if (table == "scen")
  {
    const auto values = m_scenarioFields.find(field);
    for (std::size_t i = 0; values != m_scenarioFields.end() && i < values->second.size(); ++i)
    {
      std::string parts[3];
      if (SplitLanguageTexts(values->second[i], parts).empty() && !parts[0].empty())
      {
        texts.push_back({parts[0], parts[2], parts[1]});
      }
    }
    return true;
  }
  ContentTable rows;
  if (!rows.Load(m_globals + "/" + table + ".dbf", error))
  {
    return false;
  }
  for (std::size_t row = 0; row < rows.GetRowCount(); ++row)
  {
    if (field == "*")
    {
      texts.push_back({InTextSet(rows.Get(row, "ENGLISH")), InTextSet(rows.Get(row, "FRENCH")),
                       InTextSet(rows.Get(row, "GERMAN"))});
      continue;
    }
    const auto text = m_textTable.find(rows.Get(row, field));
    if (text != m_textTable.end())
    {
      texts.push_back({text->second[0], text->second[1], text->second[2]});
    }
  }
  return true;
}
