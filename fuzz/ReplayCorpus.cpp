// Runs the fuzz target once over each file given, or over each file of a directory given, in
// name order: the corpus replayed without libFuzzer, by any compiler's build.

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being replayed, named on standard error when a check of the target aborts.
std::string g_current;

extern "C" void NameTheInput(int)
{
    constexpr std::string_view kLead = "starfold_fuzz_replay: the input was ";
    (void)!::write(STDERR_FILENO, kLead.data(), kLead.size());
    (void)!::write(STDERR_FILENO, g_current.data(), g_current.size());
    (void)!::write(STDERR_FILENO, "\n", 1);
}

} // namespace

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const fs::directory_entry& entry : fs::directory_iterator(argv[i]))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else {
            inputs.emplace_back(argv[i]);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::cerr << "starfold_fuzz_replay: no input (usage: starfold_fuzz_replay FILE|DIR...)\n";
        return 2;
    }
    std::signal(SIGABRT, NameTheInput);
    for (const fs::path& input : inputs) {
        g_current = input.string();
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            std::cerr << "starfold_fuzz_replay: cannot read " << input.string() << '\n';
            return 2;
        }
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << "starfold_fuzz_replay: " << inputs.size() << " inputs replayed\n";
    return 0;
}
