/*
 * Cuts script text into named blocks and turns them into dialogs on demand. Create looks a name up
 * through FindDialog, which parses the raw block with the prototype of its keyword, and then has
 * the parsed instance build the interface. An instance that is kept moves the name from the raw
 * blocks to the parsed list, so later calls reuse it. Who owns the result of FindDialog therefore
 * depends on IsCached, which has to be asked before deleting it.
 */
#include "Interface/Dialogs/CAutoDialog.h"

#include "Base/CLogFile.h"
#include "Base/Files/CStdFile.h"
#include "Engine/Images/CImageFill.h"
#include "Engine/Images/CImageRleProxy.h"
#include "Engine/Images/ImageStore.h"
#include "Interface/Dialogs/CDialogInst.h"
#include "Interface/Dialogs/CDialogInterf.h"
#include "Interface/Dialogs/CScriptTokens.h"
#include "Interface/Dialogs/Kinds/Prototypes.h"
#include "Interface/Dialogs/ScriptText.h"
#include "Platform/Os/MessageBox.h"

#include <algorithm>

CAutoDialog::CAutoDialog(ImageStore* images, const CFontHandle& font, bool showMessages, CLogFile* log)
    : m_images(images), m_font(font), m_log(log), m_showMessages(showMessages)
{
  AddPrototype(new CDialogProto);
  AddPrototype(new CButtonProto);
  AddPrototype(new CToggleProto);
  AddPrototype(new CRadioProto);
  AddPrototype(new CEditProto);
  AddPrototype(new CImageProto);
  AddPrototype(new CScrollProto);
  AddPrototype(new CSpinProto);
  AddPrototype(new CTextProto);
  AddPrototype(new CLboxProto);
  AddPrototype(new CMColLboxProto);
  AddPrototype(new CTLboxProto);
}

CAutoDialog::~CAutoDialog() = default;

bool CAutoDialog::LoadFile(const char* path)
{
  CStdFile file;
  if (!path || !file.Open(path, true, true))
    return false;
  std::string bytes;
  char chunk[4096];
  for (std::size_t read = file.Read(chunk, sizeof chunk); read > 0; read = file.Read(chunk, sizeof chunk))
    bytes.append(chunk, read);
  return LoadText(bytes);
}

bool CAutoDialog::LoadText(const std::string& bytes)
{
  std::vector<std::string> lines;
  // All lines are checked before the first block is added, so a refused script leaves the stored
  // blocks as they were.
  if (!ReadScriptLines(bytes, lines))
    return false;
  std::size_t next = 0;
  while (next < lines.size())
  {
    while (next < lines.size() && IsBlankScriptLine(lines[next]))
      ++next;
    // A header that is the last line of the file is dropped.
    if (next + 1 >= lines.size())
      break;
    std::string last = lines[next++];
    std::string block = TrimScriptLine(last) + "\n";
    // A block ends at a line starting with END or at the end of the text, so one without an END
    // also takes in the blocks that follow it.
    while (!StartsNoCase(last, "END") && next < lines.size())
    {
      last = lines[next++];
      if (!IsBlankScriptLine(last))
        block += last + "\n";
    }
    AddBlock(std::move(block));
  }
  return true;
}

void CAutoDialog::AddBlock(std::string text)
{
  CScriptTokens tokens(text);
  std::string keyword = tokens.Next();
  std::string name = tokens.Next();
  // The first block of a name wins, as emplace leaves an existing key alone. Keys differ by case,
  // however: "Main" and "MAIN" are both stored, and FindDialog then returns "MAIN", which sorts
  // first.
  m_blocks.emplace(std::move(name), SBlock{std::move(keyword), std::move(text)});
}

CDialogInst* CAutoDialog::Parse(const SBlock& block)
{
  CPrototype* prototype = FindPrototype(block.keyword.c_str());
  if (!prototype)
    return nullptr;
  // The pointer frees the instance on each failure path. Only an instance that is a CDialogInst
  // gets through, so a block headed by another control's keyword gives null.
  std::unique_ptr<CProtoInst> instance(prototype->CreateInstance());
  auto* dialog = dynamic_cast<CDialogInst*>(instance.get());
  if (!dialog || !dialog->Read(this, block.text.c_str()))
    return nullptr;
  instance.release();
  return dialog;
}

