// Reads back, through Windows' own activation-context functions, the
// manifest that Windows reads when it starts each program given, and checks
// what it declares: system-aware DPI, Windows 7, 8, 8.1 and 10/11 as
// supported systems, asInvoker without UI access, and no assembly besides
// the program's own (no Common Controls 6: the classic controls stay).
//
//   ManifestTest PROGRAM.exe...
//
// Prints each mismatch; exit status 0 when every program declares it all,
// 1 otherwise.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The manifest Windows reads when it starts a process
// (CREATEPROCESS_MANIFEST_RESOURCE_ID).
constexpr WORD ProcessManifestId = 1;

// A setting is looked up by namespace and name together: dpiAware is read from the 2005 namespace,
// dpiAwareness from the 2016 one.
constexpr wchar_t Settings2005[] = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
constexpr wchar_t Settings2016[] = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";

struct SupportedSystem {
  const char* name;
  GUID id;
};

// clang-format off
const SupportedSystem SupportedSystems[] = {
    {"Windows 7",     {0x35138b9a, 0x5d96, 0x4fbd, {0x8e, 0x2d, 0xa2, 0x44, 0x02, 0x25, 0xf9, 0x3a}}},
    {"Windows 8",     {0x4a2f28e3, 0x53b9, 0x4441, {0xba, 0x9c, 0xd6, 0x9d, 0x4a, 0x4a, 0x6e, 0x38}}},
    {"Windows 8.1",   {0x1f676c76, 0x80e1, 0x4239, {0x95, 0xbb, 0x83, 0xd0, 0xf6, 0xd0, 0xda, 0x78}}},
    {"Windows 10/11", {0x8e0f7a12, 0xbfb3, 0x4fe8, {0xb9, 0xa5, 0x48, 0xfd, 0x50, 0xa1, 0x5a, 0x9a}}},
};
// clang-format on

class Checker {
 public:
  explicit Checker(const char* program) : program_(program) {}
  // A mismatch is printed and counted but stops nothing, so one run lists the later ones too.
  void Expect(bool holds, const std::string& what) {
    if (holds) return;
    std::printf("%s: %s\n", program_, what.c_str());
    ++mismatches_;
  }
  int Mismatches() const { return mismatches_; }

 private:
  // Not copied: the text must outlive the checker, as argv's strings do.
  const char* program_;
  int mismatches_ = 0;
};

// Passing -1 makes the length include the terminator, which pop_back removes: "abc" gives 4, then
// 3 characters. If the conversion fails the length is 0; the minimum of 1 keeps pop_back valid and
// the result is empty.
std::wstring Wide(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(length, 1)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), length);
  wide.pop_back();
  return wide;
}

// For a resource with a numeric id, the name pointer is the id itself. Returning TRUE keeps the
// enumeration going, so a second manifest is found too.
BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
  reinterpret_cast<std::vector<ULONG_PTR>*>(names)->push_back(reinterpret_cast<ULONG_PTR>(name));
  return TRUE;
}

// The ids of the program's manifest resources (a named one counts as 0).
std::vector<ULONG_PTR> ManifestResources(const std::wstring& program) {
  std::vector<ULONG_PTR> names;
  // Loaded as data, the program runs no code here and may be built for another processor.
  HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return names;
  EnumResourceNamesW(module, RT_MANIFEST, &CollectName, reinterpret_cast<LONG_PTR>(&names));
  FreeLibrary(module);
  // The module is gone by now, so a string name's address must not be followed; only its numeric
  // value is tested. The 0 put in its place can't equal ProcessManifestId, so a named manifest
  // counts as a mismatch.
  for (ULONG_PTR& name : names)
    if (!IS_INTRESOURCE(name)) name = 0;
  return names;
}

// A setting that is missing, or too long for 64 characters with its terminator, comes back empty
// and so fails the comparison.
std::wstring Setting(HANDLE context, const wchar_t* space, const wchar_t* name) {
  wchar_t value[64] = {};
  SIZE_T written = 0;
  if (!QueryActCtxSettingsW(0, context, space, name, value, std::size(value), &written)) return {};
  return value;
}

// Asks twice: first without a buffer, only to learn the size, then for the data. The buffer holds
// at least one Info, so callers may read it through a pointer to Info; it comes back empty if the
// second call fails.
template <typename Info>
std::vector<BYTE> Query(HANDLE context, ULONG infoClass) {
  SIZE_T size = 0;
  QueryActCtxW(0, context, nullptr, infoClass, nullptr, 0, &size);
  std::vector<BYTE> buffer(std::max<SIZE_T>(size, sizeof(Info)));
  if (!QueryActCtxW(0, context, nullptr, infoClass, buffer.data(), buffer.size(), &size))
    buffer.clear();
  return buffer;
}

