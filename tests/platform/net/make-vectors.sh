#!/bin/sh
# Writes Vectors.h from the openssl and gzip commands, so that our ciphers and our unpacking are checked against
# programs that are not ours. Run once; the output is committed.
set -eu
cd "$(dirname "$0")"
hex() { printf %s "$1" | od -An -tx1 | tr -d ' \n'; }

aes_key='k3Y8pQ2wZ7nR4tV6bM1cX9dF0gH5jL2s'
aes_iv='Iv0123456789abcd'
des3_key='T9rE4wQ1yU7iO3pA5sD8fG2h'
des2_key='mN6bV1cX4zL8kJ3h'
des_key='Pz5Lq8Wn' des_iv='iv7Rt2Yk'
text='{"Hit": 5, "Error": 1, "CommunicationToken": "abc"}'
block_text='0123456789abcdef0123456789ABCDEF'

# AES with zero padding: openssl pads nothing itself here, so the zeros are added first.
aes() { printf '%s' "$1" | { cat; head -c $(( (16 - ${#1} % 16) % 16 )) /dev/zero; } |
    openssl enc -aes-256-cbc -nopad -K "$(hex "$aes_key")" -iv "$(hex "$aes_iv")" | base64 -w0; }

gzip_text=$(seq 1 2000 | tr '\n' ' ')

cat > Vectors.h <<END
/// Made by make-vectors.sh with the openssl and gzip commands.
#pragma once

// clang-format off: the vectors stay one line each, as the script writes them

#include <string_view>

namespace Vectors {

inline constexpr std::string_view aesKey = "$aes_key";
inline constexpr std::string_view aesIv = "$aes_iv";
inline constexpr std::string_view tripleDesKey = "$des3_key";
inline constexpr std::string_view twoKeyTripleDesKey = "$des2_key";

inline constexpr std::string_view text = R"($text)";
/// Fills two blocks exactly, so it has no padding.
inline constexpr std::string_view blockText = "$block_text";

inline constexpr std::string_view aesOfText = "$(aes "$text")";
inline constexpr std::string_view aesOfBlockText = "$(aes "$block_text")";
inline constexpr std::string_view tripleDesOfText = "$(printf '%s' "$text" | openssl enc -des-ede3 -K "$(hex "$des3_key")" | base64 -w0)";
inline constexpr std::string_view twoKeyTripleDesOfText = "$(printf '%s' "$text" | openssl enc -des-ede -K "$(hex "$des2_key")" | base64 -w0)";
inline constexpr std::string_view desKey = "$des_key";
inline constexpr std::string_view desIv = "$des_iv";
inline constexpr std::string_view desOfText = "$(printf '%s' "$text" | openssl enc -des-cbc -K "$(hex "$des_key")" -iv "$(hex "$des_iv")" -provider legacy -provider default | base64 -w0)";
/// Triple DES of nothing is one block of padding.
inline constexpr std::string_view tripleDesOfNothing = "$(printf '' | openssl enc -des-ede3 -K "$(hex "$des3_key")" | base64 -w0)";

/// The numbers from 1 to 2000, each followed by a space.
inline constexpr std::string_view gzipText = "$gzip_text";
inline constexpr std::string_view gzipOfText = "$(printf '%s' "$gzip_text" | gzip -9 -n -c | base64 -w0)";

}  // namespace Vectors
END
