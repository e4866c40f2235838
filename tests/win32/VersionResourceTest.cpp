// Reads back, through Windows' own version functions (GetFileVersionInfoW,
// VerQueryValueW, as Properties › Details and the Task Manager read it), the
// version resource of each program given, and checks it: the project's
// version in numbers and in text, an application, the languages of its
// texts (French for the window, English then French for valcorin-convert,
// in UTF-16), and in each language the description, the product name
// "Valcorin", the file's name, and LICENSE's copyright line; no company.
//
//   VersionResourceTest LICENSE PROGRAM.exe...
//
// Prints each mismatch; exit status 0 when every program shows it all, 1
// otherwise.

#include <windows.h>

#include <winver.h>

#include <cstdio>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The code page half of a translation pair; in a block's name it is written in hexadecimal, 04B0.
constexpr WORD Unicode = 1200;

// One language of a program's texts. Only the description differs between languages; the other
// expected texts are the same in each block.
struct LanguageBlock {
  WORD language;
  const wchar_t* description;
};

struct ExpectedProgram {
  const wchar_t* fileName;
  std::vector<LanguageBlock> blocks;  // in the order of VarFileInfo\Translation
};

// clang-format off
const ExpectedProgram ExpectedPrograms[] = {
    {L"Valcorin.exe",         {{0x040C, L"Convertisseur euros-francs"}}},
    {L"valcorin-convert.exe", {{0x0409, L"Euro and French franc converter for the command line"},
                               {0x040C, L"Convertisseur euros-francs en ligne de commande"}}},
};
// clang-format on

std::wstring Wide(const std::string& text) {
  // UTF-8 never needs more UTF-16 units than it has bytes, so this size is enough and the resize
  // trims the rest: "é" is 2 bytes but 1 unit.
  std::wstring wide(text.size(), L'\0');
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(length));
  return wide;
}

std::string Utf8(const std::wstring& text) {
  // One UTF-16 unit takes at most 3 bytes in UTF-8, and a surrogate pair takes 4 for its two
  // units, so three times the length is enough.
  std::string utf8(text.size() * 3, '\0');
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                          static_cast<int>(utf8.size()), nullptr, nullptr);
  utf8.resize(static_cast<std::size_t>(length));
  return utf8;
}

// LICENSE's "Copyright (c) ..." line.
std::wstring CopyrightLine(const char* license) {
  std::ifstream file(license);
  std::string line;
  // The first matching line wins. A file that can't be opened gives no lines, and so an empty
  // result, on which main stops.
  while (std::getline(file, line)) {
    if (line.starts_with("Copyright ")) return Wide(line);
  }
  return {};
}

// "1.0" -> {1, 0, 0, 0}
std::vector<WORD> VersionNumbers(const std::string& version) {
  std::vector<WORD> numbers;
  std::size_t start = 0;
  // For "1.0" the first dot is at 1, giving 1, and the search goes on from 2; no dot follows, so
  // the rest gives 0 and the loop ends. The resize below fills up to four numbers. Parts after the
  // fourth are ignored, and std::stoi throws on one that doesn't start with a number.
  while (start <= version.size() && numbers.size() < 4) {
    const std::size_t dot = version.find('.', start);
    // Without a further dot, the count wraps to a huge number and substr stops at the end of the
    // text.
    numbers.push_back(static_cast<WORD>(std::stoi(version.substr(start, dot - start))));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  numbers.resize(4, 0);
  return numbers;
}

class Checker {
 public:
  explicit Checker(const std::string& program) : program_(program) {}
  // Prints and counts a mismatch without stopping, so the checks that follow still report theirs.
  void Expect(bool holds, const std::string& what) {
    if (holds) return;
    std::printf("%s: %s\n", program_.c_str(), what.c_str());
    ++mismatches_;
  }
  int Mismatches() const { return mismatches_; }

 private:
  std::string program_;
  int mismatches_ = 0;
};

// The resource's value at `path`, or nullptr with `size` 0.
const void* Query(std::vector<BYTE>& info, const std::wstring& path, UINT& size) {
  // VerQueryValueW returns a pointer into `info` rather than a copy, so results hold only while
  // that buffer is neither resized nor destroyed.
  void* value = nullptr;
  size = 0;
  if (!VerQueryValueW(info.data(), path.c_str(), &value, &size)) return nullptr;
  return value;
}

void CheckFixedInfo(std::vector<BYTE>& info, Checker& check) {
  UINT size = 0;
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(info, L"\\", size));
  check.Expect(fixed != nullptr && size >= sizeof(VS_FIXEDFILEINFO), "no fixed version part");
  // A missing fixed part is reported once; the reads below need the pointer.
  if (fixed == nullptr) return;
  check.Expect(fixed->dwSignature == VS_FFI_SIGNATURE, "wrong signature of the fixed part");
  const std::vector<WORD> n = VersionNumbers(VALCORIN_VERSION);
  // The resource packs four 16-bit numbers into two DWORDs, the major one in the upper half: 1.0
  // gives 0x00010000 and 0. Widening before the shift keeps a large number from overflowing int.
  const DWORD high = DWORD{n[0]} << 16 | n[1];
  const DWORD low = DWORD{n[2]} << 16 | n[3];
  check.Expect(fixed->dwFileVersionMS == high && fixed->dwFileVersionLS == low,
               "the file version's numbers are not " VALCORIN_VERSION);
  check.Expect(fixed->dwProductVersionMS == high && fixed->dwProductVersionLS == low,
               "the product version's numbers are not " VALCORIN_VERSION);
  check.Expect(fixed->dwFileType == VFT_APP, "not an application");
  check.Expect(fixed->dwFileOS == VOS_NT_WINDOWS32, "not for 32- or 64-bit Windows NT");
  // The mask says which flag bits are meaningful; others are ignored.
  check.Expect((fixed->dwFileFlags & fixed->dwFileFlagsMask) == 0,
               "flagged (debug, pre-release, patched...)");
}

