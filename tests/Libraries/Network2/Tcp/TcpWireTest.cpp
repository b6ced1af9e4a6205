/*
 * Checks the byte-level layer of the TCP network with no connection open: hashing, the join proof,
 * frame cutting, control bodies, address text and error names. Frames are built from test messages
 * by the helpers here, joined or damaged in memory, and handed to a reader through Append and
 * Next. Most tests walk a table of cases and print the case with a failure. ASSERT is used where
 * later lines would dereference or index a missing result, EXPECT where the test can go on.
 */
#include "../TestMessages.h"

#include "Base/Streams/LittleEndian.h"
#include "Network2/Tcp/DPlayErrors.h"
#include "Network2/Tcp/Lobby/TcpAddress.h"
#include "Network2/Tcp/Wire/CSha256.h"
#include "Network2/Tcp/Wire/CTcpFrameReader.h"
#include "Network2/Tcp/Wire/JoinProof.h"
#include "Network2/Tcp/Wire/TcpBodies.h"
#include "Network2/Tcp/Wire/TcpFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Writes the high four bits of each byte before the low four, in lower case, to match the expected
// digests: 0xe3 gives "e3".
std::string Hex(const CSha256::Digest& digest)
{
  static const char* const kDigits = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : digest)
  {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

// Wraps the framed message in a data frame, so the result carries two headers: the link's frame
// header first, then the message's own at offset kHeaderSize.
std::vector<uint8_t> DataFrame(CNetMsg& message, uint32_t sender = 5, uint32_t receiver = 1)
{
  return TcpFrame::Make(TcpFrame::kData, sender, receiver, Frame(message));
}
}

// The published test vectors, fed whole and in uneven pieces.
TEST(TcpWire, Sha256KnownDigests)
{
  // The empty input hashes with no data at all. The 56-byte one leaves too little room in its
  // 64-byte block for the padding and length, so a second block is needed.
  const struct
  {
    std::string input;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(Hex(CSha256::Of(c.input.data(), c.input.size())), c.digest) << c.input.size();
    CSha256 pieces;
    // The advance uses the old step before the step changes. Pieces run 1, 2, 3 up to 97 and then
    // start at 1 again, so they end at many different places within a hash block. An empty input
    // skips the loop, which tests Final without any Update.
    for (std::size_t at = 0, step = 1; at < c.input.size(); at += step, step = step % 97 + 1)
    {
      // The last piece is clipped to what is left, or it would read past the end of the input.
      pieces.Update(c.input.data() + at, std::min(step, c.input.size() - at));
    }
    EXPECT_EQ(Hex(pieces.Final()), c.digest) << c.input.size();
  }
}

// The proof binds the nonce and the password and holds neither in clear.
TEST(TcpWire, JoinProofChecksNonceAndPassword)
{
  const auto nonce = JoinProof::MakeNonce();
  const auto other = JoinProof::MakeNonce();
  // Both nonces are dereferenced below, so a failure to make one has to end the test here.
  ASSERT_TRUE(nonce && other);
  EXPECT_NE(*nonce, *other);
  const CSha256::Digest proof = JoinProof::MakeProof(*nonce, "tower7");
  EXPECT_TRUE(JoinProof::CheckProof(*nonce, "tower7", proof.data(), proof.size()));
  EXPECT_FALSE(JoinProof::CheckProof(*nonce, "tower8", proof.data(), proof.size()));
  EXPECT_FALSE(JoinProof::CheckProof(*other, "tower7", proof.data(), proof.size()));
  // A proof one byte short must fail although all its bytes are right, and a null pointer must
  // fail even with the full size given.
  EXPECT_FALSE(JoinProof::CheckProof(*nonce, "tower7", proof.data(), proof.size() - 1));
  EXPECT_FALSE(JoinProof::CheckProof(*nonce, "tower7", nullptr, proof.size()));
  const std::string bytes(proof.begin(), proof.end());
  EXPECT_EQ(bytes.find("tower7"), std::string::npos);
}

