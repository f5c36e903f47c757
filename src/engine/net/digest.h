#pragma once
// Message digests as lowercase hexadecimal text: SHA-1 for request signatures, MD5 for file checks.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// 40 lowercase hexadecimal digits. Throws std::runtime_error if the digest cannot be made.
std::string Sha1Hex(std::string_view bytes);
/// 32 lowercase hexadecimal digits. Throws std::runtime_error if the digest cannot be made.
std::string Md5Hex(std::string_view bytes);
/// The same over a file's bytes; throws std::runtime_error naming the file when it cannot be read.
std::string Sha1HexOfFile(const std::filesystem::path& file);
std::string Md5HexOfFile(const std::filesystem::path& file);

}  // namespace engine
