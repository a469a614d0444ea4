/*
 * Checks the text encodings, digests, compression and image header reading against known answers
 * and against malformed input. Encoders are compared with published vectors or run back through
 * their decoders. Functions that can refuse return an empty result, and some also fill an error
 * text, so the tests look for both. The PNG cases come from a helper that builds a correct header
 * with one part changed at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/codec/base64.hpp"
#include "engine/codec/gzip.hpp"
#include "engine/codec/md5.hpp"
#include "engine/codec/png_size.hpp"
#include "engine/codec/sha256.hpp"

namespace {

TEST(Base64, EncodesTheStandardVectors) {
  // RFC 4648, section 10.
  const std::pair<const char*, const char*> cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  // The lengths 0 to 6 cover each padding form: two signs after one leftover byte, one after two,
  // and none after whole groups of three.
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(engine::Base64Encode(plain), encoded);
    EXPECT_EQ(engine::Base64Decode(encoded), plain);
  }
  // Covers every byte value, including zero and those above 0x7f, which a decoder working on C
  // strings or signed characters would lose.
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(engine::Base64Decode(engine::Base64Encode(all)), all);
  // These two bytes split into the six-bit values 62, 63 and 60, which reaches the last two
  // characters of the standard alphabet.
  EXPECT_EQ(engine::Base64Encode("\xfb\xff"), "+/8=");
}

TEST(Base64, RejectsTextThatIsNotBase64) {
  // The inputs are wrong in different ways: missing or excess padding, a foreign character, data
  // after or amid the padding, the URL alphabet, and a byte above 0x7f, which is negative where
  // char is signed.
  for (const char* bad : {"Zg", "Zg=", "Z===", "Zm9v!", "Zg==Zg==", "Zm=v", "-_8=", "Zm9vYg=\x80"}) {
    std::string error;
    EXPECT_FALSE(engine::Base64Decode(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST(Base64, SkipsLineBreaksAndBlanks) { EXPECT_EQ(engine::Base64Decode("Zm9v\r\nYmFy \n"), "foobar"); }

TEST(Md5, GivesLowerCaseHexDigests) {
  // RFC 1321, appendix A.5.
  EXPECT_EQ(engine::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(engine::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(engine::Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Sha256, GivesLowerCaseHexDigests) {
  // FIPS 180-2, appendix B.
  EXPECT_EQ(engine::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(engine::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Gzip, RoundTripsAndRefusesDamagedOrOversizedStreams) {
  const std::string text = std::string(5000, 'a') + "tail \xc3\xa9";
  const std::string packed = engine::GzipCompress(text);
  ASSERT_GE(packed.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);  // gzip magic
  EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
  // The limit equals the unpacked size exactly, so it is inclusive. The empty text below passes
  // with a limit of 0 for the same reason.
  EXPECT_EQ(engine::GzipDecompress(packed, text.size()), text);
  EXPECT_EQ(engine::GzipDecompress(engine::GzipCompress(""), 0), "");

  std::string error;
  EXPECT_FALSE(engine::GzipDecompress(packed, text.size() - 1, &error));
  // An output over the limit must be told apart from a damaged stream, hence the look at the
  // wording.
  EXPECT_NE(error.find("more than"), std::string::npos);
  // The limit is large enough here, so the missing half alone must cause the refusal instead of a
  // shortened text.
  EXPECT_FALSE(engine::GzipDecompress(packed.substr(0, packed.size() / 2), text.size(), &error));
  EXPECT_FALSE(engine::GzipDecompress("not gzip at all", 100, &error));
}

// Builds the first 24 bytes of a PNG: the 8-byte signature, the chunk length 13, the chunk type,
// then width and height. The defaults give a valid start, so a case names just the part it spoils.
std::vector<std::uint8_t> PngHeadOf(std::uint32_t width, std::uint32_t height, const char* chunk = "IHDR",
                                    std::uint8_t firstByte = 0x89) {
  std::vector<std::uint8_t> head{firstByte, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
  head.insert(head.end(), chunk, chunk + 4);
  // PNG stores numbers with the highest byte first, so a width of 8 is written as 0, 0, 0, 8.
  for (const std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) head.push_back(static_cast<std::uint8_t>(v >> shift));
  return head;
}

TEST(PngSize, ReadsTheSizeAnnouncedInTheHeaderOnly) {
  using engine::ImageSize;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> head;
    std::optional<ImageSize> size;
  };
  // One byte short, with the last byte of the height missing.
  std::vector<std::uint8_t> cut = PngHeadOf(8, 4);
  cut.pop_back();
  const Case cases[] = {
      {"a plain header", PngHeadOf(8, 4), ImageSize{8, 4}},
      {"the largest size the format allows", PngHeadOf(0x7fffffff, 1), ImageSize{0x7fffffff, 1}},
      {"a size beyond it", PngHeadOf(0x80000000u, 1), std::nullopt},
      {"an empty image", PngHeadOf(0, 4), std::nullopt},
      {"another first chunk", PngHeadOf(8, 4, "IDAT"), std::nullopt},
      {"another signature", PngHeadOf(8, 4, "IHDR", 0x88), std::nullopt},
      {"a cut header", cut, std::nullopt},
      {"nothing", {}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::PngSize(c.head), c.size) << c.what;
}

}  // namespace
