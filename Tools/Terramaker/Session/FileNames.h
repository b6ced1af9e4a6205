#pragma once

#include <string>
#include <string_view>

namespace terramaker
{
// The file name made from a scenario's name: at most 263 characters, each
// of / ? * " < > | + ' : \ and every control character replaced by '_'.
// Empty for an empty name, which names no file.
std::string SanitizeFileName(std::string_view name);

// The export file of a scenario name in the folder: folder, the cleaned
// name and ".sg"; empty when the cleaned name is.
std::string ExportFilePath(const std::string& folder, std::string_view name);
}
