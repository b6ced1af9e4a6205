// A dialog script as it comes: read from a file into blocks, every block
// parsed into its dialog, and every dialog written back out.
#include "Support/FuzzFiles.h"

#include "Base/Files/CStdFile.h"
#include "Engine/Text/CFontHandle.h"
#include "Interface/Dialogs/CAutoDialog.h"
#include "Interface/Dialogs/CDialogInst.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string path = zvfuzz::WriteScratchFile("script.dlg", data, size);
  CAutoDialog dialogs(nullptr, CFontHandle(), false, nullptr);
  if (!dialogs.LoadFile(path.c_str()))
    return 0;
  const std::string written = zvfuzz::ScratchDir() + "/written.dlg";
  for (const std::string& name : dialogs.GetBlockNames())
  {
    CDialogInst* found = dialogs.FindDialog(name.c_str());
    if (!found || dialogs.IsCached(found))
      continue;
    std::unique_ptr<CDialogInst> dialog(found);
    CStdFile file;
    if (file.Open(written.c_str(), false, false, 2))
      dialog->Write(file);
  }
  return 0;
}
