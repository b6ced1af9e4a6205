#pragma once

class CKelmoraID;
class CStreamKey;
class IKelmoraStream;
class IKelmoraStreamCount;

// One storage that scenario objects save to or load from: the scenario
// database, a save or export file, or a network buffer. It says the
// direction, collects error texts, hands out named streams selected by a key
// and a counter stream, and brackets each object of an object list.
//
// Errors: each SetError appends its text and a line break, and from then on
// every operation of the environment and of its streams fails. Every text
// that an environment keeps begins with its prefix ("StreamFile: ",
// "StreamDB: ", "StreamNet: "); an environment adds it to a text that lacks
// it, so that the object list and the field helpers can report without
// knowing the storage.
class IKelmoraStreamEnv
{
public:
  virtual ~IKelmoraStreamEnv() = default;

  virtual bool IsWriting() const = 0;
  virtual bool IsReading() const = 0;
  // The collected error text, null while no error was recorded.
  virtual const char* GetError() const = 0;
  virtual void SetError(const char* text) = 0;
  // The counter stream, created on first use and owned by the environment.
  virtual IKelmoraStreamCount* GetCountStream() = 0;
  // The open stream with that name and key (a null key is the empty key).
  virtual IKelmoraStream* FindStream(const char* name, const CStreamKey* key) = 0;
  // False when a stream of that name and key is already open or opening failed.
  virtual bool OpenStream(const char* name, const CStreamKey* key) = 0;
  // Ends the use of a stream opened with that name and key.
  virtual bool CloseStream(IKelmoraStream* stream, const char* name, const CStreamKey* key) = 0;
  // Markers before and after an object's own fields in the object list.
  virtual bool BeginObject(const CKelmoraID* id) = 0;
  virtual bool EndObject(const CKelmoraID* id) = 0;

  bool HasError() const { return GetError() != nullptr; }
};
