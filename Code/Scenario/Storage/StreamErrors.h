#pragma once

class IKelmoraStream;
class IKelmoraStreamEnv;

// Records a formatted error text (at most 1023 bytes) in the environment or,
// through the stream, in the stream's environment. Null targets are ignored.
void RecordStreamError(IKelmoraStreamEnv* env, const char* format, ...) __attribute__((format(printf, 2, 3)));
void RecordStreamError(IKelmoraStream* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Records a formatted error text of an environment's own, behind the
// environment's prefix (such as "StreamFile: ").
void RecordPrefixedStreamError(IKelmoraStreamEnv* env, const char* prefix, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// Records the text only while the environment holds no error, so that a
// failed step always leaves a reason without repeating one already given.
void EnsureStreamError(IKelmoraStreamEnv* env, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The prefix of the errors that an environment's callers record as its own
// (the object list's): "StreamFile: " for a file, whose SetError records
// texts as given; empty for the others, which prefix every text themselves.
const char* GetOwnErrorPrefix(const IKelmoraStreamEnv* env);
