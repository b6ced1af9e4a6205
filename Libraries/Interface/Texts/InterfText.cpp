#include "Interface/Texts/InterfText.h"

#include "Base/CKelmoraID.h"
#include "Base/CLogFile.h"
#include "Base/Containers/SmartPtr.h"
#include "Base/Database/IDBenvironment.h"
#include "Base/Database/OpenDbEnvironment.h"
#include "Base/Shell/CGlobalServices.h"
#include "Data/Texts/CTextTable.h"
#include "Data/Texts/ReadTextTable.h"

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

InterfTextLoadResult LoadInterfText(const char* fileName, const char* folder, std::int32_t language,
                                    CLogFile* log)
{
  InterfTextLoadResult result;
  if (Holder() || !log || !fileName || !folder)
    return result;
  SmartPtr<IDBenvironment> environment(OpenDbEnvironment("InterfText"));
  TextTableReadResult read = ReadTextTable(fileName, folder, environment.Get(), language);
  if (!read.table)
  {
    result.message = read.message;
    return result;
  }
  auto holder = std::make_shared<STextHolder>();
  holder->table = std::move(read.table);
  std::string path = folder;
  if (!path.empty() && path.back() != '/' && path.back() != '\\')
    path += path.find('/') != std::string::npos ? '/' : '\\';
  holder->path = (path + fileName).substr(0, 259);
  holder->log = log;
  Holder() = std::move(holder);
  CGlobalServices::Started("InterfText", &ReleaseInterfText);
  result.ok = true;
  return result;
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

void ReleaseInterfText()
{
  Holder().reset();
}
