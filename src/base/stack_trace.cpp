#include "base/stack_trace.h"

#include <fmt/format.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace StackTrace {
namespace {

constexpr int MaxFrames = 64;

std::string NameOf(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) {
        return fmt::format("{}", address);
    }
    if (info.dli_sname) {
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
        return status == 0 && demangled ? demangled.get() : info.dli_sname;
    }
    const std::string_view module = info.dli_fname ? info.dli_fname : "?";
    return fmt::format("{}+{:#x}", module.substr(module.rfind('/') + 1),
                       reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(info.dli_fbase));
}

} // namespace

std::vector<std::string> Current() {
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    std::vector<std::string> names;
    // The first frame is this function.
    for (int i = 1; i < count; ++i) {
        names.push_back(NameOf(frames[i]));
    }
    return names;
}

} // namespace StackTrace
