#pragma once

#include "Base/CCurrency.h"
#include "Base/CKelmoraID.h"
#include "Base/Containers/OwnerPtr.h"
#include "Base/Files/CStdFile.h"
#include "Base/Strings/ky_string.h"
#include "Scenario/Storage/IKelmoraStreamEnv.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CKelStreamCountFile;
class CKelStreamFile;
class CScenarioText;

// A stream environment over a save or export file: the header (SaveFileHeader)
// and then every field as its name followed by its value, little-endian.
// Streams and records leave no trace in the file. Identifiers of category S
// read from the file take the category index of the target scenario; counters
// are found under the file's own scenario index.
//
// Written bytes gather in a buffer that goes to the file when it fills, when
// the last stream of the object list closes and when the environment goes;
// a failed write of the buffer records "Error writing file '%s'".
//
// The environment's own error texts begin "StreamFile: "; the texts of the
// field helpers and of callers (SetError) are recorded exactly as given.
// After the first error every operation fails. Reads are bounded by the
// caller's buffer: a stored length larger than the buffer fails instead of
// overrunning it.
class CKelStreamEnvFile : public IKelmoraStreamEnv
{
public:
  static constexpr const char* kErrorPrefix = "StreamFile: ";
  static constexpr const char* kCountStreamName = "FCount";
  static constexpr std::size_t kMarkerSize = 10;
  // Buffers of the values read through strings.
  static constexpr int kIdTextSize = 11;
  static constexpr int kCurrencyTextSize = CCurrency::kTextSize;
  static constexpr int kLanguageTextSize = 256;

  // Writing: creates or empties the file and writes the header with the
  // identifier, the caller's description block (zeros when null) and
  // whether the file holds a network game.
  CKelStreamEnvFile(const char* path, const CKelmoraID* scenarioId, const void* descriptionBlock,
                    bool networkGame = false);
  // Reading: opens the file and checks its header, whose identifier must be
  // scenarioId; the objects load under targetId, or under scenarioId when
  // targetId is null or left out.
  CKelStreamEnvFile(const char* path, const CKelmoraID* scenarioId, const CKelmoraID* targetId = nullptr);
  CKelStreamEnvFile(const CKelStreamEnvFile&) = delete;
  CKelStreamEnvFile& operator=(const CKelStreamEnvFile&) = delete;
  ~CKelStreamEnvFile() override;

  bool IsWriting() const override { return m_direction == 0; }
  bool IsReading() const override { return m_direction != 0; }
  const char* GetError() const override;
  void SetError(const char* text) override;
  IKelmoraStreamCount* GetCountStream() override;
  IKelmoraStream* FindStream(const char* name, const CStreamKey* key) override;
  bool OpenStream(const char* name, const CStreamKey* key) override;
  bool CloseStream(IKelmoraStream* stream, const char* name, const CStreamKey* key) override;
  bool BeginObject(const CKelmoraID* id) override;
  bool EndObject(const CKelmoraID* id) override;

  // The field writers and readers behind the streams: the field's name, then
  // its value.
  bool StreamString(const char* name, char* buffer, int capacity);
  bool StreamInt(const char* name, int* value);
  bool StreamByte(const char* name, uint8_t* value);
  bool StreamBool(const char* name, bool* value);
  bool StreamBinary(const char* name, void* data, int* length, int capacity);
  bool StreamId(const char* name, CKelmoraID* id);
  bool StreamCurrency(const char* name, CCurrency* value);
  bool StreamText(const char* name, CScenarioText* text);
  bool StreamOptionalId(const char* name, CKelmoraID** id);

  // The scenario identifier that the file carries.
  const CKelmoraID& GetFileScenarioId() const { return m_fileId; }
  // A counter identifier as the file numbers it: category S takes the file's
  // scenario index.
  CKelmoraID ToFileId(const CKelmoraID& id) const;

private:
  using StreamName = std::pair<std::string, std::string>;

  static StreamName MakeStreamName(const char* name, const CStreamKey* key);
  bool Usable() const { return m_error.Length() == 0 && m_file.IsOpen(); }
  bool Transfer(void* bytes, std::size_t count);
  // Appends to the write buffer, writing it out when it is full.
  bool Put(const void* bytes, std::size_t count);
  // Writes out the buffer; false (error recorded when `report`) on a short write.
  bool Flush(bool report);
  // Only the counter's stream is still open.
  bool OnlyCounterOpen() const;
  bool FieldName(const char* name);
  bool IntValue(int32_t* value);
  bool StringValue(const char* name, char* buffer, int capacity);
  bool IdValue(const char* name, CKelmoraID* id, bool optional, bool* absent);
  bool Marker(const char* marker, const char* error);
  // Read identifiers of category S take the target's scenario index.
  CKelmoraID Remap(const CKelmoraID& id) const;

  CKelmoraID m_fileId;
  int m_direction;
  CStdFile m_file;
  ky_string m_path;
  CKelmoraID m_targetId;
  ky_string m_error;
  OwnerPtr<CKelStreamCountFile> m_counter;
  std::map<StreamName, OwnerPtr<CKelStreamFile>> m_streams;
  // The bytes gathered for the file while writing: the first m_used.
  std::vector<unsigned char> m_pending;
  std::size_t m_used = 0;
};
