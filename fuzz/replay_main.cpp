// Runs inputs through a fuzz harness once each, without libFuzzer: every file named on
// the command line, and every file under each folder named (in path order). The test
// suite replays each harness's corpus this way, so an input that once crashed stays a
// test. Exits 1 when no input was found, since an empty corpus tests nothing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsUnder(const fs::path& path) {
    std::vector<fs::path> inputs;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        }
        std::sort(inputs.begin(), inputs.end());
    } else if (fs::is_regular_file(path, ec)) {
        inputs.push_back(path);
    } else {
        std::cerr << "replay: " << path.string() << " is neither a file nor a folder\n";
    }
    return inputs;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const fs::path& input : inputsUnder(argv[i])) {
            std::ifstream file(input, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
            if (!file.good() && !file.eof()) {
                std::cerr << "replay: cannot read " << input.string() << "\n";
                return 1;
            }
            std::cerr << "replay: " << input.filename().string() << " (" << bytes.size()
                      << " bytes)\n";
            // The harness gets its own copy, exactly as long as the input, so that a
            // read past the end is caught by the sanitizers.
            std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
            LLVMFuzzerTestOneInput(data.data(), data.size());
            ++replayed;
        }
    }
    std::cerr << "replay: " << replayed << " inputs, no failure\n";
    return replayed == 0 ? 1 : 0;
}
