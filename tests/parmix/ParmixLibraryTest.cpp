#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#ifndef PARMIX_LIBRARY_PATH
#error "PARMIX_LIBRARY_PATH must name the built library"
#endif

namespace {

// The signature the workbook declares for every export.
using ParmixFunction = double (*)(double, double, double, double, double);

std::string tenDigits(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9e", value);
    return text;
}

// Loads the built library as an outside caller does: by path, then each
// export by its name.
TEST(parmix, LoadsAtRunTimeAndResolvesTheExportsByName) {
    void* handle = dlopen(PARMIX_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();

    struct Export {
        const char* name;
        const char* workedExample;
    };
    const Export exports[] = {
        {"A", "2.467031222e-07"}, {"B", "2.157850730e+00"}, {"Rs", "1.019711804e-01"}};
    for (const Export& e : exports) {
        SCOPED_TRACE(e.name);
        void* symbol = dlsym(handle, e.name);
        ASSERT_NE(symbol, nullptr) << dlerror();

        Dl_info info{};
        ASSERT_NE(dladdr(symbol, &info), 0);
        ASSERT_NE(info.dli_fname, nullptr);
        EXPECT_TRUE(std::filesystem::equivalent(info.dli_fname, PARMIX_LIBRARY_PATH))
            << info.dli_fname << " is not the built library";

        ParmixFunction function = reinterpret_cast<ParmixFunction>(symbol);
        EXPECT_EQ(tenDigits(function(0.35, 30.5, 8.2, 37.5, 8.7)), e.workedExample);
    }

    // The shared helper and the Windows entry routine are not exported.
    EXPECT_EQ(dlsym(handle, "modifiedIdealityFactor"), nullptr);
    EXPECT_EQ(dlsym(handle, "DllMain"), nullptr);
    EXPECT_EQ(dlclose(handle), 0) << dlerror();
}

struct DynamicSymbol {
    std::string name;
    bool defined;
    unsigned char bind;
    unsigned char type;
    unsigned char visibility;
};

template <typename T>
std::optional<T> readAt(const std::string& bytes, std::uint64_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// Reads the dynamic symbol table of an ELF file of this process's own class
// and byte order; nullopt when the file is not one or is damaged.
std::optional<std::vector<DynamicSymbol>> readDynamicSymbols(const std::string& bytes) {
    const auto header = readAt<ElfW(Ehdr)>(bytes, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0) return std::nullopt;
    const unsigned char ownClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    if (header->e_ident[EI_CLASS] != ownClass) return std::nullopt;
    if (header->e_shentsize != sizeof(ElfW(Shdr))) return std::nullopt;

    auto section = [&](std::uint64_t index) -> std::optional<ElfW(Shdr)> {
        if (index >= header->e_shnum) return std::nullopt;
        return readAt<ElfW(Shdr)>(bytes, header->e_shoff + index * sizeof(ElfW(Shdr)));
    };
    auto fits = [&](const ElfW(Shdr) & s) {
        return s.sh_offset <= bytes.size() && s.sh_size <= bytes.size() - s.sh_offset;
    };

    for (std::uint64_t i = 0; i < header->e_shnum; ++i) {
        const auto symbols = section(i);
        if (!symbols) return std::nullopt;
        if (symbols->sh_type != SHT_DYNSYM) continue;
        const auto names = section(symbols->sh_link);
        if (!names || names->sh_type != SHT_STRTAB) return std::nullopt;
        if (symbols->sh_entsize != sizeof(ElfW(Sym)) || !fits(*symbols) || !fits(*names))
            return std::nullopt;

        std::vector<DynamicSymbol> result;
        const std::uint64_t count = symbols->sh_size / sizeof(ElfW(Sym));
        // Entry 0 is the reserved null symbol.
        for (std::uint64_t k = 1; k < count; ++k) {
            const auto sym = readAt<ElfW(Sym)>(bytes, symbols->sh_offset + k * sizeof(ElfW(Sym)));
            if (!sym || sym->st_name >= names->sh_size) return std::nullopt;
            const char* start = bytes.data() + names->sh_offset + sym->st_name;
            const std::size_t room = names->sh_size - sym->st_name;
            const void* end = std::memchr(start, '\0', room);
            if (end == nullptr) return std::nullopt;
            DynamicSymbol symbol;
            symbol.name.assign(start, static_cast<const char*>(end));
            symbol.defined = sym->st_shndx != SHN_UNDEF;
            symbol.bind = static_cast<unsigned char>(ELF64_ST_BIND(sym->st_info));
            symbol.type = static_cast<unsigned char>(ELF64_ST_TYPE(sym->st_info));
            symbol.visibility = static_cast<unsigned char>(ELF64_ST_VISIBILITY(sym->st_other));
            result.push_back(symbol);
        }
        return result;
    }
    return std::nullopt;
}

std::vector<DynamicSymbol> libraryDynamicSymbols() {
    std::ifstream in(PARMIX_LIBRARY_PATH, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << PARMIX_LIBRARY_PATH;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto symbols = readDynamicSymbols(bytes);
    EXPECT_TRUE(symbols.has_value()) << "no readable dynamic symbol table";
    return symbols.value_or(std::vector<DynamicSymbol>{});
}

// The workbook relies on these three names and the library promises nothing
// else: no helper, no variable, no version symbol.
TEST(parmix, ExportsExactlyTheThreeFunctions) {
    std::map<std::string, DynamicSymbol> defined;
    for (const DynamicSymbol& s : libraryDynamicSymbols()) {
        if (s.defined) defined.emplace(s.name, s);
    }
    std::set<std::string> names;
    for (const auto& [name, symbol] : defined) names.insert(name);
    EXPECT_EQ(names, (std::set<std::string>{"A", "B", "Rs"}));

    for (const auto& [name, symbol] : defined) {
        SCOPED_TRACE(name);
        EXPECT_EQ(symbol.type, STT_FUNC);
        EXPECT_EQ(symbol.bind, STB_GLOBAL);
        EXPECT_EQ(symbol.visibility, STV_DEFAULT);
    }
}

// The library needs nothing but the C run time's logarithm and exponential;
// weak references that the start-up files leave unresolved are harmless. A
// sanitizer or C++ runtime creeping into the library shows up here.
TEST(parmix, ImportsOnlyTheLogarithmAndExponential) {
    std::set<std::string> required;
    for (const DynamicSymbol& s : libraryDynamicSymbols()) {
        if (!s.defined && s.bind != STB_WEAK) required.insert(s.name);
    }
    EXPECT_EQ(required, (std::set<std::string>{"exp", "log"}));
}

}  // namespace