// Frames come out whole however the bytes are cut, and in order.
TEST(TcpWire, ReaderCutsFramesFromAnyPieces)
{
  CTestOtherMsg first(11);
  CTestOtherMsg second(22);
  std::vector<uint8_t> stream = DataFrame(first);
  // A heartbeat has no body, so the middle frame checks that a length of zero neither stalls the
  // reader nor shifts the frame after it.
  const std::vector<uint8_t> beat = TcpFrame::Make(TcpFrame::kHeartbeat, 0, 0, nullptr, 0);
  stream.insert(stream.end(), beat.begin(), beat.end());
  const std::vector<uint8_t> tail = DataFrame(second, 1, 7);
  stream.insert(stream.end(), tail.begin(), tail.end());
  // Small pieces split headers as well as bodies; the last size delivers all three frames in a
  // single Append.
  for (const std::size_t piece :
       {std::size_t(1), std::size_t(3), std::size_t(19), std::size_t(64), stream.size()})
  {
    CTcpFrameReader reader;
    std::vector<TcpFrame::Header> headers;
    std::vector<std::vector<uint8_t>> bodies;
    for (std::size_t at = 0; at < stream.size(); at += piece)
    {
      reader.Append(stream.data() + at, std::min(piece, stream.size() - at));
      TcpFrame::Header header;
      const uint8_t* body = nullptr;
      // One Append may complete several frames or none, so the reader is drained each time. The
      // body is copied at once, so the later checks don't depend on how long the pointer stays
      // valid.
      while (reader.Next(header, body))
      {
        headers.push_back(header);
        bodies.emplace_back(body, body + header.length);
      }
    }
    // Next also returns false when it merely needs more bytes; the error tells that apart from a
    // damaged stream.
    EXPECT_EQ(reader.GetError(), CTcpFrameReader::Error::None);
    ASSERT_EQ(headers.size(), 3u) << piece;
    EXPECT_EQ(headers[0].kind, uint32_t(TcpFrame::kData));
    EXPECT_EQ(headers[0].sender, 5u);
    EXPECT_EQ(headers[1].kind, uint32_t(TcpFrame::kHeartbeat));
    EXPECT_EQ(headers[2].receiver, 7u);
    EXPECT_EQ(bodies[0], Frame(first));
    EXPECT_EQ(bodies[2], Frame(second));
    // Nothing may be left over, since the stream ends exactly at the end of a frame.
    EXPECT_TRUE(reader.TakeRest().empty());
  }
}

// A damaged stream stops the reader for good, whatever follows.
TEST(TcpWire, ReaderRefusesDamagedFrames)
{
  CTestOtherMsg message(3);
  const std::vector<uint8_t> good = DataFrame(message);
  // Overwrites four bytes in a fresh copy of the good frame, so each case built with it has a
  // single damaged field.
  const auto changed = [&](int offset, uint32_t value)
  {
    std::vector<uint8_t> bytes = good;
    PutLE32(bytes.data() + offset, value);
    return bytes;
  };
  // Offsets 0 and 4 hold the frame's magic and body length; the same offsets after kHeaderSize
  // hold the message's magic and size. A size of good.size() is too large by the frame header, and
  // good.size() - 21 is too small as long as kHeaderSize stays below 21.
  const struct
  {
    const char* what;
    std::vector<uint8_t> bytes;
    CTcpFrameReader::Error error;
  } cases[] = {
      {"bad magic", changed(0, 0x12345678), CTcpFrameReader::Error::BadMagic},
      {"body above the largest message", changed(4, TcpFrame::kMaxBody + 1),
       CTcpFrameReader::Error::TooLarge},
      {"message size below the body", changed(TcpFrame::kHeaderSize + 4, uint32_t(good.size()) - 21),
       CTcpFrameReader::Error::BadDataSize},
      {"message size above the body", changed(TcpFrame::kHeaderSize + 4, uint32_t(good.size())),
       CTcpFrameReader::Error::BadDataSize},
      {"message magic", changed(TcpFrame::kHeaderSize, 0xFFFF0000), CTcpFrameReader::Error::BadDataMagic},
      {"data shorter than a message header",
       TcpFrame::Make(TcpFrame::kData, 5, 1, std::vector<uint8_t>(10, 0)),
       CTcpFrameReader::Error::BadDataMagic},
  };
  for (const auto& c : cases)
  {
    CTcpFrameReader reader;
    reader.Append(c.bytes.data(), c.bytes.size());
    // The good frame behind the damaged one must not be found: the second Next below still has to
    // fail.
    reader.Append(good.data(), good.size());
    TcpFrame::Header header;
    const uint8_t* body = nullptr;
    EXPECT_FALSE(reader.Next(header, body)) << c.what;
    EXPECT_EQ(reader.GetError(), c.error) << c.what;
    EXPECT_FALSE(reader.Next(header, body)) << c.what;
  }
  // Too large is known from the header alone, before the body arrives.
  CTcpFrameReader early;
  const std::vector<uint8_t> huge = changed(4, 0x7FFFFFFF);
  // Only the header is handed over, so the refusal can't come from looking at the body.
  early.Append(huge.data(), TcpFrame::kHeaderSize);
  TcpFrame::Header header;
  const uint8_t* body = nullptr;
  EXPECT_FALSE(early.Next(header, body));
  EXPECT_EQ(early.GetError(), CTcpFrameReader::Error::TooLarge);
}