CDialogInst* CAutoDialog::FindDialog(const char* name)
{
  const std::string wanted = name ? name : "";
  // The map is walked rather than searched because its keys are ordered by case. Raw blocks come
  // before kept dialogs, so a block loaded later under a kept name is the one found.
  for (const auto& [key, block] : m_blocks)
    if (EqualsNoCase(key, wanted))
      return Parse(block);
  for (const std::unique_ptr<CDialogInst>& instance : m_parsed)
    if (EqualsNoCase(instance->GetName(), wanted))
      return instance.get();
  return nullptr;
}

bool CAutoDialog::IsCached(const CDialogInst* instance) const
{
  return std::any_of(m_parsed.begin(), m_parsed.end(),
                     [instance](const std::unique_ptr<CDialogInst>& kept) { return kept.get() == instance; });
}

bool CAutoDialog::AddInstance(CDialogInst* instance)
{
  // Ownership passes only when the result is true; after false the caller still has to delete the
  // instance.
  if (!instance)
    return false;
  for (const std::unique_ptr<CDialogInst>& kept : m_parsed)
    if (EqualsNoCase(kept->GetName(), instance->GetName()))
      return false;
  m_parsed.emplace_back(instance);
  return true;
}

CDialogInterf* CAutoDialog::Create(CInterface* parent, const char* name, HWND window, bool discard)
{
  CDialogInst* instance = FindDialog(name);
  if (!instance)
  {
    if (m_showMessages)
      MessageBox(window, "Can't create dialog", "CAutoDialog::Create", MB_OK);
    return nullptr;
  }
  // The interface may be null when a control fails; the parsed instance is still kept or dropped
  // below in the same way.
  CDialogInterf* dialog = instance->CreateInterf(this, parent, 0, window);
  // A kept dialog is neither dropped nor offered again.
  if (IsCached(instance))
    return dialog;
  if (discard)
  {
    delete instance;
    return dialog;
  }
  // The raw block has to go once the instance is kept: FindDialog looks there first and would
  // otherwise parse the text anew on each call.
  if (AddInstance(instance))
    m_blocks.erase(instance->GetName());
  else
    delete instance;
  return dialog;
}

CPrototype* CAutoDialog::FindPrototype(const char* keyword)
{
  for (const std::unique_ptr<CPrototype>& prototype : m_prototypes)
    if (EqualsNoCase(prototype->GetKeyword(), keyword ? keyword : ""))
      return prototype.get();
  return nullptr;
}

void CAutoDialog::AddPrototype(CPrototype* prototype)
{
  if (!prototype)
    return;
  for (std::unique_ptr<CPrototype>& kept : m_prototypes)
    if (EqualsNoCase(kept->GetKeyword(), prototype->GetKeyword()))
    {
      kept.reset(prototype);
      return;
    }
  m_prototypes.emplace_back(prototype);
}

ITransImage* CAutoDialog::LoadImage(const char* name, const char* context)
{
  // Without a store there is not even the substitute square; CDialogInterf::AddImage ignores the
  // null.
  if (!m_images)
    return nullptr;
  CImageProxy image = m_images->GetImage(name ? name : "");
  if (!image.IsEmpty())
    return new CImageRleProxy(image);
  if (m_log)
  {
    const std::string line =
        std::string("AutoDialog: Missing image ") + (name ? name : "") + " for " + (context ? context : "");
    m_log->WriteLine(line.c_str());
  }
  return new CImageFill(50, 50, 255);
}

std::vector<std::string> CAutoDialog::GetBlockNames() const
{
  std::vector<std::string> names;
  for (const auto& entry : m_blocks)
    names.push_back(entry.first);
  return names;
}

std::string CAutoDialog::GetBlockText(const std::string& name) const
{
  // This lookup minds case, unlike FindDialog, so it expects a name as GetBlockNames gives it.
  const auto it = m_blocks.find(name);
  return it == m_blocks.end() ? std::string() : it->second.text;
}
