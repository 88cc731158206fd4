#pragma once
/// How values become XML text and back: numbers without locale, doubles with 17 significant
/// digits, byte strings that XML cannot carry as they are, and blocks of bytes in base64.

#include "svgeom/foundation/platform/types.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace svgeom::xmltext {

/// Maps a byte string onto text that XML carries unchanged. Valid UTF-8 of XML characters other
/// than the carriage return passes through; every other byte b becomes the private-use character
/// U+F700 + b, as do the bytes of characters already in that block, so that `DecodeBytes` restores
/// the string exactly.
std::string EncodeBytes(std::string_view bytes);
std::string DecodeBytes(std::string_view text);

std::string FormatInt(std::int64_t value);
std::string FormatUnsigned(std::uint64_t value);
/// 17 significant digits, so that every double reads back as the same double.
std::string FormatDouble(double value);
/// 9 significant digits, enough for every float.
std::string FormatFloat(float value);

/// Parse a whole text, surrounding blanks allowed; empty when it is not such a number.
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "1" or "true" is true, "0" or "false" false.
std::optional<bool> ParseBool(std::string_view text);

std::string EncodeBase64(std::span<const BYTE> bytes);
/// Blanks are skipped; empty when the text is not base64.
std::optional<std::vector<BYTE>> DecodeBase64(std::string_view text);

} // namespace svgeom::xmltext