// Control bodies travel both ways and are refused when short, long or
// out of range.
TEST(TcpWire, BodiesRoundTripAndRefuseDamage)
{
  TcpBodies::Description description;
  description.application = {9, 8, 7, {6, 5, 4, 3, 2, 1, 0, 1}};
  description.flags = TcpBodies::kPasswordRequired;
  description.maxPlayers = 5;
  description.name = "Moors";
  description.players = {{1, TcpBodies::kServerPlayer, "SERVER"}, {1001, 0, "Edda"}};
  const std::vector<uint8_t> bytes = TcpBodies::EncodeDescription(description);
  const auto back = TcpBodies::DecodeDescription(bytes.data(), bytes.size());
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->application == description.application);
  EXPECT_EQ(back->flags, description.flags);
  EXPECT_EQ(back->maxPlayers, 5u);
  EXPECT_EQ(back->name, "Moors");
  ASSERT_EQ(back->players.size(), 2u);
  EXPECT_EQ(back->players[1].id, 1001u);
  EXPECT_EQ(back->players[1].name, "Edda");

  std::vector<uint8_t> longer = bytes;
  longer.push_back(0);
  std::vector<uint8_t> manyPlayers = bytes;
  // The player count follows 16 bytes of application id, 4 of flags, 4 of player limit, 1 of name
  // length and the 5 letters of "Moors", so it sits at offset 30. Another name length or field
  // order would move it, and this line would damage something else.
  PutLE32(manyPlayers.data() + 16 + 4 + 4 + 1 + 5, uint32_t(TcpBodies::kMaxListed + 1));
  // One byte short, one byte too many, a count above the limit, and nothing at all.
  for (const auto& damaged :
       {std::vector<uint8_t>(bytes.begin(), bytes.end() - 1), longer, manyPlayers, std::vector<uint8_t>()})
  {
    EXPECT_FALSE(TcpBodies::DecodeDescription(damaged.data(), damaged.size())) << damaged.size();
  }

  TcpBodies::Hello hello;
  hello.application = description.application;
  hello.version = 3;
  hello.purpose = TcpBodies::kQuery;
  std::vector<uint8_t> helloBytes = TcpBodies::EncodeHello(hello);
  const auto helloBack = TcpBodies::DecodeHello(helloBytes.data(), helloBytes.size());
  ASSERT_TRUE(helloBack);
  EXPECT_EQ(helloBack->version, 3u);
  EXPECT_EQ(helloBack->purpose, TcpBodies::kQuery);
  // The purpose is encoded last, so this byte changes nothing else.
  helloBytes.back() = 2; // no such purpose
  EXPECT_FALSE(TcpBodies::DecodeHello(helloBytes.data(), helloBytes.size()));

  // Text is cut at 255 characters rather than refused.
  const std::vector<uint8_t> text = TcpBodies::EncodeText(std::string(300, 'x').c_str());
  EXPECT_EQ(TcpBodies::DecodeText(text.data(), text.size())->size(), 255u);
  const std::vector<uint8_t> word = TcpBodies::EncodeWord(77);
  EXPECT_EQ(*TcpBodies::DecodeWord(word.data(), word.size()), 77u);
  // Three bytes are too few for a word, and a whole word does not pass as a player event.
  EXPECT_FALSE(TcpBodies::DecodeWord(word.data(), 3));
  EXPECT_FALSE(TcpBodies::DecodePlayerEvent(word.data(), word.size()));
}

TEST(TcpWire, AddressesAndResultNames)
{
  // A missing port gives the default, but a colon with nothing behind it is refused. Ports 0 and
  // 65535 are both accepted and 65536 is not. Host and port of refused rows are never compared.
  const struct
  {
    const char* text;
    bool ok;
    const char* host;
    uint16_t port;
  } addresses[] = {
      {"127.0.0.1:4000", true, "127.0.0.1", 4000},
      {"hall:0", true, "hall", 0},
      {":65535", true, "", 65535},
      {"keep", true, "keep", TcpAddress::kDefaultPort},
      {"keep:65536", false, "", 0},
      {"keep:", false, "", 0},
      {"keep:4x", false, "", 0},
      {"two words:1", false, "", 0},
  };
  for (const auto& c : addresses)
  {
    const auto address = TcpAddress::Parse(c.text);
    ASSERT_EQ(address.has_value(), c.ok) << c.text;
    if (address)
    {
      EXPECT_EQ(address->host, c.host) << c.text;
      EXPECT_EQ(address->port, c.port) << c.text;
    }
  }
  // Success and an unlisted code share the same fallback text.
  const struct
  {
    uint32_t result;
    const char* name;
  } names[] = {
      {0x887700BE, "DPERR_NOMESSAGES"},
      {0x8877042E, "DPERR_NOTLOBBIED"},
      {0x8000000A, "DPERR_PENDING"},
      {0x80040154, "REGDB_E_CLASSNOTREG"},
      {DPlayResult::kInvalidPassword, "DPERR_INVALIDPASSWORD"},
      {0, "ERROR NOT FOUND"},
      {0x88770001, "ERROR NOT FOUND"},
  };
  for (const auto& c : names)
  {
    EXPECT_STREQ(DPlayErrorName(c.result), c.name) << std::hex << c.result;
  }
}
