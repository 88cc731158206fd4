#pragma once
/// The machine's settings, read from a key file. Nothing here writes it.
///
/// The file is `svgeom/registry.ini` in the XDG configuration folders: `$XDG_CONFIG_HOME` (by
/// default `~/.config`) first, then each folder of `$XDG_CONFIG_DIRS` (by default `/etc/xdg`). A value
/// found in an earlier folder wins. A missing file is an empty one. The file holds keys as sections
/// and values as `name = text` lines; `#` and `;` begin comments:
///
///     [SOFTWARE\Tarnwick\svgeom\6.0]
///     InstallDir = /opt/tarnwick/svgeom
///
/// Key paths and value names compare without regard to ASCII case; in key paths `/` and `\` are the
/// same separator and trailing separators do not count. A text may stand in double quotes to keep
/// blanks at its ends.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svgeom {

/// One key with its values, as the key files give it.
class RegistryKey
{
public:
    /// The key at `path`; nothing when no file has it.
    static std::optional<RegistryKey> OpenLocalMachine(std::string_view path);
    /// The text of value `name`; nothing when the key has no such value.
    std::optional<std::string> GetString(std::string_view name) const;

    /// The key files in order of precedence, the first winning.
    static std::vector<std::string> KeyFiles();
    /// The name of the key file below each configuration folder.
    static constexpr std::string_view kKeyFileName = "svgeom/registry.ini";

private:
    std::map<std::string, std::string> m_values; ///< by value name in lower case
};

} // namespace svgeom
