#pragma once

#include "Engine/Text/CFontHandle.h"
#include "Platform/Os/WinTypes.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDialogInst;
class CDialogInterf;
class CInterface;
class CLogFile;
class CPrototype;
class ITransImage;
class ImageStore;

// The dialog scripts of one image set: the blocks of the loaded script
// files kept as text by name, parsed into dialogs on request and built into
// dialog interfaces, with the control prototypes of the twelve keywords.
class CAutoDialog
{
public:
  CAutoDialog(ImageStore* images, const CFontHandle& font, bool showMessages, CLogFile* log);
  ~CAutoDialog();
  CAutoDialog(const CAutoDialog&) = delete;
  CAutoDialog& operator=(const CAutoDialog&) = delete;

  // Adds the blocks of a script file; false when it cannot be read or holds
  // a line longer than a script line may be.
  bool LoadFile(const char* path);
  // The same for the bytes of a script.
  bool LoadText(const std::string& bytes);
  // The interface of the named dialog, owned by the caller; null on failure.
  // With discard the parsed dialog is dropped, otherwise it is kept.
  CDialogInterf* Create(CInterface* parent, const char* name, HWND window, bool discard);
  // The parsed dialog of that name: a fresh parse of its block, owned by the
  // caller, or the kept one (IsCached), which stays the manager's.
  CDialogInst* FindDialog(const char* name);
  bool IsCached(const CDialogInst* instance) const;
  bool AddInstance(CDialogInst* instance);
  CPrototype* FindPrototype(const char* keyword);
  // Takes the prototype; one of the same keyword is replaced.
  void AddPrototype(CPrototype* prototype);
  // A new image owned by the caller: the store's image, or the 50 by 50
  // square of colour 255 with a log line when it has none.
  ITransImage* LoadImage(const char* name, const char* context);
  CFontHandle GetFont() const { return m_font; }
  bool ShowsMessages() const { return m_showMessages; }
  CLogFile* GetLog() const { return m_log; }
  // The names of the raw blocks, in key order, and the text of one (empty
  // when there is no such block).
  std::vector<std::string> GetBlockNames() const;
  std::string GetBlockText(const std::string& name) const;

private:
  struct SBlock
  {
    std::string keyword;
    std::string text;
  };

  void AddBlock(std::string text);
  CDialogInst* Parse(const SBlock& block);

  std::vector<std::unique_ptr<CPrototype>> m_prototypes;
  std::vector<std::unique_ptr<CDialogInst>> m_parsed;
  std::map<std::string, SBlock> m_blocks;
  ImageStore* m_images;
  CFontHandle m_font;
  CLogFile* m_log;
  bool m_showMessages;
};
