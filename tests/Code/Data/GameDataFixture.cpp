#include "GameDataFixture.h"

#include "Base/OpenDbEnvironment.h"
#include "Data/CGlobalData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace zvtest
{
namespace
{
std::string ReadFile(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Split(const std::string& text, char separator)
{
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator))
  {
    parts.push_back(part);
  }
  if (!text.empty() && text.back() == separator)
  {
    parts.push_back("");
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts, char separator)
{
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i)
  {
    text += (i > 0 ? std::string(1, separator) : "") + parts[i];
  }
  return text;
}

// Calls edit(line) on the line whose first field is key.
template <class Edit> std::string EditLine(const std::string& csv, const std::string& key, Edit edit)
{
  std::vector<std::string> lines = Split(csv, '\n');
  bool found = false;
  for (std::size_t i = 1; i < lines.size(); ++i)
  {
    if (lines[i].rfind(key + ",", 0) == 0)
    {
      lines[i] = edit(lines[0], lines[i]);
      found = true;
      break;
    }
  }
  EXPECT_TRUE(found) << "no row " << key;
  lines.erase(
      std::remove_if(lines.begin() + 1, lines.end(), [](const std::string& l) { return l == "\x01"; }),
      lines.end());
  return Join(lines, '\n');
}
}

GameDataCopy::GameDataCopy() : m_environment(OpenDbEnvironment(""))
{
  for (const auto& entry : fs::directory_iterator(RootDir() / "Globals"))
  {
    fs::copy_file(entry.path(), m_dir.Path() / entry.path().filename());
  }
}

std::string GameDataCopy::Source(const std::string& table)
{
  const fs::path file = SourceDir() / "Content" / "Globals" / (table + ".csv");
  if (fs::exists(file))
  {
    return ReadFile(file);
  }
  std::vector<fs::path> parts;
  for (const auto& entry : fs::directory_iterator(SourceDir() / "Content" / "Globals" / table))
  {
    if (entry.path().extension() == ".csv")
    {
      parts.push_back(entry.path());
    }
  }
  std::sort(parts.begin(), parts.end());
  std::string joined;
  for (const fs::path& part : parts)
  {
    std::string text = ReadFile(part);
    if (!joined.empty())
    {
      text = text.substr(text.find('\n') + 1);
    }
    if (!text.empty() && text.back() != '\n')
    {
      text += '\n';
    }
    joined += text;
  }
  return joined;
}

void GameDataCopy::Rebuild(const std::string& table, const std::string& csv)
{
  const fs::path in = m_dir.Path() / (table + ".edited.csv");
  const fs::path out = m_dir.Path() / (table + ".dbf");
  std::ofstream(in, std::ios::binary) << csv;
  fs::remove(out);
  const std::string command = ToolPath("dbfbuild").string() + " '" + out.string() + "' '" + in.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  fs::remove(in);
}

void GameDataCopy::Remove(const std::string& file)
{
  fs::remove(m_dir.Path() / file);
}

GlobalLoadResult GameDataCopy::LoadAll(CGlobalData& registry, int language)
{
  GlobalLoadResult result;
  const std::string folder = Folder();
  do
  {
    result = registry.Load(language, folder.c_str(), m_environment.Get());
  } while (result.code == 1);
  return result;
}

std::string SetCsvField(const std::string& csv, const std::string& key, const std::string& field,
                        const std::string& value)
{
  return EditLine(csv, key,
                  [&](const std::string& header, const std::string& line)
                  {
                    std::vector<std::string> names = Split(header, ',');
                    std::vector<std::string> fields = Split(line, ',');
                    for (std::size_t i = 0; i < names.size(); ++i)
                    {
                      if (names[i].substr(0, names[i].find(':')) == field)
                      {
                        fields.at(i) = value;
                        return Join(fields, ',');
                      }
                    }
                    ADD_FAILURE() << "no field " << field;
                    return line;
                  });
}

std::string ReplaceCsvLine(const std::string& csv, const std::string& key, const std::string& line)
{
  return EditLine(csv, key,
                  [&](const std::string&, const std::string&)
                  { return line.empty() ? std::string("\x01") : line; });
}

std::string AppendCsvLine(const std::string& csv, const std::string& line)
{
  return csv + (csv.empty() || csv.back() == '\n' ? "" : "\n") + line + "\n";
}
}
