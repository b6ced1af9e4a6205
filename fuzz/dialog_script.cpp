// A dialog script as it comes: read from a file into blocks, every block
// parsed into its dialog, and every dialog written back out. What is written
// reads again into a dialog that writes the same bytes: a field the writer
// drops or the reader takes differently shows as a difference.
#include "Support/FuzzFiles.h"

#include "Base/Files/CStdFile.h"
#include "Engine/Text/CFontHandle.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInst.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace
{
std::string ReadAll(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes the named dialog of the script to the path; false when the script
// has no such dialog of its own or it cannot be written.
bool WriteDialog(CAutoDialog& dialogs, const std::string& name, const std::string& path)
{
  CDialogInst* found = dialogs.FindDialog(name.c_str());
  if (!found || dialogs.IsCached(found))
    return false;
  std::unique_ptr<CDialogInst> dialog(found);
  CStdFile file;
  if (!file.Open(path.c_str(), false, false, 2))
    return false;
  const bool written = dialog->Write(file);
  file.Close();
  return written;
}

// The written dialog, read back, writes itself again byte for byte.
void ExpectSameWhenReadBack(const std::string& name, const std::string& written)
{
  CAutoDialog again(nullptr, CFontHandle(), false, nullptr);
  if (!again.LoadFile(written.c_str()))
  {
    std::fprintf(stderr, "dialog '%s' was written in a form its reader refuses\n", name.c_str());
    std::abort();
  }
  const std::string rewritten = zvfuzz::ScratchDir() + "/rewritten.dlg";
  if (!WriteDialog(again, name, rewritten) || ReadAll(rewritten) != ReadAll(written))
  {
    std::fprintf(stderr, "dialog '%s' reads back differently from what was written:\n%s\nagain:\n%s\n",
                 name.c_str(), ReadAll(written).c_str(), ReadAll(rewritten).c_str());
    std::abort();
  }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("script.dlg", data, size);
  CAutoDialog dialogs(nullptr, CFontHandle(), false, nullptr);
  if (!dialogs.LoadFile(path.c_str()))
    return 0;
  const std::string written = zvfuzz::ScratchDir() + "/written.dlg";
  for (const std::string& name : dialogs.GetBlockNames())
  {
    if (WriteDialog(dialogs, name, written))
      ExpectSameWhenReadBack(name, written);
  }
  return 0;
}