// The systems of a compatibility list. Its elements have grown: newer
// systems (and Wine) add the version tested up to after each element's
// type, so the element's size is read from the list's.
std::vector<GUID> DeclaredSystems(const std::vector<BYTE>& list) {
  std::vector<GUID> systems;
  DWORD count = 0;
  if (list.size() < sizeof count) return systems;
  std::memcpy(&count, list.data(), sizeof count);
  if (count == 0) return systems;
  // Mirrors the longer element. The compiler's own padding and alignment give its stride and the
  // offset of the first element after the count.
  struct GrownElement {
    COMPATIBILITY_CONTEXT_ELEMENT element;
    ULONGLONG maxVersionTested;
  };
  // The two forms are told apart by total size. Where the header's element takes 20 bytes, the
  // grown one takes 32: four systems then need 8 + 4 * 32 = 136 bytes grown, but 4 + 4 * 20 = 84
  // in the short form.
  const bool grown = list.size() >= alignof(GrownElement) + count * sizeof(GrownElement);
  const std::size_t first = grown ? alignof(GrownElement) : sizeof count;
  const std::size_t stride = grown ? sizeof(GrownElement) : sizeof(COMPATIBILITY_CONTEXT_ELEMENT);
  // The second condition stops at the last whole element, whatever the count claims.
  for (DWORD index = 0; index < count && first + (index + 1) * stride <= list.size(); ++index) {
    COMPATIBILITY_CONTEXT_ELEMENT element{};
    std::memcpy(&element, list.data() + first + index * stride, sizeof element);
    // The list can hold elements of other types; they must not count as systems.
    if (element.Type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) systems.push_back(element.Id);
  }
  return systems;
}

void CheckDeclarations(HANDLE context, Checker& check) {
  check.Expect(Setting(context, Settings2005, L"dpiAware") == L"true",
               "dpiAware is not \"true\" (system-aware)");
  check.Expect(Setting(context, Settings2016, L"dpiAwareness") == L"system",
               "dpiAwareness is not \"system\"");

  // Kept in a variable of its own because `level` points into it.
  const auto runLevel = Query<ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION>(
      context, RunlevelInformationInActivationContext);
  const auto* level = reinterpret_cast<const ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION*>(
      runLevel.empty() ? nullptr : runLevel.data());
  // A failed query leaves `level` null, which fails this check and the next instead of being
  // dereferenced.
  check.Expect(level != nullptr && level->RunLevel == ACTCTX_RUN_LEVEL_AS_INVOKER,
               "the execution level is not asInvoker");
  check.Expect(level != nullptr && level->UiAccess == 0, "UI access is asked for");

  const std::vector<GUID> declared =
      DeclaredSystems(Query<ACTIVATION_CONTEXT_COMPATIBILITY_INFORMATION>(
          context, CompatibilityInformationInActivationContext));
  for (const SupportedSystem& system : SupportedSystems) {
    const bool found = std::any_of(declared.begin(), declared.end(),
                                   [&](const GUID& id) { return IsEqualGUID(id, system.id); });
    check.Expect(found, std::string(system.name) + " is not declared");
  }
  // Finds what the loop can't: a system beyond the table, or one listed twice. The four expected
  // ones plus another pass the loop but give 5 here.
  check.Expect(declared.size() == std::size(SupportedSystems),
               std::to_string(declared.size()) + " systems are declared, expected " +
                   std::to_string(std::size(SupportedSystems)));

  const auto detailed =
      Query<ACTIVATION_CONTEXT_DETAILED_INFORMATION>(context, ActivationContextDetailedInformation);
  const auto* details = reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(
      detailed.empty() ? nullptr : detailed.data());
  // The program's own assembly is counted too, so 1 means no dependency.
  check.Expect(details != nullptr && details->ulAssemblyCount == 1,
               "the manifest depends on other assemblies (Common Controls 6?)");
}

int CheckProgram(const char* path) {
  Checker check(path);
  const std::wstring program = Wide(path);
  const std::vector<ULONG_PTR> resources = ManifestResources(program);
  check.Expect(
      resources == std::vector<ULONG_PTR>{ProcessManifestId},
      "not exactly one manifest, of id 1 (" + std::to_string(resources.size()) + " found)");
  // Names the file and the resource in it. Without the flag, lpResourceName would be ignored;
  // lpSource borrows the string of `program`, which lives until the function returns.
  ACTCTXW request{};
  request.cbSize = sizeof request;
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.lpSource = program.c_str();
  request.lpResourceName = MAKEINTRESOURCEW(ProcessManifestId);
  const HANDLE context = CreateActCtxW(&request);
  check.Expect(context != INVALID_HANDLE_VALUE, "Windows does not read the manifest");
  // Failure is INVALID_HANDLE_VALUE, not null. The context isn't activated: the queries get its
  // handle, so it is released only after them.
  if (context != INVALID_HANDLE_VALUE) {
    CheckDeclarations(context, check);
    ReleaseActCtx(context);
  }
  return check.Mismatches();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Without a program there would be no mismatches to count, so this ends with its own status
  // rather than success.
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM.exe...\n", argv[0]);
    return 2;
  }
  int mismatches = 0;
  for (int index = 1; index < argc; ++index) mismatches += CheckProgram(argv[index]);
  if (mismatches == 0) std::printf("every program declares what it should\n");
  return mismatches == 0 ? 0 : 1;
}
