#include "Interface/Texts/InterfText.h"

#include "Base/CKelmoraID.h"
#include "Base/CLogFile.h"
#include "Base/Shell/CGlobalServices.h"
#include "Base/Texts/CTextTable.h"

#include <memory>
#include <string>

namespace
{
struct STextHolder
{
  OwnerPtr<CTextTable> table;
  std::string path;
  CLogFile* log = nullptr;
};

std::shared_ptr<STextHolder>& Holder()
{
  static std::shared_ptr<STextHolder> holder;
  return holder;
}
}

bool InstallInterfText(OwnerPtr<CTextTable> table, const std::string& path, CLogFile* log)
{
  if (Holder() || !log || !table)
    return false;
  auto holder = std::make_shared<STextHolder>();
  holder->table = std::move(table);
  holder->path = path.substr(0, 259);
  holder->log = log;
  Holder() = std::move(holder);
  CGlobalServices::Started("InterfText", &ReleaseInterfText);
  return true;
}

bool HasInterfText(const CKelmoraID& id)
{
  return Holder() && Holder()->table && Holder()->table->Find(id) != Holder()->table->End();
}

const char* InterfText(const CKelmoraID& id)
{
  const std::shared_ptr<STextHolder>& holder = Holder();
  if (!holder || !holder->table)
    return "";
  const auto it = holder->table->Find(id);
  if (it != holder->table->End())
    return it->second.c_str();
  if (holder->log)
  {
    char text[11];
    const std::string line =
        std::string("InterfText: Missing string '") + id.ToString(text) + "'. File '" + holder->path + "'";
    holder->log->WriteLine(line.c_str());
  }
  return "";
}

bool HasInterfTextTable()
{
  return Holder() != nullptr;
}

void ReleaseInterfText()
{
  Holder().reset();
}
