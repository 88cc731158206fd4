/*
 * Answers registry-style lookups from text files with bracketed key lines and name=value lines.
 * Opening a key reads the key file of each configuration folder in turn and merges the values
 * found under that key, with earlier files taking precedence. Paths and value names are lowered on
 * both sides, so lookups ignore ASCII case.
 */
#include "svgeom/foundation/platform/registry.h"

#include "environment.h"

#include <fstream>

namespace svgeom {

namespace {

std::string ToLowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    // For two blanks, "ab" and one blank, the first is 2 and the last 3, so the length is 3 - 2 +
    // 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// A key path in the form in which paths compare: lower case, `\` only, no separator at either end.
std::string CanonicalKey(std::string_view path)
{
    std::string key = ToLowerAscii(path);
    for (char& c : key) {
        if (c == '/') {
            c = '\\';
        }
    }
    // Separators at the ends are cut, so /A/B/ and a\b give the same key; a path of separators
    // alone becomes empty.
    const auto first = key.find_first_not_of('\\');
    if (first == std::string::npos) {
        return {};
    }
    return key.substr(first, key.find_last_not_of('\\') - first + 1);
}

std::string_view Unquote(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

/// Adds the values of `key` that `file` holds and `values` lacks.
void ReadKey(const std::string& file, const std::string& key, bool& found, std::map<std::string, std::string>& values)
{
    // A file that cannot be opened yields no lines and so counts as one without the key.
    std::ifstream in(file);
    bool inKey = false;
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text = Trim(line);
        if (text.empty() || text.front() == '#' || text.front() == ';') {
            continue;
        }
        if (text.front() == '[' && text.back() == ']') {
            // A key may appear several times in a file; the values of all its sections are
            // gathered.
            inKey = CanonicalKey(text.substr(1, text.size() - 2)) == key;
            // Noted apart from the values, so a key that is present but empty still opens.
            found = found || inKey;
            continue;
        }
        // The first equals sign splits the line, so a value may contain more of them.
        const auto equals = text.find('=');
        if (inKey && equals != std::string_view::npos) {
            // emplace keeps the value already there, so the earlier line or file wins. Trimming
            // comes before unquoting, so blanks inside quotes survive.
            values.emplace(ToLowerAscii(Trim(text.substr(0, equals))),
                           std::string(Unquote(Trim(text.substr(equals + 1)))));
        }
    }
}

} // namespace

std::vector<std::string> RegistryKey::KeyFiles()
{
    std::vector<std::string> files;
    for (const std::string& folder : env::ConfigFolders()) {
        files.push_back(folder + "/" + std::string(kKeyFileName));
    }
    return files;
}

std::optional<RegistryKey> RegistryKey::OpenLocalMachine(std::string_view path)
{
    const std::string key = CanonicalKey(path);
    RegistryKey result;
    bool found = false;
    for (const std::string& file : KeyFiles()) {
        ReadKey(file, key, found, result.m_values);
    }
    if (!found) {
        return std::nullopt;
    }
    return result;
}

std::optional<std::string> RegistryKey::GetString(std::string_view name) const
{
    const auto it = m_values.find(ToLowerAscii(name));
    if (it == m_values.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace svgeom
