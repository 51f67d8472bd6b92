#include "base/stack_trace.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace StackTrace {
namespace {

constexpr int MaxFrames = 64;

std::string Demangled(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                                &std::free);
    return status == 0 && demangled ? demangled.get() : name;
}

// The program does not export its own functions, which would keep a large symbol table in memory and slow down the
// loading of every library. Their names are read from the symbol table in its file instead, which is mapped when a
// trace first needs it and only read where a frame lies. A file without one, such as a stripped program, names none.
class OwnFunctions {
public:
    // Kept to the end, for a trace taken as the program exits.
    static const OwnFunctions& Get() {
        static const OwnFunctions& functions = *new OwnFunctions;
        return functions;
    }

    OwnFunctions(const OwnFunctions&) = delete;
    OwnFunctions& operator=(const OwnFunctions&) = delete;

    bool Contain(uintptr_t address) const {
        return std::ranges::any_of(
            m_segments, [&](const auto& segment) { return address >= segment.first && address < segment.second; });
    }

    // The mangled name of the function around each address, if it is known. The addresses must lie in the program.
    std::vector<const char*> Name(std::span<const uintptr_t> addresses) const {
        std::vector<const char*> names(addresses.size(), nullptr);
        std::vector<std::pair<uintptr_t, size_t>> wanted;
        for (size_t i = 0; i < addresses.size(); ++i) {
            wanted.emplace_back(addresses[i] - m_bias, i);
        }
        std::ranges::sort(wanted);
        for (const Elf64_Sym& symbol : m_symbols) {
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_size == 0 || symbol.st_name >= m_names.size()) {
                continue;
            }
            auto found = std::ranges::lower_bound(wanted, std::pair<uintptr_t, size_t>(symbol.st_value, 0));
            for (; found != wanted.end() && found->first < symbol.st_value + symbol.st_size; ++found) {
                names[found->second] = &m_names[symbol.st_name];
            }
        }
        return names;
    }

private:
    OwnFunctions() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* self) {
                // The program itself comes first.
                auto& functions = *static_cast<OwnFunctions*>(self);
                functions.m_bias = info->dlpi_addr;
                for (const ElfW(Phdr) & header : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
                    if (header.p_type == PT_LOAD) {
                        const uintptr_t start = info->dlpi_addr + header.p_vaddr;
                        functions.m_segments.emplace_back(start, start + header.p_memsz);
                    }
                }
                return 1;
            },
            this);
        const int file = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (file < 0 || fstat(file, &status) != 0 || status.st_size < static_cast<off_t>(sizeof(Elf64_Ehdr))) {
            if (file >= 0) {
                close(file);
            }
            return;
        }
        m_size = static_cast<size_t>(status.st_size);
        void* mapped = mmap(nullptr, m_size, PROT_READ, MAP_PRIVATE, file, 0);
        close(file);
        if (mapped == MAP_FAILED) {
            return;
        }
        m_file = static_cast<const std::byte*>(mapped);
        FindTables();
    }

    // Of the given size and within the file.
    template <class T>
    std::optional<std::span<const T>> Array(uint64_t offset, uint64_t bytes) const {
        if (offset > m_size || bytes > m_size - offset || offset % alignof(T) != 0) {
            return std::nullopt;
        }
        return std::span(reinterpret_cast<const T*>(m_file + offset), bytes / sizeof(T));
    }

    void FindTables() {
        Elf64_Ehdr header;
        std::memcpy(&header, m_file, sizeof(header));
        if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
            header.e_shentsize != sizeof(Elf64_Shdr)) {
            return;
        }
        const auto sections = Array<Elf64_Shdr>(header.e_shoff, uint64_t{header.e_shnum} * sizeof(Elf64_Shdr));
        if (!sections) {
            return;
        }
        for (const Elf64_Shdr& section : *sections) {
            if (section.sh_type != SHT_SYMTAB || section.sh_link >= sections->size()) {
                continue;
            }
            const Elf64_Shdr& strings = (*sections)[section.sh_link];
            const auto symbols = Array<Elf64_Sym>(section.sh_offset, section.sh_size);
            const auto names = Array<char>(strings.sh_offset, strings.sh_size);
            // The names end with a null, so that any of them can be read up to it.
            if (symbols && names && !names->empty() && names->back() == '\0') {
                m_symbols = *symbols;
                m_names = *names;
            }
            return;
        }
    }

    std::vector<std::pair<uintptr_t, uintptr_t>> m_segments;
    uintptr_t m_bias = 0;
    const std::byte* m_file = nullptr;
    size_t m_size = 0;
    std::span<const Elf64_Sym> m_symbols;
    std::span<const char> m_names;
};

std::string Located(void* address, const Dl_info& info) {
    const std::string_view module = info.dli_fname ? info.dli_fname : "?";
    return fmt::format("{}+{:#x}", module.substr(module.rfind('/') + 1),
                       reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase));
}

} // namespace

std::vector<std::string> Current() {
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    // The first frame is this function.
    const std::span<void*> callers(frames + 1, std::max(count - 1, 0));
    std::vector<std::string> names(callers.size());
    std::vector<Dl_info> infos(callers.size());
    std::vector<uintptr_t> own;
    std::vector<size_t> ownFrames;
    for (size_t i = 0; i < callers.size(); ++i) {
        const uintptr_t address = reinterpret_cast<uintptr_t>(callers[i]);
        if (dladdr(callers[i], &infos[i]) == 0) {
            names[i] = fmt::format("{}", callers[i]);
        } else if (infos[i].dli_sname) {
            names[i] = Demangled(infos[i].dli_sname);
        } else if (OwnFunctions::Get().Contain(address)) {
            own.push_back(address);
            ownFrames.push_back(i);
        } else {
            names[i] = Located(callers[i], infos[i]);
        }
    }
    if (!own.empty()) {
        const std::vector<const char*> found = OwnFunctions::Get().Name(own);
        for (size_t j = 0; j < own.size(); ++j) {
            const size_t i = ownFrames[j];
            names[i] = found[j] ? Demangled(found[j]) : Located(callers[i], infos[i]);
        }
    }
    return names;
}

} // namespace StackTrace