void CheckTranslations(std::vector<BYTE>& info, const ExpectedProgram& expected, Checker& check) {
  UINT size = 0;
  const auto* pairs = static_cast<const WORD*>(Query(info, L"\\VarFileInfo\\Translation", size));
  // The size is in bytes: two languages take 8, so 4 WORDs. A missing entry gives null and 0,
  // hence an empty list, which fails the comparison below.
  std::vector<WORD> found(pairs, pairs + size / sizeof(WORD));
  std::vector<WORD> wanted;
  // Language and code page alternate as in the resource, so the order of the languages is compared
  // too: valcorin-convert.exe wants 0x0409, 1200, 0x040C, 1200.
  for (const LanguageBlock& block : expected.blocks) {
    wanted.push_back(block.language);
    wanted.push_back(Unicode);
  }
  check.Expect(found == wanted, "the languages (VarFileInfo\\Translation) are not as expected");
}

void CheckBlock(std::vector<BYTE>& info, const ExpectedProgram& expected,
                const LanguageBlock& block, const std::wstring& copyright, Checker& check) {
  wchar_t name[32];
  std::swprintf(name, std::size(name), L"\\StringFileInfo\\%04X%04X\\", block.language, Unicode);
  const std::wstring fileName = expected.fileName;
  const std::wstring version = Wide(VALCORIN_VERSION);
  // The texts expected in this block. InternalName is the file's name less the four characters of
  // ".exe": "Valcorin.exe" gives "Valcorin".
  const struct {
    const wchar_t* key;
    std::wstring value;
  } values[] = {
      {L"FileDescription", block.description},
      {L"FileVersion", version},
      {L"InternalName", fileName.substr(0, fileName.size() - 4)},
      {L"LegalCopyright", copyright},
      {L"OriginalFilename", fileName},
      {L"ProductName", L"Valcorin"},
      {L"ProductVersion", version},
  };
  for (const auto& v : values) {
    UINT size = 0;
    const auto* text = static_cast<const wchar_t*>(Query(info, name + std::wstring(v.key), size));
    // A missing text becomes "(none)", so it shows in the message as a mismatch instead of being
    // read through a null pointer.
    const std::wstring found = text != nullptr ? std::wstring(text) : L"(none)";
    check.Expect(found == v.value, Utf8(name + std::wstring(v.key)) + " is \"" + Utf8(found) +
                                       "\", expected \"" + Utf8(v.value) + "\"");
  }
  UINT size = 0;
  // Here success is the absence of the entry: even an empty company name that can be found is a
  // mismatch.
  check.Expect(Query(info, name + std::wstring(L"CompanyName"), size) == nullptr,
               Utf8(name) + "CompanyName is given");
}

int CheckProgram(const char* path, const std::wstring& copyright) {
  Checker check(path);
  const std::wstring program = Wide(path);
  // With no separator in the path, find_last_of gives npos, and adding 1 wraps to 0: the whole
  // path is the name.
  const std::wstring fileName = program.substr(program.find_last_of(L"/\\") + 1);
  const ExpectedProgram* expected = nullptr;
  for (const ExpectedProgram& candidate : ExpectedPrograms) {
    // The comparison is exact, letter case included, so a renamed program finds no expectations.
    if (fileName == candidate.fileName) expected = &candidate;
  }
  check.Expect(expected != nullptr, "not a program of Valcorin's");
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &handle);
  check.Expect(size > 0, "no version resource");
  // The checks below need both the expectations and a resource to read; by now whichever is
  // missing has been reported.
  if (expected == nullptr || size == 0) return check.Mismatches();
  // This buffer backs the pointers that the three checks get from Query, so it lives until they
  // are done.
  std::vector<BYTE> info(size);
  check.Expect(GetFileVersionInfoW(program.c_str(), 0, size, info.data()) != 0,
               "Windows does not read the version resource");
  CheckFixedInfo(info, check);
  CheckTranslations(info, *expected, check);
  for (const LanguageBlock& block : expected->blocks) {
    CheckBlock(info, *expected, block, copyright, check);
  }
  return check.Mismatches();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s LICENSE PROGRAM.exe...\n", argv[0]);
    return 2;
  }
  const std::wstring copyright = CopyrightLine(argv[1]);
  // Without this line there is nothing to compare LegalCopyright with, so no program is checked.
  // Status 2 keeps this apart from a mismatch.
  if (copyright.empty()) {
    std::fprintf(stderr, "%s: no copyright line\n", argv[1]);
    return 2;
  }
  int mismatches = 0;
  // The programs start after LICENSE, at index 2. A mismatch in one doesn't keep the next from
  // being checked.
  for (int index = 2; index < argc; ++index) mismatches += CheckProgram(argv[index], copyright);
  if (mismatches == 0) std::printf("every program shows its version as it should\n");
  return mismatches == 0 ? 0 : 1;
}
