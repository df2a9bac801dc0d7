/*
 * Turns return addresses into readable lines of a function's name and the offset within it. The
 * frames noted at the last throw, or any that a caller hands over, are described one by one:
 * dladdr finds the module that holds an address, and for the program itself the names come from
 * the symbol table in its own file. Where no name is found, a line falls back to the module's file
 * and an offset, or to the bare address.
 */
#include "desktop/stack_trace.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

#include <dlfcn.h>
#include <elf.h>
#include <fmt/core.h>

#include "desktop/throw_site.h"
#include "engine/loop.h"

namespace zelvo {
namespace {

/// The functions of the program itself. Its own symbols are hidden from the dynamic linker, and so from
/// dladdr, but the program's symbol table still names them.
class ProgramSymbols {
 public:
  // Whatever can't be read is left out rather than reported: find then answers null, and describe
  // makes do with what dladdr knows. A stripped program has no such table and ends up the same
  // way.
  ProgramSymbols() {
    std::ifstream file("/proc/self/exe", std::ios::binary);
    Elf64_Ehdr header{};
    if (!read(file, 0, header) || std::string_view(reinterpret_cast<char*>(header.e_ident), 4) != ELFMAG ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
      return;
    }
    // In a position-independent program the symbols' values count from where it is loaded;
    // otherwise they are the addresses themselves.
    isRelocated_ = header.e_type == ET_DYN;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    for (std::size_t index = 0; index < sections.size(); ++index) {
      if (!read(file, header.e_shoff + index * sizeof(Elf64_Shdr), sections[index])) return;
    }
    for (const Elf64_Shdr& section : sections) {
      // A symbol table's sh_link is the index of the section that holds its names.
      if (section.sh_type == SHT_SYMTAB && section.sh_link < sections.size()) {
        load(file, section, sections[section.sh_link]);
      }
    }
    // The binary search in find relies on this order.
    std::ranges::sort(functions_, {}, &Function::start);
  }

  /// Null when no function of the program holds the address.
  const std::string* find(std::uintptr_t offset, std::uintptr_t& start) const {
    // Looks for the first function that starts after the offset; the one before it is the only
    // candidate. With a function at 0x100 of size 0x20, 0x110 is found, while 0x130 lies in the
    // gap behind it and gives null. `start` is set only on success.
    const auto after = std::ranges::upper_bound(functions_, offset, {}, &Function::start);
    if (after == functions_.begin()) return nullptr;
    const Function& function = *std::prev(after);
    if (offset >= function.start + function.size) return nullptr;
    start = function.start;
    return &function.name;
  }

  bool isRelocated() const { return isRelocated_; }

 private:
  struct Function {
    std::uintptr_t start;
    std::uintptr_t size;
    std::string name;
  };

  template <class T>
  static bool read(std::ifstream& file, std::uint64_t at, T& value) {
    file.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&value), sizeof value));
  }

  void load(std::ifstream& file, const Elf64_Shdr& table, const Elf64_Shdr& names) {
    std::string text(names.sh_size, '\0');
    std::vector<Elf64_Sym> symbols(table.sh_size / sizeof(Elf64_Sym));
    file.seekg(static_cast<std::streamoff>(names.sh_offset));
    if (!file.read(text.data(), static_cast<std::streamsize>(text.size()))) return;
    file.seekg(static_cast<std::streamoff>(table.sh_offset));
    if (!file.read(reinterpret_cast<char*>(symbols.data()),
                   static_cast<std::streamsize>(symbols.size() * sizeof(Elf64_Sym)))) {
      return;
    }
    for (const Elf64_Sym& symbol : symbols) {
      // A value of 0 marks a function that the program imports, so it has no code here.
      if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_value == 0 ||
          symbol.st_name >= text.size()) {
        continue;
      }
      // With a size of 0 a function would hold no address at all; as 1 it holds its own start.
      functions_.push_back({symbol.st_value, std::max<std::uintptr_t>(symbol.st_size, 1),
                            std::string(text.c_str() + symbol.st_name)});
    }
  }

  std::vector<Function> functions_;
  bool isRelocated_ = false;
};

std::string_view fileName(const char* path) {
  const std::string_view whole = path ? path : "";
  // Without a slash, npos + 1 wraps round to 0 and the whole text is kept.
  return whole.substr(whole.find_last_of('/') + 1);
}

bool isInProgram(const Dl_info& module) {
  Dl_info program{};
  // Compares load addresses, with a function of this file standing for the program. That holds
  // only while this file is linked into the program itself rather than into a library.
  return dladdr(reinterpret_cast<void*>(&stackOfLastThrow), &program) != 0 &&
         program.dli_fbase == module.dli_fbase;
}

std::string describe(void* frame) {
  // A return address may already lie in the next function; the call itself is one byte before.
  void* const call = static_cast<char*>(frame) - 1;
  const auto address = reinterpret_cast<std::uintptr_t>(call);
  Dl_info module{};
  if (dladdr(call, &module) == 0) return fmt::format("0x{:x}", address);
  const auto base = reinterpret_cast<std::uintptr_t>(module.dli_fbase);
  const std::string_view file = fileName(module.dli_fname);
  if (isInProgram(module)) {
    // Read from disk once, at the first frame that lies in the program.
    static const ProgramSymbols program;
    // A return address of 0x5124 in a program loaded at 0x5000 gives the call 0x5123 and the
    // offset 0x123; in a function that starts at 0x100 it is shown as +0x23.
    const std::uintptr_t offset = address - (program.isRelocated() ? base : 0);
    std::uintptr_t start = 0;
    if (const std::string* name = program.find(offset, start)) {
      return fmt::format("{}+0x{:x}", demangled(name->c_str()), offset - start);
    }
  }
  if (module.dli_sname) {
    const auto start = reinterpret_cast<std::uintptr_t>(module.dli_saddr);
    return fmt::format("{}+0x{:x} ({})", demangled(module.dli_sname), address - start, file);
  }
  // Counted from the module's base, the number stays the same wherever the module is loaded.
  return fmt::format("0x{:x} ({})", address - base, file);
}

/// The standard library's plumbing between two of the program's functions, such as a std::function's.
bool isPlumbing(std::string_view frame) {
  // The name of a template function begins with its return type when demangled, hence the forms
  // with "void" and "decltype".
  return frame.starts_with("std::") || frame.starts_with("void std::") || frame.starts_with("decltype(");
}

}  // namespace

std::string stackOfLastThrow() {
  // The first frame is the note-taking itself.
  const ThrowSite& site = lastThrowSite();
  if (site.count <= 1) return {};
  // A count of 5 gives frames 1 to 4. The count must not exceed the frames that the site holds,
  // which subspan doesn't check.
  return describedStack(std::span(site.frames).subspan(1, static_cast<std::size_t>(site.count - 1)));
}

std::string describedStack(std::span<void* const> frames) {
  std::string lines;
  bool reachedProgram = false;
  for (void* const address : frames) {
    const std::string frame = describe(address);
    // Library frames ahead of the program's first are kept, as they show what threw: of std::a,
    // zelvo::b, std::c and zelvo::d, only std::c is dropped.
    if (reachedProgram && isPlumbing(frame)) continue;
    reachedProgram = reachedProgram || frame.starts_with("zelvo::");
    if (!lines.empty()) lines += '\n';
    lines += frame;
  }
  return lines;
}

}  // namespace zelvo
