#include <gtest/gtest.h>

#include "engine/codec/base64.hpp"
#include "engine/codec/gzip.hpp"
#include "engine/codec/md5.hpp"
#include "engine/codec/sha256.hpp"

namespace {

TEST(Base64, EncodesTheStandardVectors) {
  // RFC 4648, section 10.
  const std::pair<const char*, const char*> cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(engine::Base64Encode(plain), encoded);
    EXPECT_EQ(engine::Base64Decode(encoded), plain);
  }
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(engine::Base64Decode(engine::Base64Encode(all)), all);
  EXPECT_EQ(engine::Base64Encode("\xfb\xff"), "+/8=");
}

TEST(Base64, RejectsTextThatIsNotBase64) {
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
  EXPECT_EQ(engine::GzipDecompress(packed, text.size()), text);
  EXPECT_EQ(engine::GzipDecompress(engine::GzipCompress(""), 0), "");

  std::string error;
  EXPECT_FALSE(engine::GzipDecompress(packed, text.size() - 1, &error));
  EXPECT_NE(error.find("more than"), std::string::npos);
  EXPECT_FALSE(engine::GzipDecompress(packed.substr(0, packed.size() / 2), text.size(), &error));
  EXPECT_FALSE(engine::GzipDecompress("not gzip at all", 100, &error));
}

}  // namespace
