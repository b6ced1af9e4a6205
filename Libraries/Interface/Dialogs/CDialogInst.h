#pragma once

#include "Interface/Dialogs/Kinds/CProtoInst.h"

#include <memory>
#include <string>
#include <vector>

// A parsed DIALOG block: the dialog's name, rectangle and background image
// names, and one instance per control line. As a control line of another
// dialog it is a nested dialog of images and no controls.
class CDialogInst : public CProtoInst
{
public:
  static constexpr const char* kKeyword = "DIALOG";
  using CProtoInst::CProtoInst;
  ~CDialogInst() override;

  CInterface* Create(CAutoDialog* manager, CInterface* parent, CDialogInterf* dialog, HWND window) override;
  // Parses a whole block, control keywords looked up in the manager.
  bool Read(CAutoDialog* manager, const char* block) override;
  bool Write(CStdFile& file) override;
  std::vector<std::string> GetImageNames() override { return m_images; }

  // The dialog interface with its images and all its controls; null when a
  // control cannot be made.
  CDialogInterf* CreateInterf(CAutoDialog* manager, CInterface* parent, int ignored, HWND window);
  // Makes one control of a child instance inside the dialog interface.
  bool Create(CAutoDialog* manager, CProtoInst* child, CInterface* parent, CDialogInterf* dialog,
              HWND window);
  CProtoInst* FindChild(const char* name);
  // Re-creates one control of the named dialog of the current manager inside
  // an existing dialog interface.
  static bool CreateChild(CDialogInterf* dialog, const char* dialogName, const char* controlName);

  const std::vector<std::string>& GetImages() const { return m_images; }
  const std::vector<std::unique_ptr<CProtoInst>>& GetChildren() const { return m_children; }

protected:
  std::string FormatFields() override;

private:
  bool ReadHeader(CAutoDialog* manager, const std::string& header);
  bool ReadControl(CAutoDialog* manager, const std::string& line);

  std::vector<std::string> m_images;
  std::vector<std::unique_ptr<CProtoInst>> m_children;
  bool m_nested = false; // read as a control line of another dialog
};
