#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/AnsiCase.h"
#include "platform/FakePath.h"
#include "platform/Profile.h"

namespace tavimo {

namespace {

constexpr std::string_view blanks = " \t\r\n\v\f\x1a";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// What a line of the file says, without its line break.
std::string_view content(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}
// The name a section header "[name]" opens; nothing for any other line.
std::optional<std::string_view> headerName(std::string_view line) {
  std::string_view text = trimmed(content(line));
  if (text.empty() || text.front() != '[') return std::nullopt;
  text.remove_prefix(1);
  return trimmed(text.substr(0, text.find(']')));
}
bool isEntry(std::string_view line, std::string_view key) {
  if (headerName(line)) return false;
  const std::string_view text = content(line);
  const auto equals = text.find('=');
  return equals != std::string_view::npos && equalsIgnoringCase(trimmed(text.substr(0, equals)), key);
}
std::string_view value(std::string_view line) {
  const std::string_view text = content(line);
  return trimmed(text.substr(text.find('=') + 1));
}
std::string_view entryKey(std::string_view line) {
  const std::string_view text = content(line);
  return trimmed(text.substr(0, text.find('=')));
}

// The file as it stands and where each line lies in it, so that a write changes only the line
// it means and keeps everything else byte for byte. Lines are places in the text, not copies:
// the client reads entry after entry, each a fresh look at the whole file.
class IniFile {
 public:
  static std::optional<IniFile> load(const std::string& fileName) {
    std::ifstream in(fakePath(fileName), std::ios::binary);
    if (!in) return std::nullopt;
    IniFile file;
    file.text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    while (start < file.text_.size()) {
      std::size_t end = file.text_.find('\n', start);
      end = end == std::string::npos ? file.text_.size() : end + 1;
      file.lines_.push_back({start, end - start});
      start = end;
    }
    return file;
  }

  bool save(const std::string& fileName) const {
    std::ofstream out(fakePath(fileName), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    out.close();
    return !out.fail();
  }

  std::size_t lineCount() const { return lines_.size(); }
  std::string_view line(std::size_t i) const { return std::string_view(text_).substr(lines_[i].start, lines_[i].size); }

  // The first line of the section's body and the end of it, or nothing.
  std::optional<std::pair<std::size_t, std::size_t>> section(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const auto found = headerName(line(i));
      if (!found || !equalsIgnoringCase(*found, name)) continue;
      std::size_t end = i + 1;
      while (end < lines_.size() && !headerName(line(end))) ++end;
      return std::make_pair(i + 1, end);
    }
    return std::nullopt;
  }

  std::optional<std::size_t> entry(std::string_view sectionName, std::string_view key) const {
    const auto body = section(sectionName);
    if (!body) return std::nullopt;
    for (std::size_t i = body->first; i < body->second; ++i) {
      if (isEntry(line(i), key)) return i;
    }
    return std::nullopt;
  }

  // One change per loaded file, then save: the places of the lines after it are not updated.
  void replaceLine(std::size_t i, const std::string& raw) { text_.replace(lines_[i].start, lines_[i].size, raw); }
  // New lines before line `at` (or at the end), each ended with CR LF; a last line without a
  // line break gets one first.
  void insertLines(std::size_t at, const std::string& text) {
    const std::size_t where = at < lines_.size() ? lines_[at].start : text_.size();
    const bool breakFirst = at > 0 && !line(at - 1).empty() && line(at - 1).back() != '\n';
    text_.insert(where, (breakFirst ? "\r\n" : "") + text + "\r\n");
  }

 private:
  struct Place {
    std::size_t start, size;
  };
  std::string text_;
  std::vector<Place> lines_;
};

// One pair of matching quotes around a value is not part of it.
std::string_view unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

std::uint32_t FakeProfile::getString(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, char* buffer,
                                     std::uint32_t size, const std::string& fileName) {
  if (!buffer || size == 0) return 0;
  std::string_view result = defaultValue;
  result = result.substr(0, result.find_last_not_of(' ') + 1);
  const auto file = IniFile::load(fileName);
  if (file) {
    if (const auto at = file->entry(trimmed(section), trimmed(key))) {
      result = unquoted(value(file->line(*at)));
    }
  }
  const std::size_t copied = std::min<std::size_t>(result.size(), size - 1);
  // An empty result may have no data at all, which memcpy must not be given.
  if (copied > 0) std::memcpy(buffer, result.data(), copied);
  buffer[copied] = '\0';
  return static_cast<std::uint32_t>(copied);
}

bool FakeProfile::writeString(const std::string& section, const std::string& key,
                              const std::string& value, const std::string& fileName) {
  IniFile file = IniFile::load(fileName).value_or(IniFile{});
  const std::string_view sectionName = trimmed(section);
  const std::string_view keyName = trimmed(key);
  std::string_view newValue = value;
  newValue.remove_prefix(std::min(newValue.find_first_not_of(blanks), newValue.size()));

  const std::string entryText = std::string(keyName) + "=" + std::string(newValue);
  if (const auto at = file.entry(sectionName, keyName)) {
    const std::string_view line = file.line(*at);
    const std::string_view lineBreak = line.substr(content(line).size());
    file.replaceLine(*at, std::string(entryKey(line)) + "=" + std::string(newValue) + std::string(lineBreak));
  } else if (const auto body = file.section(sectionName)) {
    // After the section's last non-blank line, before the blank lines that part sections.
    std::size_t at = body->second;
    while (at > body->first && trimmed(content(file.line(at - 1))).empty()) --at;
    file.insertLines(at, entryText);
  } else {
    file.insertLines(file.lineCount(), "[" + std::string(sectionName) + "]\r\n" + entryText);
  }
  return file.save(fileName);
}

}  // namespace tavimo
