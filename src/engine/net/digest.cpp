/*
 * Hashes bytes or a file through OpenSSL's EVP interface and returns the digest as hexadecimal
 * text. The public functions pick the algorithm, and both input paths go through Digest, which
 * pulls its input from a callback so that a file need not be held in memory.
 */
#include "engine/net/digest.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// Feeds `feed` into a digest; `feed` calls its argument with each piece of input.
std::string Digest(const EVP_MD* kind,
                   const std::function<void(const std::function<void(const char*, size_t)>&)>& feed) {
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), kind, nullptr) != 1) {
    throw std::runtime_error("the digest could not be started");
  }
  bool ok = true;
  feed([&](const char* data, size_t size) {
    // After a failed update the remaining pieces are skipped, and the failure is thrown once
    // `feed` returns.
    if (ok && size > 0) ok = EVP_DigestUpdate(context.get(), data, size) == 1;
  });
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (!ok || EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
    throw std::runtime_error("the digest could not be made");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0x3f becomes "3f", and 0x0a keeps its zero as "0a".
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0xf];
  }
  return text;
}

std::string DigestOfBytes(const EVP_MD* kind, std::string_view bytes) {
  return Digest(kind, [bytes](const auto& add) { add(bytes.data(), bytes.size()); });
}

std::string DigestOfFile(const EVP_MD* kind, const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::string result = Digest(kind, [&in](const auto& add) {
    std::array<char, 64 * 1024> buffer{};
    while (in) {
      in.read(buffer.data(), buffer.size());
      // The last read usually comes up short and ends the loop, but gcount still tells how many
      // bytes it brought.
      add(buffer.data(), static_cast<size_t>(in.gcount()));
    }
  });
  // Reaching the end also sets the stream's fail state, so only bad() tells a read error from a
  // normal end.
  if (in.bad()) throw std::runtime_error("cannot read " + file.string());
  return result;
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) { return DigestOfBytes(EVP_sha1(), bytes); }
std::string Md5Hex(std::string_view bytes) { return DigestOfBytes(EVP_md5(), bytes); }
std::string Sha1HexOfFile(const std::filesystem::path& file) { return DigestOfFile(EVP_sha1(), file); }
std::string Md5HexOfFile(const std::filesystem::path& file) { return DigestOfFile(EVP_md5(), file); }

}  // namespace engine
